// The mouse pointer: its shape for what lies under it, the resize arrows
// while a picture's handle is dragged, hidden while the user types.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTPicture.h"
#include "framework/app/Keyboard.h"
#include "framework/app/MouseCursors.h"
#include "framework/app/System.h"

void FormattedText::setMousePointer(int x, int y)
{
    if (!focusState || !doc)
        return;
    // The scrollbars' strips, in the control's points (the display lies one
    // point inside the control).
    const double b = FTUtilities::getBackingScaleFactor();
    if ((vScrollbar && (x + 1) / b >= Width() - vScrollbar->Width())
        || (hScrollbar && (y + 1) / b >= Height() - hScrollbar->Height())) {
        setMouseCursor(Cursors::NoCursor);
        return;
    }
    if (FTPicture* p = doc->getResizePicture()) {
        p->callMouseMovement(x, y);
        if (p->kind() == FTObject::Kind::Picture && !System::MouseDown())
            p->setCursor(Cursors::NoCursor);
        else
            setMouseCursor(p->getCurrentCursor());
        return;
    }
    FTInsertionOffset position = doc->findXYOffset(x, y);
    if (position.isSet()) {
        FTObjectPtr item = doc->getObjectAtOffset(position);
        if (item && item->kind() == FTObject::Kind::StyleRun && !item->link().HyperLink.isEmpty()) {
            setMouseCursor(Cursors::FingerPointer);
            return;
        }
    }
    setMouseCursor(Cursors::IBeam);
}

void FormattedText::setHandleCursor(int handle)
{
    FTPicture* p = doc ? doc->getResizePicture() : nullptr;
    if (!p)
        return;
    switch (handle) {
    case 5: p->setCursor(Cursors::ArrowEastWest); break;
    case 7: p->setCursor(Cursors::ArrowNorthSouth); break;
    case 8: p->setCursor(Cursors::ArrowNorthwestSoutheast); break;
    default: break;
    }
}

void FormattedText::setMouseCursor(int cursor)
{
    SetMouseCursor(cursor);
}

void FormattedText::setVisibleCursorState(bool visible)
{
    // Typing never hides a pointer that is not over the control.
    const int px = MouseX(), py = MouseY();
    const bool show = visible || px < 0 || px > Width() || py < 0 || py > Height();
    if (show)
        Cursors::Show();
    else if (cursorVisible && !ReadOnly)
        Cursors::Hide();
    cursorVisible = show;
}

// An arrow key physically held: a Command shortcut typed with it is still a key of the letter.
bool FormattedText::isArrowKeyPressed() const
{
    for (int code : {0x7B, 0x7C, 0x7D, 0x7E})
        if (Keyboard::AsyncKeyDown(code))
            return true;
    return false;
}

bool FormattedText::isCommandKeyPressed() const
{
    return Keyboard::CommandKey();
}

bool FormattedText::isOptionKeyPressed() const
{
    return Keyboard::OptionKey();
}
