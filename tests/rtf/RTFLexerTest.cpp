/*
 * Checks how RTF bytes are cut into tokens. Tokens runs a lexer to its end and turns each token
 * into one line, so a table of inputs can be compared as string lists. The single tests look at
 * what that form hides: offsets, raw bytes and Rewind. A token's Name, Value and Span are offset
 * and length pairs into the input, and the lexer fetches the text for them.
 */
#include "QtPrinters.h"
#include "rtf/RTFLexer.h"
#include "framework/core/RuntimeException.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One line per token: type name, then name and value as the lexer gives them.
QStringList Tokens(const QByteArray& rtf, bool* lastResult = nullptr)
{
    // Indexed by token.Type, so the order must match the values of the lexer's enum.
    static const char* const types[] = {"word", "symbol", "{", "}", "text", "hex", "eof", "error"};
    RTFLexer lexer(rtf);
    RTFLexer::Token token;
    QStringList out;
    bool more;
    // An error can come with true, after which reading goes on, or with false at the end. The
    // second condition lets that final error into the list, and the break below then ends the
    // loop.
    while ((more = lexer.NextToken(token)) || token.Type == RTFLexer::TokenError) {
        QString line = QString::fromLatin1(types[token.Type]);
        if (token.Name.Length)
            line += ' ' + lexer.GetText(token.Name);
        if (token.Value.Length)
            line += '|' + lexer.GetText(token.Value);
        out << line;
        if (!more)
            break;
    }
    if (lastResult)
        *lastResult = more;
    return out;
}

struct LexCase
{
    const char* rtf;
    QStringList expected;
};

class LexerCases : public testing::TestWithParam<LexCase>
{
};

TEST_P(LexerCases, CutsTheTextIntoTokens)
{
    EXPECT_EQ(Tokens(GetParam().rtf), GetParam().expected) << GetParam().rtf;
}

// One blank after a word belongs to it; a second one is text. A word takes at most 32 letters and
// the rest is text. Line ends split text and are dropped. After \' two hex digits are needed: in
// \'g9x the error stops at g and 9x is text. \bin3 takes three raw bytes, braces and backslash
// included. A count that is negative, overflows or runs past the input is an error, and the bytes
// after it are read as usual.
INSTANTIATE_TEST_SUITE_P(
    Forms, LexerCases,
    testing::Values(
        LexCase{"", {}},
        LexCase{"{\\rtf1\\ansi\\deff0 Hi}", {"{", "word \\rtf|1", "word \\ansi", "word \\deff|0", "text|Hi", "}"}},
        LexCase{"\\fi-360 x", {"word \\fi|-360", "text|x"}},
        LexCase{"\\li- x", {"word \\li|-", "text|x"}},
        LexCase{"\\b\\i", {"word \\b", "word \\i"}},
        LexCase{"\\b  two", {"word \\b", "text| two"}},
        LexCase{"\\clftsWidth3\\clwWidth4788 x", {"word \\clftsWidth|3", "word \\clwWidth|4788", "text|x"}},
        LexCase{"\\abcdefghijklmnopqrstuvwxyzabcdefghijklmn",
                {"word \\abcdefghijklmnopqrstuvwxyzabcdef", "text|ghijklmn"}},
        LexCase{"a\r\nb", {"text|a", "text|b"}},
        LexCase{"}\r\n", {"}"}},
        LexCase{"\\\\\\{\\}\\~\\-\\_\\*\\\n\\1\\A",
                {"symbol \\\\", "symbol \\{", "symbol \\}", "symbol \\~", "symbol \\-", "symbol \\_",
                 "symbol \\*", "symbol \\\n", "symbol \\1", "word \\A"}},
        LexCase{"\\'e9\\'E9", {"hex \\'|e9", "hex \\'|E9"}},
        LexCase{"\\'g9x", {"error \\'|g", "text|9x"}},
        LexCase{"\\'9gx", {"error \\'|g", "text|x"}},
        LexCase{"\\'9", {"error \\'|9"}},
        LexCase{"\\'e9 x", {"hex \\'|e9", "text| x"}},
        LexCase{"\\bin3 {}\\x", {"word \\bin|{}\\", "text|x"}},
        LexCase{"\\bin9 ab", {"error \\bin|9", "text|ab"}},
        LexCase{"\\bin-1 ab", {"error \\bin|-1", "text|ab"}},
        LexCase{"\\bin99999999999999999999 ab", {"error \\bin|99999999999999999999", "text|ab"}}));

