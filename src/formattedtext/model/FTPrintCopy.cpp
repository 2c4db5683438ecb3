/*
 * Clones a document onto a separate host, then lays out, draws and trims that clone for printing.
 * layOut() composes the pages that the other methods look up by number; dropPagesBefore() clears
 * them, so layOut() must run again before more is drawn.
 */
#include "formattedtext/model/FTPrintCopy.h"

#include "formattedtext/model/FTDocument.h"

FTPrintCopy::FTPrintCopy(const FTHost& source)
{
    // Comes first, so that the settings below replace the source's values and not the reverse.
    static_cast<FTHost&>(*this) = source;
    Mode = 0;
    scale = 1.0;
    displayScale = 1.0;
    inhibitUpdates = false;
    if (FTDocument* original = source.getDoc())
        doc = original->cloneWhole(this);
    else
        open();
}

int FTPrintCopy::layOut(double pageWidth, double pageHeight, const FTUtilities::DisplayMargins& margins)
{
    doc->setPageSize(pageWidth, pageHeight);
    doc->setMargins(margins.left, margins.right, margins.top, margins.bottom);
    doc->markAllParagraphsDirty();
    doc->markAllPagesDirty();
    doc->compose();
    return doc->getNumberOfPages();
}

void FTPrintCopy::drawPage(Graphics& g, int page, double dotsPerPoint)
{
    if (FTPage* p = doc->getPage(page))
        p->drawPageViewMode(g, *doc, 0, 0, nullptr, true, dotsPerPoint);
}

void FTPrintCopy::dropPagesBefore(int page)
{
    FTPage* first = doc->getPage(page);
    if (!first)
        return;
    // Copied by value, since the page itself goes with clearPages().
    const FTInsertionOffset begin = first->getBeginOffset();
    if (!begin.isSet())
        return;
    doc->clearPages();
    // Backwards, so the remaining indexes hold. For a page beginning in paragraph 3 at offset 40,
    // paragraphs 2, 1 and 0 go, then offsets 0 to 40 of the new first one.
    for (int i = begin.paragraph - 1; i >= 0; --i)
        doc->removeParagraph(i);
    doc->updateParagraphIndexes(0);
    if (begin.offset > 0) {
        doc->deleteSegment(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, begin.offset));
        FTParagraph& rest = *doc->getParagraph(0);
        rest.setFirstIndent(0);
        rest.setBeforeSpace(0);
    }
    doc->setInsertionPoint(0, 0, false);
    doc->markAllParagraphsDirty();
    doc->markAllPagesDirty();
}
