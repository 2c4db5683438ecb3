/*
 * Splits RTF bytes into tokens by looking at the first byte or two at the read position. NextToken
 * picks the kind; for all but group marks and control symbols a Process method fills the token and
 * moves offset past the bytes it took. That offset is the only state that changes between calls,
 * so Rewind needs just a token's span to read it again.
 */
#include "rtf/RTFLexer.h"

#include "rtf/RTFUtilities.h"
#include "framework/core/RuntimeException.h"

#include <array>
#include <limits>

namespace {

constexpr int32_t MaxControlWordLetters = 32;

// A control word's letters: Word writes a few with capitals (\trftsWidth,
// \clwWidth in every table), and reads them as one word, as the lexer does.
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The bytes that end a text run: a table lookup per byte.
constexpr std::array<bool, 256> TextStops = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'\\', '{', '}', '\r', '\n'})
        stops[c] = true;
    return stops;
}();

} // namespace

RTFLexer::RTFLexer(const QByteArray& text)
    : buffer(text)
{
    // Points into the member's copy, not the caller's array, so offsets stay readable while the
    // lexer lives.
    data = buffer.constData();
    size = int32_t(std::min<qsizetype>(buffer.size(), std::numeric_limits<int32_t>::max()));
}

bool RTFLexer::NextToken(Token& token)
{
    token = Token{};
    if (offset >= size)
        return false;
    // Taken before line ends are skipped, so that a rewound token comes out with the same span.
    token.Span.Offset = offset;
    while (offset < size && IsLineEnd(data[offset]))
        ++offset;
    if (offset >= size) {
        token.Span = {};
        return false;
    }
    const char c = data[offset];
    if (c == '\\') {
        if (offset + 1 >= size) {
            // A lone backslash at the very end: an error that ends the reading.
            token.Type = TokenError;
            token.Value = {offset, 1};
            offset = size;
            return false;
        }
        const char next = data[offset + 1];
        if (next == '\'')
            ProcessCharsetValue(token);
        else if (IsLetter(next))
            ProcessControlWord(token);
        else {
            token.Type = TokenControlSymbol;
            token.Name = {offset, 2};
            offset += 2;
        }
    } else if (c == '{') {
        token.Type = TokenGroupStart;
        ++offset;
    } else if (c == '}') {
        token.Type = TokenGroupEnd;
        ++offset;
    } else
        ProcessText(token);
    token.Span.Length = offset - token.Span.Offset;
    return true;
}

void RTFLexer::ProcessControlWord(Token& token)
{
    const int32_t start = offset;
    token.Type = TokenControlWord;
    token.Name.Offset = start;
    offset = start + 1;
    // A word stops after 32 letters; further letters become the next token, a text run.
    const int32_t letterLimit = std::min(size, start + 1 + MaxControlWordLetters);
    while (offset < letterLimit && IsLetter(data[offset]))
        ++offset;
    token.Name.Length = offset - start;
    if (offset >= size)
        return;
    // For "\li-720 x" the name is "\li" and the value "-720"; the text run starts at "x".
    token.Value.Offset = offset;
    if (data[offset] == '-')
        ++offset;
    while (offset < size && IsDigit(data[offset]))
        ++offset;
    token.Value.Length = offset - token.Value.Offset;
    if (token.Value.Length == 0)
        token.Value.Offset = offset;
    // Just one space belongs to the word as its delimiter; a second one is text.
    if (offset < size && data[offset] == ' ')
        ++offset;
    // Must follow the delimiter, since the data starts right after it. The bytes are taken by
    // count because they may contain braces and backslashes.
    if (View(token.Name) == "\\bin")
        ProcessBinaryData(token);
}

void RTFLexer::ProcessBinaryData(Token& token)
{
    const int32_t count = RTFUtilities::parameterValue(View(token.Value));
    // Added in 64 bits, as a large count could overflow the offset. On error the offset stays
    // behind the word, and reading goes on from there.
    if (count < 0 || int64_t(offset) + count > size) {
        token.Type = TokenError;
        return;
    }
    token.Value = {offset, count};
    offset += count;
}

void RTFLexer::ProcessCharsetValue(Token& token)
{
    token.Name = {offset, 2};
    offset += 2;
    // NextToken still returns true for this error, and false at the next call.
    if (size - offset < 2) {
        token.Type = TokenError;
        token.Value = {offset, size - offset};
        offset = size;
        return;
    }
    // The offending digit is consumed: "\'g1" gives an error holding "g", then the text "1".
    if (!IsHexDigit(data[offset])) {
        token.Type = TokenError;
        token.Value = {offset, 1};
        offset += 1;
    } else if (!IsHexDigit(data[offset + 1])) {
        token.Type = TokenError;
        token.Value = {offset + 1, 1};
        offset += 2;
    } else {
        token.Type = TokenHexCharacter;
        token.Value = {offset, 2};
        offset += 2;
    }
}

void RTFLexer::ProcessText(Token& token)
{
    // NextToken has ruled out every stop byte at this position, so a run holds at least one byte.
    // Bytes are read unsigned, as those from 0x80 up could index the table negatively.
    token.Type = TokenText;
    token.Value.Offset = offset;
    // The scan runs on a local, kept in a register: the member would be
    // written back at every byte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    int32_t at = offset;
    while (at < size && !TextStops[bytes[at]])
        ++at;
    offset = at;
    token.Value.Length = offset - token.Value.Offset;
}

QByteArray RTFLexer::GetData(StringRef ref) const
{
    return QByteArray(data + ref.Offset, ref.Length);
}

QString RTFLexer::GetText(StringRef ref) const
{
    return QString::fromLatin1(data + ref.Offset, ref.Length);
}

void RTFLexer::Rewind(const Token& token)
{
    // Rewind only after NextToken gave true: at the end of input the span is cleared to offset 0,
    // which would restart the whole text.
    if (token.Span.Offset < 0 || token.Span.Offset >= size)
        throw RuntimeException();
    offset = token.Span.Offset;
}
