#pragma once
// A page break ("Page Break") inserted at startPosition, replacing the
// selection startPosition..endPosition whose XML form is `content` (end
// unset and content empty when nothing was selected).
#include "formattedtext/model/FTUndoBase.h"

class FTUndoPageBreak : public FTUndoBase
{
public:
    FTUndoPageBreak(FTUndoManager* manager, const FTInsertionOffset& start, const FTInsertionOffset& end,
                    const QString& replaced);

    // Joins the split paragraph back and restores the replaced selection.
    void undo() override;
    // Removes the selection again and splits the paragraph onto a new page.
    void redo() override;
    bool fits(bool undoing) const override;
};
