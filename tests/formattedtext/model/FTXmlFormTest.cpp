/*
 * Checks the XML form of a document in both directions: what getXML writes, and what setXML,
 * insertXml and pasteXml make of a form. Written forms are parsed back into a tree and examined by
 * element and attribute, or compared as whole strings after another document has read them. Forms
 * built by hand cover defaults, bad values, oversized values and text that is not XML. Documents
 * that must not influence each other are opened from separate hosts, while the fixture's own
 * document carries state from one step to the next within a test.
 */
#include "../../../bench/HostileLetters.h"
#include "FTRichDocument.h"
#include "FTTestSupport.h"

#include "formattedtext/model/FTMarker.h"
#include "framework/core/XmlDocument.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QImage>

#include <functional>

// The helpers serve two directions: element and attributeNames look into a written form, form and
// runElement build one to be read, and firstRun reaches into the document afterwards to see what
// was read.
class FTXmlFormTest : public FTModelTest
{
protected:
    // Walks down from the root element, one step per name. "FTParagraph#1" means the second child
    // of that name, as the count starts at 0, and a name without a number means the first. The
    // result is null when a step finds nothing, so a test can also use it to prove that an element
    // is absent.
    static std::shared_ptr<XmlElement> element(const std::shared_ptr<XmlDocument>& tree, QStringList path)
    {
        std::shared_ptr<XmlNode> node = tree->DocumentElement();
        for (const QString& step : path) {
            int index = 0;
            QString name = step;
            if (step.contains(QLatin1Char('#'))) {
                name = step.section(QLatin1Char('#'), 0, 0);
                index = step.section(QLatin1Char('#'), 1).toInt();
            }
            std::shared_ptr<XmlNode> found;
            // The index is decremented only for children whose name matches, since && does not
            // evaluate its right side otherwise. For "#1" the first match compares 1 with 0 and
            // lowers it, and the second one is taken; siblings of other names do not count.
            for (int i = 0; i < node->ChildCount(); ++i)
                if (node->Child(i)->Name() == name && index-- == 0) {
                    found = node->Child(i);
                    break;
                }
            if (!found)
                return nullptr;
            node = found;
        }
        return std::dynamic_pointer_cast<XmlElement>(node);
    }

    // The names keep the order in which the element holds them, so comparing the list checks the
    // order of the attributes as well as their presence.
    static QStringList attributeNames(const XmlElement& e)
    {
        QStringList out;
        for (int i = 0; i < e.AttributeCount(); ++i)
            out << e.AttributeName(i);
        return out;
    }

    // A form of one paragraph holding the given elements.
    static QString form(const QString& paragraphs, const QString& head = QString())
    {
        return QStringLiteral("<root>") + head + QStringLiteral("<Paragraphs>") + paragraphs
            + QStringLiteral("</Paragraphs></root>");
    }

    // The attribute te="true" says that t is Base64 of UTF-8 text; a run without it has its text
    // read as it stands. Whatever is passed as further attributes goes in unescaped, so it must
    // already be valid XML.
    static QString runElement(const QString& text, const QString& more = QString())
    {
        return QStringLiteral("<FTStyleRun te=\"true\" t=\"%1\" %2/>")
            .arg(QString::fromLatin1(text.toUtf8().toBase64()), more);
    }

    // Passes over tabs, pictures and other items to the first run of text. The reference points
    // into the document, so it must not be used after the next setXML or insertXml.
    FTStyleRun& firstRun(int paragraph)
    {
        FTParagraph& p = *doc->getParagraph(paragraph);
        for (int i = 0; i < p.getItemCount(); ++i)
            if (p.getItem(i)->kind() == FTObject::Kind::StyleRun)
                return static_cast<FTStyleRun&>(*p.getItem(i));
        // Having no run to refer to, it throws, which GoogleTest reports as a failure of the test.
        throw std::runtime_error("no run");
    }
};

