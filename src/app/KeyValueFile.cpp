/*
 * Turns a Dictionary into lines of key, separator and value, and such lines back into a
 * Dictionary. Writing goes through Compose, which blanks the characters that would break a line or
 * imitate a separator. ReadInto decodes the file, refuses one that has content but no entry, and
 * only then lets Parse fill the target.
 */
#include "app/KeyValueFile.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QStringView>

namespace KeyValueFile {

namespace {

bool IsUnsafeAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n' || c == u'\0')
        return true;
    // A tab is harmful only beside a semicolon, where it could form part of a separator. In "a TAB
    // ; TAB b" both tabs become blanks, while a tab between two letters stays.
    return c == u'\t' && ((i > 0 && text[i - 1] == u';') || (i + 1 < text.size() && text[i + 1] == u';'));
}

// Appends the text with its unsafe characters made blanks.
void AppendClean(QString& out, QStringView text)
{
    // Clean stretches are copied whole. The test looks at the original text, so a blank already
    // put in does not hide the next unsafe character.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsUnsafeAt(text, i))
            continue;
        out += text.mid(start, i - start);
        out += u' ';
        start = i + 1;
    }
    out += text.mid(start);
}

// Where the separator TAB ";" TAB starts in the text, from `from`; -1 when absent.
qsizetype FindSeparator(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i + 2 < text.size(); ++i)
        if (text[i] == u'\t' && text[i + 1] == u';' && text[i + 2] == u'\t')
            return i;
    return -1;
}

} // namespace

QString Separator()
{
    return QStringLiteral("\t;\t");
}

QString SingleLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return line;
}

void Parse(const QString& text, Dictionary& target)
{
    const QStringView all(text);
    qsizetype lineStart = 0;
    while (lineStart < all.size()) {
        // The last line counts only when a line ending closes it.
        const TextFile::LineSpan span = TextFile::LineAt(all, lineStart);
        // Compose closes every entry with a line feed, so a last line left open may be cut short
        // and is not taken.
        if (span.end == all.size())
            break;
        const QStringView line = all.mid(lineStart, span.end - lineStart);
        lineStart = span.next;

        const qsizetype first = FindSeparator(line, 0);
        if (first < 0)
            continue;
        const qsizetype valueStart = first + 3;
        // A second separator ends the value: a line with the fields a, b and c stores b under a
        // and ignores c.
        const qsizetype second = FindSeparator(line, valueStart);
        const qsizetype valueEnd = second < 0 ? line.size() : second;
        target.Value(line.left(first).toString(), line.mid(valueStart, valueEnd - valueStart).toString());
    }
}

QString Compose(const Dictionary& source)
{
    QString text;
    qsizetype length = 0;
    // The 4 is the separator's three characters and the line feed. Cleaning swaps one character
    // for one blank, so the sum is exact.
    for (const auto& [key, value] : source)
        length += key.size() + value.size() + 4;
    text.reserve(length);
    const QString separator = Separator();
    for (const auto& [key, value] : source) {
        AppendClean(text, key);
        text += separator;
        AppendClean(text, value);
        text += u'\n';
    }
    return text;
}

bool HasEntry(const QString& text)
{
    const QStringView all(text);
    for (qsizetype lineStart = 0; lineStart < all.size();) {
        const TextFile::LineSpan span = TextFile::LineAt(all, lineStart);
        // This must accept the same lines as Parse, including the rule that the last one needs a
        // line ending, or ReadInto would misjudge a file.
        if (span.end < all.size() && FindSeparator(all.mid(lineStart, span.end - lineStart), 0) >= 0)
            return true;
        lineStart = span.next;
    }
    return false;
}

void ReadInto(const FolderItem& file, Dictionary& target)
{
    if (file.IsNull() || !file.Exists())
        return;
    const TextFile::Readable readable =
        TextFile::WithoutBinaryLines(TextFile::ReadAllUTF8Else(file, TextEncoding::MacRoman));
    // An empty file, or one of white space only, is no damage and just adds nothing. Once lines
    // have been left out as binary, the file no longer counts as blank.
    const bool blank = readable.text.trimmed().isEmpty() && readable.leftOut.isEmpty();
    if (!blank && !HasEntry(readable.text))
        throw UnreadFiles::Damaged(file, QStringLiteral("a file of settings"));
    // Reached only after the check above, so a file refused as damaged leaves the target
    // untouched.
    Parse(readable.text, target);
    if (!readable.leftOut.isEmpty())
        KeepAside(file, Messages::SettingsLinesLeftOut().arg(file.ShellPath(), Alerts::LineNumbers(readable.leftOut)));
}

void KeepAside(const FolderItem& file, const QString& message)
{
    // Noted before the message, which may wait for the user to answer.
    UnreadFiles::Remember(file);
    Alerts::Show(message);
}

QByteArray Contents(const Dictionary& source)
{
    return Compose(source).toUtf8();
}

void Write(const FolderItem& file, const Dictionary& source)
{
    TextFile::WriteBytes(file, Contents(source));
}

} // namespace KeyValueFile
