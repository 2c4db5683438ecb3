// The four views, the zoom, the page geometry the control hands to its
// document, and the conversions between display, page and absolute
// coordinates.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUndoManager.h"
#include "formattedtext/model/FTUpdateGuard.h"
#include "framework/gfx/Picture.h"

#include <algorithm>
#include <cstdlib>

using FTNumeric::toInt32;

// Applies the control's stored page size, margins and view to the document. Modes 0 and 1 take the
// control's own margins, set before the view is entered so that its full update already sees them.
// Mode 2 uses EditViewMargin instead, and any other mode, 3 included, gets the page size alone.
void FormattedText::checkDisplayMode()
{
    doc->setPageSize(PageWidth, PageHeight);
    switch (Mode) {
    case 0:
    case 1:
        doc->setLeftMargin(LeftMargin);
        doc->setRightMargin(RightMargin);
        doc->setTopMargin(TopMargin);
        doc->setBottomMargin(BottomMargin);
        if (Mode == 0)
            setPageViewMode();
        else
            setNormalViewMode();
        break;
    case 2:
        setEditViewMode(EditViewMargin);
        break;
    default:
        break;
    }
}

void FormattedText::setPageViewMode()
{
    enterPagedView(0);
    callTextChanged();
}

void FormattedText::setNormalViewMode()
{
    enterPagedView(1);
}

// The part both paged views share. Mode is set first because the updates and conversions below
// depend on it, and the view ends scrolled to the top.
void FormattedText::enterPagedView(int mode)
{
    Mode = mode;
    doc->checkPictureSizes();
    // Every view keeps its own pages.
    doc->markAllPagesDirty();
    updateFull();
    resize();
    vScrollTo(0);
    showHorizontalScrollbar(true);
    showVerticalScrollbar(true);
}

void FormattedText::setEditViewMode(double left, double right, double top, double bottom)
{
    FTUpdateGuard guard(this);
    // Must come before Mode changes: setScale ignores every call in modes 2 and 3. Coming from one
    // of those, the call does nothing, but the scale was already put to 1 on entering it.
    setScale(1.0, true);
    Mode = 2;
    doc->markAllPagesDirty();
    doc->setMargins(left, right, top, bottom);
    showHorizontalScrollbar(false);
    showVerticalScrollbar(true);
    // Released by hand so that the resize runs outside the guard.
    guard.release();
    resize();
}

void FormattedText::setSingleViewMode(double left, double right, double top, double bottom)
{
    FTUpdateGuard guard(this);
    setScale(1.0, true);
    Mode = 3;
    doc->markAllPagesDirty();
    doc->setMargins(left, right, top, bottom);
    showHorizontalScrollbar(true);
    showVerticalScrollbar(true);
    guard.release();
    updateFull();
}

void FormattedText::setScale(double value, bool update)
{
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(value > 0) || isEditViewMode() || isSingleViewMode())
        return;
    FTHost::setScale(value, update);
    // Without update, or without a document, only the base class learns the new scale.
    if (update && doc) {
        doc->adjustClippingPage();
        doc->scale();
        callTextChanged();
        updateFull();
    }
}

void FormattedText::setPageSize(double width, double height)
{
    // An unchanged size returns here, before an undo entry is opened.
    if (width == doc->getPageWidth() && height == doc->getPageHeight())
        return;
    undo->saveOriginalPage(QStringLiteral("Page Size"));
    doc->setPageSize(width, height);
    undo->saveNewPage();
    callTextChanged();
    updateFull();
}

void FormattedText::setMargins(double left, double right, double top, double bottom)
{
    if (left == doc->getLeftMargin() && right == doc->getRightMargin() && top == doc->getTopMargin()
        && bottom == doc->getBottomMargin())
        return;
    // The undo entry takes the old margins now and the new ones after the four setters, so the
    // setters must stay between the two calls.
    undo->saveOriginalMargins(QStringLiteral("Margins"));
    doc->setLeftMargin(left);
    doc->setRightMargin(right);
    doc->setTopMargin(top);
    doc->setBottomMargin(bottom);
    undo->saveNewMargins();
    doc->markAllParagraphsDirty();
    callTextChanged();
    update(true, true);
}

