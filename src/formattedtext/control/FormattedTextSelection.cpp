// The rectangle of what is selected, the unit boundaries of a word or
// paragraph drag, and where a picture lies.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTParagraphProxy.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoManager.h"

#include <algorithm>

using FTNumeric::toInt32;

// Gives the rectangle in the coordinates that Left() and Top() use. Without a selection it is the
// whole control, for a picture being resized it is the picture, and otherwise it encloses the
// selected parts of the lines.
void FormattedText::findSelectionRectangle(int& x, int& y, int& width, int& height)
{
    if (!doc || !doc->isSelected()) {
        x = Left();
        y = Top();
        width = Width();
        height = Height();
        return;
    }
    const double s = getScale();
    if (FTPicture* picture = doc->getResizePicture()) {
        int page = 0;
        // These are the coordinates of the last drawing, so the result is only as fresh as that
        // drawing.
        picture->getLastDrawnCoordinates(page, x, y);
        if (isPageViewMode()) {
            FTParagraphProxyPtr proxy = doc->getInsertionPoint().getCurrentProxyParagraph();
            convertPageToDisplayCoordinates(proxy ? proxy->getAbsolutePage() : 0, x, y, x, y);
        }
        if (s < 1.0) {
            x = toInt32(x * s);
            y = toInt32(y * s);
        }
        x += Left();
        y += Top();
        width = toInt32(picture->getWidth(s, 0));
        height = toInt32(picture->getHeight(s));
        // The drawn y is the picture's lower edge; taking the height off gives the top the caller
        // expects.
        y -= height;
        x += xDisplayAlignmentOffset;
        constrainToDisplay(x, y, width, height);
        return;
    }
    int smallestX = 0x7FFFFFFF, largestRight = -0x7FFFFFFF, firstPage = 0x7FFFFFFF, lastPage = 0;
    int top = 0, bottom = 0;
    bool first = true;
    for (FTParagraph* paragraph : doc->getSelectedParagraphs())
        for (int p = 0; p < paragraph->getProxyItemCount(); ++p) {
            FTParagraphProxyPtr proxy = paragraph->getProxyItem(p);
            for (int i = proxy->getLineStart(); i <= proxy->getLineEnd(); ++i) {
                FTLine* line = paragraph->getLine(i);
                int lx = 0, ly = 0, lw = 0, lh = 0;
                if (!line || !line->getSelectionDimensions(lx, ly, lw, lh))
                    continue;
                // The lines come in document order, so the first one with a selection gives the
                // top and the last one the bottom. A plain minimum and maximum of y would not do
                // across pages, since y is relative to a line's page until it is converted below.
                if (first) {
                    top = ly;
                    first = false;
                }
                bottom = ly + lh;
                smallestX = std::min(smallestX, lx);
                largestRight = std::max(largestRight, lx + lw);
                firstPage = std::min(firstPage, proxy->getPage());
                lastPage = std::max(lastPage, proxy->getPage());
            }
        }
    int ignored = 0;
    // Top and bottom may lie on different pages, so each is converted with its own.
    convertPageToDisplayCoordinates(firstPage, 0, top, ignored, top);
    convertPageToDisplayCoordinates(lastPage, 0, bottom, ignored, bottom);
    x = smallestX;
    y = top;
    if (isPageViewMode()) {
        if (s < 1.0) {
            // Gaps between pages keep their size when the pages shrink, so they are taken out
            // before scaling and put back after. With a space of 10, first page 2 and y 820, zoom
            // 0.5 gives (820 - 20) * 0.5 + 20 = 420.
            int gap = doc->getPageSpace() * firstPage;
            x = toInt32(x * s);
            y = toInt32((y - gap) * s + gap);
        }
        x = Left() + x + xDisplayPosition;
        y = Top() + y;
        width = largestRight - smallestX;
        height = bottom - top;
        if (s < 1.0) {
            // Only gaps inside the selection count here: a height of 210 across one page break
            // with a space of 10 becomes 110 at zoom 0.5.
            int gap = doc->getPageSpace() * (lastPage - firstPage);
            width = toInt32(width * s);
            height = toInt32((height - gap) * s + gap);
        }
    } else {
        if (s < 1.0) {
            x = toInt32(x * s);
            y = toInt32(y * s);
        }
        x = Left() + x;
        y = Top() - yDisplayPosition + y;
        width = largestRight - smallestX;
        height = bottom - top;
        if (s < 1.0) {
            width = toInt32(width * s);
            height = toInt32(height * s);
        }
    }
    x += xDisplayAlignmentOffset;
}

// Widens a drag position to its unit: type 2 goes to a word boundary, type 3 to the paragraph's
// start or end, and any other type returns the position itself. A paragraph that doesn't exist
// gives a cleared offset, so callers must be ready for one.
FTInsertionOffset FormattedText::findAnchorPosition(int type, const FTInsertionOffset& position, bool forward)
{
    FTParagraph* paragraph = doc->getParagraph(position.paragraph);
    if (!paragraph) {
        FTInsertionOffset none(doc.get());
        none.clear();
        return none;
    }
    switch (type) {
    case 2: {
        int b = FTUtilities::findWordBoundary(paragraph->getText(false), position.offset, forward);
        // Going backward the boundary is moved one back but never before the paragraph: 5 becomes
        // 4, and 0 stays 0.
        if (!forward)
            b = std::max(b - 1, 0);
        return doc->newInsertionOffset(position.paragraph, b);
    }
    case 3:
        return doc->newInsertionOffset(position.paragraph, forward ? paragraph->getLength() : 0);
    default:
        return doc->newInsertionOffset(position);
    }
}

bool FormattedText::findPictureCoordinates(FTPicture* picture, FTPage*& page, int& x, int& y)
{
    return doc->findPictureCoordinates(picture, page, x, y);
}

// Does nothing unless a picture is chosen for resizing. The undo step is recorded after the reset,
// when both sizes are known.
void FormattedText::resetImageSize()
{
    FTPicture* picture = doc->getResizePicture();
    if (!picture)
        return;
    // The old size has to be read now, because resetSize replaces it and undo needs both.
    const int oldWidth = toInt32(picture->shownWidth()), oldHeight = toInt32(picture->shownHeight());
    picture->resetSize();
    // The picture is named by its own place, not by the caret.
    undo->saveImageChange(*picture, oldWidth, oldHeight, toInt32(picture->shownWidth()),
                          toInt32(picture->shownHeight()));
    updateFull();
}
