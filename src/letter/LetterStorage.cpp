#include "letter/LetterStorage.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "formattedtext/control/FormattedText.h"
#include "print/LetterFiles.h"

namespace ModuleGlobals {

bool LoadLetter(FormattedText& letter, const FolderItem& f)
{
    const std::optional<QByteArray> rtf = ReadLetterFile(f);
    if (!rtf)
        return false;
    try {
        letter.setRTF(*rtf);
    } catch (const RuntimeException&) {
        Alerts::Show(Alerts::ErrorAccessingFile);
        return false;
    }
    return true;
}

bool SaveLetter(FormattedText& letter, const FolderItem& f)
{
    if (f.IsNull())
        return false;
    return WriteLetterFile(f, letter.getDoc()->getRTF());
}

void LoadDefaultLetter(FormattedText& letter)
{
    EnsureDataFolder();
    LoadLetter(letter, DefaultLetterFile());
}

void SaveDefaultLetter(FormattedText& letter)
{
    EnsureDataFolder();
    SaveLetter(letter, DefaultLetterFile());
}

} // namespace ModuleGlobals
