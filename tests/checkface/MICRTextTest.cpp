/*
 * Checks how the text of the MICR line is mapped to the codes of its characters, and the check
 * number's starting value. A table gives inputs with their expected codes, and a sweep around the
 * surrogate range makes sure that no result is half a character.
 */
#include "checkface/MICRText.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

QString Chars(std::initializer_list<char32_t> codes)
{
    QString s;
    // fromUcs4 writes a code above 0xFFFF as a surrogate pair, so the table can hold such
    // characters as single numbers.
    for (char32_t c : codes)
        s.append(QString::fromUcs4(&c, 1));
    return s;
}

struct Case
{
    QString input;
    QString expected;
};

class MICRTextTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(MICRTextTable, MapsEachCharacter)
{
    const Case& c = GetParam();
    const QString result = CheckFaceModule::MICRText(c.input);
    EXPECT_EQ(result, c.expected) << c.input.toStdString();
    // Counts code points, not UTF-16 units, since a character past 0xFFFF takes two units in a
    // QString.
    EXPECT_EQ(result.toUcs4().size(), c.input.toUcs4().size()) << "one character out for each character in";
}

// Most characters move up by 198: "1" is 0x31 and becomes 0xF7. The letters A to D, in either
// case, move by 177 instead: "A" is 0x41 and becomes 0xF2. The blank stays, and the dash, which
// would land on 0xF3, is sent to 0xF5.
INSTANTIATE_TEST_SUITE_P(
    Table, MICRTextTable,
    ::testing::Values(
        Case{QString(), QString()},
        Case{QStringLiteral("0123456789"),
             Chars({0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF})},
        Case{QStringLiteral("ABCD"), Chars({0xF2, 0xF3, 0xF4, 0xF5})},
        Case{QStringLiteral("A12A"), Chars({0xF2, 0xF7, 0xF8, 0xF2})},
        Case{QStringLiteral("C"), QStringLiteral("ô")},
        Case{QStringLiteral("1 2"), Chars({0xF7, 0x20, 0xF8})},
        // Lower-case symbol letters take the letter rule with their own code.
        Case{QStringLiteral("abcd"), Chars({0x112, 0x113, 0x114, 0x115})},
        // The box pieces and the punctuation that lands on the symbols; the
        // dash, which the routing and account fields take, is the MICR dash.
        Case{QStringLiteral(")*+"), Chars({0xEF, 0xF0, 0xF1})},
        Case{QStringLiteral(",-./"), Chars({0xF2, 0xF5, 0xF4, 0xF5})},
        Case{QStringLiteral("12-34"), Chars({0xF7, 0xF8, 0xF5, 0xF9, 0xFA})},
        Case{QStringLiteral("E"), Chars({0x10B})},
        Case{QStringLiteral("\t"), Chars({0xCF})},
        Case{QStringLiteral("  "), QStringLiteral("  ")},
        // Results that would be surrogates or lie past Unicode become U+FFFD.
        Case{Chars({0xD800 - 198}), Chars({0xFFFD})},
        Case{Chars({0xD7FF}), Chars({0xFFFD})},
        Case{Chars({0xD7FF - 198}), Chars({0xD7FF})},
        Case{Chars({0xE000}), Chars({0xE000 + 198})},
        Case{Chars({0x10FFFF}), Chars({0xFFFD})},
        Case{Chars({0x10FFFF - 198}), Chars({0x10FFFF})},
        Case{Chars({0x1F600}), Chars({0x1F600 + 198})}));

TEST(MICRText, NeverProducesALoneSurrogate)
{
    // Starts well below 0xD800 - 198 = 0xD73A, the first input whose shifted code would fall among
    // the surrogates.
    for (char32_t c = 0xD000; c < 0xE100; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // not characters
        const QString result = CheckFaceModule::MICRText(QString::fromUcs4(&c, 1));
        ASSERT_EQ(result.size(), 1);
        EXPECT_FALSE(result.at(0).isSurrogate()) << std::hex << unsigned(c);
    }
}

TEST(MICRCheckNumber, StartValueBeforeAnyEvent)
{
    EXPECT_EQ(CheckFaceModule::MICRCheckNumber, 1);
}

} // namespace
