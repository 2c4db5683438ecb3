// While the button is held: the selection follows the pointer from where
// the press began (by words after a double click, by paragraphs after a
// triple click), the view scrolls when the pointer leaves it, and a press
// on the selection or on a picture with handles becomes a drag of it after
// a quarter of a second. And the wheel.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTCustom.h"
#include "framework/app/DragItem.h"
#include "framework/core/Ticks.h"

#include <utility>

namespace {

// A content or picture drag needs the button held this long (ticks) after
// the latest press that found nothing selected.
constexpr int64_t DragDelay = 14;
constexpr int WheelFactor = 4;
// The framework reports a wheel in notches; one notch of a desktop wheel
// moves as far as ten of the wheel units the scrolling steps count, about
// three lines of text.
constexpr int UnitsPerNotch = 10;

} // namespace

void FormattedText::Event_MouseDrag(int x, int y)
{
    callMouseDrag(x - 1, y - 1);
}

bool FormattedText::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    return callMouseWheel(x - 1, y - 1, deltaX * UnitsPerNotch, deltaY * UnitsPerNotch);
}

void FormattedText::callMouseDrag(int x, int y)
{
    if (!doc)
        return;
    scrollToMouse(x, y);
    mouseDragX = x;
    mouseDragY = y;
    doc->blinkCaret(false);
    if (OnMouseDrag)
        OnMouseDrag(x, y);
    setMousePointer(x, y);
    const bool delayPassed = Ticks() - absoluteMouseDownTime > DragDelay;
    if (FTPicture* picture = doc->getResizePicture()) {
        if (doc->getResizeHandle() != 0) {
            resizePictureStep(x, y);
        } else {
            const bool taken =
                picture->kind() == FTObject::Kind::Custom && static_cast<FTCustom*>(picture)->callMouseDrag(x, y);
            if (!taken && !inMouseDrag && delayPassed && clickCount == 1)
                handlePictureDrag(x, y);
        }
    } else if (!inMouseDrag && doc->isSelected() && delayPassed && clickCount == 1) {
        handleContentDrag(x, y, false);
    } else {
        mouseDragSelection(x, y);
    }
    doc->blinkCaret(true);
}

void FormattedText::mouseDragSelection(int x, int y)
{
    bool bias = false;
    doc->findInsertionPoint(x, y, bias);
    const FTInsertionOffset n = doc->getInsertionOffset();
    const bool moved = !lastEndPosition.isSet() || !(n == lastEndPosition) || n.bias != lastEndPosition.bias;
    if (!moved && !n.isBeginning() && !n.isEnd())
        return;
    lastEndPosition = n;
    if (anchorType == 0 && n == anchorOffset && n.bias == anchorOffset.bias) {
        doc->deselectAll();
    } else {
        FTInsertionOffset start = anchorOffset, end = n;
        if (n < anchorOffset)
            std::swap(start, end);
        if (anchorType > 0) {
            // Whole words or paragraphs, the anchored one always among them.
            if (start < anchorLeft && !(anchorRight < end)) {
                start = findAnchorPosition(anchorType, start, false);
                end = anchorRight;
            } else if (!(start < anchorLeft) && anchorRight < end) {
                start = anchorLeft;
                end = findAnchorPosition(anchorType, end, true);
            } else {
                start = anchorLeft;
                end = anchorRight;
            }
        }
        doc->selectSegment(start, end);
    }
    inMouseDrag = true;
    update(true, true);
}

bool FormattedText::callMouseWheel(int x, int y, int deltaX, int deltaY)
{
    finishComposition();
    if (FTPicture* picture = doc ? doc->getResizePicture() : nullptr)
        if (picture->callMouseWheel(x, y, deltaX, deltaY))
            return true;
    mouseWheelScroll(hScrollbar, vScrollbar, deltaX, deltaY, WheelFactor);
    // The view has scrolled already; the host only says whether it is handled.
    return OnMouseWheel ? OnMouseWheel(x, y, deltaX, deltaY) : false;
}

void FormattedText::mouseWheelScroll(ScrollBar* horizontal, ScrollBar* vertical, int deltaX, int deltaY,
                                     int factor)
{
    if (horizontal && deltaX != 0)
        horizontal->SetValue(horizontal->Value() + deltaX * factor);
    if (vertical && deltaY != 0)
        vertical->SetValue(vertical->Value() + deltaY * factor);
}
