#include "print/LetterFiles.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

namespace {

const QString ErrorAccessingFile = QStringLiteral("Error accessing file.");

} // namespace

FolderItem DefaultLetterFile()
{
    return DataFolder().Child(QStringLiteral("DefaultLetter.rtf"));
}

std::optional<QByteArray> ReadLetterFile(const FolderItem& f)
{
    if (f.IsNull() || !f.Exists())
        return std::nullopt;
    try {
        return TextFile::ReadBytes(f);
    } catch (const IOException&) {
        Alerts::Show(ErrorAccessingFile);
        return std::nullopt;
    }
}

bool WriteLetterFile(const FolderItem& f, const QString& rtf)
{
    try {
        TextFile::WriteAll(f, rtf, TextEncoding::UTF8);
        return true;
    } catch (const IOException&) {
        Alerts::Show(ErrorAccessingFile);
        return false;
    }
}

} // namespace ModuleGlobals