TEST(RTFLexer, TabsNulAndHighBytesAreText)
{
    // The length of 6 is passed because the bytes hold a NUL, where a plain C string would end.
    RTFLexer lexer(QByteArray("a\tb\x80\0c", 6));
    RTFLexer::Token token;
    ASSERT_TRUE(lexer.NextToken(token));
    EXPECT_EQ(token.Type, RTFLexer::TokenText);
    EXPECT_EQ(lexer.GetData(token.Value), QByteArray("a\tb\x80\0c", 6));
    EXPECT_FALSE(lexer.NextToken(token));
}

TEST(RTFLexer, ControlWordAtTheEndHasAnEmptyValue)
{
    RTFLexer lexer("\\par");
    RTFLexer::Token token;
    ASSERT_TRUE(lexer.NextToken(token));
    EXPECT_EQ(token.Type, RTFLexer::TokenControlWord);
    EXPECT_EQ(token.Value, (RTFLexer::StringRef{0, 0}));
    EXPECT_EQ(token.Span, (RTFLexer::StringRef{0, 4}));
    EXPECT_FALSE(lexer.NextToken(token));
    // At the end the token is reset to its default and doesn't keep the last word.
    EXPECT_EQ(token, RTFLexer::Token{});
}

TEST(RTFLexer, ParameterlessWordHasItsValueAtTheNextByte)
{
    RTFLexer lexer("\\b\\i");
    RTFLexer::Token token;
    ASSERT_TRUE(lexer.NextToken(token));
    // Empty, but placed just after the word; at the end of the input it is {0, 0} instead.
    EXPECT_EQ(token.Value, (RTFLexer::StringRef{2, 0}));
}

TEST(RTFLexer, SpanBeginsAtTheSkippedLineEnd)
{
    RTFLexer lexer("a\r\nb");
    RTFLexer::Token token;
    ASSERT_TRUE(lexer.NextToken(token));
    ASSERT_TRUE(lexer.NextToken(token));
    // Span covers CR, LF and b, bytes 1 to 3, while Value is b alone.
    EXPECT_EQ(token.Span, (RTFLexer::StringRef{1, 3}));
    EXPECT_EQ(token.Value, (RTFLexer::StringRef{3, 1}));
}

TEST(RTFLexer, LoneFinalBackslashEndsTheReadingWithAnError)
{
    bool more = true;
    EXPECT_EQ(Tokens("ab\\", &more), (QStringList{"text|ab", "error|\\"}));
    EXPECT_FALSE(more);
    RTFLexer lexer("\\");
    RTFLexer::Token token;
    EXPECT_FALSE(lexer.NextToken(token));
    EXPECT_EQ(token.Type, RTFLexer::TokenError);
    EXPECT_EQ(token.Span.Length, 0);
}

TEST(RTFLexer, RewindReadsTheSameTokensAgain)
{
    RTFLexer lexer("{\\b bold}\r\n\\par x");
    RTFLexer::Token first, t;
    std::vector<RTFLexer::Token> read;
    ASSERT_TRUE(lexer.NextToken(first));
    read.push_back(first);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(lexer.NextToken(t));
        read.push_back(t);
    }
    lexer.Rewind(first);
    for (const auto& expected : read) {
        ASSERT_TRUE(lexer.NextToken(t));
        EXPECT_EQ(t, expected);
    }
}

TEST(RTFLexer, RewindOutsideTheBufferThrowsAndKeepsThePosition)
{
    RTFLexer lexer("ab{");
    RTFLexer::Token t;
    ASSERT_TRUE(lexer.NextToken(t));
    RTFLexer::Token bad;
    bad.Span.Offset = -1;
    EXPECT_THROW(lexer.Rewind(bad), RuntimeException);
    // Equal to the input's length, so one past the last valid offset of 2.
    bad.Span.Offset = 3;
    EXPECT_THROW(lexer.Rewind(bad), RuntimeException);
    ASSERT_TRUE(lexer.NextToken(t));
    EXPECT_EQ(t.Type, RTFLexer::TokenGroupStart);
}
} // namespace
