#pragma once
// Reading a text file as a stream, as the framework's TextInputStream does.
// The whole file is read when it is opened, so nothing stays open.
#include "framework/core/RuntimeException.h"
#include "framework/core/TextCodec.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QString>

class TextInputStream
{
public:
    // IOException when the file cannot be read.
    static TextInputStream Open(const FolderItem& file);

    // The encoding the bytes are read in (UTF-8 unless set); set it before
    // the first read.
    TextEncoding Encoding() const { return encoding; }
    void SetEncoding(TextEncoding value) { encoding = value; }

    // The rest of the text.
    QString ReadAll();
    // The next line without its ending (LF, CR or CR LF); empty at the end.
    QString ReadLine();
    bool EndOfFile();
    void Close() {}

private:
    explicit TextInputStream(QByteArray bytes) : bytes(std::move(bytes)) {}
    void Decode();

    QByteArray bytes;
    TextEncoding encoding = TextEncoding::UTF8;
    bool decoded = false;
    QString text;
    qsizetype position = 0;
};
