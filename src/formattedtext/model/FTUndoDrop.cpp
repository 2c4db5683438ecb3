#include "formattedtext/model/FTUndoDrop.h"

#include "formattedtext/model/FTDocument.h"

FTUndoDrop::FTUndoDrop(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& end,
                       const QString& xml, const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
                       const std::optional<FTUtilities::ParagraphAttributes>& startPa)
    : FTUndoBase(manager, QStringLiteral("Drop")), selectEnd(selectEnd.clone()), selectStart(selectStart.clone()),
      startPa(startPa)
{
    startPosition = start.clone();
    endPosition = end.clone();
    content = xml;
}

void FTUndoDrop::undo()
{
    doc->deleteRange(startPosition, endPosition);
    if (startPa)
        setAttributesAt(startPosition, *startPa);
}

void FTUndoDrop::redo()
{
    doc->deselectAll();
    doc->setInsertionPoint(startPosition, false);
    doc->insertXml(content, false, false);
}

bool FTUndoDrop::fits(bool undoing) const
{
    return fitsDocument(startPosition) && (!undoing || fitsDocument(endPosition));
}
