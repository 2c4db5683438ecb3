#pragma once
// Content dropped onto the control from elsewhere (not a move of its own
// selection): inserted at startPosition, ending at endPosition, kept as its
// XML form. The selection before the drop travels with the item, and so,
// when the control passes it, does what the drop may change beside its
// content: the format of the paragraph at the drop position (content
// dropped at a paragraph's start gives that paragraph the format of the
// first whole paragraph dropped) and the style registries (dropped RTF
// brings its style sheet), as they were before the drop and after it.
#include "formattedtext/model/FTUndoBase.h"

#include <optional>

class FTUndoDrop : public FTUndoBase
{
public:
    FTUndoDrop(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& end,
               const QString& content, const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
               const std::optional<FTUtilities::BeforeInsertion>& before = std::nullopt);

    // Removes the dropped content (the paragraph at the drop position gets
    // its format back, the registries their styles); the caret stands at
    // the drop position.
    void undo() override;
    // Inserts it again there, as the drop did; the caret ends after it,
    // nothing selected.
    void redo() override;
    bool fits(bool undoing) const override;

    FTInsertionOffset selectEnd;
    FTInsertionOffset selectStart;
    std::optional<FTUtilities::BeforeInsertion> before;
    FTUtilities::StyleRegistries stylesAfter;
};
