#pragma once
// One recorded edit of a formatted-text control, as the undo manager sees it.
#include <QString>

class UndoItemInterface
{
public:
    virtual ~UndoItemInterface() = default;

    // The item is complete: a newer item went on top of it, or it is about
    // to be undone.
    virtual void finish() = 0;
    // The action's name for the Edit menu.
    virtual QString getUndoName() const = 0;
    // Whether the item goes to the redo stack once undone.
    virtual bool isRedoable() const = 0;
    // Whether the item holds anything to undo.
    virtual bool isUndoable() const = 0;
    virtual void redo() = 0;
    virtual void undo() = 0;
    // Whether the positions the item needs to undo (or to redo) exist in
    // the document. An item that no longer fits is never run: the manager
    // drops the history instead.
    virtual bool fits(bool undoing) const = 0;
};
