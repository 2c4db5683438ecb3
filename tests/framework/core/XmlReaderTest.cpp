/*
 * Tests the pull reader at three levels. Token by token, it checks names, depth, attributes and
 * text, and whether a piece points into the source or into a decoded copy. Through Reads, it runs
 * a table of short texts that must be accepted or refused with an XmlException. Last, it walks
 * children with ForEachChild, where callbacks leave the reader at different places and the walk
 * has to find the next child by itself.
 */
#include "framework/core/XmlDocument.h"
#include "framework/core/XmlReader.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Token = XmlReader::Token;

// Reads to the end and keeps only the verdict. Errors surface while reading, so the loop has to
// run through EndDocument; an exception of another type isn't caught and fails the test.
bool Reads(const QString& xml, bool allowDTD = true)
{
    try {
        XmlReader reader(xml, allowDTD);
        while (reader.ReadNext() != Token::EndDocument) {
        }
        return true;
    } catch (const XmlException&) {
        return false;
    }
}

// Compares addresses, not characters: an equal text in another buffer is not within. The caller
// must pass the very string the reader was given.
bool Within(QStringView piece, const QString& text)
{
    const QStringView whole(text);
    return piece.utf16() >= whole.utf16() && piece.utf16() + piece.size() <= whole.utf16() + whole.size();
}

} // namespace

// Each piece is a view: of the text itself where nothing needs decoding, of
// a decoded copy where a reference, a line end or white space in a value
// had to become the characters it stands for.
TEST(XmlReader, PiecesAreViewsOfTheTextOrOfWhatItStandsFor)
{
    // Const and alive for the whole test, since pieces may point into its buffer.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!-- before -->\n"
                                       "<root a=\"plain\" b='x &amp; &#x20AC;&#65;' c=\"one\r\ntwo\tthree\">"
                                       "text<?pi?><e/>a&lt;b\r\nc<![CDATA[<raw>&amp;]]></root>\n");
    XmlReader reader(xml);
    ASSERT_EQ(reader.ReadNext(), Token::StartElement);
    EXPECT_EQ(reader.Name(), u"root");
    EXPECT_EQ(reader.Depth(), 1);
    const XmlAttributes& a = reader.Attributes();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a.Value(u"a"), u"plain");
    EXPECT_TRUE(Within(a.Value(u"a"), xml)) << "read where it stands";
    // The reference to 20AC becomes the euro sign and 65 is "A"; decoding needs a buffer of its
    // own, hence not Within.
    EXPECT_EQ(a.Value(u"b"), QStringLiteral("x & \u20ACA"));
    EXPECT_FALSE(Within(a.Value(u"b"), xml));
    // The CR LF pair counts as one line end and so gives one space, not two; the tab gives
    // another.
    EXPECT_EQ(a.Value(u"c"), u"one two three");
    EXPECT_EQ(a.Value(u"missing"), u"");
    EXPECT_FALSE(a.Has(u"missing"));

    ASSERT_EQ(reader.ReadNext(), Token::Characters);
    EXPECT_EQ(reader.Text(), u"text");
    EXPECT_TRUE(Within(reader.Text(), xml));
    ASSERT_EQ(reader.ReadNext(), Token::StartElement); // the instruction is passed over
    EXPECT_EQ(reader.Name(), u"e");
    EXPECT_EQ(reader.Depth(), 2);
    // An empty-element tag still yields both a start and an end, so callers need no special case
    // for it.
    ASSERT_EQ(reader.ReadNext(), Token::EndElement);
    EXPECT_EQ(reader.Name(), u"e");
    // Depth includes the element at its start but no longer at its end: 2 on entering e, 1 on
    // leaving it.
    EXPECT_EQ(reader.Depth(), 1);
    ASSERT_EQ(reader.ReadNext(), Token::Characters);
    // In text a CR LF becomes a line feed, not a space as in an attribute value.
    EXPECT_EQ(reader.Text(), u"a<b\nc");
    ASSERT_EQ(reader.ReadNext(), Token::Characters);
    // A CDATA section comes as a token of its own, not joined to the text before it, and its
    // "&amp;" stays undecoded.
    EXPECT_EQ(reader.Text(), u"<raw>&amp;");
    EXPECT_FALSE(reader.IsWhitespace());
    ASSERT_EQ(reader.ReadNext(), Token::EndElement);
    EXPECT_EQ(reader.Depth(), 0);
    EXPECT_EQ(reader.ReadNext(), Token::EndDocument);
    // Reading on at the end is allowed and repeats the same token.
    EXPECT_EQ(reader.ReadNext(), Token::EndDocument);
}

