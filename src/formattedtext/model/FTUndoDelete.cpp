/*
 * Undoes a deletion by inserting the kept XML at the range's start, and redoes it by deleting the
 * same range. The constructor reads both end paragraphs' formats from the document, so the item
 * must be made while the selection still stands.
 */
#include "formattedtext/model/FTUndoDelete.h"

#include "formattedtext/model/FTDocument.h"

FTUndoDelete::FTUndoDelete(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                           const FTInsertionOffset& end, const QString& xml)
    : FTUndoBase(manager, name)
{
    startPosition = start.clone();
    endPosition = end.clone();
    content = xml;
    firstPa = formatAt(startPosition);
    lastPa = formatAt(endPosition);
}

void FTUndoDelete::undo()
{
    doc->deselectAll();
    doc->setInsertionPoint(startPosition, false);
    doc->insertXml(content, false, false);
    doc->selectSegment(startPosition, endPosition);
    // Comes after the insertion: a range over several paragraphs has its last one back only then.
    setFormatAt(startPosition, firstPa);
    setFormatAt(endPosition, lastPa);
    doc->markAllParagraphsDirty();
}

void FTUndoDelete::redo()
{
    doc->deleteRange(startPosition, endPosition);
}

bool FTUndoDelete::fits(bool undoing) const
{
    // Before the undo only the range's start exists.
    return fitsDocument(startPosition) && (undoing || fitsDocument(endPosition));
}
