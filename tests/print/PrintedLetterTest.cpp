// The letter printed with a check: its placeholders filled from the check
// (escaped for RTF) and its place on the page.
#include "print/CheckPrintContext.h"
#include "print/PrintedLetter.h"

#include <gtest/gtest.h>

namespace {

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

TEST(LetterPlaceholders, AreFilledFromTheCheckInAnyLetterCase)
{
    const struct
    {
        const char* letter;
        const char* printed;
    } cases[] = {
        {"Dear #Payee, #AMOUNT on #date (no. #Number, #for).", "Dear Jane Q. Sample, 1,234.50 on 03/14/2026 (no. 0042, Rent)."},
        {"#TextBox1-L1 / #TextBox1-L3 / [#TextBox1-L4]", "First Bank / Springfield / []"},
        {"#TextBox2-L1 stays while the block is empty", "#TextBox2-L1 stays while the block is empty"},
        {"#Pay\\b ee\\b0  split by formatting stays", "#Pay\\b ee\\b0  split by formatting stays"},
        {"no placeholder", "no placeholder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedLetter::FillPlaceholders(QString::fromUtf8(c.letter), Texts()), QString::fromUtf8(c.printed))
            << c.letter;

    // A memo holding a later placeholder has it filled too.
    LetterTexts t = Texts();
    t.memo = QStringLiteral("from #TextBox1-L1");
    EXPECT_EQ(PrintedLetter::FillPlaceholders(QStringLiteral("#For"), t), "from First Bank");
}

TEST(LetterPlaceholders, TextsAreEscapedSoThatTheyCannotChangeTheLetter)
{
    LetterTexts t = Texts();
    t.payee = QString::fromUtf8("A {B} \\par C \u00e9\u20ac");
    EXPECT_EQ(PrintedLetter::FillPlaceholders(QStringLiteral("{\\rtf1 #Payee}"), t),
              QStringLiteral("{\\rtf1 A \\{B\\} \\\\par C \\'E9\\uc0\\u8364 }"));
}

TEST(LetterArea, StandsBelowTheCheckOrAboveItAtTheBottom)
{
    const double PS = 4.17;
    const int page = 3300; // 11 inches at 300 dpi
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
