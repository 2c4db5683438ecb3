#pragma once
// An insertion that may have replaced the selection: a paste, or one of the
// control's other insertions through the undo history (text, RTF, a
// picture, a custom object). startPosition..endPosition is the replaced
// selection (equal when nothing was selected); the insertion began at
// startPosition and ended at newOffset. What was inserted is taken down
// (its XML) only when it is undone, for its redo: a paste of tens of
// thousands of paragraphs is not written out, nor kept twice, to be undone
// perhaps never. What the insertion may have changed beside its content
// (the format of the paragraph it began in, the style registries that
// pasted RTF adds its style sheet to) is kept as it was before and, for
// the redo, as it was after.
#include "formattedtext/model/FTUndoBase.h"

class FTUndoPaste : public FTUndoBase
{
public:
    FTUndoPaste(const QString& name, FTUndoManager* manager, const FTInsertionOffset& start,
                const FTInsertionOffset& end, const FTInsertionOffset& newOffset, const QString& selectedContent,
                const FTUtilities::BeforeInsertion& before);

    // Removes the inserted content (the paragraph at the start gets its
    // format back, the registries their styles) and brings back the
    // replaced selection, selected.
    void undo() override;
    // Replaces the selection again and selects the inserted content.
    void redo() override;
    bool fits(bool undoing) const override;

    FTUtilities::BeforeInsertion before;
    QString newContent;
    FTInsertionOffset newOffset;
    QString selectedContent;
    FTUtilities::StyleRegistries stylesAfter;
};
