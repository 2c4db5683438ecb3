#pragma once
// The selection dragged to another place of the same document: where it
// began (startPosition), where it went (selectStart..selectEnd), its XML
// form before the move and the paragraph format (attributes and tab stops)
// at both ends of both places. endPosition is set by the first undo: the
// end of the content put back at its old place. When the control passes
// it, the format that the paragraph at the new place had before the
// content arrived comes back on undo too.
#include "formattedtext/model/FTUndoBase.h"

#include <optional>

class FTUndoMove : public FTUndoBase
{
public:
    FTUndoMove(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
               const FTInsertionOffset& selectEnd, const QString& content,
               const FTUtilities::ParagraphFormat& firstPa, const FTUtilities::ParagraphFormat& lastPa,
               const std::optional<FTUtilities::ParagraphFormat>& destinationPa = std::nullopt);

    // Takes the content from its new place and puts it back at the old
    // one, selected, with the old paragraphs' format.
    void undo() override;
    // Moves it to the new place again, selected.
    void redo() override;
    bool fits(bool undoing) const override;

    std::optional<FTUtilities::ParagraphFormat> destinationPa;
    FTUtilities::ParagraphFormat firstPa;
    FTUtilities::ParagraphFormat lastPa;
    FTInsertionOffset selectEnd;
    FTUtilities::ParagraphFormat selectEndPa;
    FTInsertionOffset selectStart;
    FTUtilities::ParagraphFormat selectStartPa;
};
