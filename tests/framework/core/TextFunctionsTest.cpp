#include "framework/core/TextFunctions.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

TEST(TextFunctions, InStrCountsFromOneIgnoresCaseAndGivesZeroWhenAbsent)
{
    struct Case { int start; QString s, find; int expected; };
    const Case cases[] = {
        {1, "Hello", "L", 3},          {4, "Hello", "l", 4},          {5, "Hello", "l", 0},
        {1, "Hello", "z", 0},          {1, "", "a", 0},               {1, "abc", "", 0},
        {10, "abc", "a", 0},           {0, "abc", "a", 1},            {-3, "abc", "c", 3},
        {1, "\u00C9COLE", "\u00E9", 1}, {1, "stra\u00DFE", "\u00DFe", 5}, {1, "abcabc", "CA", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, c.s, c.find), c.expected) << qPrintable(c.s) << " / " << qPrintable(c.find);
    EXPECT_EQ(InStr("Hello", "LO"), 4);
    EXPECT_EQ(InStrCase(1, "Hello", "L"), 0);
    EXPECT_EQ(InStrCase(1, "HelLo", "L"), 4);
}

TEST(TextFunctions, SubstringsAreOneBasedAndClampToTheText)
{
    EXPECT_EQ(Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(Mid("Hello", 4), "lo");
    EXPECT_EQ(Mid("Hello", 10), "");
    EXPECT_EQ(Mid("Hello", 2, 100), "ello");
    EXPECT_EQ(Mid("Hello", 0, 2), "He");
    EXPECT_EQ(Mid("Hello", 3, -1), "llo");
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hello", 9), "Hello");
    EXPECT_EQ(Left("Hello", -1), "");
    EXPECT_EQ(Right("Hello", 3), "llo");
    EXPECT_EQ(Right("Hello", -2), "");
    EXPECT_EQ(Len("\u00E9t\u00E9"), 3);
}

TEST(TextFunctions, FieldsSplitOnEverySeparatorWithEmptyFieldsKept)
{
    struct Case { QString s, sep; int n; QString expected; };
    const Case cases[] = {
        {"a,b,,c", ",", 1, "a"},  {"a,b,,c", ",", 3, ""},  {"a,b,,c", ",", 4, "c"},
        {"a,b,,c", ",", 5, ""},   {"a,b,,c", ",", 0, ""},  {"a\tb", "\t", 2, "b"},
        {"aXYbxyc", "xy", 3, "c"}, {"abc", "", 1, "abc"},   {"abc", "", 2, ""},
        {",x,", ",", 1, ""},      {",x,", ",", 3, ""},     {"", ",", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NthField(c.s, c.sep, c.n), c.expected) << qPrintable(c.s) << " #" << c.n;
    EXPECT_EQ(CountFields("a,b,,c", ","), 4);
    EXPECT_EQ(CountFields(",x,", ","), 3);
    EXPECT_EQ(CountFields("", ","), 1);
    EXPECT_EQ(CountFields("aXYbxyc", "xy"), 3);
    EXPECT_EQ(Split("a;B;c", "b"), QStringList({"a;", ";c"}));
    EXPECT_EQ(Join({"a", "b", ""}, ","), "a,b,");
}

TEST(TextFunctions, ReplaceFindsWithoutRegardToCase)
{
    EXPECT_EQ(ReplaceAll("Hello hello", "HELLO", "bye"), "bye bye");
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("1,234,5", ",", ""), "12345");
    EXPECT_EQ(Replace("Hello hello", "HELLO", "bye"), "bye hello");
    EXPECT_EQ(Replace("abc", "z", "y"), "abc");
}

TEST(TextFunctions, CaseAndTrimming)
{
    EXPECT_EQ(Titlecase("hello WORLD o'neil-smith"), "Hello World O'neil-Smith");
    EXPECT_EQ(Titlecase("\u00E9cole 2nd"), "\u00C9cole 2nd");
    EXPECT_EQ(Uppercase("\u00E9a"), "\u00C9A");
    EXPECT_EQ(Lowercase("\u00C9A"), "\u00E9a");
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("   "), "");
}

