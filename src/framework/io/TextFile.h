#pragma once
// Files read whole and written whole. A write goes to a temporary file in
// the same folder that is renamed over the old file only once it is
// complete, so that a crash or a full disk never leaves a half-written file.
#include "framework/core/RuntimeException.h"
#include "framework/core/TextCodec.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace TextFile {

// The most bytes a reader takes unless its kind needs more or less.
inline constexpr qint64 DefaultReadLimit = qint64{16} * 1024 * 1024;

// Throw IOException when the file cannot be read or written. Only a
// regular file is read (a pipe or a device could block for ever or never
// end), and only up to `limit` bytes: a larger file is refused whole.
// A file that exists and is refused is remembered (UnreadFiles), so that
// this run neither writes over it nor removes it, and the exception says
// it is kept.
QByteArray ReadBytes(const FolderItem& file, qint64 limit = DefaultReadLimit);
QString ReadAll(const FolderItem& file, TextEncoding encoding, qint64 limit = DefaultReadLimit);
// The file as UTF-8 when its bytes are valid UTF-8, else in the encoding
// that older files were written in (TextCodec::DecodeUTF8Else).
QString ReadAllUTF8Else(const FolderItem& file, TextEncoding fallback, qint64 limit = DefaultReadLimit);
void WriteBytes(const FolderItem& file, const QByteArray& bytes);
// The file gets the permissions before a byte of it is written (for
// files that hold secrets).
void WriteBytes(const FolderItem& file, const QByteArray& bytes, QFileDevice::Permissions permissions);
void WriteAll(const FolderItem& file, const QString& text, TextEncoding encoding);
// The bytes given as pieces, written one after another: a long file is not
// put together in memory first.
void WritePieces(const FolderItem& file, const std::vector<QByteArray>& pieces);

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

// A text read from a file, less its lines that hold a NUL (no text file of
// the program holds one: a write torn by a crash, a block of a binary
// file), and those that `unreadable` (given a line without its ending)
// says the file's reader cannot take: the rest, each line with its own
// ending, and the numbers of the lines left out (the first line is 1).
struct Readable
{
    QString text;
    QList<int> leftOut;
};
Readable WithoutBinaryLines(const QString& text, const std::function<bool(QStringView)>& unreadable = {});

} // namespace TextFile
