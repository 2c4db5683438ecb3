// How the document draws its visible pages into the control's display and
// prints a range of its pages.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/print/PrinterSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using FTNumeric::toInt32;

// Keeps the recorded size of the off-screen picture in step with the view. In page view, or with
// no control, that is one sheet at display scale; in normal view it is the display area. The
// picture is dropped only when the size changes, and getClippingPage builds the next one on
// demand.
void FTDocument::adjustClippingPage()
{
    int w = 1, h = 1;
    if (!parentControl || parentControl->isPageViewMode()) {
        double d = parentControl ? parentControl->getDisplayScale() : 1.0;
        w = toInt32(getPageWidthLength() * d);
        h = toInt32(getPageHeightLength() * d);
    } else {
        // Zooming out enlarges the picture, since more of the document fits in the display: 800
        // pixels at zoom 0.5 give 1600. Zooming in leaves it at 800, because the divisor never
        // exceeds 1.
        double zoom = parentControl->getScale();
        double s = zoom < 1.0 ? zoom : 1.0;
        w = toInt32(parentControl->getDisplayWidth() / s);
        h = toInt32(parentControl->getDisplayHeight() / s);
    }
    // A display with no extent yet still gives a picture of at least one pixel each way.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The pixel ratio is part of the comparison, so a change of ratio alone also discards the
    // picture.
    const ClippingSize size{w, h, parentControl ? parentControl->getDisplayPixelRatio() : 1.0};
    if (size == clippingSize)
        return;
    clippingSize = size;
    clippingPage.reset();
}

// The document keeps ownership. The returned pointer must not be held across a call of
// adjustClippingPage, which may release the picture.
Picture* FTDocument::getClippingPage() const
{
    if (!clippingPage)
        clippingPage = std::make_shared<Picture>(clippingSize.width, clippingSize.height, 32, clippingSize.pixelRatio);
    return clippingPage.get();
}

void FTDocument::draw(int x, int y, int height)
{
    if (!parentControl || parentControl->isPageViewMode())
        drawPageViewMode(x, y, height, nullptr, 0, 0);
    else
        drawNormalViewMode(x, y);
}

// False means nothing was drawn and the caller has to repaint some other way: there is no display,
// the view is not page view, or the zoom is below 1. True is also returned when the area touches
// no sheet.
bool FTDocument::drawWithin(int x, int y, int height, const QRect& area)
{
    Graphics* g = parentControl ? parentControl->getDisplay() : nullptr;
    if (!g || !parentControl->isPageViewMode() || parentControl->getScale() < 1)
        return false;
    const auto within = g->Within(area.x(), area.y(), area.width(), area.height());
    for (const SheetOnDisplay& place : visibleSheets(x, y, height))
        if (QRect(place.left, place.top, place.width, place.height).intersects(area))
            pages[size_t(place.page)]->drawPageViewMode(*within, *this, x, place.top, insertionPoint.get(), false, 1.0);
    return true;
}

// No value means the partial draw was not possible. A result whose bottom is still less than its
// top means that no sheet held the lines.
std::optional<FTDocument::Rows> FTDocument::drawLines(const FTParagraph& paragraph, int first, int last, int x, int y,
                                                      int height)
{
    if (!parentControl || !parentControl->isPageViewMode() || parentControl->getScale() < 1)
        return std::nullopt;
    Rows drawn;
    drawPageViewMode(x, y, height, &paragraph, first, last, &drawn);
    return drawn;
}

