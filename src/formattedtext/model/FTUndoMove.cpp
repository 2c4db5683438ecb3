#include "formattedtext/model/FTUndoMove.h"

#include "formattedtext/model/FTDocument.h"

FTUndoMove::FTUndoMove(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
                       const FTInsertionOffset& selectEnd, const QString& xml,
                       const FTUtilities::ParagraphAttributes& firstPa, const FTUtilities::ParagraphAttributes& lastPa,
                       const std::optional<FTUtilities::ParagraphAttributes>& destinationPa)
    : FTUndoBase(manager, QStringLiteral("Move")), destinationPa(destinationPa), firstPa(firstPa), lastPa(lastPa), selectEnd(selectEnd.clone()),
      selectStart(selectStart.clone())
{
    startPosition = start.clone();
    content = xml;
    selectStartPa = attributesAt(this->selectStart);
    selectEndPa = attributesAt(this->selectEnd);
}

void FTUndoMove::undo()
{
    doc->deselectAll();
    setAttributesAt(selectStart, selectStartPa);
    setAttributesAt(selectEnd, selectEndPa);
    doc->deleteRange(selectStart, selectEnd);
    if (destinationPa)
        setAttributesAt(selectStart, *destinationPa);
    FTDocument& current = controlDocument();
    current.markDirtyParagraphsForSpellCheck();
    current.compose();
    doc->setInsertionPoint(startPosition, false);
    doc->insertXml(content, true, false);
    endPosition = doc->getInsertionOffset();
    doc->selectSegment(startPosition, endPosition);
    setAttributesAt(startPosition, firstPa);
    setAttributesAt(endPosition, lastPa);
}

void FTUndoMove::redo()
{
    doc->deselectAll();
    doc->deleteRange(startPosition, endPosition);
    FTDocument& current = controlDocument();
    current.markDirtyParagraphsForSpellCheck();
    current.compose();
    doc->setInsertionPoint(selectStart, false);
    doc->insertXml(content, false, false);
    doc->selectSegment(selectStart, doc->getInsertionOffset());
    setAttributesAt(selectStart, selectStartPa);
    setAttributesAt(selectEnd, selectEndPa);
}

bool FTUndoMove::fits(bool undoing) const
{
    if (undoing)
        return fitsDocument(selectStart) && fitsDocument(selectEnd);
    return fitsDocument(startPosition) && fitsDocument(endPosition);
}
