#pragma once
// Cuts RTF text into tokens: control words with their parameter, control
// symbols, hex characters, "\bin" data, group marks and text runs. A token
// holds no text, only offsets into the lexer's own copy of the bytes, so
// reading a token allocates nothing; readers ask for the bytes of a stretch
// when they need them. Line ends between tokens are dropped.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

class RTFLexer
{
public:
    enum TokenType : int32_t {
        TokenControlWord = 0,
        TokenControlSymbol = 1,
        TokenGroupStart = 2,
        TokenGroupEnd = 3,
        TokenText = 4,
        TokenHexCharacter = 5,
        TokenEndOfInput = 6,
        TokenError = 7,
    };

    struct StringRef
    {
        int32_t Offset = 0;
        int32_t Length = 0;
        friend bool operator==(const StringRef&, const StringRef&) = default;
    };

    struct Token
    {
        int32_t Type = TokenEndOfInput;
        StringRef Name;  // the control word or symbol, backslash included
        StringRef Value; // parameter, text run, hex digits, binary data or offending bytes
        StringRef Span;  // every byte this token consumed, skipped line ends included
        friend bool operator==(const Token&, const Token&) = default;
    };

    // Texts beyond 2 GB are cut to what 32-bit offsets can address.
    explicit RTFLexer(const QByteArray& text);

    // The next token; False at the end of the text, or when a backslash is
    // its very last byte (the token is then an error token).
    bool NextToken(Token& token);

    // The raw bytes of a stretch.
    QByteArray GetData(StringRef ref) const;
    // The same bytes as text; control-word names and parameters are ASCII.
    QString GetText(StringRef ref) const;
    // The bytes of a stretch without copying; valid while the lexer lives.
    std::string_view View(StringRef ref) const { return {data + ref.Offset, size_t(ref.Length)}; }

    // Reads from the token's start again. RuntimeException for a token
    // that does not start inside the buffer.
    void Rewind(const Token& token);

    int32_t Size() const { return size; }

private:
    void ProcessControlWord(Token& token);
    void ProcessBinaryData(Token& token);
    void ProcessCharsetValue(Token& token);
    void ProcessText(Token& token);

    QByteArray buffer;
    const char* data = nullptr;
    int32_t offset = 0;
    int32_t size = 0;
};
