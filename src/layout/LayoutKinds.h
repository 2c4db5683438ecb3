#pragma once
// The element kinds of a check face that the layout stores, told apart by
// the element's full type name compared as a whole name without regard to
// case (a signature box is a PicBox too, yet it is its own kind).
#include <QString>

class Control;
class Window;

namespace LayoutKinds {

enum class Kind {
    None,
    BackBox,
    StandardSignatureBox, // "WindowLayoutEditor.PicBxSignature"
    PersonalSignatureBox, // "CCPersCheck.PicBxSignature"
    PicBox,
    MovingTextField,
    MovingLine,
    TextField,
    MovableLabel,
    EmbeddedWindowControl,
};

// The class name qualified by the face class that declares it for the
// signature boxes ("WindowLayoutEditor.PicBxSignature"), the plain class
// name for every other control.
QString FullTypeName(const Control& control);

// The first kind, in the order above, whose name equals the control's full
// type name; None when no kind does.
Kind KindOf(const Control& control);

// The face's key prefix: its type name and a TAB.
QString KeyPrefix(const Window& face);
// The key of the number of signature boxes added to the face beyond its
// first: its type name and ".PicBoxes.ubound".
QString CountKey(const Window& face);
// The key of the face's back picture: its type name and ".BackBox.image".
QString BackPictureKey(const QString& faceTypeName);

} // namespace LayoutKinds
