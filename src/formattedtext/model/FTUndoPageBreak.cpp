/*
 * Undo joins the paragraphs at the break and then puts the replaced content back at the start;
 * redo deletes that content before it breaks the paragraph again. An item whose start is unset
 * changes nothing in either direction, and fits accepts it.
 */
#include "formattedtext/model/FTUndoPageBreak.h"

#include "formattedtext/model/FTDocument.h"

FTUndoPageBreak::FTUndoPageBreak(FTUndoManager* manager, const FTInsertionOffset& start,
                                 const FTInsertionOffset& end, const QString& replaced)
    : FTUndoBase(manager, QStringLiteral("Page Break"))
{
    startPosition = start.clone();
    if (end.isSet())
        endPosition = end.clone();
    content = replaced;
}

void FTUndoPageBreak::undo()
{
    if (!startPosition.isSet())
        return;
    doc->deselectAll();
    doc->combineParagraphs(startPosition.paragraph);
    doc->setInsertionPoint(startPosition, false);
    // Empty content means that nothing was replaced. The end may then be unset, so it is not read.
    if (!content.isEmpty()) {
        doc->insertXml(content, true, false);
        doc->selectSegment(startPosition, endPosition);
    }
}

void FTUndoPageBreak::redo()
{
    if (!startPosition.isSet())
        return;
    doc->deselectAll();
    if (!content.isEmpty())
        doc->deleteRange(startPosition, endPosition);
    doc->setInsertionPoint(startPosition, false);
    doc->insertPageBreak(startPosition);
}

bool FTUndoPageBreak::fits(bool undoing) const
{
    if (!startPosition.isSet())
        return true;
    if (undoing) // the paragraph the break opened follows the break's own
        return fitsDocument(startPosition) && doc->getParagraph(startPosition.paragraph + 1);
    // Redo deletes up to endPosition only if content was replaced, so only then does the end have
    // to fit.
    return fitsDocument(startPosition) && (content.isEmpty() || fitsDocument(endPosition));
}
