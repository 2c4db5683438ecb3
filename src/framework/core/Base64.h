#pragma once
#include <QByteArray>

// Standard Base64. A lineLength above 0 breaks the text into lines of that
// many characters with CRLF between them; 0 gives one line.
QByteArray EncodeBase64(const QByteArray& bytes, int lineLength = 0);
// Ignores line breaks and other characters outside the Base64 alphabet.
QByteArray DecodeBase64(const QByteArray& text);