void FTDocument::drawPageViewMode(int x, int y, int height, const FTParagraph* only, int firstLine, int lastLine,
                                  Rows* drawn)
{
    // Set before the display is checked, so the top of the first visible page is current even when
    // nothing can be painted.
    if (parentControl)
        parentControl->TIC_PageTop = sheetTop(findVisiblePage(std::abs(y)), y);
    Graphics* g = parentControl ? parentControl->getDisplay() : nullptr;
    if (!g)
        return;
    const double scale = parentControl->getDisplayScale();
    for (const SheetOnDisplay& place : visibleSheets(x, y, height)) {
        FTPage& sheet = *pages[size_t(place.page)];
        if (!only) {
            sheet.drawPageViewMode(*g, *this, x, place.top, insertionPoint.get(), false, 1.0);
            continue;
        }
        // A few rows more, for ink that reaches past its line.
        int rowsTop = 0, rows = 0;
        // A paragraph split over two pages passes this test on both sheets, so each gets its own
        // band and the reported rows span them.
        if (!sheet.findParagraphRows(*only, firstLine, lastLine, scale, rowsTop, rows) || rows == 0)
            continue;
        // At scale 1, lines starting at row 100 of a sheet whose top is 0 and covering 20 rows
        // give a band from 92, 36 rows high. The inclusive bottom is then 127.
        const int reach = toInt32(8 * scale);
        const int bandTop = place.top + rowsTop - reach, bandHeight = rows + 2 * reach;
        const auto band = g->Within(0, bandTop, g->Width(), bandHeight);
        sheet.drawPageViewMode(*band, *this, x, place.top, insertionPoint.get(), false, 1.0);
        if (drawn) {
            // Must be read before top and bottom are updated, as it recognises the still empty
            // result. Read later, it would be false for the first band, and left and right would
            // be merged with their initial values.
            const bool first = drawn->bottom < drawn->top;
            drawn->top = first ? bandTop : std::min(drawn->top, bandTop);
            drawn->bottom = std::max(drawn->bottom, bandTop + bandHeight - 1);
            const int left = std::max(0, place.left - reach);
            const int right = std::min(g->Width() - 1, place.left + place.width + reach);
            drawn->left = first ? left : std::min(drawn->left, left);
            drawn->right = first ? right : std::max(drawn->right, right);
        }
    }
}

std::vector<FTDocument::SheetOnDisplay> FTDocument::visibleSheets(int x, int y, int height) const
{
    // The scroll position may come with either sign; only its distance from the document's top
    // counts.
    const int top = std::abs(y);
    const int first = findVisiblePage(top);
    // The clamp keeps the indexes inside pages when the display reaches below the last sheet. The
    // list runs from top to bottom, an order fillPageViewBackground depends on.
    const int last = std::min(findVisiblePage(top + height), getNumberOfPages() - 1);
    const QSize size = sheetSize();
    std::vector<SheetOnDisplay> sheets;
    for (int page = first; page <= last; ++page)
        sheets.push_back({page, x, sheetTop(page, y), size.width(), size.height()});
    return sheets;
}

// Each page at its own top, so that page n lies exactly where the page
// lookup and the coordinate conversions expect it at any zoom.
int FTDocument::sheetTop(int page, int y) const { return toInt32(page * pageStep()) - std::abs(y); }

QSize FTDocument::sheetSize() const
{
    const double display = parentControl ? parentControl->getDisplayScale() : 1.0;
    return {toInt32(getPageWidthLength() * display), toInt32(getPageHeightLength() * display)};
}

void FTDocument::fillPageViewBackground(Graphics& g, const Color& color, int x, int y) const
{
    g.SetForeColor(color);
    const bool straight = parentControl && parentControl->getScale() >= 1;
    // Only at zoom 1 or more with a page background of Alpha 0 are the sheets' own areas left out
    // of the fill; otherwise the whole display is painted.
    if (!straight || pageBackgroundColor.Alpha != 0) {
        g.FillRect(0, 0, g.Width(), g.Height());
        return;
    }
    // Beside the column of sheets, then between the sheets in it.
    const QSize size = sheetSize();
    g.FillRect(0, 0, x, g.Height());
    g.FillRect(x + size.width(), 0, g.Width() - x - size.width(), g.Height());
    // The first row of the column not yet dealt with. If one sheet ends at row 500 and the next
    // starts at 510, the ten rows from 500 are filled. The maximum below keeps it from going
    // negative when a sheet ends above the display.
    int row = 0;
    for (const SheetOnDisplay& sheet : visibleSheets(x, y, g.Height())) {
        g.FillRect(x, row, size.width(), sheet.top - row);
        row = std::max(row, sheet.top + sheet.height);
    }
    g.FillRect(x, row, size.width(), g.Height() - row);
}

