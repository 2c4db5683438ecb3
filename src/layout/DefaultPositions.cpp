#include "layout/DefaultPositions.h"

#include "app/Alerts.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/ResourcesFolder.h"
#include "framework/core/RuntimeException.h"
#include "framework/ui/Window.h"
#include "layout/LayoutAttributes.h"
#include "layout/LayoutCapture.h"

namespace ModuleGlobals {

void ResetControlPositions()
{
    ResetControlPositionsFrom(ResourcesFolder().Child(QStringLiteral("DefaultControlsPosition.csv")));
}

void ResetControlPositionsFrom(const FolderItem& defaults)
{
    if (defaults.IsNull() || !defaults.Exists())
        return;
    if (!Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    try {
        KeyValueFile::ReadInto(defaults, *Prefs);
    } catch (const IOException& error) {
        Alerts::ShowFileError(QStringLiteral("Error accessing the registered fonts data."), error);
    }
}

} // namespace ModuleGlobals

namespace DefaultPositions {

Dictionary Capture(Window& standardFace, Window& personalFace)
{
    Dictionary captured;
    LayoutCapture::StoreFace(standardFace, captured);
    LayoutCapture::StoreFace(personalFace, captured);
    Dictionary placements;
    for (const auto& [key, value] : captured)
        if (LayoutAttributes::IsPlacement(key))
            placements.Value(key, value);
    return placements;
}

} // namespace DefaultPositions
