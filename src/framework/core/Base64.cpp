/*
 * Qt does the conversion both ways; the code here adds line wrapping when encoding and drops
 * foreign characters before decoding.
 */
#include "framework/core/Base64.h"

QByteArray EncodeBase64(const QByteArray& bytes, int lineLength)
{
    QByteArray text = bytes.toBase64();
    if (lineLength <= 0 || text.size() <= lineLength)
        return text;
    QByteArray wrapped;
    // Leaves two bytes of CRLF for each full line: 100 characters in lines of 76 reserve 102.
    wrapped.reserve(text.size() + text.size() / lineLength * 2);
    for (qsizetype at = 0; at < text.size(); at += lineLength) {
        // The break goes before each line but the first, so the text does not end with one.
        if (at > 0)
            wrapped += "\r\n";
        wrapped += text.mid(at, lineLength);
    }
    return wrapped;
}

QByteArray DecodeBase64(const QByteArray& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/' || c == '=')
            clean += c;
    return QByteArray::fromBase64(clean);
}
