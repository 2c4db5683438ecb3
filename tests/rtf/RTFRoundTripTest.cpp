/*
 * Writes documents built in memory as RTF, reads the text back and compares the result with the
 * document that went in. ExpectRoundTrip does this for whole documents and also demands that
 * writing the result again gives the same text, so that repeated saving changes nothing. Tests
 * whose values may shift a little on the first pass, such as page sizes rounded to twips, or that
 * need the style list, make the same steps by hand and compare single fields.
 */
#include "QtPrinters.h"
#include "RoundTripDocument.h"

#include <gtest/gtest.h>

namespace {

using namespace RoundTrip;

// Font and size are always stated, so a case that needs an item without them has to clear them
// itself.
Item Text(const QString& text)
{
    Item item;
    item.text = text;
    item.font = "Helvetica";
    item.fontSize = 12;
    return item;
}

Document OneParagraph(std::vector<Item> items)
{
    Document doc;
    Paragraph p;
    p.items = std::move(items);
    doc.paragraphs.push_back(p);
    return doc;
}

// Writes, reads back and compares; then the second writing must give the
// same bytes as the first.
void ExpectRoundTrip(const Document& doc)
{
    const QString rtf = Write(doc);
    // RTF text is plain ASCII with everything else escaped, so the conversion loses nothing; a raw
    // character beyond Latin-1 would come back damaged and fail the comparison.
    const Document back = Reader::Read(rtf.toLatin1());
    // The sizes have to agree before the loops index both sides. A failed ASSERT leaves only this
    // function, so the calling test goes on with its next document.
    ASSERT_EQ(back.paragraphs.size(), doc.paragraphs.size()) << rtf.toStdString();
    for (size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const Paragraph& a = doc.paragraphs[i];
        const Paragraph& b = back.paragraphs[i];
        ASSERT_EQ(b.items.size(), a.items.size()) << "paragraph " << i << ": " << rtf.toStdString();
        // Items are compared one by one first, so that a failure names the item and its text; the
        // comparison of the paragraphs after it covers their own attributes.
        for (size_t j = 0; j < a.items.size(); ++j)
            EXPECT_TRUE(a.items[j] == b.items[j])
                << "paragraph " << i << " item " << j << ": " << b.items[j].text.toStdString() << " in " << rtf.toStdString();
        EXPECT_TRUE(a == b) << "paragraph " << i << ": " << rtf.toStdString();
    }
    EXPECT_TRUE(back == doc);
    EXPECT_EQ(Write(back), rtf);
}

TEST(RTFRoundTrip, Characters)
{
    QString bmp;
    // Samples the range in steps of 97 and stops before D800, where the surrogates begin, since a
    // lone one would not survive reading.
    for (char16_t c = 0x100; c < 0xD800; c += 97)
        bmp += QChar(c);
    // The second condition ends the loop when the 16-bit counter wraps: the last value is FFFC,
    // and adding 89 gives 0055, which is below FFFF and would keep the loop running.
    for (char16_t c = 0xE000; c < 0xFFFF && c >= 0xE000; c += 89)
        bmp += QChar(c);
    QString latin1, c1;
    for (int c = 0xA0; c <= 0xFF; ++c)
        latin1 += QChar(c);
    for (int c = 0x80; c <= 0x9F; ++c)
        c1 += QChar(c);
    const QString cases[] = {
        "Plain ASCII text, with punctuation: 1+1=2; (ok)!",
        "braces {and} back\\slashes \\par {\\b not bold}",
        latin1,
        c1,
        bmp,
        QString::fromUtf8("astral \xF0\x9F\x98\x80 and \xF0\x90\x8D\x88 and \xF4\x8F\xBF\xBF"),
        QString::fromUtf8("caf\u00e9 \u20ac 12 \u2014 na\u00efve"),
        QString("controls\x01\x1f\x7f"),
    };
    for (const QString& text : cases)
        ExpectRoundTrip(OneParagraph({Text(text)}));
}

TEST(RTFRoundTrip, CharacterAttributes)
{
    Item bold = Text("bold");
    bold.bold = true;
    Item italic = Text(QString::fromUtf8("itälic"));
    italic.italic = true;
    italic.font = "Times New Roman";
    Item under = Text("under");
    under.underline = true;
    under.strikeThrough = true;
    under.fontSize = 9;
    Item colour = Text("red on yellow");
    colour.useColor = true;
    colour.color = Color::RGB(200, 0, 0);
    colour.useBackground = true;
    colour.background = Color::RGB(255, 255, 0);
    Item sup = Text("2");
    sup.scriptLevel = 1;
    sup.fontSize = 8;
    Item sub = Text("n");
    sub.scriptLevel = -1;
    sub.fontSize = 7;
    // No font name and size 0 mean that neither is stated. They have to come back that way, not as
    // the Helvetica or the size of the items before.
    Item plain = Text("plain");
    plain.font.clear();
    plain.fontSize = 0;
    ExpectRoundTrip(OneParagraph({bold, italic, under, colour, sup, sub, plain}));
}

TEST(RTFRoundTrip, SymbolFontCharactersStayTheirFontsSymbols)
{
    Item bullet = Text(QStringLiteral("\uF0B7"));
    bullet.font = "Symbol";
    Item arrows = Text(QStringLiteral("\uF0D8\uF0A7\uF020\uF07B"));
    arrows.font = "Wingdings";
    arrows.bold = true;
    // Ordinary letters in a symbol font have to stay letters. A bare "a" in such a font is read as
    // U+F061, so the writing must keep the two apart.
    Item letters = Text("alpha");
    letters.font = "Symbol";
    ExpectRoundTrip(OneParagraph({bullet, Text(" item "), arrows, letters}));
}

TEST(RTFRoundTrip, LinksKeepTheirFontAndTarget)
{
    Item link = Text(QString::fromUtf8("the site, caf\u00e9"));
    // The target mixes what the field syntax and the RTF syntax each escape: quotation marks, a
    // backslash, braces and a non-ASCII letter. The %41 must stay as it is and not be decoded to
    // A.
    link.link = QString::fromUtf8("http://example.com/Stra\u00dfe?b=\"c\"&d={e}%41\\f");
    link.underline = true;
    link.useColor = true;
    link.color = Color::RGB(0, 0, 255);
    link.bold = true;
    link.fontSize = 14;
    const QString rtf = Write(OneParagraph({Text("see "), link, Text(" now")}));
    const Document back = Reader::Read(rtf.toLatin1());
    ASSERT_EQ(back.paragraphs.size(), 1u);
    ASSERT_EQ(back.paragraphs[0].items.size(), 3u);
    const Item& read = back.paragraphs[0].items[1];
    EXPECT_EQ(read.text, link.text);
    EXPECT_EQ(read.link, link.link); // exactly the target written
    EXPECT_TRUE(read.bold);
    EXPECT_EQ(read.fontSize, 14);
    EXPECT_EQ(read.font, "Helvetica");
    // Once the target is in its written form, nothing changes any more.
    EXPECT_EQ(Write(back), Write(Reader::Read(Write(back))));
}

TEST(RTFRoundTrip, ParagraphAttributesAndTabs)
{
    Document doc;
    Paragraph a;
    a.alignment = 2;
    a.beforeSpace = 0.25;
    a.afterSpace = 0.7;
    a.lineSpacing = 1.15;
    a.leftMargin = 0.5;
    // A whole number of twips, 1007, as every length here has to be after rounding: the reader can
    // only return what a twip can hold.
    a.rightMargin = 1007.0 / 1440;
    a.firstIndent = -0.25;
    a.tabStops = {1.0, 2.5, 0.3};
    Item tab;
    tab.kind = Item::Tab;
    tab.underline = true;
    a.items = {Text("name"), tab, Text("value")};
    Paragraph b;
    b.alignment = 3;
    b.pageBreak = true;
    b.background = Color::RGB(230, 230, 250);
    b.items = {Text("right")};
    // Without items there is no text to carry a font, so emptyLook holds the look of the empty
    // line.
    Paragraph empty;
    empty.emptyLook.font = "Courier";
    empty.emptyLook.fontSize = 20;
    empty.emptyLook.bold = true;
    // Using a again after b and the empty paragraph shows that the page break, background and
    // alignment of b do not carry over.
    doc.paragraphs = {a, b, empty, a};
    ExpectRoundTrip(doc);
}

// Nothing follows the last paragraph that would prove it exists, so the reader has to tell an
// empty final paragraph from the plain end of the text.
TEST(RTFRoundTrip, TrailingEmptyParagraphKeepsItsAlignmentAndFont)
{
    Document doc;
    Paragraph text;
    text.items = {Text("x")};
    Paragraph last;
    last.alignment = 3;
    last.emptyLook.font = "Courier";
    last.emptyLook.fontSize = 18;
    doc.paragraphs = {text, last};
    ExpectRoundTrip(doc);
}

TEST(RTFRoundTrip, PageSettings)
{
    Document doc = OneParagraph({Text("x")});
    doc.pageWidth = 8.27;
    doc.pageHeight = 11.69;
    doc.left = doc.right = 0.7;
    doc.top = 0.5;
    doc.bottom = 0.75;
    const QString rtf = Write(doc);
    const Document back = Reader::Read(rtf.toLatin1());
    // 8.27 × 1440 is 11908.8 and is written as 11909 twips, which reads back as about 8.2701;
    // hence the tolerance of one twip. The margin of 0.7 is 1008 twips and comes back exactly.
    EXPECT_NEAR(back.pageWidth, 8.27, 1.0 / 1440);
    EXPECT_EQ(back.left, 0.7);
    EXPECT_EQ(Write(back), rtf);
}

TEST(RTFRoundTrip, Pictures)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    // Half-transparent, with one pixel of another colour off the corners, so lost alpha, a flipped
    // axis or a lossy format would show.
    image.fill(QColor(10, 20, 30, 128));
    image.setPixelColor(3, 2, Qt::green);
    Item picture;
    picture.kind = Item::Picture;
    picture.picture = image;
    ExpectRoundTrip(OneParagraph({Text("before"), picture, Text("after")}));
}

