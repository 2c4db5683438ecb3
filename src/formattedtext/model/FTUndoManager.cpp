/*
 * Moves undo items between two stacks and runs them on the control's document. Undo and redo each
 * take an item off one stack, let run() check and apply it, and put it on the other only if that
 * succeeded. Recorded positions hold only for the document state the neighbouring items leave,
 * which is why one misfit or exception discards the whole history.
 */
#include "formattedtext/model/FTUndoManager.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTUndoTyping.h"
#include "formattedtext/model/FTUpdateGuard.h"

FTUndoManager::FTUndoManager(FTHost* control, int limit) : parentControl(control)
{
    setStackLimit(limit == 0 ? 1 : limit);
}

FTUndoManager::~FTUndoManager() = default;

FTDocument* FTUndoManager::getDocument() const
{
    return parentControl ? parentControl->getDoc() : nullptr;
}

void FTUndoManager::setStackLimit(int limit)
{
    stackLimit = std::max(limit, -1);
    // Drops the oldest items from the front: with a limit of 2 and five items, the first two go
    // and three stay.
    if (stackLimit >= 0 && int(undoStack.size()) > stackLimit + 1)
        undoStack.erase(undoStack.begin(), undoStack.end() - (stackLimit + 1));
}

UndoItemInterface* FTUndoManager::peek(int depth) const
{
    if (depth < 0 || depth >= int(undoStack.size()))
        return nullptr;
    return undoStack[undoStack.size() - 1 - size_t(depth)].get();
}

void FTUndoManager::pop()
{
    if (!undoStack.empty())
        undoStack.pop_back();
}

void FTUndoManager::push(std::unique_ptr<UndoItemInterface> item)
{
    if (!item)
        return;
    // The item on top is closed before another covers it, and is dropped if it turns out to hold
    // nothing to undo.
    if (!undoStack.empty()) {
        undoStack.back()->finish();
        if (!undoStack.back()->isUndoable())
            pop();
    }
    // Makes room before adding: with a limit of 2 the stack shrinks to two items, and the new one
    // makes three.
    if (stackLimit >= 0)
        while (int(undoStack.size()) >= stackLimit + 1 && !undoStack.empty())
            undoStack.erase(undoStack.begin());
    undoStack.push_back(std::move(item));
}

bool FTUndoManager::isEmptyTypingGroup(const UndoItemInterface* item)
{
    return dynamic_cast<const FTUndoTyping*>(item) && !item->isUndoable();
}

UndoItemInterface* FTUndoManager::topAction() const
{
    UndoItemInterface* top = peek(0);
    // Gives null when the empty group is the only item.
    return isEmptyTypingGroup(top) ? peek(1) : top;
}

bool FTUndoManager::run(UndoItemInterface& item, bool undoing)
{
    if (!item.fits(undoing)) {
        clear();
        return false;
    }
    try {
        // Lives only inside the try block: its destructor has run before the history is cleared on
        // a failure, and before the update below on success.
        FTUpdateGuard guard(parentControl);
        if (undoing) {
            // The item may still be open for more keys, so it is completed before it is reverted.
            item.finish();
            item.undo();
        } else {
            item.redo();
        }
    } catch (...) {
        clear(); // the document may stand halfway: no recorded position can be trusted
        throw;
    }
    if (FTDocument* d = getDocument())
        d->markDirtyParagraphsForSpellCheck();
    if (parentControl)
        parentControl->update(true, true);
    return true;
}

void FTUndoManager::undo()
{
    if (isEmptyTypingGroup(peek(0)))
        pop();
    if (undoStack.empty())
        return;
    // Taken off the stack before it runs: run() may clear both stacks, which would destroy an item
    // still on one while it is in use.
    std::unique_ptr<UndoItemInterface> item = std::move(undoStack.back());
    undoStack.pop_back();
    if (run(*item, true) && item->isRedoable())
        redoStack.push_back(std::move(item));
}

void FTUndoManager::redo()
{
    if (redoStack.empty())
        return;
    std::unique_ptr<UndoItemInterface> item = std::move(redoStack.back());
    redoStack.pop_back();
    // Goes straight onto the stack, not through push(), so neither the limit nor the closing of
    // the item below applies.
    if (run(*item, false))
        undoStack.push_back(std::move(item));
}

bool FTUndoManager::isUndoable() const
{
    const UndoItemInterface* item = topAction();
    return item && item->isUndoable();
}

QString FTUndoManager::getUndoName() const
{
    const UndoItemInterface* item = topAction();
    return item ? item->getUndoName() : QString();
}

QString FTUndoManager::getRedoName() const
{
    return redoStack.empty() ? QString() : redoStack.back()->getUndoName();
}

void FTUndoManager::clear()
{
    dispose();
    startNewInsertion();
}

void FTUndoManager::dispose()
{
    undoStack.clear();
    redoStack.clear();
}
