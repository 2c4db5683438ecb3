#include "letter/LetterStorage.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/core/TextCodec.h"
#include "print/LetterFiles.h"

namespace ModuleGlobals {

bool LoadLetter(FormattedText& letter, const FolderItem& f)
{
    const std::optional<QByteArray> bytes = ReadLetterFile(f);
    if (!bytes)
        return false;
    // A picture or an office file renamed ".rtf" is no letter: the one
    // being written stays.
    const LetterForm form = FormOfLetter(*bytes);
    if (form == LetterForm::None) {
        Alerts::Show(Alerts::ErrorAccessingFile);
        return false;
    }
    try {
        // RTF goes to its reader as the bytes it is: it names the character
        // set of its 8-bit text itself. XML is text, UTF-8 unless older.
        const QByteArray body = LetterBody(*bytes).toByteArray();
        if (form == LetterForm::XML)
            letter.setXML(TextCodec::DecodeUTF8Else(body, TextEncoding::MacRoman));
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