TEST(RTFRoundTrip, StylesheetComesBack)
{
    RTFWriter w;
    // A semicolon ends an entry of the RTF stylesheet, so the one inside this name must not cut it
    // short.
    auto heading = std::make_shared<RTFParagraphStyle>(QString::fromUtf8("Titre; principal"));
    heading->alignment.set(2);
    heading->bold.set(true);
    heading->fontName.set("Georgia");
    heading->fontSize.set(18);
    heading->leftMargin.set(0.5);
    heading->lineSpacing.set(1.5);
    auto strong = std::make_shared<RTFCharacterStyle>("Strong");
    strong->italic.set(true);
    strong->textColor.set(Color::RGB(128, 0, 0));
    w.addCharacterStyle(strong);
    w.addParagraphStyle(heading);
    w.newParagraph();
    Reader r;
    r.parse(w.getRTF());
    const auto paragraphStyles = r.getParagraphStyles();
    ASSERT_EQ(paragraphStyles.size(), 1u);
    const auto& h = *paragraphStyles[0];
    EXPECT_EQ(h.getStyleName(), heading->getStyleName());
    EXPECT_EQ(h.alignment.get(), 2);
    EXPECT_TRUE(h.bold.get());
    EXPECT_EQ(h.fontName.get(), "Georgia");
    EXPECT_EQ(h.fontSize.get(), 18);
    EXPECT_EQ(h.leftMargin.get(), 0.5);
    EXPECT_EQ(h.lineSpacing.get(), 1.5);
    const auto characterStyles = r.getCharacterStyles();
    ASSERT_EQ(characterStyles.size(), 1u);
    EXPECT_EQ(characterStyles[0]->getStyleName(), "Strong");
    // No number was set on the style here; 1 is what it carries once it has been added, written
    // and read.
    EXPECT_EQ(characterStyles[0]->getStyleNumber(), 1);
    EXPECT_TRUE(characterStyles[0]->italic.get());
    EXPECT_EQ(characterStyles[0]->textColor.get(), Color::RGB(128, 0, 0));
}

} // namespace
