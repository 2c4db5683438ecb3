/*
 * Both readers move one shared position through a text that is decoded at the first read or end
 * test.
 */
#include "framework/io/TextInputStream.h"

#include "framework/io/TextFile.h"

TextInputStream TextInputStream::Open(const FolderItem& file)
{
    return TextInputStream(TextFile::ReadBytes(file));
}

void TextInputStream::Decode()
{
    // Decoding happens once: the bytes are dropped afterwards, so an encoding set later changes
    // nothing.
    if (decoded)
        return;
    text = TextCodec::Decode(bytes, encoding);
    bytes.clear();
    decoded = true;
}

QString TextInputStream::ReadAll()
{
    Decode();
    QString rest = text.mid(position);
    position = text.size();
    return rest;
}

QString TextInputStream::ReadLine()
{
    Decode();
    const TextFile::LineSpan span = TextFile::LineAt(text, position);
    QString line = text.mid(position, span.end - position);
    position = span.next;
    return line;
}

bool TextInputStream::EndOfFile()
{
    Decode();
    return position >= text.size();
}
