#pragma once
// The preferences a check layout is made of, read and made by one road
// each: which face the layout is of, and the key of an element's entry.
#include "framework/core/Dictionary.h"

#include <QString>

#include <optional>

namespace ModuleGlobals {

// The preference "Personal" of the settings (Prefs, or the entries of a
// layout file): true when it says "True" in any capitals, false when it
// says anything else, none when it is not there.
std::optional<bool> PersonalPreference(const Dictionary& settings);

// The key of an element's entry in a layout: the face's type name, the
// element's name and the entry, a TAB between ("WindowLayoutEditor" TAB
// "TfDate" TAB "left"). An empty entry gives the start every entry of the
// element shares.
QString LayoutKey(const QString& face, const QString& element, const QString& entry);

} // namespace ModuleGlobals
