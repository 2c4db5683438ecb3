/*
 * Brings check face elements back to their default layout. The reset reads a file of default
 * entries into the preferences and touches no face itself. The DefaultPositions functions work on
 * one element of a face instead, taking its values from the face tables, which FromTables turns
 * into entries keyed like the stored layout. PutBack handles placement, while captions have
 * separate functions for text size and box size. Capture goes the other way and reads the
 * placements from two live faces.
 */
#include "layout/DefaultPositions.h"

#include "app/LayoutPreferences.h"
#include "app/Alerts.h"
#include "app/KeyValueFile.h"
#include "app/ModuleGlobals.h"
#include "app/ResourcesFolder.h"
#include "checkface/FaceTables.h"
#include "checkface/LayoutFace.h"
#include "checkface/MovableLabel.h"
#include "checkface/PicBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Window.h"
#include "layout/LayoutAttributes.h"
#include "layout/LayoutCapture.h"

#include <optional>

namespace LayoutModule {

void ResetControlPositions()
{
    ResetControlPositionsFrom(ResourcesFolder().Child(QStringLiteral("DefaultControlsPosition.csv")));
}

void ResetControlPositionsFrom(const FolderItem& defaults)
{
    // A missing defaults file leaves the preferences as they are and is not reported; only a
    // failure while reading shows an alert.
    if (defaults.IsNull() || !defaults.Exists())
        return;
    if (!ModuleGlobals::Prefs)
        throw NilObjectException(QStringLiteral("The preferences are not made"));
    try {
        KeyValueFile::ReadInto(defaults, *ModuleGlobals::Prefs);
    } catch (const IOException& error) {
        Alerts::ShowFileError(QStringLiteral("Error accessing the registered fonts data."), error);
    }
}

} // namespace LayoutModule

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

// A kind listed here must be in IsPlaced too, because AddTable skips unplaced elements before it
// looks at their size.
bool IsSized(ElementKind kind)
{
    return kind == ElementKind::SignatureBox || kind == ElementKind::DollarBox;
}

// The faces' type names and their tables.
const std::pair<QString, std::vector<ElementSpec> (*)()> Tables[] = {
    {QStringLiteral("WindowLayoutEditor"), &FaceTables::Standard},
    {QStringLiteral("CCPersCheck"), &FaceTables::Personal},
};

// Writes numbers as text, the form in which PutBack hands them to an attribute. A signature box
// gets entries under its name with "-0" only, so further boxes of the array have none of their
// own.
void AddTable(const QString& faceTypeName, const std::vector<ElementSpec>& table, Dictionary& entries)
{
    for (const ElementSpec& e : table) {
        if (!IsPlaced(e.kind))
            continue;
        // The first of the signature boxes, the face's array of them.
        const QString name = e.kind == ElementKind::SignatureBox ? e.name + QStringLiteral("-0") : e.name;
        const auto key = [&](const char* entry) { return ModuleGlobals::LayoutKey(faceTypeName, name, QLatin1String(entry)); };
        entries.Value(key("left"), QString::number(e.at.left));
        entries.Value(key("top"), QString::number(e.at.top));
        if (IsSized(e.kind)) {
            entries.Value(key("width"), QString::number(e.at.width));
            entries.Value(key("height"), QString::number(e.at.height));
        }
    }
}

// The table entry of the caption at control index i; none for an element
// the face's table does not make as a caption.
std::optional<ElementSpec> CaptionSpec(const Window& face, int i)
{
    const QString name = face.Control(i)->Name();
    for (const auto& [faceTypeName, table] : Tables) {
        if (faceTypeName != face.typeName())
            continue;
        // Name and kind must both match, so another element of the same name is not taken for the
        // caption. The entry is returned as a copy, since the table built by this call ends with
        // the loop.
        for (const ElementSpec& e : table())
            if (e.name == name && e.kind == ElementKind::MovableLabel)
                return e;
    }
    return std::nullopt;
}

} // namespace

