#pragma once
// A run of typing, undone and redone as one step: the keys typed since the
// group was opened, as a list of runs (characters typed one after the
// other inside one paragraph) and Returns. Undo removes every typed
// character and joins back the paragraphs the Returns split; redo types the
// group again from each run's saved XML form.
#include "formattedtext/model/FTUndoBase.h"
#include "formattedtext/model/FTUndoContentItem.h"

#include <vector>

class FTUndoTyping : public FTUndoBase
{
public:
    // An empty group at a position: one run without keys, not undoable.
    FTUndoTyping(FTUndoManager* manager, const FTInsertionOffset& position);

    // Records a key typed at the position, before it is inserted: the
    // single CR is a Return, any other text a piece of a run, counted with
    // its length. The manager hands over only keys that go where the
    // group's next key goes (nextKeyPosition).
    void addKey(const FTInsertionOffset& position, const QString& key);
    // Where the next key goes to continue the group: the end of its last
    // run, or the start of the paragraph its last Return opened. Unset for
    // a group without keys.
    FTInsertionOffset nextKeyPosition() const;
    // Completes the runs: each one's content becomes the XML form of its
    // range; a run that never took a key is dropped.
    void finish() override;
    bool isUndoable() const override;
    void undo() override;
    void redo() override;
    bool fits(bool undoing) const override;

    const std::vector<FTUndoContentItem>& getContents() const { return contents; }

private:
    void dropKeylessRun();
    void redoItem(const FTUndoContentItem& item);
    // Returns at the start of the list, and at its end when some item is a run.
    int leadingReturns() const;
    int trailingReturns() const;

    std::vector<FTUndoContentItem> contents;
};
