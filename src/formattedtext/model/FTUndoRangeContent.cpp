/*
 * Both directions run through changeContent, which differs only in the XML it is handed. The
 * derived classes fix the range and the form before the change; the form after it comes either
 * with the constructor or from a later setNewContent call.
 */
#include "formattedtext/model/FTUndoRangeContent.h"

#include "formattedtext/model/FTDocument.h"

FTUndoRangeContent::FTUndoRangeContent(FTUndoManager* manager, const QString& name, bool wholeParagraphs)
    : FTUndoBase(manager, name), wholeParagraphs(wholeParagraphs)
{
}

// The same two positions serve to delete the old form and to select the new one, which works only
// because both forms have the same extent.
void FTUndoRangeContent::changeContent(const QString& xml)
{
    doc->deleteRange(startPosition, endPosition);
    doc->insertXml(xml, wholeParagraphs, false);
    doc->selectSegment(startPosition, endPosition);
}

// The direction does not matter, since undo and redo replace the same range.
bool FTUndoRangeContent::fits(bool) const
{
    return fitsDocument(startPosition) && fitsDocument(endPosition);
}

FTUndoContent::FTUndoContent(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                             const FTInsertionOffset& end, const QString& before, const QString& after)
    : FTUndoRangeContent(manager, name, false)
{
    startPosition = start.clone();
    endPosition = end.clone();
    originalContent = before;
    newContent = after;
}

FTUndoParagraph::FTUndoParagraph(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                                 const FTInsertionOffset& end)
    : FTUndoRangeContent(manager, name, true)
{
    startPosition = start.clone();
    startPosition.offset = 0;
    endPosition = end.clone();
    FTParagraph* last = doc->getParagraph(endPosition.paragraph);
    // A caret at offset 3 of a paragraph of length 10 becomes the range 0..10. If the paragraph is
    // not found, the end falls back to offset 0.
    endPosition.offset = last ? last->getLength() : 0;
    originalContent = doc->getParagraphsXML(startPosition.paragraph, endPosition.paragraph);
}

// Whole paragraphs, so that an empty one keeps its attributes too.
void FTUndoParagraph::setNewContent()
{
    // Must be called after the change and while the paragraph numbers still hold, as the range
    // from the constructor is used again.
    newContent = doc->getParagraphsXML(startPosition.paragraph, endPosition.paragraph);
}