void FormattedText::setDisplayAlignment(int alignment)
{
    DisplayAlignment = alignment;
    hasMoved = true;
    update(true, true);
}

// The left offset of the page in the display: 1 centers, 2 aligns right, anything else gives 0.
// With a display 1000 wide and a page of 800 at scale 0.5, p is 400 and the offsets are 300 and
// 600. A page wider than the display gives 0, never a negative offset.
int FormattedText::calculateDisplayAlignmentOffset(int alignment) const
{
    if (!picDisplay || !doc)
        return 0;
    double w = picDisplay->Width();
    double p = doc->getPageWidthLength() * scale;
    if (alignment == 1)
        return std::max(toInt32((w - p) / 2), 0);
    if (alignment == 2)
        return std::max(toInt32(w - p), 0);
    return 0;
}

// Both the first line and the others must keep some width, and the first line may not start left
// of the page edge. With a left margin of 1 and left 0.5, a firstIndent of -1.5 lands exactly on 0
// and passes; -1.75 fails.
bool FormattedText::isValidParagraphMargins(double left, double right, double firstIndent) const
{
    double l = doc->getLeftMargin();
    double r = doc->getPageWidth() - doc->getRightMargin();
    return l + left < r - right && l + firstIndent + left < r - right && l + firstIndent + left >= 0;
}

int FormattedText::convertDisplayToAbsoluteCoordinates(int y) const
{
    return std::abs(yDisplayPosition) + y;
}

void FormattedText::convertDisplayToPageCoordinates(int x, int y, int& page, int& pageX, int& pageY) const
{
    const int X = std::abs(xDisplayPosition), Y = std::abs(yDisplayPosition), A = xDisplayAlignmentOffset;
    const double s = scale;
    if (isPageViewMode()) {
        double H = doc->getPageHeightLength(), G = doc->getPageSpace();
        int a = Y + y;
        // Each page takes its scaled height plus an unscaled gap. With H 1000, G 20 and s 0.5 a
        // page takes 520, so a at 1100 falls on page 2, counted from 0.
        page = toInt32(a / (H * s + G));
        int top = doc->getPageTop(page, s);
        if (s < 1) {
            pageX = toInt32((X - A + x) / s);
            pageY = toInt32((a - top) / s);
        } else {
            pageX = X - A + x;
            pageY = a - top;
        }
        return;
    }
    page = 0;
    if (s < 1) {
        // Outside page view only the offset within the display is divided by the scale; the scroll
        // position is added as it stands.
        pageX = X + toInt32((x - A) / s);
        pageY = Y + toInt32(y / s);
    } else {
        pageX = X - A + x;
        pageY = Y + y;
    }
}

// Below scale 1, y comes out in unscaled units, hence the division of the scroll position: pageY
// 50 on page 1 with H + G 1020, yDisplayPosition -300 and scale 0.5 gives 50 + 1020 - 600 = 470.
void FormattedText::convertPageToDisplayCoordinates(int page, int pageX, int pageY, int& x, int& y) const
{
    double H = doc->getPageHeightLength(), G = doc->getPageSpace();
    x = pageX + xDisplayPosition;
    if (scale < 1)
        y = toInt32(pageY + page * (H + G) + yDisplayPosition / scale);
    else
        y = doc->getPageTop(page, scale) + pageY + yDisplayPosition;
}

// Clips the rectangle to the control, less any visible scrollbars. Left and top go first, since
// the right and bottom tests use the moved x and y. With Left() 0, x -10 and width 50 become 0 and
// 40; a rectangle wholly outside ends with a width or height of zero or less.
void FormattedText::constrainToDisplay(int& x, int& y, int& width, int& height) const
{
    if (x < Left()) {
        width = width + x - Left();
        x = Left();
    }
    if (y < Top()) {
        height = height + y - Top();
        y = Top();
    }
    int v = vScrollbar && vScrollbar->Visible() ? vScrollbar->Width() : 0;
    if (Left() + Width() - v < x + width)
        width = Left() + Width() - v - x;
    int h = hScrollbar && hScrollbar->Visible() ? hScrollbar->Height() : 0;
    if (Top() + Height() - h < y + height)
        height = Top() + Height() - h - y;
}
