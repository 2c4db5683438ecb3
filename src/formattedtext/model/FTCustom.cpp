/*
 * Carries events and painting between the control and an inline picture that its host draws. Mouse
 * calls turn the control's coordinates into local ones before they reach the virtual handlers, and
 * callMouseMovement() derives enter and exit from the remembered mouseInside. Painting goes
 * through callPaint(), which whitens the surface first, whether the target is the source picture,
 * the shown one or a picture made for the printer. Focus starts and ends the idle timer, whose
 * firings come back through callIdle().
 */
#include "formattedtext/model/FTCustom.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/Ticks.h"
#include "framework/core/XmlElement.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

using FTNumeric::toInt32;

FTCustomTimer::FTCustomTimer(FTCustom* item, int periodMilliseconds) : obj(item)
{
    // A framework timer: an exception from the host's Idle handler reaches
    // the application's handler like any other event's.
    timer.SetPeriod(periodMilliseconds);
    timer.AddActionHandler([this](Timer&) { fire(); });
    timer.SetMode(Timer::ModeMultiple);
}

void FTCustomTimer::fire()
{
    if (obj)
        obj->callIdle();
}

namespace {
QImage whitePixels(int width, int height)
{
    // Sizes below 1 are raised, so 0 × -5 gives one white pixel and not a null image.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

FTCustom::FTCustom(FTHost* parent, int width, int height, bool assignId)
    : FTPicture(parent, whitePixels(width, height), assignId)
{
}

FTCustom::FTCustom(FTHost* parent, const XmlElement& element, bool assignId)
    : FTPicture(parent, element.Attributes(), assignId)
{
}

FTCustom::~FTCustom() = default;

void FTCustom::open()
{
    // Open comes before the first Paint, so that Paint can use what the host sets up there.
    Open();
    paintSource();
}

void FTCustom::paintSource()
{
    Picture source(getOriginalPicture());
    callPaint(source.Graphics(), false, 1.0);
    replacePixels(source.ToImage());
}

void FTCustom::callPaint(Graphics& g, bool printing, double scale)
{
    // White is also the fore colour that Paint starts with.
    g.SetForeColor(Color::RGB(0xFF, 0xFF, 0xFF));
    g.FillRect(0, 0, g.Width(), g.Height());
    Paint(g, printing, scale);
}

void FTCustom::callGotFocus()
{
    // A positive answer replaces any running timer with a new one, counting from now.
    int period = GotFocus();
    if (period > 0)
        idleTimer = std::make_unique<FTCustomTimer>(this, period);
}

void FTCustom::callIdle()
{
    int period = Idle();
    if (period > 0 && idleTimer) // only the timer raises Idle
        idleTimer->setPeriod(period);
}

void FTCustom::callLostFocus()
{
    // The timer and the inside flag go before the host hears of it. No MouseExit is raised here,
    // and the next movement over the picture raises MouseEnter again.
    idleTimer.reset();
    mouseInside = false;
    LostFocus();
}

// The last drawn point is the picture's left edge and its bottom, hence the height added back.
// Drawn at y 300 with a height of 40, a click at y 270 becomes 270 - 300 + 40 = 10.
void FTCustom::toLocal(int& x, int& y) const
{
    int page = 0, lastX = 0, lastY = 0;
    getLastDrawnCoordinates(page, lastX, lastY);
    x -= lastX;
    y = y - lastY + getPictureHeight();
}

void FTCustom::callMouseDown(int x, int y)
{
    toLocal(x, y);
    MouseDown(x, y);
    // A double click counts from the last click that was not one itself.
    int64_t now = Ticks();
    // MouseDown has already been raised for this click too. A double click leaves the time alone:
    // with a limit of 500, clicks at 1000, 1300 and 1400 give one plain click and two double
    // clicks, and one at 1600 starts afresh.
    if (now - iLastClickTime < FTUtilities::getDoubleClickTime()) {
        if (parentControl)
            parentControl->callObjectDoubleClick(*this);
    } else {
        iLastClickTime = now;
    }
}

bool FTCustom::callMouseDrag(int x, int y)
{
    // Takes the untouched coordinates, as it makes its own conversion. It has to run before
    // toLocal() changes x and y, and so MouseMove reaches the host before MouseDrag.
    callMouseMovement(x, y);
    toLocal(x, y);
    return MouseDrag(x, y);
}

void FTCustom::callMouseUp(int x, int y)
{
    toLocal(x, y);
    MouseUp(x, y);
}

bool FTCustom::callMouseWheel(int x, int y, int deltaX, int deltaY)
{
    toLocal(x, y);
    return MouseWheel(x, y, deltaX, deltaY);
}

void FTCustom::convertToLocalCoordinates(int& x, int& y) const
{
    if (!parentControl) {
        toLocal(x, y);
        return;
    }
    double scale = parentControl->getScale();
    int page = 0, lastX = 0, lastY = 0, unused = 0;
    getLastDrawnCoordinates(page, lastX, lastY);
    parentControl->convertDisplayToPageCoordinates(x, y, unused, x, y);
    // Outside page view the drawn position goes through the same conversion as the point, after
    // being scaled when the view is reduced, so that the two can be subtracted.
    if (!parentControl->isPageViewMode()) {
        if (scale < 1) {
            lastX = toInt32(lastX * scale);
            lastY = toInt32(lastY * scale);
        }
        parentControl->convertDisplayToPageCoordinates(lastX, lastY, unused, lastX, lastY);
    }
    x -= lastX;
    y = y - lastY + getPictureHeight();
}

bool FTCustom::isPointOnSamePage(int x, int y) const
{
    if (!parentControl || !parentControl->isPageViewMode())
        return true;
    int drawnPage = 0, lastX = 0, lastY = 0, page = 0, pageX = 0, pageY = 0;
    getLastDrawnCoordinates(drawnPage, lastX, lastY);
    parentControl->convertDisplayToPageCoordinates(x, y, page, pageX, pageY);
    return page == drawnPage;
}

void FTCustom::callMouseMovement(int x, int y)
{
    if (!isPointOnSamePage(x, y))
        return;
    convertToLocalCoordinates(x, y);
    auto shown = getPicture();
    int w = shown ? shown->Width() : 0, h = shown ? shown->Height() : 0;
    // Both edges count: at a width of 40, x = 40 is still inside. With no shown picture only (0,
    // 0) is.
    bool inside = 0 <= x && x <= w && 0 <= y && y <= h;
    if (inside && !mouseInside) {
        mouseInside = true;
        MouseEnter();
    } else if (!inside && mouseInside) {
        mouseInside = false;
        MouseExit();
    }
    // Raised after any enter or exit, and for points outside the picture as well.
    MouseMove(x, y);
}

void FTCustom::callResize()
{
    if (handlesResize())
        if (auto shown = getPicture())
            Resize(shown->Graphics());
}

void FTCustom::callResized()
{
    if (handlesResize())
        if (auto shown = getPicture())
            Resized(shown->Graphics());
}

void FTCustom::resetSize()
{
    // The base goes first, so that the source is painted again after the size has been reset.
    FTPicture::resetSize();
    paintSource();
}

void FTCustom::updateContents()
{
    paintSource();
    if (parentControl)
        parentControl->update(true, true);
}

void FTCustom::PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace,
                               double afterSpace, bool printing, double scale)
{
    if (!printing) {
        if (auto shown = getPicture())
            callPaint(shown->Graphics(), false, scale);
        FTPicture::PaintForeground(g, x, y, left, right, beforeSpace, afterSpace, false, scale);
        return;
    }
    // The printer gets a picture painted at the printed size.
    double m = getObjectScale(true, scale);
    int w = std::max(1, toInt32(shownWidth() * m)), h = std::max(1, toInt32(shownHeight() * m));
    Picture printed(w, h);
    callPaint(printed.Graphics(), true, scale);
    g.DrawPicture(printed, x, y - h, w, h, 0, 0, w, h);
    drawUnderline(g, w, x, y, true, scale);
    drawMark(g, w, x, y, true, scale);
    drawStrikethrough(g, w, x, y, true, scale);
}
