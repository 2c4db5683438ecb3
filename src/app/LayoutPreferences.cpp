#include "app/LayoutPreferences.h"

#include "app/ModuleGlobals.h"
#include "framework/core/TextFunctions.h"

namespace ModuleGlobals {

std::optional<bool> PersonalPreference(const Dictionary& settings)
{
    const QString key = QStringLiteral("Personal");
    if (!settings.HasKey(key))
        return std::nullopt;
    return TextEquals(settings.Value(key), QStringLiteral("True"));
}

QString LayoutKey(const QString& face, const QString& element, const QString& entry)
{
    return face + Tab() + element + Tab() + entry;
}

} // namespace ModuleGlobals
