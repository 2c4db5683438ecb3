/*
 * Prints a check's letter in the free part of the check's sheet and carries the rest onto further
 * sheets. PrintWithCheck drives the work: LetterArea gives the place, FillPlaceholders completes a
 * copy of the letter, MarginsOn sets the margins, and the copy is then laid out and drawn. Layout
 * works in inches and drawing in printer dots, so values cross between the two through the
 * resolution. The first page must be drawn and dropped before the rest is laid out for whole
 * sheets.
 */
#include "print/PrintedLetter.h"

#include "app/ModuleGlobals.h"
#include "formattedtext/control/FormattedText.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPrintCopy.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/print/PrinterSetup.h"
#include "checkface/CheckPrintContext.h"

#include <algorithm>
#include <cmath>

namespace PrintedLetter {

void FillPlaceholders(FTDocument& letter, const LetterTexts& texts)
{
    const std::pair<const char*, const QString*> fields[] = {{"#Date", &texts.date},
                                                             {"#Number", &texts.number},
                                                             {"#Payee", &texts.payee},
                                                             {"#Amount", &texts.amount},
                                                             {"#For", &texts.memo}};
    for (const auto& [placeholder, text] : fields)
        letter.replaceEvery(QLatin1String(placeholder), *text);
    for (int block = 0; block < 3; ++block) {
        // A block of two lines fills L1 and L2; value() returns an empty string past the end of
        // the list, so L3 to L6 go blank. A seventh line has no placeholder and is left out.
        const QStringList lines = texts.blocks[block].split(EndOfLine());
        for (int line = 1; line <= 6; ++line)
            letter.replaceEvery(QStringLiteral("#TextBox%1-L%2").arg(block + 1).arg(line), lines.value(line - 1));
    }
}

// For a standard check of 250 points at 4 dots per point and 288 dots per inch, position 0 gives a
// top of 1000 + 86.4, cut to 1086. On a page of 3168 dots the height is 3168 - 1000 = 2168, so the
// area ends at 3254, past the page; PrintWithCheck cuts it to the page's height.
Area LetterArea(int position, bool personal, double checkHeight, double printScale, int verticalResolution,
                int pageHeight)
{
    // Each value in the order of its formula, converted once.
    const double below = (position + 1) * checkHeight * printScale + (personal ? 0.2 : 0.3) * verticalResolution;
    Area area;
    if (!personal) {
        area.top = CheckPrintContext::Int(position == 2 ? 0 : below);
        area.height = CheckPrintContext::Int(position == 0 ? pageHeight - checkHeight * printScale
                                                           : 1.5 * checkHeight * printScale);
    } else {
        area.top = CheckPrintContext::Int(position == 2 ? 3 * checkHeight * printScale : below);
        area.height = CheckPrintContext::Int(1.5 * checkHeight * printScale);
    }
    return area;
}

namespace {

// The letter's margins (inches) on a piece of paper from `top` to `bottom`
// (inches from the paper's top edge), kept inside what the printer prints.
FTUtilities::DisplayMargins MarginsOn(const FormattedText& letter, const PrinterSetup& setup, double top,
                                      double bottom)
{
    const double dpi = setup.HorizontalResolution();
    const double printLeft = std::abs(setup.PageLeft()) / dpi, printTop = std::abs(setup.PageTop()) / dpi;
    const double printRight = (setup.PageWidth() - setup.Width()) / dpi - printLeft;
    const double printBottom = (setup.PageHeight() - setup.Height()) / dpi - printTop;
    const double paperHeight = setup.PageHeight() / dpi;
    FTUtilities::DisplayMargins m;
    m.left = std::max<double>(letter.myLeftMargin, printLeft);
    m.right = std::max<double>(letter.myRightMargin, printRight);
    m.top = std::max<double>(letter.myTopMargin, printTop - top);
    // An area that ends inside the printable part gives a negative value here, and the letter's
    // own margin wins. On 11-inch paper with 0.25 inch unprintable at the foot, an area ending at
    // 5.25 gives 5.25 - 10.75 = -5.5, and one ending at 11 gives 0.25.
    m.bottom = std::max<double>(letter.myBottomMargin, bottom - (paperHeight - printBottom));
    return m;
}

} // namespace

void PrintWithCheck(CheckPrintContext& c, FormattedText& letter)
{
    using namespace ModuleGlobals;
    if (c.check.cents <= 0 || c.position == 3 || TestPrintFlag || !PageSetup || !letter.getDoc())
        return;
    const QString heightKey = PersonalCheck ? QStringLiteral("PersonalCheckHeight")
                                            : QStringLiteral("StandardCheckHeight");
    const double checkHeight =
        Val(Prefs ? Prefs->Lookup(heightKey, QString()) : QString());
    const Area area = LetterArea(c.position, PersonalCheck, checkHeight, c.PS, PageSetup->VerticalResolution(),
                                 c.g.Height());
    // The job draws from the paper's corner, in dots of the page setup.
    const double dpi = PageSetup->HorizontalResolution();
    const double paperWidth = c.g.Width() / dpi, paperHeight = c.g.Height() / dpi;
    const int areaBottom = std::min(area.top + area.height, c.g.Height());
    if (areaBottom <= area.top)
        return;
    try {
        // A copy is filled and printed: the letter being written stays as
        // the user left it.
        FTPrintCopy copy(letter);
        FillPlaceholders(copy.document(), c.kept);
        // First what fits in the letter's area of the check's sheet ...
        const double top = area.top / dpi, bottom = areaBottom / dpi;
        const int pages = copy.layOut(paperWidth, bottom - top, MarginsOn(letter, *PageSetup, top, bottom));
        std::unique_ptr<Graphics> sheet = c.g.Clip(0, area.top, c.g.Width(), areaBottom - area.top);
        copy.drawPage(*sheet, 0, dpi / 72.0);
        if (pages < 2)
            return;
        // ... then the rest, on whole sheets of its own.
        copy.dropPagesBefore(1);
        // Laid out anew because these pages have the whole paper's height; without the drop before
        // it, the text already on the check's sheet would print again.
        const int more = copy.layOut(paperWidth, paperHeight, MarginsOn(letter, *PageSetup, 0, paperHeight));
        for (int page = 0; page < more; ++page) {
            c.g.NextPage();
            copy.drawPage(c.g, page, dpi / 72.0);
        }
    } catch (const RuntimeException&) {
        // The check prints without its letter.
    }
}

} // namespace PrintedLetter
