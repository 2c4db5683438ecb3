#include "print/PrintQueueFile.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

void SavePrintQueue(const FolderItem& f)
{
    if (f.IsNull())
        return;
    if (PrintQueue.isEmpty()) {
        // Nothing is queued any more: a file left behind would bring back
        // checks that have printed since.
        if (f.Exists() && !f.Delete())
            throw IOException(QStringLiteral("Could not remove ") + f.ShellPath());
        return;
    }
    QString text;
    for (const QString& record : PrintQueue)
        if (!record.isEmpty())
            text += record + QLatin1Char('\n');
    TextFile::WriteAll(f, text, TextEncoding::UTF8);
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
