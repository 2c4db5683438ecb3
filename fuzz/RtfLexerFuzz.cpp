// The lexer: every token lies inside the buffer, tokens follow one another
// without gap or overlap, and the reading always ends.
#include "FuzzCheck.h"
#include "rtf/RTFLexer.h"

namespace {

bool Inside(const RTFLexer::StringRef& ref, int32_t size)
{
    // The sum is taken in 64 bits, so an offset and a length near the int32 maximum cannot wrap to
    // a negative number and pass.
    return ref.Offset >= 0 && ref.Length >= 0 && int64_t(ref.Offset) + ref.Length <= size;
}

// An empty inner range passes whatever its offset. The 32-bit sums cannot overflow, because the
// caller first puts all the ranges through Inside.
bool Within(const RTFLexer::StringRef& inner, const RTFLexer::StringRef& outer)
{
    return inner.Length == 0 || (inner.Offset >= outer.Offset && inner.Offset + inner.Length <= outer.Offset + outer.Length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    RTFLexer lexer(text);
    RTFLexer::Token token;
    int32_t end = 0;
    int64_t count = 0;
    while (lexer.NextToken(token)) {
        // A token spans at least one byte, so more tokens than bytes means the lexer is no longer
        // moving forward; counting turns an endless loop into a failed check.
        FUZZ_CHECK(++count <= int64_t(size));
        FUZZ_CHECK(token.Type >= RTFLexer::TokenControlWord && token.Type <= RTFLexer::TokenError);
        FUZZ_CHECK(token.Type != RTFLexer::TokenEndOfInput);
        FUZZ_CHECK(Inside(token.Name, lexer.Size()) && Inside(token.Value, lexer.Size()) && Inside(token.Span, lexer.Size()));
        // With end at 0 the first token must start the buffer; a span of 5 bytes there makes 5 the
        // only offset accepted next.
        FUZZ_CHECK(token.Span.Offset == end && token.Span.Length > 0);
        FUZZ_CHECK(Within(token.Name, token.Span) && Within(token.Value, token.Span));
        if (token.Type == RTFLexer::TokenControlWord)
            FUZZ_CHECK(token.Name.Length >= 2 && token.Name.Length <= 33);
        if (token.Type == RTFLexer::TokenHexCharacter)
            FUZZ_CHECK(token.Value.Length == 2);
        end = token.Span.Offset + token.Span.Length;
        // The result is dropped: the call only exercises the extraction, on a range already known
        // to lie inside the buffer.
        lexer.GetData(token.Value);
    }
    FUZZ_CHECK(token.Type == RTFLexer::TokenEndOfInput || token.Type == RTFLexer::TokenError);
    return 0;
}
