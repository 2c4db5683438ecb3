#include "rtf/RTFTextDecoder.h"

#include <QByteArray>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

bool IsSingleByte(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::UTF8:
    case TextEncoding::UTF16LE:
    case TextEncoding::UTF16BE:
    case TextEncoding::ShiftJIS:
    case TextEncoding::GBK:
    case TextEncoding::Korean:
    case TextEncoding::Big5:
        return false;
    default:
        return true;
    }
}

// One table of 256 characters per single-byte encoding, built on first use
// from the codec service and kept for the life of the process.
const std::array<char16_t, 256>& SingleByteTable(TextEncoding encoding)
{
    static std::mutex mutex;
    static std::map<TextEncoding, std::unique_ptr<std::array<char16_t, 256>>> tables;
    const std::lock_guard lock(mutex);
    auto& table = tables[encoding];
    if (!table) {
        table = std::make_unique<std::array<char16_t, 256>>();
        for (int byte = 0; byte < 256; ++byte) {
            const QString decoded = TextCodec::Decode(QByteArray(1, char(byte)), encoding);
            (*table)[size_t(byte)] = decoded.size() == 1 ? decoded[0].unicode() : char16_t(QChar::ReplacementCharacter);
        }
    }
    return *table;
}

// Eight bytes at a time: nearly all the text of a letter is ASCII.
bool IsAscii(const char* bytes, int32_t length)
{
    uint64_t high = 0;
    int32_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        high |= word;
    }
    for (; i < length; ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & 0x8080808080808080ULL) == 0;
}

} // namespace

std::optional<TextEncoding> RTFTextDecoder::GetCharacterSetEncoding(int32_t characterSet)
{
    // 77 to 127: the Mac text encoding whose base number is the set minus 77.
    if (characterSet >= 77 && characterSet <= 127)
        return TextCodec::ForMacBase(characterSet - 77);
    switch (characterSet) {
    case 128: return TextEncoding::ShiftJIS;
    case 129: return TextEncoding::Korean;
    case 134: return TextEncoding::GBK;
    case 136: return TextEncoding::Big5;
    case 161: return TextEncoding::Windows1253;
    case 162: return TextEncoding::Windows1254;
    case 163: return TextEncoding::Windows1258;
    case 177: return TextEncoding::Windows1255;
    case 178: return TextEncoding::Windows1256;
    case 186: return TextEncoding::Windows1257;
    case 204: return TextEncoding::Windows1251;
    case 222: return TextEncoding::Windows874;
    case 238: return TextEncoding::Windows1250;
    default: return std::nullopt;
    }
}

void RTFTextDecoder::setCodePage(int32_t codePage)
{
    const auto encoding = TextCodec::ForCodePage(codePage);
    // A code page names the bytes of 8-bit text; UTF-16 cannot be one.
    if (encoding && *encoding != TextEncoding::UTF16LE && *encoding != TextEncoding::UTF16BE)
        codePageEncoding = encoding;
    else
        codePageEncoding.reset();
}

TextEncoding RTFTextDecoder::encodingFor(int32_t characterSet) const
{
    if (const auto encoding = GetCharacterSetEncoding(characterSet))
        return *encoding;
    if (codePageEncoding)
        return *codePageEncoding;
    if (documentEncoding)
        return *documentEncoding;
    return TextEncoding::Windows1252;
}

void RTFTextDecoder::decode(const char* bytes, int32_t length, int32_t characterSet, QString& out)
{
    if (characterSet == SymbolCharacterSet) {
        out.resize(length);
        char16_t* chars = reinterpret_cast<char16_t*>(out.data());
        for (int32_t i = 0; i < length; ++i)
            chars[i] = char16_t(SymbolCodes + static_cast<unsigned char>(bytes[i]));
        return;
    }
    const bool ascii = IsAscii(bytes, length);
    const TextEncoding encoding = encodingFor(characterSet);
    // Every encoding an RTF text can name keeps ASCII as it is, except UTF-16.
    if (!ascii && !IsSingleByte(encoding)) {
        out = TextCodec::Decode(QByteArray(bytes, length), encoding);
        return;
    }
    if (ascii) {
        out = QLatin1StringView(bytes, length); // into the room out has
        return;
    }
    if (!cachedTable || cachedEncoding != encoding) {
        cachedTable = &SingleByteTable(encoding);
        cachedEncoding = encoding;
    }
    out.resize(length);
    char16_t* chars = reinterpret_cast<char16_t*>(out.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    for (int32_t i = 0; i < length; ++i)
        chars[i] = (*cachedTable)[in[i]];
}