void FTDocument::drawNormalViewMode(int x, int y)
{
    Graphics* g = parentControl ? parentControl->getDisplay() : nullptr;
    if (!g || pages.empty())
        return;
    pages.front()->drawNormalViewMode(*g, *this, x, y, insertionPoint.get());
}

// Lays the whole document out again for the printer's page, draws the range, then puts the
// screen's geometry back. The range is zero-based, inclusive, and counts pages of the printer
// layout, which may differ from those on screen.
void FTDocument::print(Graphics& g, const PrinterSetup& setup, int first, int last)
{
    // Borrowed from the caller for the length of this call; restore clears it on both ways out.
    printer = &setup;
    const double hres = setup.HorizontalResolution();
    const FTUtilities::DocumentMargins savedSize = docMargins;
    const FTUtilities::DisplayMargins savedMargins = margins;
    const double savedScale = parentControl ? parentControl->getScale() : 1.0;
    const bool wasInhibited = parentControl ? parentControl->setInhibitUpdates(true) : false;
    // Whatever happens while the pages are drawn, the screen's geometry comes back.
    auto restore = [&] {
        setPageSize(savedSize.pageWidth, savedSize.pageHeight);
        setMargins(savedMargins.left, savedMargins.right, savedMargins.top, savedMargins.bottom);
        if (parentControl) {
            parentControl->setInhibitUpdates(wasInhibited);
            parentControl->setScale(savedScale, true);
        }
        printer = nullptr;
    };
    try {
        // The screen zoom is taken out of the layout, so that enlargement to printer dots comes
        // from printScale alone.
        if (parentControl)
            parentControl->setScale(1.0, false);
        // The page is the printable area; the margins are measured from it so
        // that the margin box keeps its place on the paper.
        setPageSize(setup.Width() / hres, setup.Height() / hres);
        // At a resolution of 600, an unprintable strip of 150 dots is 0.25, so a left margin of
        // 1.0 becomes 0.75 from the printable edge.
        const double pageLeft = std::abs(setup.PageLeft()), pageTop = std::abs(setup.PageTop());
        setMargins(savedMargins.left - pageLeft / hres,
                   savedMargins.right - ((setup.PageWidth() - setup.Width()) - pageLeft) / hres,
                   savedMargins.top - pageTop / hres,
                   savedMargins.bottom - ((setup.PageHeight() - setup.Height()) - pageTop) / hres);
        const double printScale = hres / 72.0;
        // The page count used below is right only after this new layout, so the range is clamped
        // after compose, not before.
        markAllParagraphsDirty();
        compose();
        first = std::max(first, 0);
        last = std::min(last, getNumberOfPages() - 1);
        // Any other target gets just the first page: a request for 2 to 5 becomes 0 to 0. With no
        // pages, last stays at -1 and the loop does not run.
        if (!g.IsPrinter()) {
            first = 0;
            last = std::min(last, 0);
        }
        for (int page = first; page <= last; ++page) {
            // Called between pages only, so three pages advance twice; beginning the first and
            // finishing the last is left to the caller.
            if (page != first)
                g.NextPage();
            pages[size_t(page)]->drawPageViewMode(g, *this, setup.PageLeft(), setup.PageTop(), nullptr, true,
                                                  printScale);
        }
    } catch (...) {
        restore();
        // Passed on after the geometry is back, so the caller still learns of the failure.
        throw;
    }
    restore();
}

// Scrolls the view only; the caret stays where it is, and without a control nothing happens.
void FTDocument::moveToPage(int page)
{
    if (parentControl)
        parentControl->vScrollTo(getStartOfPageDistance(page));
}