TEST_F(FTXmlFormTest, ANewDocumentWritesItsDefaults)
{
    auto tree = XmlDocument::LoadXml(doc->getXML());
    auto root = tree->DocumentElement();
    EXPECT_EQ(root->Name(), QStringLiteral("root"));
    EXPECT_EQ(attributeNames(*root), QStringList{});
    QStringList children;
    for (int i = 0; i < root->ChildCount(); ++i)
        children << root->Child(i)->Name();
    // The five parts come in this order even when one is empty: CharacterStyles is written without
    // any children.
    EXPECT_EQ(children, (QStringList{"version", "FTDocument", "ParagraphStyles", "CharacterStyles", "Paragraphs"}));
    auto version = element(tree, {"version"});
    EXPECT_EQ(attributeNames(*version), (QStringList{"c", "ft", "fv", "dt"}));
    auto page = element(tree, {"FTDocument"});
    // Only these values are compared, not the full list of attributes, so a further page attribute
    // would not fail here.
    for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{
             {"bm", "1"}, {"lm", "1"}, {"pbc", "255 255 255"}, {"ph", "11"}, {"pw", "8.5"}, {"rm", "1"}, {"tm", "1"}})
        EXPECT_EQ(page->GetAttribute(name), value) << name.toStdString();
    auto style = element(tree, {"ParagraphStyles", "FTParagraphStyle"});
    // A null QString equals an empty one, so this holds for the unnamed style with number 0.
    EXPECT_EQ(style->GetAttribute("n"), QString());
    EXPECT_EQ(style->GetAttribute("sid"), "0");
    EXPECT_EQ(style->GetAttribute("as"), "0.15");
    // Asking for a second style and getting null shows that exactly one is written.
    EXPECT_EQ(element(tree, {"ParagraphStyles", "FTParagraphStyle#1"}), nullptr);
    EXPECT_EQ(element(tree, {"CharacterStyles"})->ChildCount(), 0);
    auto paragraph = element(tree, {"Paragraphs", "FTParagraph"});
    EXPECT_EQ(attributeNames(*paragraph), (QStringList{"as", "ls", "a", "ps"}));
    EXPECT_EQ(paragraph->GetAttribute("as"), "0.15");
    EXPECT_EQ(paragraph->GetAttribute("ls"), "1");
    EXPECT_EQ(paragraph->GetAttribute("a"), "1");
}

TEST_F(FTXmlFormTest, ParagraphAndItemAttributesAreWrittenOnlyWhenTheyCount)
{
    setText(QStringLiteral("first\rabc"));
    FTParagraph& p = *doc->getParagraph(1);
    p.setPageBreak(true);
    p.setAlignment(2);
    p.setLeftMargin(0.5);
    // A space of 0 after the paragraph leaves the attribute "as" out, which is why it is missing
    // from the list below though a new paragraph writes 0.15.
    p.setAfterSpace(0);
    p.addTabStop(1, 1);
    p.addTabStop(1, 2.5);
    doc->compose(); // merged default stops are not written
    auto tree = XmlDocument::LoadXml(doc->getXML());
    auto e = element(tree, {"Paragraphs", "FTParagraph#1"});
    EXPECT_EQ(attributeNames(*e), (QStringList{"ls", "a", "lm", "pb", "ps", "ts"}));
    EXPECT_EQ(e->GetAttribute("pb"), "True");
    // Tab stops are written as pairs parted by blanks, the first argument of addTabStop before the
    // colon and the position after it.
    EXPECT_EQ(e->GetAttribute("ts"), "1:1 1:2.5");
    // A plain black run writes, of the common attributes, only its opacity.
    auto r = element(tree, {"Paragraphs", "FTParagraph#1", "FTStyleRun"});
    EXPECT_EQ(attributeNames(*r), (QStringList{"cuto", "f", "s", "os", "te", "t"}));
    // "YWJj" is the Base64 of "abc".
    EXPECT_EQ(r->GetAttribute("t"), QStringLiteral("YWJj"));
    // A marker writes nothing; a tab only its attributes.
    p.addObjectFast(std::make_shared<FTMarker>(&host, 1));
    p.addObjectFast(std::make_shared<FTTab>(&host, true));
    // The tree is a snapshot of the text it was loaded from, so both it and the element have to be
    // fetched again after items are added.
    tree = XmlDocument::LoadXml(doc->getXML());
    e = element(tree, {"Paragraphs", "FTParagraph#1"});
    // The paragraph now holds a run, a marker and a tab, but only two elements are written.
    ASSERT_EQ(e->ChildCount(), 2);
    EXPECT_EQ(attributeNames(*element(tree, {"Paragraphs", "FTParagraph#1", "FTTab"})), QStringList{"cuto"});
}

