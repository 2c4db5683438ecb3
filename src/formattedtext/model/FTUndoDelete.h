#pragma once
// A deleted selection ("Delete", "Cut", "Clear", ...): its XML form and the
// format of its first and last paragraph as they were.
#include "formattedtext/model/FTUndoBase.h"

class FTUndoDelete : public FTUndoBase
{
public:
    FTUndoDelete(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                 const FTInsertionOffset& end, const QString& xml);

    // Puts the range back, selected, with its paragraphs' format.
    void undo() override;
    // Removes the range again.
    void redo() override;
    bool fits(bool undoing) const override;

    FTUtilities::ParagraphFormat firstPa;
    FTUtilities::ParagraphFormat lastPa;
};
