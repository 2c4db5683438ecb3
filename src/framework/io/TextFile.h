#pragma once
// Files read whole and written whole. A write goes to a temporary file in
// the same folder that is renamed over the old file only once it is
// complete, so that a crash or a full disk never leaves a half-written file.
#include "framework/core/RuntimeException.h"
#include "framework/core/TextCodec.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace TextFile {

// Throw IOException when the file cannot be read or written.
QByteArray ReadBytes(const FolderItem& file);
QString ReadAll(const FolderItem& file, TextEncoding encoding);
// The file as UTF-8 when its bytes are valid UTF-8, else in the encoding
// that older files were written in (TextCodec::DecodeUTF8Else).
QString ReadAllUTF8Else(const FolderItem& file, TextEncoding fallback);
void WriteBytes(const FolderItem& file, const QByteArray& bytes);
// The file gets the permissions before a byte of it is written (for
// files that hold secrets).
void WriteBytes(const FolderItem& file, const QByteArray& bytes, QFileDevice::Permissions permissions);
void WriteAll(const FolderItem& file, const QString& text, TextEncoding encoding);

// The lines of a text, each ended by LF, CR or CRLF. A line ending at the
// very end does not start another (empty) line; an empty text has no lines.
QStringList SplitLines(const QString& text);
// Where the line that starts at `from` ends (at LF, CR, CRLF or the end of
// the text), and where the line after it starts.
struct LineSpan
{
    qsizetype end = 0;
    qsizetype next = 0;
};
LineSpan LineAt(QStringView text, qsizetype from);
// Whether the text ends with a line ending (its last line is complete).
bool EndsWithLineEnding(const QString& text);

} // namespace TextFile
