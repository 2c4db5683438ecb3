#pragma once
// The selection dragged to another place of the same document: where it
// began (startPosition), where it went (selectStart..selectEnd), its XML
// form before the move and the paragraph attributes at both ends of both
// places. endPosition is set by the first undo: the end of the content
// put back at its old place. When the control passes them, the attributes
// that the paragraph at the new place had before the content arrived come
// back on undo too.
#include "formattedtext/model/FTUndoBase.h"

#include <optional>

class FTUndoMove : public FTUndoBase
{
public:
    FTUndoMove(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
               const FTInsertionOffset& selectEnd, const QString& content,
               const FTUtilities::ParagraphAttributes& firstPa, const FTUtilities::ParagraphAttributes& lastPa,
               const std::optional<FTUtilities::ParagraphAttributes>& destinationPa = std::nullopt);

    // Takes the content from its new place and puts it back at the old
    // one, selected, with the old paragraphs' attributes.
    void undo() override;
    // Moves it to the new place again, selected.
    void redo() override;
    bool fits(bool undoing) const override;

    std::optional<FTUtilities::ParagraphAttributes> destinationPa;
    FTUtilities::ParagraphAttributes firstPa;
    FTUtilities::ParagraphAttributes lastPa;
    FTInsertionOffset selectEnd;
    FTUtilities::ParagraphAttributes selectEndPa;
    FTInsertionOffset selectStart;
    FTUtilities::ParagraphAttributes selectStartPa;
};