TEST_F(FTXmlFormTest, PicturePixelsGoColumnByColumn)
{
    // Each pixel has its own three values, so the expected bytes show the order plainly: (0, 0),
    // (0, 1), (1, 0), (1, 1), each as red, green and blue without alpha. Going row by row would
    // put 7, 8, 9 in second place.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(0, 1, qRgb(4, 5, 6));
    image.setPixel(1, 0, qRgb(7, 8, 9));
    image.setPixel(1, 1, qRgb(10, 11, 12));
    setText(QString());
    doc->insertPicture(image);
    auto tree = XmlDocument::LoadXml(doc->getXML());
    auto e = element(tree, {"Paragraphs", "FTParagraph", "FTPicture"});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(QByteArray::fromBase64(e->GetAttribute("d").toLatin1()),
              QByteArray::fromHex("010203040506070809" "0a0b0c"));
    // The size in pixels and the shown size are separate attributes, so the minimum of 3 points
    // does not alter the 2 pixels of width.
    EXPECT_EQ(e->GetAttribute("w"), "2");
    EXPECT_EQ(e->GetAttribute("sw"), "3"); // shown at least 3 points a side
}

TEST_F(FTXmlFormTest, RangesAndTheSelection)
{
    setText(QStringLiteral("abcdef\rklm\ruvwxyz"));
    // The range starts inside the first paragraph and ends inside the third; a paragraph touched
    // only in part still gets an element of its own.
    auto tree = XmlDocument::LoadXml(doc->getXML(at(0, 4), at(2, 2)));
    auto paragraphs = element(tree, {"Paragraphs"});
    ASSERT_EQ(paragraphs->ChildCount(), 3);
    EXPECT_NE(element(tree, {"ParagraphStyles", "FTParagraphStyle"}), nullptr);
    // An empty range still gives a complete form with the page settings, just without paragraphs.
    tree = XmlDocument::LoadXml(doc->getXML(at(1, 1), at(1, 1)));
    EXPECT_EQ(element(tree, {"Paragraphs"})->ChildCount(), 0);
    EXPECT_NE(element(tree, {"FTDocument"}), nullptr);
    FTInsertionOffset s, e;
    doc->setInsertionPoint(1, 2, false);
    // Without a selection the text is empty, yet both ends are set to the caret, so a caller can
    // use them either way.
    EXPECT_EQ(doc->getSelectedXML(s, e), QString());
    EXPECT_EQ(s.dump(), at(1, 2).dump());
    EXPECT_EQ(e.dump(), at(1, 2).dump());
    doc->selectSegment(at(0, 1), at(0, 3));
    EXPECT_FALSE(doc->getSelectedXML(s, e).isEmpty());
    EXPECT_EQ(e.offset, 3);
}

TEST_F(FTXmlFormTest, ADocumentComesBackByteForByte)
{
    FTRichDocument::fill(*doc, host);
    const QString first = doc->getXML();
    // The copy lives in a host of its own, so nothing but the XML text can carry content across.
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setXML(first);
    copy.compose();
    const QString second = copy.getXML();
    // Equality of the two texts covers every attribute written. The checks after it look into the
    // document itself, where a value that both writings left out in the same way would otherwise
    // go unnoticed.
    EXPECT_EQ(second, first);
    ASSERT_EQ(copy.getParagraphCount(), doc->getParagraphCount());
    for (int i = 0; i < doc->getParagraphCount(); ++i)
        EXPECT_EQ(copy.getParagraph(i)->getText(true), doc->getParagraph(i)->getText(true)) << i;
    // The picture keeps its pixels and its shown size to the point.
    auto picture = std::static_pointer_cast<FTPicture>(copy.getParagraph(2)->getItem(1));
    EXPECT_EQ(picture->getOriginalPicture(), FTRichDocument::picture(40, 30));
    // The shown size is 57 by 41 points for a picture of 40 by 30 pixels, so it has to come from
    // the form and cannot be worked out from the pixels.
    EXPECT_DOUBLE_EQ(picture->shownWidth(), 57);
    EXPECT_DOUBLE_EQ(picture->shownHeight(), 41);
    EXPECT_EQ(copy.getParagraph(1)->getItem(4)->link().HyperLink, doc->getParagraph(1)->getItem(4)->link().HyperLink);
    EXPECT_EQ(copy.getPageHeight(), 14);
    EXPECT_EQ(copy.getXMLCreator(), QStringLiteral("tests"));
    // The same through insertion into an empty document.
    FTStandardHost third;
    FTDocument& inserted = third.open();
    inserted.setXML(first);
    // The text is removed first, so the paragraph count afterwards comes from the insertion alone.
    inserted.deleteAll();
    inserted.insertXml(first, true, true);
    EXPECT_EQ(inserted.getParagraphCount(), doc->getParagraphCount());
}