Dictionary FromTables()
{
    Dictionary entries;
    for (const auto& [faceTypeName, table] : Tables)
        AddTable(faceTypeName, table(), entries);
    return entries;
}

// True when at least one default was applied to the element, false when the tables hold nothing
// for it.
bool PutBack(Window& face, int i, LayoutKinds::Kind kind)
{
    const Dictionary defaults = FromTables();
    const QString prefix = LayoutKinds::KeyPrefix(face);
    bool known = false;
    // Through the entries the layout applies, as the reset's entries are.
    for (const LayoutAttributes::Attribute& attribute : LayoutAttributes::Of(face, i, kind)) {
        const QString key = prefix + attribute.key;
        if (LayoutAttributes::IsPlacement(attribute.key) && defaults.HasKey(key)) {
            attribute.apply(defaults.Value(key));
            known = true;
        }
    }
    // What is left is a signature box without entries of its own, such as one added to the array.
    // It takes the size of box "-0" and is then centred by the face.
    if (known || (kind != LayoutKinds::Kind::StandardSignatureBox && kind != LayoutKinds::Kind::PersonalSignatureBox))
        return known;
    auto* box = dynamic_cast<PicBox*>(face.Control(i));
    auto* withBoxes = dynamic_cast<LayoutFace*>(&face);
    const QString width = ModuleGlobals::LayoutKey(face.typeName(), box->Name() + QStringLiteral("-0"), QStringLiteral("width"));
    const QString height = ModuleGlobals::LayoutKey(face.typeName(), box->Name() + QStringLiteral("-0"), QStringLiteral("height"));
    // Testing the width is enough, because AddTable stores width and height together.
    if (!withBoxes || !defaults.HasKey(width))
        return false;
    box->SetWidth(LayoutAttributes::ReadPosition(defaults.Value(width)));
    box->SetHeight(LayoutAttributes::ReadPosition(defaults.Value(height)));
    withBoxes->CentreAddedBox(*box);
    return true;
}

// Sets the size through the same attribute that applies a stored layout. False means the face's
// table has no such caption.
bool PutBackTextSize(Window& face, int i, LayoutKinds::Kind kind)
{
    const std::optional<ElementSpec> design = CaptionSpec(face, i);
    if (!design)
        return false;
    for (const LayoutAttributes::Attribute& attribute : LayoutAttributes::Of(face, i, kind))
        if (attribute.key.endsWith(QLatin1String(".TextSize")))
            attribute.apply(LayoutAttributes::TextSizeText(float(design->size)));
    return true;
}

// Needed beside PutBack because the tables' entries give a caption only left and top: IsSized
// leaves captions out. The position is not changed here.
bool PutBackCaptionBox(Window& face, int i)
{
    const std::optional<ElementSpec> design = CaptionSpec(face, i);
    auto* caption = dynamic_cast<MovableLabel*>(face.Control(i));
    if (!design || !caption)
        return false;
    caption->SetWidth(design->at.width);
    caption->SetHeight(design->at.height);
    return true;
}

// Both sizes are compared as float, since a size such as 9.1 kept once as float and once as double
// would otherwise count as changed. An element that is no caption of the table gives false.
bool LeftDesignFont(Window& face, int i)
{
    const std::optional<ElementSpec> design = CaptionSpec(face, i);
    const auto* caption = dynamic_cast<const MovableLabel*>(face.Control(i));
    return design && caption
           && (!TextEquals(caption->TextFont(), design->font) || float(caption->TextSize()) != float(design->size));
}

Dictionary Capture(Window& standardFace, Window& personalFace)
{
    Dictionary captured;
    LayoutCapture::StoreFace(standardFace, captured);
    LayoutCapture::StoreFace(personalFace, captured);
    Dictionary placements;
    // StoreFace may store more than placements, so the entries pass the same IsPlacement test that
    // PutBack uses.
    for (const auto& [key, value] : captured)
        if (LayoutAttributes::IsPlacement(key))
            placements.Value(key, value);
    return placements;
}

} // namespace DefaultPositions
