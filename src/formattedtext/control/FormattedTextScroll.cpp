// Scrolling: the two scrollbars the host supplies drive the scroll offsets;
// every scroll made by code sets a scrollbar's value and lets it report back.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTParagraphProxy.h"
#include "framework/gfx/Picture.h"

#include <algorithm>
#include <cstdlib>

using FTNumeric::toInt32;

// Without a handler the answer is null, as it may be from a handler too. The scrolling methods
// take a null bar to mean that there is no scrolling in that direction.
FTScrollbar* FormattedText::Event_GetHorizontalScrollbar()
{
    return OnGetHorizontalScrollbar ? OnGetHorizontalScrollbar() : nullptr;
}

// Asks the host for both bars and ties them to this control. The target is what lets a bar report
// its value back, so a bar must pass through here before hScrollTo or vScrollTo can have an effect
// on the display.
void FormattedText::openScrollbars()
{
    hScrollbar = Event_GetHorizontalScrollbar();
    vScrollbar = OnGetVerticalScrollbar ? OnGetVerticalScrollbar() : nullptr;
    if (hScrollbar) {
        hScrollbar->setTarget(this);
        hScrollbar->SetParent(this);
        // Locked left, right and bottom, the bar stretches with the width and follows the bottom
        // edge. Locking the top as well would stretch its height.
        hScrollbar->LockLeft = hScrollbar->LockRight = hScrollbar->LockBottom = true;
        hScrollbar->LockTop = false;
    }
    if (vScrollbar) {
        vScrollbar->setTarget(this);
        vScrollbar->SetParent(this);
        vScrollbar->LockTop = vScrollbar->LockRight = vScrollbar->LockBottom = true;
        vScrollbar->LockLeft = false;
    }
}

// Lays the bars along the bottom and right edges. Each is shortened by the other only while that
// one is visible, so they don't overlap in the corner. Whoever changes a bar's visibility has to
// call this afterwards.
void FormattedText::adjustScrollbars()
{
    int major = 0, minor = 0, patch = 0;
    FTUtilities::getOSVersion(major, minor, patch);
    const int late = minor >= 7 ? 1 : 0;
    const bool vVisible = vScrollbar && vScrollbar->Visible();
    const bool hVisible = hScrollbar && hScrollbar->Visible();
    if (vScrollbar) {
        vScrollbar->SetTop(Top() + 1);
        vScrollbar->SetLeft(Left() + Width() - vScrollbar->Width());
        vScrollbar->SetHeight(hVisible ? Height() - hScrollbar->Height() - late : Height() - 2);
    }
    if (hScrollbar) {
        hScrollbar->SetTop(Top() + Height() - hScrollbar->Height() - late);
        hScrollbar->SetLeft(Left() + 1);
        hScrollbar->SetWidth(vVisible ? Width() - vScrollbar->Width() : Width() - 2);
    }
}

// Sets each bar's range to the part of the content that doesn't fit. With 1000 of content in a
// display 400 high the maximum becomes 600, the value at which the last line of content touches
// the lower edge.
void FormattedText::adjustScrollbarParameters()
{
    if (!doc || !picDisplay)
        return;
    bool changed = false;
    // Content that fits exactly counts as fitting and gets a maximum of 0. Visibility is touched
    // only under auto-hide, and changed is set only when a bar really flips, so an ordinary
    // adjustment doesn't lead to another resize.
    auto apply = [&changed](FTScrollbar* bar, double total, int visible, int pageStep, bool autoHide) {
        if (visible < total) {
            bar->SetMaximum(toInt32(total - visible));
            bar->SetPageStep(pageStep);
            if (autoHide && !bar->Visible()) {
                bar->SetVisible(true);
                changed = true;
            }
        } else {
            bar->SetMaximum(0);
            bar->SetPageStep(0);
            if (autoHide && bar->Visible()) {
                bar->SetVisible(false);
                changed = true;
            }
        }
    };
    if (vScrollbar) {
        int visible = picDisplay->Height();
        // A page step of three quarters leaves a quarter of the old view on screen: 300 for a
        // display of 400.
        apply(vScrollbar, doc->getTotalPageLength(), visible, toInt32(visible * 0.75), VScrollbarAutoHide);
    }
    if (hScrollbar) {
        // Only the page width follows the zoom; the space is added unscaled. A width of 800 at
        // zoom 0.5 with a space of 20 gives 420, and a page step of 210.
        double total = scale * doc->getPageWidthLength() + doc->getPageSpace();
        apply(hScrollbar, total, picDisplay->Width(), toInt32(total / 2), HScrollbarAutoHide);
    }
    // A bar that came or went changes the room left to the display.
    if (changed)
        resize();
}

// Called with the bar's value, which is stored negated as the drawing offset. The host is told the
// vertical position first, then the horizontal one.
void FormattedText::hScroll(int value)
{
    if (inhibitScroll)
        return;
    xDisplayPosition = -value;
    update(false, true);
    if (OnScrollChanged)
        OnScrollChanged(yDisplayPosition, xDisplayPosition);
}

void FormattedText::vScroll(int value)
{
    finishComposition();
    if (inhibitScroll)
        return;
    // Outside page view a zoom below 1 stores the offset in unshrunk units: value 100 at zoom 0.5
    // gives -200. In page view, or at zoom 1 and above, it gives -100.
    yDisplayPosition = !isPageViewMode() && scale < 1.0 ? -toInt32(value / scale) : -value;
    update(false, true);
    if (OnScrollChanged)
        OnScrollChanged(yDisplayPosition, xDisplayPosition);
}

void FormattedText::hScrollTo(int x)
{
    if (!hScrollbar)
        return;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    x = std::clamp(x, 0, std::max(hScrollbar->Maximum(), 0));
    if (x != hScrollbar->Value())
        hScrollbar->SetValue(x);
}

