/*
 * Locates, reads and writes the letter's RTF file, turning an IOException into a message and a
 * plain result for the caller.
 */
#include "print/LetterFiles.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

FolderItem DefaultLetterFile()
{
    return DataFolder().Child(QStringLiteral("DefaultLetter.rtf"));
}

std::optional<QString> ReadLetterFile(const FolderItem& f)
{
    // A missing file gives nullopt silently; a failed read gives it after a message.
    if (f.IsNull() || !f.Exists())
        return std::nullopt;
    try {
        // Text that is not UTF-8 is taken as MacRoman, while WriteLetterFile writes UTF-8.
        return TextFile::ReadAllUTF8Else(f, TextEncoding::MacRoman, LetterFileLimit);
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return std::nullopt;
    }
}

bool WriteLetterFile(const FolderItem& f, const QString& rtf)
{
    try {
        TextFile::WriteAll(f, rtf, TextEncoding::UTF8);
        return true;
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return false;
    }
}

} // namespace ModuleGlobals