TEST(TextFunctions, CharactersByCodePoint)
{
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0x201A), QString(QChar(0x201A)));
    EXPECT_EQ(Chr(0x1F600).size(), 2);
    EXPECT_EQ(Asc(Chr(0x1F600)), 0x1F600);
    EXPECT_EQ(Asc("\u20ACx"), 0x20AC);
    EXPECT_EQ(Asc(""), 0);
    EXPECT_EQ(EndOfLine(), "\n");
    const std::pair<char16_t, int> digits[] = {{u'0', 0}, {u'9', 9}, {u'a', 10}, {u'F', 15}, {u'g', -1},
                                               {u'G', -1}, {u'/', -1}, {u' ', -1}, {u'\u0663', -1}, {0xFF10, -1}};
    for (const auto& [c, value] : digits)
        EXPECT_EQ(HexDigitValue(c), value) << int(c);
}

TEST(TextFunctions, ValReadsTheLeadingNumber)
{
    struct Case { QString s; double expected; };
    const Case cases[] = {
        {"12ab", 12},    {"1,250", 1},     {"abc", 0},      {"", 0},         {"  -3.5", -3.5},
        {"+7", 7},       {".5", 0.5},      {"-.5", -0.5},   {"1e3", 1000},   {"1e", 1},
        {"2E-2x", 0.02}, {"1.2.3", 1.2},   {"&hFF", 255},   {"&Hff", 255},   {"&b101", 5},
        {"&o17", 15},    {"12.50 $", 12.5}, {"-", 0},       {"$12", 0},      {".", 0},
        {"007", 7},      {"\t42", 42},     {"1 000", 1},    {"1234567.891", 1234567.891},
        {"1e-999", 0},   {"-&h10", -16},   {"&hz", 0},
        {"123456789012345", 123456789012345.0}, {"12345678901234567890x", 12345678901234567890.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.s), c.expected) << qPrintable(c.s);
    EXPECT_DOUBLE_EQ(CDbl("3.25"), 3.25);
    EXPECT_TRUE(std::isinf(Val("1e999")));
}

TEST(TextFunctions, StrWritesWholeValuesWithoutPointAndOthersWithSevenDigits)
{
    struct Case { double value; QString expected; };
    const Case cases[] = {
        {12.0, "12"},  {-3, "-3"},  {0.5, "0.5"},     {1.0 / 3, "0.3333333"}, {1234.5678, "1234.568"},
        {1e20, "1e+20"}, {-0.0, "0"}, {123456789012.0, "123456789012"}, {-0.25, "-0.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(c.value), c.expected) << c.value;
    EXPECT_EQ(Str(-42), "-42");
    EXPECT_EQ(Str(int64_t(9007199254740993)), "9007199254740993");
    EXPECT_EQ(Str(4000000000u), "4000000000");
    EXPECT_EQ(Str(qsizetype(-7)), "-7");
    EXPECT_EQ(Str(short(12)), "12");
    EXPECT_EQ(Str(2.5f), "2.5");
}

TEST(TextFunctions, FormatFollowsThePatterns)
{
    struct Case { double value; QString pattern, expected; };
    const Case cases[] = {
        // Register amounts and balances.
        {12.5, "+###.00", "+12.50"},   {12.5, "###.00", "12.50"},    {-7, "+###.00", "-7.00"},
        {-7, "###.00", "-7.00"},       {0, "+###.00", "+.00"},       {0, "###.00", ".00"},
        {1234.5, "+###.00", "+1234.50"}, {0.004, "+###.00", "+.00"}, {-0.004, "###.00", ".00"},
        // Amounts on the check face.
        {1234.5, "###,###.00", "1,234.50"},          {1234567.891, "###,###.00", "1,234,567.89"},
        {0.5, "###,###.00", ".50"},                  {-1234.5, "###,###.00", "-1,234.50"},
        {999.999, "###,###.00", "1,000.00"},         {123, "###,###.00", "123.00"},
        {100000, "###,###.00", "100,000.00"},        {1234567890.5, "###,###.00", "1,234,567,890.50"},
        // Whole-number patterns.
        {0, "###", ""},          {0, "#", ""},            {42, "###", "42"},
        {1234567, "###", "1234567"}, {12.7, "###", "13"}, {2.5, "#", "3"},
        {-2.5, "#", "-3"},       {123456789012345, "###############", "123456789012345"},
        {1e17, "##################", "100000000000000000"}, {13, "###########", "13"},
        // Zero places and decimals.
        {5, "00", "05"},         {123, "00", "123"},      {7, "0000", "0007"},
        {2024, "0000", "2024"},  {1.5, "0.00", "1.50"},   {0.125, "0.00", "0.13"},
        {1.0 / 3, "0.000000000", "0.333333333"},        {0, "0", "0"},
        {1.5, "#.##", "1.5"},    {1.25, "#.##", "1.25"},
        // Signs, sections, percent and quoted characters.
        {5, "-###.00", "5.00"},  {-5, "-###.00", "-5.00"}, {-5, "#;(#);zero", "(5)"},
        {0, "#;(#);zero", "zero"}, {3, "#;(#);zero", "3"}, {0.25, "0%", "25%"},
        {5, "\\#0", "#5"},       {5, "$#", "$5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << qPrintable(c.pattern);
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "###.00"), "inf");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "###.00"), "-inf");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "###.00"), "NaN");
    EXPECT_EQ(Format(1e300, "#").size(), 301);
    EXPECT_TRUE(Format(std::numeric_limits<double>::max(), "###,###.00").endsWith(".00"));
}