// The form is the clipboard's, the drags' and the undo records': the rich
// document and three letters (varied text, 5,000 tab stops in a paragraph,
// tables nested 10,000 deep) copied whole write the very bytes they wrote
// when the form was written through a tree of the document (their SHA-256
// then, with the styles' numbers, which count the styles made before, left
// out), read back to those bytes, and pasted into an empty letter give its
// paragraphs and their text.
TEST_F(FTXmlFormTest, TheFormKeepsItsBytesReadAndPasted)
{
    struct Case
    {
        const char* name;
        std::function<void(FTDocument&, FTHost&)> fill;
        const char* sha256;
    };
    // A digest covers every byte, so any change to what getXML writes for these documents, even
    // the order of two attributes, fails here and calls for new digests.
    const Case cases[] = {
        {"rich", [](FTDocument& d, FTHost& h) { FTRichDocument::fill(d, h); },
         "6fba9819367f86d7ca5e69229e28e489924d7479f4edd5df0af46332dbc37fdf"},
        {"varied", [](FTDocument& d, FTHost&) { d.setRTF(VariedLetter::Generate(400 * 1024)); },
         "ddfffa149df991f31ab8cf4e6241231cb2d8d3028330608bb6158c32d1dd8e58"},
        {"tab stops", [](FTDocument& d, FTHost&) { d.setRTF(HostileLetters::ManyTabStops()); },
         "e33eff6b36b81c443581d40e9f5328d9cab5017c6deadcc353e54d4a93195bf7"},
        {"nested tables", [](FTDocument& d, FTHost&) { d.setRTF(HostileLetters::NestedTables()); },
         "e8e8a4d0aecefdcd4fe430246642fb89cb91285d5c18c5fa92bd494e0105a8c9"},
    };
    // Joins no paragraphs: one entry each, so a comparison of two lists also compares the number
    // of paragraphs.
    const auto texts = [](FTDocument& d) {
        QStringList out;
        for (int i = 0; i < d.getParagraphCount(); ++i)
            out << d.getParagraph(i)->getText(true);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FTStandardHost sourceHost;
        FTDocument& source = sourceHost.open();
        c.fill(source, sourceHost);
        source.selectAll();
        FTInsertionOffset start, end;
        source.getSelectionRange(start, end);
        const QString copied = source.getXML(start, end);
        // Empties the numbers but keeps the attribute names: sid="12" becomes sid="". The leading
        // blank in the pattern makes it match whole attribute names only.
        static const QRegularExpression styleNumber(QStringLiteral(R"( (sid|cs)="\d+")"));
        // Works on a copy because replace changes the string in place, and the untouched text is
        // pasted further down.
        const QString unnumbered = QString(copied).replace(styleNumber, QStringLiteral(R"( \1="")"));
        EXPECT_EQ(QCryptographicHash::hash(unnumbered.toUtf8(), QCryptographicHash::Sha256).toHex(),
                  QByteArray(c.sha256));

        // Written without a range this time, as setXML reads a whole document and its result is
        // compared with the same kind of writing.
        const QString whole = source.getXML();
        FTStandardHost readHost;
        FTDocument& read = readHost.open();
        read.setXML(whole);
        EXPECT_EQ(read.getXML(), whole);

        FTStandardHost pastedHost;
        FTDocument& pasted = pastedHost.open();
        pasted.pasteXml(copied);
        // Pasting is held to the text of each paragraph only, not to equal bytes.
        EXPECT_EQ(texts(pasted), texts(source));
    }
}

TEST_F(FTXmlFormTest, WhatAFormDoesNotWriteDoesNotKeepRunsApart)
{
    // Two runs that differ only in a value the form leaves out where it
    // does not count: the second save equals the first.
    const QString values[] = {
        QStringLiteral("cusc=\"255 0 0\""), // a shadow colour without a shadow
        QStringLiteral("mc=\"0 255 0\""),   // a mark colour without a mark
        QStringLiteral("bc=\"0 0 255\""),   // a background colour not in use
    };
    for (const QString& value : values) {
        // Run "a" carries the idle value and run "b" does not. If that difference kept them apart,
        // the first save would hold two runs that look the same, and a reader that joins them
        // would write a single run, so the two saves would differ.
        doc->setXML(form(QStringLiteral("<FTParagraph>") + runElement("a", value) + runElement("b")
                         + QStringLiteral("</FTParagraph>")));
        const QString first = doc->getXML();
        FTStandardHost other;
        FTDocument& copy = other.open();
        copy.setXML(first);
        EXPECT_EQ(copy.getXML(), first) << value.toStdString();
    }
}