TEST(XmlReader, WellFormedTextReadsAndAnyOtherIsRefused)
{
    // Several rows sit on either side of a limit. 10FFFF is the last code point and reads, while
    // 110000 is past it; character 9 is allowed in XML and 1 is not, even as a reference; D800 is
    // half of a surrogate pair. An XML declaration counts only at the very start, so even one
    // space ahead of it is refused.
    const struct {
        const char* xml;
        bool reads;
    } cases[] = {
        {"<a/>", true},
        {"\xEF\xBB\xBF<a/>", true}, // a byte order mark ahead
        {"<a x='1' y=\"2\" z = '3'/>", true},
        {"<p:e xmlns:p='u' p:a='v'>t</p:e>", true},
        {"<a>&#x10FFFF;&#9;&apos;&quot;&gt;</a>", true},
        {"<a><!----></a>", true},
        {"<a/><!-- after --><?pi after?>", true},
        {"<!DOCTYPE a [<!ELEMENT a ANY> <!-- ] > -->]><a/>", true},
        {"<\xC3\xA9l\xC3\xA9ment/>", true},
        {"", false},
        {"   ", false},
        {"just text", false},
        {"<a>", false},
        {"<a></b>", false},
        {"<a></a><b/>", false},
        {"<a/>x", false},
        {"<a x=1/>", false},
        {"<a x='1'y='2'/>", false},
        {"<a x='1' x='2'/>", false},
        {"<a x='<'/>", false},
        {"<a x='&unknown;'/>", false},
        {"<a>&#1;</a>", false},
        {"<a>&#xD800;</a>", false},
        {"<a>&#x110000;</a>", false},
        {"<a>&#;</a>", false},
        {"<a>&amp</a>", false},
        {"<a>]]></a>", false},
        {"<a>\x01</a>", false},
        {"<a x='\x01'/>", false},
        {"<1a/>", false},
        {"<a>x<!-- a--b --></a>", false},
        {"<a><!-- open</a>", false},
        {"<a><![CDATA[open</a>", false},
        {" <?xml version='1.0'?><a/>", false},
        {"<a/><?xml version='1.0'?>", false},
        {"<?XML version='1.0'?><a/>", false},
        {"<a><!DOCTYPE a></a>", false},
        {"<!DOCTYPE a><!DOCTYPE a><a/>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reads(QString::fromUtf8(c.xml)), c.reads) << c.xml;

    // A start tag of many attributes, a name repeated far apart.
    QString many = QStringLiteral("<a");
    for (int i = 0; i < 100; ++i)
        many += QStringLiteral(" n%1='%1'").arg(i);
    EXPECT_TRUE(Reads(many + QStringLiteral("/>")));
    // n7 already stands among the 100 names, with 92 others between the two.
    EXPECT_FALSE(Reads(many + QStringLiteral(" n7='again'/>")));

    // Forms from outside declare no type, and so no entity.
    EXPECT_FALSE(Reads(QStringLiteral("<!DOCTYPE a><a/>"), false));
}

TEST(XmlReader, ARefusalNamesItsLineAndColumn)
{
    try {
        XmlReader reader(QStringLiteral("<a>\n  <b>\r\n    <c x='1' x='2'/>"));
        while (reader.ReadNext() != Token::EndDocument) {
        }
        FAIL() << "read";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.ErrorNumber, 3);
        EXPECT_TRUE(e.Message.contains(QStringLiteral("line 3, column 14"))) << e.Message.toStdString();
        EXPECT_TRUE(e.Message.contains(QStringLiteral("'x'"))) << e.Message.toStdString();
    }
}

// Whatever each call reads of its child, the next call comes at the next
// child's start and the walk ends past the parent's end.
TEST(XmlReader, EachChildIsReadToItsEndWhateverTheCallReads)
{
    const QString xml = QStringLiteral("<r><p><a/>x<b><c/></b></p> <skip><deep><deeper/></deep></skip>"
                                       "<whole k='v'>t<i/></whole><p/></r>");
    XmlReader reader(xml);
    // Moves onto the start of r, the element whose children are walked next.
    reader.ReadNext();
    QStringList seen;
    reader.ForEachChild([&] {
        const QString name = reader.Name().toString();
        seen << name;
        if (name == u"p") {
            // The inner walk visits a and b only: the text between them is passed over, and c
            // belongs to b.
            reader.ForEachChild([&] { seen << reader.Name().toString(); });
        } else if (name == u"whole") {
            // Takes the whole element, its end included, out of the reader as a tree, so the outer
            // walk must not skip another one after it.
            const auto element = reader.ReadElement();
            seen << element->ToString();
        }
    });
    // "skip" appears without its descendants, since the callback read nothing of it and the walk
    // passed over them.
    EXPECT_EQ(seen, (QStringList{"p", "a", "b", "skip", "whole", "<whole k=\"v\">t<i/></whole>", "p"}));
    EXPECT_EQ(reader.Current(), Token::EndElement);
    EXPECT_EQ(reader.Name(), u"r");
    EXPECT_EQ(reader.ReadNext(), Token::EndDocument);
}
