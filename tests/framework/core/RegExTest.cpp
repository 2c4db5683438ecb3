#include "framework/core/RegEx.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(RegEx, SearchIgnoresCaseByDefault)
{
    RegEx re;
    re.SetSearchPattern("b(c+)");
    const auto match = re.Search("aBCCd");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->SubExpressionString(0), "BCC");
    EXPECT_EQ(match->SubExpressionString(1), "CC");
    EXPECT_EQ(match->SubExpressionStart(1), 2);
    EXPECT_EQ(match->SubExpressionCount(), 2);
    EXPECT_THROW(match->SubExpressionString(2), OutOfBoundsException);
    EXPECT_FALSE(re.Search("aBCCd", 2));
    re.Options().CaseSensitive = true;
    EXPECT_FALSE(re.Search("aBCCd"));
}

TEST(RegEx, WordCharactersIncludeAccentedLetters)
{
    RegEx re;
    re.SetSearchPattern("\\w");
    for (const char* c : {"a", "Z", "7", "_", "\u00E9", "\u00DF"})
        EXPECT_TRUE(re.Search(QString::fromUtf8(c))) << c;
    for (const char* c : {".", " ", "-", "\u2019"})
        EXPECT_FALSE(re.Search(QString::fromUtf8(c))) << c;
}

TEST(RegEx, ReplaceTheFirstOrEveryMatch)
{
    RegEx re;
    re.SetSearchPattern("[\\x00-\\x08\\x0A-\\x0C\\x0E-\\x1F]+");
    re.SetReplacementPattern("");
    const QString text = QString("a") + QChar(1) + QChar(2) + "b\tc\n\rd" + QChar(0x7F) + "\u00E9" + QChar(0x1F);
    EXPECT_EQ(re.Replace(text), QString("ab\tc\n\rd") + QChar(0x7F) + "\u00E9" + QChar(0x1F));
    re.Options().ReplaceAllMatches = true;
    EXPECT_EQ(re.Replace(text), QString("ab\tc\rd") + QChar(0x7F) + "\u00E9");

    RegEx swap;
    swap.SetSearchPattern("(\\w+)-(\\w+)");
    swap.SetReplacementPattern("\\2+$1 [\\0] \\\\");
    EXPECT_EQ(swap.Replace("x ab-cd y"), "x cd+ab [ab-cd] \\ y");
}

TEST(RegEx, AnInvalidPatternThrows)
{
    RegEx re;
    re.SetSearchPattern("(unclosed");
    EXPECT_THROW(re.Search("x"), RegExSearchPatternException);
    EXPECT_THROW(re.Replace("x"), RuntimeException);
}