TEST_F(FTXmlFormTest, ReadingRules)
{
    // Added before reading, as the forms below bring no styles of their own and can only refer to
    // those the document already has.
    auto style = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Quote"));
    doc->addParagraphStyle(style);
    // Several rules at once: alignment 7 falls back to 1, an unknown style name to style 0, and
    // "TRUE" counts in capitals. Of the two script flags set together, the one giving level 1
    // wins. The second paragraph names its style in lower case, has a blank list of tab stops and
    // a run with plain text.
    doc->setXML(form(QStringLiteral("<FTParagraph a=\"7\" ps=\"nothing\" pb=\"TRUE\" ts=\"1:0.5 1:2\">")
                     + runElement("x", "sps=\"true\" sbs=\"true\"")
                     + QStringLiteral("</FTParagraph><FTParagraph ps=\"quote\" ts=\"  \">"
                                      "<FTStyleRun t=\"Hello\"/></FTParagraph>")));
    ASSERT_EQ(doc->getParagraphCount(), 2);
    FTParagraph& p = *doc->getParagraph(0);
    EXPECT_EQ(p.getAlignment(), 1);
    EXPECT_EQ(p.getParagraphStyle(), 0);
    EXPECT_TRUE(p.getPageBreak());
    // The two stops given come first, 0.5 and then 2, and default stops follow them, hence more
    // than two in all.
    ASSERT_EQ(p.getTabStops().size() > 2, true);
    EXPECT_DOUBLE_EQ(p.getTabStops()[1]->getTabStop(), 2);
    EXPECT_FALSE(p.getTabStops()[1]->isDefault());
    EXPECT_EQ(firstRun(0).look().scriptLevel, 1);
    EXPECT_EQ(doc->getParagraph(1)->getParagraphStyle(), style->getId());
    EXPECT_EQ(doc->getParagraph(1)->getText(false), QStringLiteral("Hello"));
    // A paragraph style keeps an alignment outside 1 to 3; a form without
    // styles leaves the document's.
    doc->setXML(QStringLiteral("<root><ParagraphStyles><FTParagraphStyle n=\"\"/>"
                               "<FTParagraphStyle n=\"Odd\" a=\"7\" sid=\"42\"/></ParagraphStyles></root>"));
    EXPECT_EQ(doc->getParagraphStyle(QStringLiteral("Odd"))->alignment.get(), 7);
    // A form that has a ParagraphStyles element replaces the document's styles, so "Quote" is
    // gone, while the next form has none and "Odd" survives it.
    EXPECT_FALSE(doc->hasParagraphStyle(QStringLiteral("Quote")));
    doc->setXML(form(QString()));
    EXPECT_TRUE(doc->hasParagraphStyle(QStringLiteral("Odd")));
    EXPECT_EQ(doc->getParagraphCount(), 1); // an empty Paragraphs element
    // Blank text: one empty paragraph, nothing else changed.
    doc->setPageSize(5, 5);
    // Blank text is accepted as an empty document and does not throw as other text that is not XML
    // does. The unusual page size of 5 set before shows that the page is left alone.
    doc->setXML(QStringLiteral("   "));
    EXPECT_EQ(doc->getParagraphCount(), 1);
    EXPECT_EQ(doc->getPageWidth(), 5);
}

