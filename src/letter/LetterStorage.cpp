#include "letter/LetterStorage.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "formattedtext/control/FormattedText.h"
#include "print/LetterFiles.h"

namespace ModuleGlobals {

bool LoadLetter(FormattedText& letter, const FolderItem& f)
{
    const std::optional<QString> text = ReadLetterFile(f);
    if (!text)
        return false;
    // A picture or an office file renamed ".rtf" is no letter: the one
    // being written stays.
    const LetterForm form = FormOfLetter(*text);
    if (form == LetterForm::None) {
        Alerts::Show(Alerts::ErrorAccessingFile);
        return false;
    }
    try {
        const QString body = LetterBody(*text).toString();
        if (form == LetterForm::XML)
            letter.setXML(body);
        else
            letter.setRTF(body);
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