TEST(TextFunctions, ComparisonsIgnoreCaseUnlessAskedNotTo)
{
    EXPECT_EQ(StrComp("a", "B", 0), 1);
    EXPECT_EQ(StrComp("a", "B", 1), -1);
    EXPECT_EQ(StrComp("abc", "ABC"), 0);
    EXPECT_EQ(StrComp("b", "a"), 1);
    EXPECT_TRUE(TextEquals("\u00C9cole", "\u00C9COLE"));
    EXPECT_TRUE(TextEquals("True", "TRUE"));
    EXPECT_FALSE(TextEquals("True", "True "));
}

TEST(TextFunctions, DoublesBecomeIntegersByDroppingTheFraction)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ToInt32(3.9), 3);
    EXPECT_EQ(ToInt32(-3.9), -3);
    EXPECT_EQ(ToInt32(nan), 0);
    EXPECT_EQ(ToInt32(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ToInt32(-1e20), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ToInt64(-12345678901.7), -12345678901);
}

TEST(TextFunctions, HexAndBinaryText)
{
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(-1), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Bin(5), "101");
    EXPECT_DOUBLE_EQ(Val("&h" + Hex(0x7A)), 0x7A);
}

TEST(TextFunctions, ReplaceLineEndingsTurnsEveryEndingIntoOne)
{
    EXPECT_EQ(ReplaceLineEndings("a\r\nb\rc\nd\n\re", EndOfLine()), "a\nb\nc\nd\n\ne");
    EXPECT_EQ(ReplaceLineEndings("a\nb", "\r\n"), "a\r\nb");
    EXPECT_EQ(ReplaceLineEndings("", "\n"), "");
    EXPECT_EQ(ReplaceLineEndings("a\nb\r\nc", EndOfLine.Macintosh), "a\rb\rc");
    EXPECT_EQ(EndOfLine.Macintosh, "\r");
    EXPECT_EQ(EndOfLine.Windows, "\r\n");
    EXPECT_EQ(EndOfLine.Unix, EndOfLine());
}

TEST(TextFunctions, AmountsFormattedWithGroupingReadBackAsTheRoundedValue)
{
    // Whole cents over a wide range: the text read back is the same amount.
    uint64_t state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int64_t cents = int64_t(state >> 20) % 100000000000LL - 50000000000LL;
        const double amount = double(cents) / 100;
        const QString text = Format(amount, "###,###.00");
        EXPECT_EQ(std::llround(Val(ReplaceAll(text, ",", "")) * 100), cents) << qPrintable(text);
        EXPECT_EQ(Format(amount, "+###.00").mid(1), ReplaceAll(text, ",", "").remove('-'));
    }
}

TEST(TextFunctions, EditEndsNeverOverlapInEitherText)
{
    struct Case {
        const char* before;
        const char* after;
        qsizetype head, tail;
    };
    const Case cases[] = {
        {"12.00", "12.0050", 5, 0},  // typed at the end
        {"1200", "12.00", 2, 2},     // put in the middle
        {"12.00", "1200", 2, 2},     // taken out
        {"abc", "xbz", 0, 0},       // both ends replaced
        {"aa", "aaa", 2, 0},         // a repeat: the head takes all it can, the tail what is left
        {"aaa", "aa", 2, 0},
        {"", "abc", 0, 0},
        {"same", "same", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const UnchangedEnds ends = EditEnds(QString::fromLatin1(c.before), QString::fromLatin1(c.after));
        EXPECT_EQ(ends.head, c.head);
        EXPECT_EQ(ends.tail, c.tail);
    }
}
