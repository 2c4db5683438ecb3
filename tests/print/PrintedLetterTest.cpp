// The letter printed with a check: its placeholders filled from the check
// in the letter's own runs, and its place on the page.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTStandardHost.h"
#include "formattedtext/model/FTStyleRun.h"
#include "checkface/CheckPrintContext.h"
#include "print/PrintedLetter.h"

#include <gtest/gtest.h>

namespace {

// The sample values the letter tests expect to see printed. Only blocks[0] gets text, and it has
// three lines, so a fourth line of it, or any line of another block, has nothing to print.
LetterTexts Texts()
{
    LetterTexts t;
    t.date = QStringLiteral("03/14/2026");
    t.number = QStringLiteral("0042");
    t.payee = QStringLiteral("Jane Q. Sample");
    t.amount = QStringLiteral("1,234.50");
    t.memo = QStringLiteral("Rent");
    t.blocks[0] = QStringLiteral("First Bank\n12 Harbour Street\nSpringfield");
    return t;
}

// A letter read from RTF on a headless host, its placeholders filled.
struct FilledLetter
{
    explicit FilledLetter(const QString& body, const LetterTexts& texts = Texts())
    {
        FTDocument& doc = host.open();
        // The body goes inside the document's outer RTF group, so a test can pass plain words or
        // nested groups such as {\b ee}, but its own braces must balance.
        doc.setRTF("{\\rtf1\\ansi " + body.toUtf8() + "}");
        PrintedLetter::FillPlaceholders(doc, texts);
    }
    QString text() const { return host.doc->getText(); }
    // The run holding the first occurrence of a text.
    const FTStyleRun* runOf(const QString& part) const
    {
        // Each run is searched on its own. A text that formatting splits over two runs is not
        // found, which is how a caller learns whether a filled value stayed in one piece.
        for (int p = 0; p < host.doc->getParagraphCount(); ++p)
            for (int i = 0; i < host.doc->getParagraph(p)->getItemCount(); ++i) {
                auto item = host.doc->getParagraph(p)->getItem(i);
                // The kind is checked before the cast below, since a paragraph can hold items that
                // are not style runs.
                if (item->kind() == FTObject::Kind::StyleRun && item->getText(false).contains(part))
                    return static_cast<const FTStyleRun*>(item.get());
            }
        return nullptr;
    }
    FTStandardHost host;
};

TEST(LetterPlaceholders, AreFilledFromTheCheckInAnyLetterCaseWhateverTheirFormatting)
{
    // Each letter body stands beside the whole text expected once filled. #TextBox1-L3 takes the
    // third line of blocks[0], "Springfield", and #TextBox1-L4 runs past its three lines and
    // leaves only the brackets. A \par in the body comes back from getText as \r.
    const struct
    {
        const char* letter;
        const char* printed;
    } cases[] = {
        {"Dear #Payee, #AMOUNT on #date (no. #Number, #for).", "Dear Jane Q. Sample, 1,234.50 on 03/14/2026 (no. 0042, Rent)."},
        {"#TextBox1-L1 / #TextBox1-L3 / [#TextBox1-L4]", "First Bank / Springfield / []"},
        {"[#TextBox2-L1] prints empty while the block is", "[] prints empty while the block is"},
        {"#Pay{\\b ee} split by formatting is filled", "Jane Q. Sample split by formatting is filled"},
        {"{\\i #}{\\b Am}ount{\\ul , twice: #Amount}", "1,234.50, twice: 1,234.50"},
        {"one\\par two #For\\par three", "one\rtwo Rent\rthree"},
        {"no placeholder", "no placeholder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilledLetter(QString::fromUtf8(c.letter)).text(), QString::fromUtf8(c.printed)) << c.letter;

    // A memo holding a later placeholder has it filled too; a payee with
    // what RTF would read as its own prints as typed.
    LetterTexts t = Texts();
    // Filled in two steps: #For gives "from #TextBox1-L1", then that gives "from First Bank". It
    // holds only if the memo goes in before the text block lines are looked for.
    t.memo = QStringLiteral("from #TextBox1-L1");
    t.payee = QString::fromUtf8("A {B} \\par C \u00e9\u20ac");
    EXPECT_EQ(FilledLetter(QStringLiteral("#For; #Payee"), t).text(),
              QString::fromUtf8("from First Bank; A {B} \\par C \u00e9\u20ac"));
}

TEST(LetterPlaceholders, TakeTheLookOfTheirFirstCharacter)
{
    // The first character of each placeholder is set apart on purpose. #Payee has an italic #
    // before bold letters and must print italic and not bold, and #For has only its first two
    // characters underlined and italic, yet all of "Rent" must be both.
    const FilledLetter letter(QStringLiteral("Dear {\\i #}{\\b Payee}, {\\b #Amount} {\\ul\\i #F}or."));
    ASSERT_EQ(letter.text(), "Dear Jane Q. Sample, 1,234.50 Rent.");
    const FTStyleRun* payee = letter.runOf(QStringLiteral("Jane"));
    ASSERT_TRUE(payee);
    EXPECT_TRUE(payee->look().italic);
    EXPECT_FALSE(payee->look().bold);
    EXPECT_TRUE(payee->getText(false).startsWith("Jane Q. Sample")) << "one run, not split by the old looks";
    EXPECT_TRUE(letter.runOf(QStringLiteral("1,234.50"))->look().bold);
    const FTStyleRun* memo = letter.runOf(QStringLiteral("Rent"));
    EXPECT_TRUE(memo->look().italic && memo->look().underline);
    EXPECT_FALSE(letter.runOf(QStringLiteral("Dear"))->look().italic);
}

TEST(LetterArea, StandsBelowTheCheckOrAboveItAtTheBottom)
{
    // Pixels for each unit of check height, so a check of 252 units is 1050.84 pixels high and one
    // of 204 units is 850.68. The expected values are cut to whole pixels, not rounded: the first
    // case gives top 1140 and height 2249.
    const double PS = 4.17;
    const int page = 3300; // 11 inches at 300 dpi
    // The letter starts 90 pixels below the check, or 60 with personal set. At position 2 the two
    // kinds part: without personal the letter starts at 0, above the check, and with it at 2552,
    // below three check heights. Except in the first case, which takes the rest of the page, the
    // height is one and a half checks.
    const struct
    {
        int position;
        bool personal;
        int top;
        int height;
    } cases[] = {
        {0, false, int(252 * PS + 90), int(page - 252 * PS)},
        {1, false, int(2 * 252 * PS + 90), int(1.5 * 252 * PS)},
        {2, false, 0, int(1.5 * 252 * PS)},
        {0, true, int(204 * PS + 60), int(1.5 * 204 * PS)},
        {2, true, int(3 * 204 * PS), int(1.5 * 204 * PS)},
    };
    for (const auto& c : cases) {
        const PrintedLetter::Area area =
            PrintedLetter::LetterArea(c.position, c.personal, c.personal ? 204 : 252, PS, 300, page);
        EXPECT_EQ(area.top, c.top) << c.position << c.personal;
        EXPECT_EQ(area.height, c.height) << c.position << c.personal;
    }
}

} // namespace
