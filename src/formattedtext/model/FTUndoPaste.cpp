/*
 * Undo swaps the inserted range for the replaced selection, and redo swaps it back. Undo also
 * writes down the inserted content that redo needs, so redo relies on an earlier undo. Both
 * directions set the style registries before they insert any XML.
 */
#include "formattedtext/model/FTUndoPaste.h"

#include "formattedtext/model/FTDocument.h"

// The item must be made after the insertion: the registries for redo are read from the document
// here, while those in before come from the caller.
FTUndoPaste::FTUndoPaste(const QString& name, FTUndoManager* manager, const FTInsertionOffset& start,
                         const FTInsertionOffset& end, const FTInsertionOffset& newOffset,
                         const QString& selectedContent, const FTUtilities::BeforeInsertion& before)
    : FTUndoBase(manager, name), before(before), newOffset(newOffset.clone()), selectedContent(selectedContent),
      stylesAfter(doc->getStyleRegistries())
{
    startPosition = start.clone();
    endPosition = end.clone();
}

// An item made without its range has nothing it could put back or
// remove: both directions leave the document alone.
void FTUndoPaste::undo()
{
    if (!startPosition.isSet() || !endPosition.isSet())
        return;
    // The XML has to be taken before the next line deletes it. If 2..5 was replaced by ten
    // characters, newOffset is 12: undo takes 2..12 away and brings 2..5 back.
    newContent = doc->getXML(startPosition, newOffset);
    doc->deleteRange(startPosition, newOffset);
    if (FTParagraph* p = doc->getInsertionPoint().getCurrentParagraph()) {
        p->setFormat(before.first);
        p->removeEmptyStyleRuns();
    }
    doc->setStyleRegistries(before.styles);
    doc->deselectAll();
    if (!selectedContent.isEmpty()) {
        doc->insertXml(selectedContent, true, true);
        doc->selectSegment(startPosition, endPosition);
    }
}

void FTUndoPaste::redo()
{
    if (!startPosition.isSet() || !endPosition.isSet())
        return;
    doc->deselectAll();
    // With nothing selected, both ends are equal and there is nothing to delete.
    if (!selectedContent.isEmpty())
        doc->deleteRange(startPosition, endPosition);
    doc->setInsertionPoint(startPosition, false);
    doc->setStyleRegistries(stylesAfter);
    doc->insertXml(newContent, true, false);
    doc->selectSegment(startPosition, newOffset);
}

bool FTUndoPaste::fits(bool undoing) const
{
    if (!startPosition.isSet() || !endPosition.isSet())
        return true;
    if (undoing)
        return fitsDocument(startPosition) && fitsDocument(newOffset);
    // Redo does not look at newOffset, which lies in text that is not there until the content is
    // inserted again.
    return fitsDocument(startPosition) && (selectedContent.isEmpty() || fitsDocument(endPosition));
}
