#include "framework/io/TextInputStream.h"

#include "framework/io/TextFile.h"

TextInputStream TextInputStream::Open(const FolderItem& file)
{
    return TextInputStream(TextFile::ReadBytes(file));
}

void TextInputStream::Decode()
{
    if (decoded)
        return;
    text = TextCodec::Decode(bytes, encoding);
    bytes.clear();
    decoded = true;
}

QString TextInputStream::ReadAll()
{
    Decode();
    const QString rest = text.mid(position);
    position = text.size();
    return rest;
}

QString TextInputStream::ReadLine()
{
    Decode();
    qsizetype end = position;
    while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
        ++end;
    const QString line = text.mid(position, end - position);
    position = end;
    if (position < text.size()) {
        const bool crlf = text.at(position) == QLatin1Char('\r') && position + 1 < text.size()
                          && text.at(position + 1) == QLatin1Char('\n');
        position += crlf ? 2 : 1;
    }
    return line;
}

bool TextInputStream::EndOfFile()
{
    Decode();
    return position >= text.size();
}