void FormattedText::vScrollTo(int y)
{
    finishComposition();
    if (!vScrollbar)
        return;
    y = std::clamp(y, 0, std::max(vScrollbar->Maximum(), 0));
    if (y != vScrollbar->Value())
        vScrollbar->SetValue(y);
}

// Moves the view only as far as needed to bring the caret's line inside a margin, first
// vertically, then horizontally. The caret's position is worked out from the layout, so its
// paragraph must have a current proxy.
void FormattedText::scrollToCaret()
{
    finishComposition();
    if (!doc || !picDisplay)
        return;
    const int margin = toInt32(displayScale * 30);
    FTInsertionPoint& caret = doc->getInsertionPoint();
    FTParagraphProxyPtr proxy = caret.getCurrentProxyParagraph();
    if (!proxy)
        return;
    const int offset = caret.getOffset().offset;
    const int lineBottom = toInt32(proxy->findLineHeightToOffset(offset, false, scale));
    int caretBottom = toInt32(proxy->getYPosition() + lineBottom);
    if (isPageViewMode()) {
        // Where the slice is drawn on its page, also when that page has not
        // been drawn yet (a page drawn shrunk below zoom 1 is shrunk here too).
        FTPage* page = doc->getPage(proxy->getAbsolutePage());
        // The slice's top comes at the display scale and is converted to the zoom: 200 at display
        // scale 1 becomes 100 at zoom 0.5. A page not found counts as 0.
        double top = page ? page->getSliceTop(*proxy, getDisplayScale()) * (scale / getDisplayScale()) : 0;
        caretBottom = toInt32(doc->getStartOfPageDistance(proxy->getAbsolutePage()) + top + lineBottom);
    }
    if (caretBottom < 0)
        return;
    // Scroll offsets are stored as zero or negative, hence the absolute value.
    const int top = std::abs(yDisplayPosition), height = picDisplay->Height();
    // With a height of 400, a margin of 30 and the view at 0, a caret bottom of 390 lies past 370,
    // so the view scrolls to 20 and the line ends 30 above the edge.
    if (top + margin < caretBottom) {
        if (top + height - margin < caretBottom)
            vScrollTo(caretBottom + margin - height);
    } else {
        double lineTop = proxy->findLineHeightToOffset(offset, true, scale);
        vScrollTo(toInt32((caretBottom - lineBottom) + lineTop - margin));
    }
    // In edit view the text takes the display's width, so there is nothing to scroll sideways.
    if (isEditViewMode() || !proxy->getParent())
        return;
    // Margins at the drawing scale, like the caret's own offset in its line.
    const int left = std::abs(xDisplayPosition), width = picDisplay->Width();
    const int caretX = toInt32((doc->getLeftMarginWidth() + proxy->getParent()->getLeftMarginWidth()) * displayScale
                               + caret.getCaretOffset(false));
    if (left + margin < caretX) {
        if (caretX >= left + width - margin)
            hScrollTo(std::max(caretX + margin - width, 0));
    } else {
        hScrollTo(std::max(caretX - margin, 0));
    }
}

// Follows a point given relative to the display, as in a drag that leaves it. A point inside
// changes nothing.
void FormattedText::scrollToMouse(int x, int y)
{
    if (!picDisplay)
        return;
    auto follow = [](int position, int point, int extent, const std::function<void(int)>& scrollTo) {
        if (point >= 0 && point <= extent)
            return;
        int current = std::abs(position);
        // At position 0 with an extent of 400, point 420 scrolls to 20; at position 100, point -15
        // scrolls to 85.
        int target = std::max(current + point, 0);
        if (current < target && current + extent < target)
            scrollTo(target - extent);
        else
            scrollTo(target);
    };
    follow(yDisplayPosition, y, picDisplay->Height(), [this](int v) { vScrollTo(v); });
    follow(xDisplayPosition, x, picDisplay->Width(), [this](int v) { hScrollTo(v); });
}

// scrollToCaret follows the caret, so the caret is put at the selection's start for the time
// being. The range is read beforehand and selected again afterwards.
void FormattedText::scrollToSelection()
{
    if (!doc->isSelected())
        return;
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    doc->setInsertionPoint(start, false);
    scrollToCaret();
    doc->selectSegment(start, end);
    update(true, true);
}

void FormattedText::showHorizontalScrollbar(bool show)
{
    showScrollbar(hScrollbar, show);
}

void FormattedText::showVerticalScrollbar(bool show)
{
    showScrollbar(vScrollbar, show);
}

void FormattedText::showScrollbar(FTScrollbar* bar, bool show)
{
    if (!bar || bar->Visible() == show)
        return;
    // Visibility must change first, because adjustScrollbars reads it. The two adjustments also
    // run before initialization, when resize returns at once.
    bar->SetVisible(show);
    adjustScrollbars();
    adjustDisplayPicture();
    resize();
}

void FormattedText::resize()
{
    if (!initialized)
        return;
    adjustScrollbars();
    adjustDisplayPicture();
    if (isEditViewMode() || isSingleViewMode())
        doc->addDefaultTabStops(1, DefaultTabStop);
    if (isEditViewMode()) {
        double width = picDisplay->Width() / doc->getResolution();
        // Laying out the whole text again is costly, so paragraphs are marked dirty only when the
        // width differs. 720 pixels at a resolution of 72 make a page width of 10.
        if (width != doc->getPageWidth()) {
            // The text follows the display's width.
            doc->setPageWidth(width);
            doc->markAllParagraphsDirty();
        }
        update(true, true);
        return;
    }
    adjustScrollbarParameters();
    hasMoved = true;
    draw();
    Invalidate(false);
}
