/*
 * Undoes a drop by deleting the range it filled and redoes it by pasting the kept XML at the same
 * start. The constructor takes the style registries from the document as they stand, so the item
 * must be made after the drop, with the earlier state handed in.
 */
#include "formattedtext/model/FTUndoDrop.h"

#include "formattedtext/model/FTDocument.h"

FTUndoDrop::FTUndoDrop(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& end,
                       const QString& xml, const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
                       const std::optional<FTUtilities::BeforeInsertion>& before)
    : FTUndoBase(manager, QStringLiteral("Drop")), selectEnd(selectEnd.clone()), selectStart(selectStart.clone()),
      before(before), stylesAfter(doc->getStyleRegistries())
{
    startPosition = start.clone();
    endPosition = end.clone();
    content = xml;
}

void FTUndoDrop::undo()
{
    doc->deleteRange(startPosition, endPosition);
    if (before) {
        setFormatAt(startPosition, before->first);
        doc->setStyleRegistries(before->styles);
    }
}

void FTUndoDrop::redo()
{
    doc->deselectAll();
    doc->setInsertionPoint(startPosition, false);
    // Set ahead of the paste, so that the drop's styles are there when its content arrives.
    if (before)
        doc->setStyleRegistries(stylesAfter);
    doc->pasteXml(content);
}

bool FTUndoDrop::fits(bool undoing) const
{
    // The end is checked for an undo only: before a redo the content is out and the end may not
    // exist.
    return fitsDocument(startPosition) && (!undoing || fitsDocument(endPosition));
}
