/*
 * Fills the shared ModuleGlobals from the preferences at start, and puts the account list back
 * into them before the files are written at quit.
 */
#include "shell/AppSettings.h"

#include "print/CheckFiles.h"
#include "app/LayoutPreferences.h"
#include "app/AccountFiles.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"

namespace AppSettings {

void LoadAtStart()
{
    using namespace ModuleGlobals;
    Prefs = std::make_shared<Dictionary>();
    FillPreferenceDefaults(*Prefs);
    LoadPreferences();

    // With no stored choice, the flag keeps the value it already has.
    if (const std::optional<bool> personal = PersonalPreference(*Prefs))
        PersonalCheck = *personal;
    if (Prefs->HasKey("Accounts"))
        AccountNames = Prefs->Value("Accounts").split(Tab());
    SetCurrentAccount(Prefs->Lookup("CurrentAccount", "Default"));
    // Runs once the account list is filled, so that the names just loaded are covered.
    AccountFiles::ReplaceUnsafeNames();
    if (!Prefs->HasKey("CurrentCheckNumber"))
        Prefs->Value("CurrentCheckNumber", "1");
}

void SaveAtQuit()
{
    using namespace ModuleGlobals;
    if (Prefs && !AccountNames.isEmpty())
        Prefs->Value("Accounts", AccountNames.join(Tab()));
    CheckFiles::Write(CheckFiles::All, true);
}

} // namespace AppSettings
