#pragma once
// One row of a check face's element table (FaceTables): what the face
// makes at that place in its order.
#include "checkface/CheckFace.h"

#include <QString>

// The class of the element a row makes. A step is no element of the check:
// the face's own making of something at that place in the order (the
// toolbar, the letter editor).
enum class ElementKind {
    Step,
    MovableLabel,
    MovingTextField,
    SignatureBox, // a member of the face's array of signature pictures
    DollarBox,
    MovingLine,
    DottedLine,
    TextBox,
    TextFieldBox,
    MICRLineBox,
    BackBox,
    Label,
    Rectangle,
    RoundRectangle,
    PushButton,
    CheckBox,
    MiniMenu,
    MovableTextArea,
    CvsBadge,
};

// A row names only what it sets (FaceTables writes each by designated
// initializers); every member has a default so the rest is well defined.
struct ElementSpec
{
    QString name{};
    ElementKind kind = ElementKind::Step;
    QString parent{}; // the row it lies on (a block: its host), empty for none
    CheckFace::Place at{};
    QString caption{};
    QString font{};
    double size = 0;
    int tabIndex = 0;
    bool multiline = false;
};
