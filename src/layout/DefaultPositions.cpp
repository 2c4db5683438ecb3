#include "layout/DefaultPositions.h"

#include "app/Alerts.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/ResourcesFolder.h"
#include "checkface/FaceTables.h"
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

namespace {

// The elements the layout stores the place of, and those of them whose
// size it stores too.
bool IsPlaced(ElementKind kind)
{
    using K = ElementKind;
    for (K placed : {K::MovableLabel, K::MovingTextField, K::SignatureBox, K::DollarBox, K::MovingLine, K::TextBox,
                     K::TextFieldBox, K::MICRLineBox})
        if (kind == placed)
            return true;
    return false;
}

bool IsSized(ElementKind kind)
{
    return kind == ElementKind::SignatureBox || kind == ElementKind::DollarBox;
}

void AddTable(const QString& faceTypeName, const std::vector<ElementSpec>& table, Dictionary& entries)
{
    const QString tab = ModuleGlobals::Tab();
    for (const ElementSpec& e : table) {
        if (!IsPlaced(e.kind))
            continue;
        // The first of the signature boxes, the face's array of them.
        const QString name = e.kind == ElementKind::SignatureBox ? e.name + QStringLiteral("-0") : e.name;
        const QString prefix = faceTypeName + tab + name + tab;
        entries.Value(prefix + QStringLiteral("left"), QString::number(e.at.left));
        entries.Value(prefix + QStringLiteral("top"), QString::number(e.at.top));
        if (IsSized(e.kind)) {
            entries.Value(prefix + QStringLiteral("width"), QString::number(e.at.width));
            entries.Value(prefix + QStringLiteral("height"), QString::number(e.at.height));
        }
    }
}

} // namespace

Dictionary FromTables()
{
    Dictionary entries;
    AddTable(QStringLiteral("WindowLayoutEditor"), FaceTables::Standard(), entries);
    AddTable(QStringLiteral("CCPersCheck"), FaceTables::Personal(), entries);
    return entries;
}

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
