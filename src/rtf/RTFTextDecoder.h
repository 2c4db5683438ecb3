#pragma once
// Turns the bytes of RTF text into characters. The encoding comes from the
// current font's character set (\fcharset) through a fixed table; a font
// without one falls back to the document's \ansicpg code page when known,
// then to the document's character set (\ansi, \mac, \pc, \pca), then to
// Windows-1252. Bytes that are invalid in the encoding become U+FFFD.
//
// A byte of a symbol font (\fcharset2: Symbol, Wingdings) is a symbol of
// that font, never a character of any code page: it becomes the font's
// symbol code U+F000 + byte, the character Word itself writes (\u-3913
// for Symbol's bullet, byte B7).
#include "framework/core/TextCodec.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class RTFTextDecoder
{
public:
    // The encoding of an RTF character set number; none for a number that
    // names no encoding of its own (0 ANSI, 1 default, 2 symbol ...).
    static std::optional<TextEncoding> GetCharacterSetEncoding(int32_t characterSet);
    static constexpr int32_t SymbolCharacterSet = 2;
    static constexpr char16_t SymbolCodes = 0xF000; // a symbol font's byte b is U+F000 + b
    // Whether the character is a symbol font's code (U+F000 to U+F0FF).
    static bool IsSymbolCode(QChar c) { return (c.unicode() & 0xFF00) == SymbolCodes; }

    void setDocumentEncoding(TextEncoding encoding) { documentEncoding = encoding; }
    void setCodePage(int32_t codePage);

    TextEncoding encodingFor(int32_t characterSet) const;
    // The characters of the bytes into out, whose room is reused: a letter
    // is read as tens of thousands of pieces of text.
    void decode(const char* bytes, int32_t length, int32_t characterSet, QString& out);

private:
    using ByteTable = std::array<char16_t, 256>;

    std::optional<TextEncoding> documentEncoding;
    std::optional<TextEncoding> codePageEncoding;
    // The last single-byte table used, so that runs of one encoding do not
    // look it up again.
    TextEncoding cachedEncoding = TextEncoding::UTF8;
    const ByteTable* cachedTable = nullptr;
};
