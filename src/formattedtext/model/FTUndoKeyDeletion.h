#pragma once
// A series of Backspace or forward-delete keys pressed without a selection.
// Each key removed one character, one inline item or one paragraph break;
// `obj` keeps what each removed (a one-character style run, a copy of the
// item, or a copy of the paragraph the key joined away), in the order of
// the keys. `paragraphPosition` is the left end of the deleted stretch.
#include "formattedtext/model/FTUndoBase.h"

class FTUndoKeyDeletion : public FTUndoBase
{
public:
    // Re-inserts copies of what the keys removed, at the left end of the
    // stretch, in document order.
    void undo() override;
    // Deletes as many times forward from the left end.
    void redo() override;

protected:
    FTUndoKeyDeletion(FTUndoManager* manager, const QString& name, const FTInsertionOffset& position,
                      bool backward);

private:
    void reinsert(FTBase& removed);

    // Backspace: the keys removed from right to left.
    bool backward;
};

// Backspace keys: each later key removed something further left.
class FTUndoBackspace : public FTUndoKeyDeletion
{
public:
    FTUndoBackspace(FTUndoManager* manager, const FTInsertionOffset& position)
        : FTUndoKeyDeletion(manager, QStringLiteral("Backspace"), position, true)
    {
    }
};

// Forward-delete keys: the caret stayed where it stood.
class FTUndoForwardDelete : public FTUndoKeyDeletion
{
public:
    FTUndoForwardDelete(FTUndoManager* manager, const FTInsertionOffset& position)
        : FTUndoKeyDeletion(manager, QStringLiteral("Forward Delete"), position, false)
    {
    }
};
