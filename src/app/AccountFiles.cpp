#include "app/AccountFiles.h"

#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/core/TextFunctions.h"

namespace AccountFiles {

bool IsValidName(const QString& name)
{
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    // The account's register would be written over the preferences file.
    if (TextEquals(name + QStringLiteral(".csv"), ModuleGlobals::PreferencesFile().Name()))
        return false;
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '/':
        case '\\':
        case 0:
        case '\t':
        case '\r':
        case '\n':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool IsValidNewName(const QString& name)
{
    return IsValidName(name) && name.toUtf8().size() <= MaximumNewNameBytes;
}

FolderItem File(const QString& account, const QString& suffix)
{
    if (!IsValidName(account))
        return FolderItem();
    const FolderItem folder = ModuleGlobals::DataFolder();
    return folder.IsNull() ? FolderItem() : folder.Child(account + suffix);
}

FolderItem File(const QString& suffix)
{
    return File(ModuleGlobals::CurrentAccount(), suffix);
}

} // namespace AccountFiles
