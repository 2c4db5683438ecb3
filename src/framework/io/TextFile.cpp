#include "framework/io/TextFile.h"

#include "framework/core/RuntimeException.h"
#include "framework/io/FileReplacement.h"

#include <QFile>

#include <optional>

namespace TextFile {

QByteArray ReadBytes(const FolderItem& file)
{
    QFile in(file.ShellPath());
    if (file.IsNull() || !in.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot open %1: %2").arg(file.ShellPath(), in.errorString()));
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot read %1: %2").arg(file.ShellPath(), in.errorString()));
    return bytes;
}

QString ReadAll(const FolderItem& file, TextEncoding encoding)
{
    return TextCodec::Decode(ReadBytes(file), encoding);
}

QString ReadAllUTF8Else(const FolderItem& file, TextEncoding fallback)
{
    return TextCodec::DecodeUTF8Else(ReadBytes(file), fallback);
}

namespace {

void Write(const FolderItem& file, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions)
{
    FileReplacement out(file);
    if (!out.Open(permissions) || !out.Write(bytes) || !out.Commit())
        throw IOException(out.FailureMessage());
}

} // namespace

void WriteBytes(const FolderItem& file, const QByteArray& bytes)
{
    Write(file, bytes, std::nullopt);
}

void WriteBytes(const FolderItem& file, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    Write(file, bytes, permissions);
}

void WriteAll(const FolderItem& file, const QString& text, TextEncoding encoding)
{
    WriteBytes(file, TextCodec::Encode(text, encoding));
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    for (qsizetype begin = 0; begin < text.size();) {
        const LineSpan line = LineAt(text, begin);
        lines.append(text.mid(begin, line.end - begin));
        begin = line.next;
    }
    return lines;
}

LineSpan LineAt(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    if (end == text.size())
        return {end, end};
    const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    return {end, end + (crlf ? 2 : 1)};
}

bool EndsWithLineEnding(const QString& text)
{
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}

} // namespace TextFile
