// What lies on a composed line: the position nearest a column, the lines a
// selection covers, whether a position opens a line, and the picture under
// a point of the display.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"

#include <cstdlib>

// Answers questions about composed lines from the line lists that paragraphs keep and from the
// document's pages. A column counted from the paragraph's edge is first turned into one counted
// from the line's start, and the search for the nearest position builds on that. The selection
// query reads the selected flags standing on the lines, so its answer is as current as those
// flags. The picture test goes from display point to page, then to the paragraph slice there, and
// leaves the document unchanged.
double FTDocument::lineColumn(FTParagraph& paragraph, int line, int x, double scale)
{
    // The caret's remembered column counts from the paragraph's left edge,
    // first indent and alignment included; a line measures from its own
    // start. So a column is kept across lines that start in other places.
    return x - paragraph.getLineLeft(line, scale);
}

int FTDocument::findLineOffset(FTParagraph& paragraph, int x, int line, double scale)
{
    const int count = paragraph.getLineCount();
    if (line < 0)
        return 0;
    if (line >= count)
        return paragraph.getLength() + 1;
    const double column = lineColumn(paragraph, line, x, scale);
    // Only on the last line does a column at or past the line's width give the place behind its
    // end; on other lines findOffsetInLine decides.
    if (line + 1 == count && column >= paragraph.getLine(line)->getWidth(scale))
        return paragraph.getLineLength(0, line) + 1;
    // Both terms count from one, so one is taken off: a line at offset 21 with 5 found inside it
    // gives 25.
    return paragraph.getLine(line)->getParagraphOffset() + paragraph.findOffsetInLine(line, column, scale) - 1;
}

void FTDocument::findSelectionLines(int& startParagraph, int& startLine, int& endParagraph, int& endLine)
{
    if (!isSelected()) {
        const FTInsertionOffset caret = getInsertionOffset();
        startParagraph = endParagraph = caret.paragraph;
        int line = 0, inLine = 0;
        // Where two lines meet, one offset fits both, so the caret's bias goes along to choose the
        // line.
        if (FTParagraph* p = getParagraph(caret.paragraph))
            p->findLine(0, caret.offset, caret.bias, line, inLine);
        startLine = endLine = line;
        return;
    }
    FTInsertionOffset start, end;
    getSelectionRange(start, end);
    startParagraph = start.paragraph;
    endParagraph = end.paragraph;
    FTParagraph* first = getParagraph(startParagraph);
    // The last line stands in if no line of the first paragraph is flagged as selected.
    startLine = first ? first->getLineCount() - 1 : 0;
    if (first)
        for (int i = 0; i < first->getLineCount(); ++i)
            if (first->getLine(i)->isLineSelected()) {
                startLine = i;
                break;
            }
    // A selection that ends before a paragraph's first character covers none of its lines, so the
    // end moves back to the last line of the paragraph before.
    if (end.isBeginningOfParagraph()) {
        if (endParagraph != 0) {
            --endParagraph;
            FTParagraph* previous = getParagraph(endParagraph);
            endLine = previous ? previous->getLineCount() - 1 : 0;
        } else {
            endLine = 0;
        }
        return;
    }
    if (FTParagraph* last = getParagraph(endParagraph))
        for (int i = last->getLineCount() - 1; i >= 0; --i)
            if (last->getLine(i)->isLineSelected()) {
                endLine = i;
                break;
            }
}

bool FTDocument::isOffsetBetweenLines(const FTInsertionOffset& position) const
{
    if (position.offset == 0)
        return true;
    FTParagraph* paragraph = getParagraph(position.paragraph);
    if (!paragraph)
        return false;
    // With lines of 10, 12 and 8 characters, offset 10 meets the sum 10 and is a line start, while
    // 15 is passed by the sum 22 and is not. Offset 30, the paragraph's end, leaves the loop
    // untested and gives false.
    int sum = 0;
    for (int i = 0; i < paragraph->getLineCount(); ++i) {
        if (sum >= position.offset)
            return sum == position.offset;
        sum += paragraph->getLine(i)->getLength();
    }
    return false;
}

bool FTDocument::isPointInPicture(int x, int y, int scrollY, int visibleHeight, FTParagraph*& paragraph,
                                  FTPicture*& picture)
{
    if (pages.empty())
        return false;
    const int lastPage = getNumberOfPages() - 1;
    const int lastVisible = std::min(findVisiblePage(std::abs(scrollY) + visibleHeight), lastPage);
    const int target = findVisiblePage(std::abs(scrollY) + y);
    if (target > lastVisible)
        return false;
    paragraph = nullptr;
    picture = nullptr;
    FTPage* page = getPage(target);
    if (!page)
        return false;
    const double scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    int pageIndex = 0, pageX = x, pageY = y;
    if (parentControl)
        parentControl->convertDisplayToPageCoordinates(x, y, pageIndex, pageX, pageY);
    FTParagraphProxyPtr slice = page->findParagraph(pageX, pageY, scale, true);
    if (!slice || !slice->getParent())
        return false;
    if (parentControl && !parentControl->isPageViewMode())
        pageY -= std::abs(scrollY); // pictures remember display rows outside page view
    // The slice may be just a part of a paragraph, so the caller is given its parent.
    if (FTPicture* found = slice->isPointInPicture(pageX, pageY, scale)) {
        picture = found;
        paragraph = slice->getParent();
        return true;
    }
    return false;
}
