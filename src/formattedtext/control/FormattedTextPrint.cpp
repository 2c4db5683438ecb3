// Printing: the document is laid out in page view with the print margins
// on the printer's paper, its pages drawn onto the caller's Graphics, and
// the control comes back in its view.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTUpdateGuard.h"
#include "framework/gfx/Graphics.h"
#include "framework/print/PrinterSetup.h"

void FormattedText::print(Graphics& g, const PrinterSetup* setup, int first, int last)
{
    if (!setup || !doc)
        return;
    const int view = Mode == 0 || Mode == 1 ? Mode : 2;
    const FTUtilities::DisplayMargins displayMargins = doc->getDisplayMargins();
    FTUpdateGuard guard(this);
    // Every path gives the view, the page size and the update state back.
    auto restore = [&] {
        if (view == 0) {
            setPageViewMode();
        } else if (view == 1) {
            setNormalViewMode();
        } else {
            setEditViewMode(displayMargins.left, displayMargins.right, displayMargins.top, displayMargins.bottom);
        }
        guard.release();
        updateFull();
    };
    try {
        if (view == 2)
            doc->setMargins(EditViewPrintMargin, EditViewPrintMargin, EditViewPrintMargin, EditViewPrintMargin);
        setPageViewMode();
        doc->setMargins(myLeftMargin, myRightMargin, myTopMargin, myBottomMargin);
        // The pages are counted on the printer's paper, not on the old page
        // size: the document's print lays them out there and clamps.
        if (first < 0) {
            first = g.FirstPage() - 1;
            last = g.LastPage() - 1;
        } else {
            first -= 1;
            last = last < 0 ? -1 : last - 1;
        }
        if (last < 0)
            last = 0x7FFFFFFF;
        doc->print(g, *setup, first, last);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
