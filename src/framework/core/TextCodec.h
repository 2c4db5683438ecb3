#pragma once
// One codec service for every encoding the program reads and writes.
// Decoding never throws: bytes that are invalid in the encoding become
// U+FFFD. Encoding writes "?" for characters the encoding lacks.
#include <QByteArray>
#include <QString>

#include <optional>

enum class TextEncoding {
    UTF8,
    UTF16LE,
    UTF16BE,
    ASCII,
    Latin1,
    MacRoman,
    MacGreek,
    MacCyrillic,
    MacCentralEurRoman,
    MacTurkish,
    Windows1250,
    Windows1251,
    Windows1252,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
    Windows874,
    ShiftJIS,   // code page 932
    GBK,        // code page 936
    Korean,     // code page 949
    Big5,       // code page 950
    IBM437,
    IBM850,
};

class TextCodec
{
public:
    static QString Decode(const QByteArray& bytes, TextEncoding encoding);
    // The bytes as UTF-8 when they are valid UTF-8, else in the fallback
    // encoding (files that older versions wrote in MacRoman).
    static QString DecodeUTF8Else(const QByteArray& bytes, TextEncoding fallback);
    static QByteArray Encode(const QString& text, TextEncoding encoding);
    // UTF-16LE or UTF-16BE when the bytes begin with that byte-order mark
    // (which Decode then drops); none otherwise.
    static std::optional<TextEncoding> MarkedUTF16(const QByteArray& bytes);

    // Windows, IBM and Mac code page numbers (1252, 437, 10000 ...).
    static std::optional<TextEncoding> ForCodePage(int codePage);
    // The Mac text encoding of a base number (0 Mac Roman, 1 Japanese,
    // 2 traditional Chinese, 3 Korean, 6 Greek, 7 Cyrillic, 25 simplified
    // Chinese, 29 Central European, 35 Turkish); the Asian ones are read
    // with their Windows counterparts, which they extend.
    static std::optional<TextEncoding> ForMacBase(int base);
    // The encoding's standard (IANA / ICU) name, e.g. "windows-1252".
    static QString Name(TextEncoding encoding);
    // The encoding of a name as Name gives it (compared without regard to case).
    static std::optional<TextEncoding> ForName(const QString& name);
};
