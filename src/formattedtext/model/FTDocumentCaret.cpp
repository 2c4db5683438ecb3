// Moving the document's caret: by characters, by lines in one column, to
// the ends of its line and of the document. Nothing here touches the
// selection, redraws or scrolls; the control does that around the calls.
// A line move never recomputes the caret's remembered column, so a run of
// Up and Down keys stays in the column the last horizontal move set.
#include "formattedtext/model/FTDocument.h"

#include <algorithm>

int FTDocument::insertionPointToOffset(int paragraph, int offset) const
{
    if (paragraph < 0 || paragraphs.empty())
        return 0;
    const int last = getParagraphCount() - 1;
    if (paragraph > last + 1)
        paragraph = last;
    int sum = 0;
    for (int i = 0; i < paragraph; ++i)
        sum += paragraphs[size_t(i)]->getLength();
    if (paragraph > last)
        return sum;
    return sum + std::clamp(offset, 0, paragraphs[size_t(paragraph)]->getLength());
}

void FTDocument::moveInsertionPoint(int characters, bool recompute)
{
    if (characters == 0)
        return;
    FTInsertionOffset p = getInsertionOffset() + characters;
    // A character move that reaches a soft line break shows the caret at
    // the start of the lower line, whichever way it moved.
    if (isOffsetBetweenLines(p))
        p.bias = true;
    insertionPoint->setInsertionPoint(p, recompute);
}

FTParagraph* FTDocument::caretLine(int& line) const
{
    FTParagraph* paragraph = insertionPoint->getCurrentParagraph();
    const FTInsertionOffset caret = getInsertionOffset();
    int inLine = 0;
    line = paragraph ? paragraph->getInsertionLine(caret.offset, caret.bias, inLine) : 0;
    return paragraph;
}

void FTDocument::moveInsertionPointByLine(int lines, int x, double scale)
{
    if (lines == 0)
        return;
    const FTInsertionOffset caret = getInsertionOffset();
    if ((lines < 0 && caret.isBeginning()) || (lines > 0 && caret.isEnd()))
        return;
    int line = 0;
    FTParagraph* paragraph = caretLine(line);
    if (!paragraph)
        return;
    const int target = line + lines;
    const int index = paragraph->getAbsoluteIndex();
    if (target < 0) {
        if (FTParagraph* previous = getPreviousParagraph(index))
            moveToLine(previous, previous->getLineCount() - 1, x, scale);
        else
            insertionPoint->setInsertionPoint(0, 0, false, true);
    } else if (target >= paragraph->getLineCount()) {
        if (FTParagraph* next = getNextParagraph(index))
            moveToLine(next, 0, x, scale);
        else
            moveInsertionPointToEnd(false);
    } else {
        moveToLine(paragraph, target, x, scale);
    }
}

void FTDocument::moveInsertionPointInCurrentLine(int x, double scale)
{
    int line = 0;
    if (FTParagraph* paragraph = caretLine(line))
        moveToLine(paragraph, line, x, scale);
}

void FTDocument::moveToLine(FTParagraph* paragraph, int line, int x, double scale)
{
    int offset = paragraph->getLineLength(0, line);
    if (FTLine* target = paragraph->getLine(line))
        if (lineColumn(*paragraph, line, x, scale) < target->getWidth(scale))
            offset = findLineOffset(*paragraph, x, line, scale);
    insertionPoint->setInsertionPoint(paragraph, offset, false, false);
    insertionPoint->setBias(x == 0);
}

void FTDocument::moveInsertionPointToBeginning(bool recompute)
{
    insertionPoint->setInsertionPoint(0, 0, recompute, false);
}

void FTDocument::moveInsertionPointToEnd(bool recompute)
{
    if (paragraphs.empty())
        return;
    insertionPoint->setInsertionPoint(getParagraphCount() - 1, paragraphs.back()->getLength(), recompute, false);
}

void FTDocument::moveInsertionPointToLineStart(bool recompute)
{
    int line = 0;
    FTParagraph* paragraph = caretLine(line);
    if (!paragraph)
        return;
    const FTInsertionOffset caret = getInsertionOffset();
    const int target = line == 0 ? 0 : paragraph->getLineLength(0, line - 1);
    if (caret.bias && caret.offset == target)
        return; // already shown at the start of its line
    // Bias True: shown at the start of that line, not at the end of the one before.
    insertionPoint->setInsertionPoint(paragraph, target, recompute, true);
}

void FTDocument::moveInsertionPointToLineEnd(bool recompute)
{
    int line = 0;
    FTParagraph* paragraph = caretLine(line);
    if (!paragraph)
        return;
    const int target = line >= paragraph->getLineCount() - 1 ? paragraph->getLength()
                                                              : std::max(paragraph->getLineLength(0, line), 0);
    insertionPoint->setInsertionPoint(paragraph, target, recompute, false);
}
