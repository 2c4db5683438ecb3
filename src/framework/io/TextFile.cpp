#include "framework/io/TextFile.h"

#include "framework/core/RuntimeException.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void WriteBytes(const FolderItem& file, const QByteArray& bytes)
{
    // Renaming over a folder or a device would replace it, not write to it.
    const QFileInfo info(file.ShellPath());
    if (info.exists() && !info.isFile())
        throw IOException(QStringLiteral("Cannot write %1: not a regular file").arg(file.ShellPath()));
    QSaveFile out(file.ShellPath());
    if (file.IsNull() || !out.open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("Cannot write %1: %2").arg(file.ShellPath(), out.errorString()));
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw IOException(QStringLiteral("Cannot write %1: %2").arg(file.ShellPath(), out.errorString()));
}

void WriteAll(const FolderItem& file, const QString& text, TextEncoding encoding)
{
    WriteBytes(file, TextCodec::Encode(text, encoding));
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(begin, i - begin));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    if (begin < n)
        lines.append(text.mid(begin));
    return lines;
}

bool EndsWithLineEnding(const QString& text)
{
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}

} // namespace TextFile
