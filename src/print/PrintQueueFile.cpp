#include "print/PrintQueueFile.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "print/PrintQueueRun.h"

#include <algorithm>

namespace PrintModule {

namespace {

// Whether the text is blank or holds a line of a record's seven fields
// (six TABs): text that holds lines but no record is no print queue.
bool HasQueueRecord(const QString& text)
{
    const QStringList lines = TextFile::SplitLines(text);
    return text.trimmed().isEmpty()
           || std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.count(QLatin1Char('\t')) >= 6; });
}

} // namespace

std::optional<QByteArray> PrintQueueContents()
{
    // With nothing queued the file goes: a file left behind would bring
    // back checks that have printed since. A file this run could not read
    // is never removed (UnreadFiles).
    const QList<QueueRecord> queue = QueueToKeep();
    if (queue.isEmpty())
        return std::nullopt;
    QString text;
    for (const QueueRecord& record : queue)
        text += record.Line() + QLatin1Char('\n');
    return text.toUtf8();
}

void LoadPrintQueue(const FolderItem& f)
{
    if (f.IsNull() || !f.Exists())
        return;
    QString text;
    try {
        text = TextFile::ReadAllUTF8Else(f, TextEncoding::MacRoman);
        if (UnreadFiles::HoldsBinary(text) || !HasQueueRecord(text))
            throw UnreadFiles::Damaged(f, QStringLiteral("a print queue"));
    } catch (const IOException& error) {
        // The file is remembered as unread: it is neither removed nor
        // written over in this run.
        ModuleGlobals::PrintQueue.clear();
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return;
    }
    ModuleGlobals::PrintQueue.clear();
    for (const QString& line : TextFile::SplitLines(text))
        if (!line.isEmpty())
            ModuleGlobals::PrintQueue << QueueRecord::FromLine(line);
}

} // namespace PrintModule
