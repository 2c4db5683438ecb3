/*
 * Moves the preferences between the dictionary Prefs and the CSV file in the data folder. Loading
 * reads into a separate dictionary, corrects its numbers and notes its source, and only then
 * merges it into Prefs. Saving gets its bytes from PreferencesContents and writes them in one go.
 */
#include "app/LayoutPreferences.h"
#include "app/Preferences.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/PreferenceNumbers.h"
#include "app/PreferenceSources.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

FolderItem PreferencesFile()
{
    return DataFolder().Child(QStringLiteral("Vire.csv"));
}

void FillPreferenceDefaults(Dictionary& prefs)
{
    // Values are stored as text, flags and numbers included. A check height is multiplied by 1.5
    // where the cutting line is placed: 252 gives 378 and 204 gives 306.
    const std::pair<QString, QString> defaults[] = {
        {"PrintCutLine", "False"},
        {"FTMarginLeft", "0.25"},
        {"FTMarginRight", "0.25"},
        {"FTMarginTop", "0.05"},
        {"FTMarginBottom", "1"},
        {"CurrentAccount", "Default"},
        {"Routing", "123456789"},
        {"Account", "123456789012"},
        {"TopPage", "0"},
        {"LeftPage", "0"},
        {"StandardCheckHeight", "252"},
        {"PersonalCheckHeight", "204"},
        {LayoutKey("WindowLayoutEditor", "LblOrder", "invisible"), "True"},
        {LayoutKey("CCPersCheck", "LblOrder", "invisible"), "True"},
        {"DateFormat", "MDY"},
        {"DateSeparators", "/"},
        {"SuggestContent", "True"},
    };
    for (const auto& [key, value] : defaults)
        prefs.Value(key, value);
}

void LoadPreferences()
{
    EnsureDataFolder();
    if (!Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    // Reading goes here first, so a failure partway leaves no half-read values in Prefs.
    Dictionary read;
    try {
        KeyValueFile::ReadInto(PreferencesFile(), read);
    } catch (const IOException& error) {
        // The file is remembered as unread: the next save sets it aside.
        Alerts::ShowFileError(QStringLiteral("Error accessing the registered fonts data."), error);
        return;
    }
    PreferenceNumbers::ClampRead(PreferencesFile(), read);
    PreferenceSources::ReadFrom(PreferencesFile(), read);
    // Keys found in the file replace those in Prefs; keys it lacks keep the value they had.
    for (const auto& [key, value] : read)
        Prefs->Value(key, value);
}

std::optional<QByteArray> PreferencesContents()
{
    // Prefs is tested first, so without it the data folder is not created either.
    if (!Prefs || !EnsureDataFolder())
        return std::nullopt;
    // An unread file is set aside by the write that replaces it.
    return KeyValueFile::Contents(*Prefs);
}

void SavePreferences()
{
    if (const std::optional<QByteArray> contents = PreferencesContents())
        TextFile::WriteBytes(PreferencesFile(), *contents);
}

} // namespace ModuleGlobals
