#pragma once
// Writing a text file as a stream, as the framework's TextOutputStream
// does, but safely: the text goes to a temporary file in the same folder
// that replaces the old file only when the stream is closed, so that a
// failed or interrupted write leaves the old file as it was.
#include "framework/core/RuntimeException.h"
#include "framework/core/TextCodec.h"
#include "framework/io/FolderItem.h"

#include <QString>

#include <memory>

class FileReplacement;

class TextOutputStream
{
public:
    // Starts a new file that will replace any file of that name;
    // IOException when it cannot be created.
    static TextOutputStream Create(const FolderItem& file, TextEncoding encoding = TextEncoding::UTF8);

    TextOutputStream(TextOutputStream&&) noexcept;
    TextOutputStream& operator=(TextOutputStream&&) noexcept;
    // Closes the stream when Close was not called; a failure then goes to
    // the exception guard, since a destructor cannot throw. A stream left by
    // an exception is discarded: a half-written file never replaces the old.
    ~TextOutputStream();

    // The line ending WriteLine adds: EndOfLine unless set.
    QString Delimiter() const { return delimiter; }
    void SetDelimiter(const QString& value) { delimiter = value; }

    // IOException when writing fails; the stream is then discarded.
    void Write(const QString& text);
    void WriteLine(const QString& text = QString());
    // Puts the file in place of the old one; IOException when that fails,
    // and the old file is then left as it was.
    void Close();

private:
    TextOutputStream(std::unique_ptr<FileReplacement> file, TextEncoding encoding);

    std::unique_ptr<FileReplacement> file;
    TextEncoding encoding;
    QString delimiter;
    int uncaughtAtCreation = 0;
};
