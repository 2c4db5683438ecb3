#include "app/KeyValueFile.h"

#include "framework/io/TextFile.h"

namespace KeyValueFile {

namespace {

QString Clean(const QString& text)
{
    QString cleaned = text;
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        const QChar c = cleaned[i];
        const bool lineEnd = c == '\r' || c == '\n';
        const bool tabBySemicolon = c == '\t' && ((i > 0 && text[i - 1] == ';') ||
                                                  (i + 1 < text.size() && text[i + 1] == ';'));
        if (lineEnd || tabBySemicolon)
            cleaned[i] = ' ';
    }
    return cleaned;
}

} // namespace

QString Separator()
{
    return QStringLiteral("\t;\t");
}

void Parse(const QString& text, Dictionary& target)
{
    QStringList lines = TextFile::SplitLines(text);
    // The last line counts only when a line ending closes it.
    if (!lines.isEmpty() && !TextFile::EndsWithLineEnding(text))
        lines.removeLast();
    const QString separator = Separator();
    for (const QString& line : lines) {
        const qsizetype first = line.indexOf(separator);
        if (first < 0)
            continue;
        const qsizetype valueStart = first + separator.size();
        const qsizetype second = line.indexOf(separator, valueStart);
        const qsizetype valueLength = second < 0 ? -1 : second - valueStart;
        target.Value(line.left(first), line.mid(valueStart, valueLength));
    }
}

QString Compose(const Dictionary& source)
{
    QString text;
    const QString separator = Separator();
    for (const auto& [key, value] : source)
        text += Clean(key) + separator + Clean(value) + '\n';
    return text;
}

void ReadInto(const FolderItem& file, Dictionary& target)
{
    if (file.IsNull() || !file.Exists())
        return;
    Parse(TextFile::ReadAll(file, TextEncoding::MacRoman), target);
}

void Write(const FolderItem& file, const Dictionary& source)
{
    TextFile::WriteAll(file, Compose(source), TextEncoding::MacRoman);
}

} // namespace KeyValueFile
