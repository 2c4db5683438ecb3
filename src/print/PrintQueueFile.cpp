#include "print/PrintQueueFile.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

std::optional<QByteArray> PrintQueueContents()
{
    // With nothing queued the file goes: a file left behind would bring
    // back checks that have printed since.
    if (PrintQueue.isEmpty())
        return std::nullopt;
    QString text;
    for (const QString& record : PrintQueue)
        if (!record.isEmpty())
            text += record + QLatin1Char('\n');
    return text.toUtf8();
}

void SavePrintQueue(const FolderItem& f)
{
    if (f.IsNull())
        return;
    const std::optional<QByteArray> contents = PrintQueueContents();
    if (contents)
        TextFile::WriteBytes(f, *contents);
    else if (f.Exists() && !f.Delete())
        throw IOException(QStringLiteral("Could not remove ") + f.ShellPath());
}

void LoadPrintQueue(const FolderItem& f)
{
    if (f.IsNull() || !f.Exists())
        return;
    QString text;
    try {
        text = TextFile::ReadAllUTF8Else(f, TextEncoding::MacRoman);
    } catch (const IOException&) {
        PrintQueue.clear();
        Alerts::Show(QStringLiteral("Error accessing file."));
        return;
    }
    PrintQueue = TextFile::SplitLines(text);
    PrintQueue.removeAll(QString());
}

} // namespace ModuleGlobals
