// What lies under a point of the control's display, as last drawn, and
// the item at a position.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"

#include <algorithm>

namespace {

// Turns a point of the display into a document position, and a position into the item there. A
// point is converted to a page and a place on it, then to the paragraph slice drawn there, then to
// an offset in that paragraph. It reads the pages and slices of the last composition, so results
// are only as current as that. The public point lookups differ only in whether they refuse points
// right of the page and whether points outside the text go to a page's ends.
enum class Fallback { None, PageEnds };

// An unset position means that nothing was hit, so callers test isSet(). Without a control the
// point is taken as lying on the first page at scale 1.
FTInsertionOffset positionUnder(FTDocument& doc, FTHost* control, int x, int y, bool refuseRightOfPage,
                                       Fallback fallback)
{
    FTInsertionOffset none(&doc);
    none.clear();
    double scale = control ? control->getDisplayScale() : 1.0;
    int pageIndex = 0, pageX = x, pageY = y;
    if (control)
        control->convertDisplayToPageCoordinates(x, y, pageIndex, pageX, pageY);
    // Page coordinates still carry the display scale, so the width is scaled to match: a page 816
    // wide at scale 1.5 ends at 1224.
    if (refuseRightOfPage && pageX > doc.getPageWidthLength() * scale)
        return none;
    FTPage* page = doc.getPage(pageIndex);
    if (!page) {
        // Below the last page the end of that page is used. A negative page index still finds
        // nothing.
        if (fallback == Fallback::PageEnds && pageIndex >= doc.getNumberOfPages() && doc.getNumberOfPages() > 0)
            return doc.getPage(doc.getNumberOfPages() - 1)->getEndOffset();
        return none;
    }
    FTParagraphProxyPtr slice = page->findParagraph(pageX, pageY, scale, true);
    if (!slice || !slice->getParent()) {
        if (fallback == Fallback::PageEnds) {
            if (page->isPointBeforeParagraphs(pageY))
                return page->getBeginOffset();
            if (page->isPointAfterParagraphs(pageY))
                return page->getEndOffset();
        }
        return none;
    }
    bool bias = false;
    int offset = slice->findOffset(pageX, pageY, slice->getLineStart(), slice->getLineEnd(), bias);
    return FTInsertionOffset(&doc, slice->getParent()->getAbsoluteIndex(), offset, bias);
}

} // namespace

FTInsertionOffset FTDocument::findXYOffset(int x, int y)
{
    return positionUnder(*this, parentControl, x, y, true, Fallback::None);
}

FTInsertionOffset FTDocument::findInsertionOffset(int x, int y)
{
    return positionUnder(*this, parentControl, x, y, false, Fallback::PageEnds);
}

FTInsertionOffset FTDocument::findCharacterOffset(int x, int y)
{
    return positionUnder(*this, parentControl, x, y, false, Fallback::None);
}

// On a miss it returns false and leaves both the caret and `bias` as they were.
bool FTDocument::findInsertionPoint(int x, int y, bool& bias)
{
    FTInsertionOffset position = findInsertionOffset(x, y);
    if (!position.isSet())
        return false;
    bias = position.bias;
    insertionPoint->setInsertionPoint(position, true);
    return true;
}

// Gives a copy, so changing the result does not change the document.
FTObjectPtr FTDocument::getObjectAtOffset(const FTInsertionOffset& position) const
{
    FTParagraph* paragraph = getParagraph(position.paragraph);
    if (!paragraph)
        return nullptr;
    FTObjectPtr item = paragraph->getItem(paragraph->findItem(position.offset, false));
    if (!item)
        return nullptr;
    // A run's copy holds the one character (a long paragraph's run is long).
    if (item->kind() == FTObject::Kind::StyleRun) {
        // Turns the paragraph offset into a character number within the run: offset 7 in a run
        // starting at 5 is its character 3.
        const int k = position.offset - item->getStartPosition() + 1;
        return item->cloneSpan(k, k);
    }
    return item->clone();
}

// Returns the run itself, not a copy, or null in resize mode.
std::shared_ptr<FTStyleRun> FTDocument::getCurrentStyleRun() const
{
    if (isInResizeMode())
        return nullptr;
    FTParagraph* paragraph = insertionPoint->getCurrentParagraph();
    if (!paragraph || paragraph->getItemCount() == 0)
        return nullptr;
    const int last = paragraph->getItemCount() - 1;
    const int offset = insertionPoint->getOffset().offset;
    // The index found is limited to the last item. If that item is no run, such as a picture, the
    // one found an offset earlier is tried.
    FTObjectPtr item = paragraph->getItem(std::min(paragraph->findItem(offset, false), last));
    if (item && item->kind() != FTObject::Kind::StyleRun)
        item = paragraph->getItem(std::min(paragraph->findItem(offset - 1, false), last));
    return item && item->kind() == FTObject::Kind::StyleRun ? std::static_pointer_cast<FTStyleRun>(item) : nullptr;
}

// The pointer does not own the picture, so it is good only while the picture stays alive in its
// paragraph.
FTPicture* FTDocument::getPictureAtOffset(const FTInsertionOffset& position) const
{
    FTParagraph* paragraph = getParagraph(position.paragraph);
    if (!paragraph)
        return nullptr;
    paragraph->updatePositions(false);
    FTObjectPtr item = paragraph->getItem(paragraph->findPictureItem(position.offset));
    return item && item->kind() == FTObject::Kind::Picture ? static_cast<FTPicture*>(item.get()) : nullptr;
}