TEST_F(FTXmlFormTest, PictureDataOfTheWiderGridAndMissingSizes)
{
    // 2 × 1 picture written on a 3 × 2 grid: the last column and row drop out.
    QByteArray grid;
    // Column by column, the red values are 0, 1, 10, 11, 20, 21. A 2 × 1 picture needs only 6
    // bytes and gets 18, so the reader has to step by the grid's column height of 2: pixel (1, 0)
    // is then 10, whereas tightly packed reading would give 1.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            grid += char(10 * x + y) + QByteArray(2, char(0));
    doc->setXML(form(QStringLiteral("<FTParagraph><FTPicture w=\"2\" h=\"1\" d=\"%1\"/></FTParagraph>")
                         .arg(QString::fromLatin1(grid.toBase64()))));
    // The picture may stand first or behind one other item, so its kind is checked before the
    // cast.
    auto picture = std::static_pointer_cast<FTPicture>(doc->getParagraph(0)->getItem(0)->kind() == FTObject::Kind::Picture
                                                            ? doc->getParagraph(0)->getItem(0)
                                                            : doc->getParagraph(0)->getItem(1));
    const QImage& pixels = picture->getOriginalPicture();
    ASSERT_EQ(pixels.size(), QSize(2, 1));
    EXPECT_EQ(qRed(pixels.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(pixels.pixel(1, 0)), 10);
    // Without sw and sh: a point per pixel (at least 3).
    EXPECT_DOUBLE_EQ(picture->shownWidth(), 3);
}

TEST_F(FTXmlFormTest, InsertingFragmentsAtTheCaret)
{
    // Builds a form with one paragraph per pair of alignment and text. Each gets a tab stop at 4,
    // which differs from the one at 2 set in the document, so a test can tell whose attributes
    // won.
    auto fragment = [&](std::vector<std::pair<int, QString>> paragraphs) {
        QString xml;
        for (const auto& [alignment, text] : paragraphs)
            xml += QStringLiteral("<FTParagraph a=\"%1\" ts=\"1:4\">").arg(alignment) + runElement(text)
                + QStringLiteral("</FTParagraph>");
        return form(xml);
    };
    // One paragraph into the middle: the paragraph's own alignment and tab
    // stops, or the fragment's when its attributes are to apply.
    for (bool apply : {false, true}) {
        setText(QStringLiteral("abcd"));
        doc->getParagraph(0)->setTabStops(0, {2.0});
        doc->setInsertionPoint(0, 2, false);
        doc->insertXml(fragment({{3, "XY"}}), apply, false);
        EXPECT_EQ(paragraphTexts(), QStringList{"abXYcd"});
        EXPECT_EQ(doc->getParagraph(0)->getAlignment(), apply ? 3 : 1);
        EXPECT_DOUBLE_EQ(doc->getParagraph(0)->getTabStops().front()->getTabStop(), apply ? 4 : 2);
        // The caret ends behind the inserted text: offset 2 plus the two letters of "XY".
        EXPECT_EQ(doc->getInsertionOffset().offset, 4);
    }
    // Two paragraphs at offset 2 and at 0.
    for (int offset : {2, 0}) {
        // The first inserted paragraph joins the text before the caret and the last one takes the
        // text after it. At offset 2 that gives "abF1" and "F2cd", at 0 "F1" and "F2abcd".
        setText(QStringLiteral("abcd"));
        doc->setInsertionPoint(0, offset, false);
        doc->insertXml(fragment({{2, "F1"}, {3, "F2"}}), false, false);
        QString head = QStringLiteral("abcd").left(offset), tail = QStringLiteral("abcd").mid(offset);
        EXPECT_EQ(paragraphTexts(), (QStringList{head + "F1", "F2" + tail})) << offset;
        // With "ab" in front, the paragraph keeps its own alignment 1. At offset 0 nothing stands
        // in front and the fragment's 2 is taken, even though its attributes were not asked for.
        EXPECT_EQ(doc->getParagraph(0)->getAlignment(), offset == 0 ? 2 : 1) << offset;
        EXPECT_EQ(doc->getParagraph(1)->getAlignment(), 3) << offset;
        EXPECT_EQ(doc->getInsertionOffset().dump(), at(1, 2).dump()) << offset;
    }
    // Several paragraphs among others: the ones after follow, numbered on.
    setText(QStringLiteral("abcd\rlast"));
    doc->setInsertionPoint(0, 2, false);
    doc->insertXml(fragment({{2, "F1"}, {3, "F2"}, {2, "F3"}}), false, false);
    EXPECT_EQ(paragraphTexts(), (QStringList{"abF1", "F2", "F3cd", "last"}));
    EXPECT_EQ(doc->getInsertionOffset().dump(), at(2, 2).dump());
    // Each paragraph's stored index has to match its place in the document, including "last",
    // which moved from 1 to 3.
    for (int i = 0; i < doc->getParagraphCount(); ++i)
        EXPECT_EQ(doc->getParagraph(i)->getAbsoluteIndex(), i);
    EXPECT_EQ(doc->getParagraph(1)->getAlignment(), 3);
    EXPECT_EQ(doc->getParagraph(2)->getAlignment(), 2);
    // Into an empty paragraph no empty run stays in front.
    setText(QString());
    doc->insertXml(fragment({{1, "only"}}), false, false);
    ASSERT_EQ(doc->getParagraph(0)->getItemCount(), 1);
    // A selection is replaced; a form without paragraphs only deletes it.
    setText(QStringLiteral("abcd"));
    doc->selectSegment(at(0, 1), at(0, 3));
    // The selection "bc" is deleted even though nothing takes its place.
    doc->insertXml(QStringLiteral("<root/>"), false, false);
    EXPECT_EQ(paragraphTexts(), QStringList{"ad"});
    // Character style ids of another document are kept.
    setText(QString());
    doc->insertXml(form(QStringLiteral("<FTParagraph>") + runElement("s", "cs=\"77\"") + QStringLiteral("</FTParagraph>")),
                   false, false);
    EXPECT_EQ(firstRun(0).getCharacterStyle(), 77);
}

TEST_F(FTXmlFormTest, AFormThatDoesNotReadChangesNothing)
{
    setText(QStringLiteral("keep\rthis"));
    // The selection is part of what must survive. Because insertXml replaces a selection, the form
    // has to be parsed before anything is deleted, or a broken one would cost the user the
    // selected text.
    doc->selectSegment(at(0, 1), at(1, 2));
    const QString before = doc->getXML();
    const QString broken[] = {
        QStringLiteral("<root><Paragraphs>"), // cut off
        QStringLiteral("<root><Paragraphs></root>"),
        QStringLiteral("not xml at all"),
        // A document type may not declare entities into the form.
        QStringLiteral("<!DOCTYPE root [<!ENTITY e \"xxxxxxxx\">]><root><Paragraphs><FTParagraph>"
                       "<FTStyleRun t=\"&e;\"/></FTParagraph></Paragraphs></root>"),
        QStringLiteral("<!DOCTYPE root SYSTEM \"file:///etc/passwd\"><root/>"),
        QStringLiteral("<root><Paragraphs><FTParagraph><FTStyleRun t=\"&undeclared;\"/></FTParagraph></Paragraphs></root>"),
    };
    // Both ways in are tried with each text, and the document is compared after the second, so a
    // change made by either one shows up.
    for (const QString& xml : broken) {
        EXPECT_THROW(doc->setXML(xml), XmlException) << xml.toStdString();
        EXPECT_THROW(doc->insertXml(xml, false, false), XmlException) << xml.toStdString();
        EXPECT_EQ(doc->getXML(), before) << xml.toStdString();
        EXPECT_TRUE(doc->isSelected());
    }
}

// A run's text reads as Qt reads Base64 strictly, whatever its shape:
// padded as the form writes it, unpadded, broken.
TEST_F(FTXmlFormTest, ARunsTextReadsAsStrictBase64)
{
    // The list mixes full groups, padding that is right, missing or misplaced, a blank, a letter
    // outside Latin letters without accents, and stray characters after a full group.
    const QString texts[] = {
        QString::fromLatin1(QByteArray("Caf\xC3\xA9 a\tb").toBase64()),
        QStringLiteral("QUJD"), QStringLiteral("QUI="), QStringLiteral("QQ=="), QStringLiteral("QUJ="),
        QStringLiteral("QUI"), QStringLiteral("Q"), QStringLiteral(""), QStringLiteral("QQ="),
        QStringLiteral("Q=Q="), QStringLiteral("QQ==QQ=="), QStringLiteral("QU JD"), QStringLiteral("QU\u00E9D"),
        QStringLiteral("QUJD!!!!"),
    };
    for (const QString& t : texts) {
        doc->setXML(form(QStringLiteral("<FTParagraph><FTStyleRun te=\"true\" t=\"%1\"/></FTParagraph>").arg(t)));
        // The expected text comes from Qt's own strict decoder, not from a fixed list. When it
        // reports an error, the run is expected to be empty, with no part of the text kept.
        const auto strict = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        QString expected = strict ? QString::fromUtf8(*strict) : QString();
        // Tabs are taken out on both sides, so only the remaining characters are compared; the
        // first text, with a tab between "a" and "b", needs this.
        expected.replace(QLatin1Char('\t'), QString()); // a tab in a run's text is a tab item
        EXPECT_EQ(doc->getParagraph(0)->getText(false).remove(QLatin1Char('\t')), expected) << t.toStdString();
    }
}

TEST_F(FTXmlFormTest, ValuesFromOutsideAreBounded)
{
    // Two kinds of bad value: sizes that are negative or not finite are ignored, while margins are
    // brought into the range 0 to 22.
    const QString head = QStringLiteral("<FTDocument pw=\"-3\" ph=\"1e999\" lm=\"-2\" rm=\"99\" tm=\"nan\"/>");
    const QString items =
        runElement("r", "s=\"5000\" os=\"-4\" cusb=\"999\" cuso=\"-1\" cusop=\"1e308\" cuto=\"250\" cuhs=\"true\"")
        + QStringLiteral("<FTPicture w=\"40000\" h=\"2\" d=\"AAAA\" sw=\"inf\" sh=\"-5\"/>"
                         "<FTPicture w=\"2\" h=\"2\" d=\"/wAA\" sw=\"30\" sh=\"20\"/>"
                         "<FTPicture w=\"9000\" h=\"9000\" d=\"\"/>"
                         "<FTPicture w=\"2\" h=\"2\" d=\"!!not base64!!\"/>"
                         "<Unknown/>");
    // The 5000 stops use only the positions 0 to 21, over and over. As 1000 are expected to
    // remain, repeats are kept and it is the number of stops that is limited.
    QStringList stops;
    for (int i = 0; i < 5000; ++i)
        stops << QStringLiteral("1:%1").arg(i % 22);
    // Sets a known page size first, so the checks can tell a value that was ignored from one that
    // was changed.
    doc->setPageSize(8.5, 11);
    doc->setXML(form(QStringLiteral("<FTParagraph ts=\"%1\" lm=\"1e300\" ls=\"1e300\">").arg(stops.join(' ')) + items
                         + QStringLiteral("</FTParagraph>"),
                     head));
    EXPECT_EQ(doc->getPageWidth(), 8.5); // zero or less: not given
    EXPECT_EQ(doc->getPageHeight(), 11); // not a finite number: not given
    EXPECT_EQ(doc->getLeftMargin(), 0);
    EXPECT_EQ(doc->getRightMargin(), 22);
    EXPECT_EQ(doc->getTopMargin(), 0);
    FTParagraph& p = *doc->getParagraph(0);
    EXPECT_LE(p.getLeftMargin(), 22);
    EXPECT_LE(p.getLineSpacing(), 132);
    // Default stops are left out of the count, since the limit tested is on those given in the
    // form.
    int own = 0;
    for (const auto& stop : p.getTabStops())
        own += stop->isDefault() ? 0 : 1;
    EXPECT_EQ(own, 1000);
    FTStyleRun& r = firstRun(0);
    // Values beyond a limit take the limit itself: 5000 becomes 1000, a blur of 999 becomes 200,
    // an offset of -1 becomes 0, and the opacities 1e308 and 250 both become 100.
    EXPECT_EQ(r.getFontSize(), 1000);
    EXPECT_EQ(r.shadow().shadowBlur, 200);
    EXPECT_EQ(r.shadow().shadowOffset, 0);
    EXPECT_EQ(r.shadow().shadowOpacity, 100);
    EXPECT_EQ(r.look().colorOpacity, 100);
    std::vector<std::shared_ptr<FTPicture>> pictures;
    for (int i = 0; i < p.getItemCount(); ++i)
        if (p.getItem(i)->kind() == FTObject::Kind::Picture)
            pictures.push_back(std::static_pointer_cast<FTPicture>(p.getItem(i)));
    // An ASSERT, because the checks below index the list up to 3 and must not run with fewer
    // pictures.
    ASSERT_EQ(pictures.size(), 4u); // the unknown element is skipped
    // Too wide, and too many pixels in all: a 1 × 1 white picture that keeps its character.
    for (int i : {0, 2}) {
        EXPECT_EQ(pictures[size_t(i)]->getOriginalPicture().size(), QSize(1, 1)) << i;
        EXPECT_EQ(pictures[size_t(i)]->getOriginalPicture().pixel(0, 0), qRgb(255, 255, 255)) << i;
        EXPECT_EQ(pictures[size_t(i)]->getLength(), 1) << i;
    }
    // Pixels as far as the data goes, the rest white; the shown size as given.
    const QImage& partial = pictures[1]->getOriginalPicture();
    // "/wAA" decodes to the three bytes FF 00 00, enough for one red pixel of the four.
    EXPECT_EQ(partial.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(partial.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(pictures[1]->shownWidth(), 30);
    // Data that is no Base64 gives a white picture.
    EXPECT_EQ(pictures[3]->getOriginalPicture().pixel(0, 0), qRgb(255, 255, 255));
    // Composing comes last, to show that a paragraph with all these limited values can still be
    // laid out on at least one page.
    doc->compose();
    EXPECT_GE(doc->getNumberOfPages(), 1);
}
