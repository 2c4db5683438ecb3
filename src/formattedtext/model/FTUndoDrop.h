#pragma once
// Content dropped onto the control from elsewhere (not a move of its own
// selection): inserted at startPosition, ending at endPosition, kept as its
// XML form. The selection before the drop travels with the item, and so do
// the attributes of the paragraph at the drop position before the drop
// when the control passes them (content dropped at a paragraph's start
// gives that paragraph the attributes of the first dropped one).
#include "formattedtext/model/FTUndoBase.h"

#include <optional>

class FTUndoDrop : public FTUndoBase
{
public:
    FTUndoDrop(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& end,
               const QString& content, const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
               const std::optional<FTUtilities::ParagraphAttributes>& startPa = std::nullopt);

    // Removes the dropped content (the paragraph at the drop position gets
    // its attributes back); the caret stands at the drop position.
    void undo() override;
    // Inserts it again there; the caret ends after it, nothing selected.
    void redo() override;
    bool fits(bool undoing) const override;

    FTInsertionOffset selectEnd;
    FTInsertionOffset selectStart;
    std::optional<FTUtilities::ParagraphAttributes> startPa;
};
