/*
 * Sorts a face's controls into the kinds the layout stores, by comparing type names, and builds
 * the keys of face-wide layout entries. KindOf takes its name from FullTypeName, so the two must
 * agree on how signature boxes are named.
 */
#include "layout/LayoutKinds.h"

#include "app/ModuleGlobals.h"
#include "checkface/PicBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Window.h"

#include <utility>

namespace LayoutKinds {

QString FullTypeName(const Control& control)
{
    // The cast also succeeds for classes derived from PicBox, so they too are named by
    // BoxTypeName.
    if (const auto* box = dynamic_cast<const PicBox*>(&control))
        return box->BoxTypeName();
    return control.typeName();
}

Kind KindOf(const Control& control)
{
    static const std::pair<Kind, QString> kinds[] = {
        {Kind::BackBox, QStringLiteral("BackBox")},
        {Kind::StandardSignatureBox, QStringLiteral("WindowLayoutEditor.PicBxSignature")},
        {Kind::PersonalSignatureBox, QStringLiteral("CCPersCheck.PicBxSignature")},
        {Kind::PicBox, QStringLiteral("PicBox")},
        {Kind::MovingTextField, QStringLiteral("MovingTextField")},
        {Kind::MovingLine, QStringLiteral("MovingLine")},
        {Kind::TextField, QStringLiteral("TextField")},
        {Kind::MovableLabel, QStringLiteral("MovableLabel")},
        {Kind::EmbeddedWindowControl, QStringLiteral("EmbeddedWindowControl")},
    };
    const QString name = FullTypeName(control);
    for (const auto& [kind, kindName] : kinds)
        if (TextEquals(name, kindName))
            return kind;
    // A control of an unlisted type ends here, and KeepOnFace then leaves it where it stands.
    return Kind::None;
}

QString KeyPrefix(const Window& face)
{
    return face.typeName() + ModuleGlobals::Tab();
}

QString CountKey(const Window& face)
{
    // A face with the type name "CCPersCheck" gets "CCPersCheck.PicBoxes.ubound".
    return face.typeName() + QStringLiteral(".PicBoxes.ubound");
}

QString BackPictureKey(const QString& faceTypeName)
{
    return faceTypeName + QStringLiteral(".BackBox.image");
}

} // namespace LayoutKinds
