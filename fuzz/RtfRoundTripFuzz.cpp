// Structure-aware round trip: the fuzzer's bytes choose a document of
// paragraphs, runs, tabs and links; it is written, read back and must come
// back the same, and writing what was read must give the same bytes.
#include "FuzzCheck.h"
#include "RoundTripDocument.h"

namespace {

using namespace RoundTrip;

const char16_t Palette[] = {u'a', u'Z', u'0', u' ', u'\\', u'{', u'}', u';', u'"', u'?', u'\n', 0x01, 0x7F,
                            0x80, 0x9F, 0xA0, 0xE9, 0xFF, 0x100, 0x20AC, 0x7FFF, 0x8000, 0xFFFD, 0xFFFF};
// The fourth name holds a letter outside ASCII and RTF's own characters; a bare semicolon would
// end the name in a font table. CharacterLook draws the index from 0 to 4, so its bound must
// follow the length of this list.
const char* const Fonts[] = {"", "Arial", "Times New Roman", "Caf\xC3\xA9;{x}", "Courier New"};
const char LinkCharacters[] = "abcXYZ019:/._?=&-";

// The result is never empty, but it can be shorter than the drawn length, because unpaired
// surrogates and tabs are taken out at the end.
QString Text(FuzzBytes& in, int32_t maxLength)
{
    QString text;
    const int32_t length = in.range(1, maxLength);
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t choice = in.byte();
        // With 24 palette entries, bytes 0 to 47 pick one, two bytes to each (47 gives the last,
        // index 23). Bytes 48 to 239 draw any unit from 0x20 up, and 240 to 255 a character beyond
        // 0xFFFF.
        if (choice < 2 * sizeof(Palette) / sizeof(Palette[0]))
            text += QChar(Palette[choice / 2]);
        else if (choice < 240)
            text += QChar(char16_t(in.range(0x20, 0xFFFF)));
        else {
            const char32_t astral = char32_t(in.range(0x10000, 0x10FFFF));
            text += QString::fromUcs4(&astral, 1);
        }
    }
    // Only whole characters: lone surrogates never stand in a document.
    QString clean;
    // This runs over the finished text because two separate draws can happen to form a valid pair,
    // which is kept. A tab is dropped because the document holds it as an item of its own kind.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean += c;
            clean += text[++i];
        } else if (!c.isSurrogate() && c != u'\t')
            clean += c;
    }
    return clean.isEmpty() ? QStringLiteral("x") : clean;
}

Color AnyColor(FuzzBytes& in)
{
    return Color::RGB(in.byte(), in.byte(), in.byte());
}

Item CharacterLook(FuzzBytes& in)
{
    Item item;
    item.font = QString::fromUtf8(Fonts[in.range(0, 4)]);
    item.fontSize = in.range(0, 3) == 0 ? 0 : in.range(1, 400);
    item.bold = in.flag();
    item.italic = in.flag();
    item.underline = in.flag();
    item.strikeThrough = in.flag();
    item.scriptLevel = in.range(-1, 1);
    return item;
}

Item AnyItem(FuzzBytes& in)
{
    Item item;
    // 0 makes a tab, 1 a link, and the other four values a plain run.
    switch (in.range(0, 5)) {
    case 0:
        item.kind = Item::Tab;
        item.underline = in.flag();
        item.strikeThrough = in.flag();
        break;
    case 1: {
        item = CharacterLook(in);
        item.text = Text(in, 12);
        QString target;
        // The array ends in a NUL, so the last usable index is its size less 2: 16 for these 17
        // characters.
        for (int32_t i = in.range(1, 20); i > 0; --i)
            target += QLatin1Char(LinkCharacters[in.range(0, sizeof(LinkCharacters) - 2)]);
        item.link = target;
        // This replaces whatever underline CharacterLook drew: a generated link is always
        // underlined and blue.
        item.underline = true;
        item.useColor = true;
        item.color = Color::RGB(0, 0, 255);
        break;
    }
    default:
        item = CharacterLook(in);
        item.text = Text(in, 40);
        if (in.flag()) {
            item.useColor = true;
            item.color = AnyColor(in);
            if (!(item.color.Red || item.color.Green || item.color.Blue))
                item.useColor = false; // black is the text's own colour: never written
        }
        break;
    }
    if (in.range(0, 3) == 0) {
        item.useBackground = true;
        item.background = AnyColor(in);
    }
    return item;
}

