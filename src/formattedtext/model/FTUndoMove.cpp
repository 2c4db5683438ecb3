/*
 * Undo and redo mirror each other: each deletes the content at one place, composes the document,
 * inserts the same stored XML at the other place and then writes paragraph formats over its ends.
 * Undo has to run before the first redo, because it sets the endPosition that redo and its fits
 * check read.
 */
#include "formattedtext/model/FTUndoMove.h"

#include "formattedtext/model/FTDocument.h"

FTUndoMove::FTUndoMove(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
                       const FTInsertionOffset& selectEnd, const QString& xml,
                       const FTUtilities::ParagraphFormat& firstPa, const FTUtilities::ParagraphFormat& lastPa,
                       const std::optional<FTUtilities::ParagraphFormat>& destinationPa)
    : FTUndoBase(manager, QStringLiteral("Move")), destinationPa(destinationPa), firstPa(firstPa), lastPa(lastPa), selectEnd(selectEnd.clone()),
      selectStart(selectStart.clone())
{
    startPosition = start.clone();
    content = xml;
    // Both formats are read from the document here, so the item must be made once the content
    // stands at its new place.
    selectStartPa = formatAt(this->selectStart);
    selectEndPa = formatAt(this->selectEnd);
}

void FTUndoMove::undo()
{
    doc->deselectAll();
    setFormatAt(selectStart, selectStartPa);
    setFormatAt(selectEnd, selectEndPa);
    doc->deleteRange(selectStart, selectEnd);
    // Once the range is gone its two ends are one spot, so a single format is enough for the
    // paragraph left there.
    if (destinationPa)
        setFormatAt(selectStart, *destinationPa);
    FTDocument& current = controlDocument();
    current.markDirtyParagraphsForSpellCheck();
    current.compose();
    doc->setInsertionPoint(startPosition, false);
    doc->insertXml(content, true, false);
    endPosition = doc->getInsertionOffset();
    doc->selectSegment(startPosition, endPosition);
    setFormatAt(startPosition, firstPa);
    setFormatAt(endPosition, lastPa);
}

void FTUndoMove::redo()
{
    doc->deselectAll();
    // Deleting comes first because selectStart counts in the text without the old copy. Moving
    // "ab" from the front of "abcdef" to its end gives selectStart 4; after 0..2 is deleted,
    // "cdef" is left and 4 is its end.
    doc->deleteRange(startPosition, endPosition);
    FTDocument& current = controlDocument();
    current.markDirtyParagraphsForSpellCheck();
    current.compose();
    doc->setInsertionPoint(selectStart, false);
    doc->pasteXml(content);
    doc->selectSegment(selectStart, doc->getInsertionOffset());
    setFormatAt(selectStart, selectStartPa);
    setFormatAt(selectEnd, selectEndPa);
}

bool FTUndoMove::fits(bool undoing) const
{
    // Each direction checks only the range it is about to delete.
    if (undoing)
        return fitsDocument(selectStart) && fitsDocument(selectEnd);
    return fitsDocument(startPosition) && fitsDocument(endPosition);
}