// Neighbouring text of one look is one run, as the document keeps it.
void Merge(std::vector<Item>& items)
{
    std::vector<Item> merged;
    for (const Item& item : items) {
        // Each item is compared with the last one kept, so three alike in a row, "ab", "cd" and
        // "ef", end as the one run "abcdef".
        if (!merged.empty() && item.kind == Item::Text && merged.back().kind == Item::Text && item.link.isEmpty()
            && merged.back().sameLook(item))
            merged.back().text += item.text;
        else
            merged.push_back(item);
    }
    items = std::move(merged);
}

// Lengths start as whole twips, the unit RTF stores, so that rounding in the file cannot make them
// differ when read back.
double Twips(FuzzBytes& in, int32_t lowest, int32_t highest)
{
    return RTFUtilities::twipsToInches(in.range(lowest, highest));
}

Document AnyDocument(FuzzBytes& in)
{
    Document doc;
    const int32_t width = in.range(1440, 31680);
    const int32_t height = in.range(1440, 31680);
    doc.pageWidth = RTFUtilities::twipsToInches(width);
    doc.pageHeight = RTFUtilities::twipsToInches(height);
    // Each margin takes at most half of what is left after 720 twips, so half an inch of page
    // always remains: a width of 1440 allows 360 on either side.
    doc.left = Twips(in, 0, (width - 720) / 2);
    doc.right = Twips(in, 0, (width - 720) / 2);
    doc.top = Twips(in, 0, (height - 720) / 2);
    doc.bottom = Twips(in, 0, (height - 720) / 2);
    for (int32_t count = in.range(1, 6); count > 0 && !in.empty(); --count) {
        Paragraph p;
        p.alignment = in.range(1, 3);
        p.beforeSpace = Twips(in, 0, 2000);
        p.afterSpace = Twips(in, 0, 2000);
        // RTF counts multiple line spacing in 240ths of a line, so only such fractions are drawn,
        // up to 4.0.
        p.lineSpacing = in.range(1, 960) / 240.0;
        p.leftMargin = Twips(in, -3000, 3000);
        p.rightMargin = Twips(in, -3000, 3000);
        p.firstIndent = Twips(in, -3000, 3000);
        p.pageBreak = in.range(0, 7) == 0;
        p.background = in.flag() ? Color::RGB(255, 255, 255) : AnyColor(in);
        for (int32_t stops = in.range(0, 3); stops > 0; --stops)
            p.tabStops.push_back(Twips(in, 0, 20000));
        for (int32_t items = in.range(0, 8); items > 0 && !in.empty(); --items)
            p.items.push_back(AnyItem(in));
        // Without this, two alike neighbours could come back as one run and fail the comparison.
        Merge(p.items);
        // A paragraph without items has no run to carry a look, so only then is one drawn for it.
        if (p.items.empty())
            p.emptyLook = CharacterLook(in);
        doc.paragraphs.push_back(p);
    }
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in(data, size);
    const Document doc = AnyDocument(in);
    const QString rtf = Write(doc);
    // Printable ASCII and tabs only, which also means that toLatin1 below loses nothing.
    for (const QChar c : rtf)
        FUZZ_CHECK((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c == u'\t');
    const Document back = Reader::Read(rtf.toLatin1());
    FUZZ_CHECK(back == doc);
    // The second writing can show a difference that the comparison of the documents does not look
    // at.
    FUZZ_CHECK(Write(back) == rtf);
    return 0;
}
