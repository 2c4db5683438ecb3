#pragma once
// The undo history of one formatted-text control: an undo stack whose top
// is the latest action and a redo stack whose top is the latest undone one.
// The control records each edit through one call here: typed keys through
// saveTyping, caret moves through startNewInsertion, every other edit
// through its own save operation. After an edit recorded with nothing
// selected an empty typing group waits on top for the next key; undo and
// the Edit-menu queries look through it.
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/UndoItemInterface.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class FTBase;
class FTDocument;
class FTHost;
class FTInsertionPoint;
class FTPicture;

class FTUndoManager
{
public:
    // The limit keeps at most limit + 1 items on the undo stack; 0 is taken
    // as 1, -1 (or less) means no limit. It is read only here.
    FTUndoManager(FTHost* control, int limit);
    ~FTUndoManager();
    FTUndoManager(const FTUndoManager&) = delete;
    FTUndoManager& operator=(const FTUndoManager&) = delete;

    void setStackLimit(int limit);
    int getStackLimit() const { return stackLimit; }

    // Reverts the top action (through an empty typing group) and keeps it
    // for redo; applies the last undone action again. Both run with the
    // control's updates inhibited, then recompose and redraw. An action
    // whose positions no longer fit the document empties the history
    // instead; so does an action that fails halfway, whose error then
    // reaches the caller with the control's updates switched back on.
    void undo();
    void redo();
    bool isUndoable() const;
    bool isRedoable() const { return !redoStack.empty(); }
    QString getUndoName() const;
    QString getRedoName() const;
    // Empties both stacks and leaves one empty typing group at the start.
    void clear();
    // Empties both stacks (the control is closing).
    void dispose();
    FTHost* getControl() const { return parentControl; }
    FTDocument* getDocument() const;

    // Recording.
    // Puts an item on the undo stack (an empty typing group on top is
    // dropped first). An undoable item empties the redo stack; with nothing
    // selected an empty typing group at the caret goes on top of it.
    void appendItem(std::unique_ptr<UndoItemInterface> item);
    // Opens a new typing group at the start of the document, or at a
    // position (the caret moved by a click or an arrow key).
    void startNewInsertion();
    void startNewInsertion(const FTInsertionOffset& position);
    // Text typed at a position, recorded before it is inserted there. A
    // text of several characters (an input method, a compose sequence)
    // counts with its real length, and each CR in it is a Return. The key
    // continues the typing group on top when it goes where that group's
    // last key ended; otherwise it opens a new group. A Return typed after
    // other keys opens a new group too, so that one undo takes back at most
    // one paragraph's typing. A recorded key empties the redo stack.
    void saveTyping(const QString& text, const FTInsertionOffset& position);
    // One Backspace or forward-delete key without a selection, after the
    // deletion: what it removed (a one-character style run, an inline item,
    // or the paragraph it joined away) and the caret. Keys of one kind in a
    // row fill one item.
    void saveBackspace(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret);
    void saveForwardDelete(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret);
    // A selection about to be deleted: its XML form and range.
    void saveDelete(const QString& name, const QString& xml, const FTInsertionOffset& start,
                    const FTInsertionOffset& end);
    // A change of the characters of a range that keeps its extent: the
    // range's XML form before and after.
    void saveContent(const QString& name, const FTInsertionOffset& start, const FTInsertionOffset& end,
                     const QString& before, const QString& after);
    // An insertion that replaced the range start..end (equal without a
    // selection) and ended at newOffset: the replaced selection's XML and
    // what the document's beforeInsertion(start) gave before the insertion.
    // "Paste", or the caller's name.
    void savePaste(const FTInsertionOffset& start, const FTInsertionOffset& end, const FTInsertionOffset& newOffset,
                   const QString& selectedContent, const FTUtilities::BeforeInsertion& before);
    void saveCustomInsertion(const QString& name, const FTInsertionOffset& start, const FTInsertionOffset& end,
                             const FTInsertionOffset& newOffset, const QString& selectedContent,
                             const FTUtilities::BeforeInsertion& before);
    // Content dropped at start and ending at end, with the selection that
    // existed before the drop and, so that undo gives them back, what the
    // document's beforeInsertion(start) gave before the drop.
    void saveDrop(const FTInsertionOffset& start, const FTInsertionOffset& end, const QString& content,
                  const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
                  const std::optional<FTUtilities::BeforeInsertion>& before = std::nullopt);
    // The selection moved inside the document: where it began, where it
    // now stands, its XML form before the move and the format of the
    // paragraphs at its two ends before the move; and, so that undo gives
    // it back, the format of the paragraph at the new place once the
    // content had left its old place and before it arrived.
    void saveMove(const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
                  const FTInsertionOffset& selectEnd, const QString& content,
                  const FTUtilities::ParagraphFormat& firstPa, const FTUtilities::ParagraphFormat& lastPa,
                  const std::optional<FTUtilities::ParagraphFormat>& destinationPa = std::nullopt);
    // A page break inserted at start, replacing start..end (end unset and
    // the XML empty when nothing was selected).
    void savePageBreak(const FTInsertionOffset& start, const FTInsertionOffset& end, const QString& replaced);
    // A picture's size at scale 1 changed. The picture is named by the
    // position just after it; the second form takes the picture's own place
    // (its paragraph and start position). Nothing is recorded for a size
    // below 1 or an unchanged size.
    void saveImageChange(const FTInsertionOffset& position, int oldWidth, int oldHeight, int newWidth,
                         int newHeight);
    void saveImageChange(const FTPicture& picture, int oldWidth, int oldHeight, int newWidth, int newHeight);
    // Two-phase recording around a change of paragraph attributes, of the
    // page margins or of the page size: the first phase before the change,
    // the second right after it. A paragraph change that changed nothing
    // leaves no step.
    void saveOriginalParagraph(const QString& name);
    void saveNewParagraph();
    void saveOriginalMargins(const QString& name);
    void saveNewMargins();
    void saveOriginalPage(const QString& name);
    void saveNewPage();

    // For tests and diagnostics: the stacks' sizes and the undo stack's item
    // at a depth from the top (nil beyond).
    int undoCount() const { return int(undoStack.size()); }
    int redoCount() const { return int(redoStack.size()); }
    UndoItemInterface* peek(int depth) const;

private:
    void pop();
    void push(std::unique_ptr<UndoItemInterface> item);
    // A typing group that has taken no key yet.
    static bool isEmptyTypingGroup(const UndoItemInterface* item);
    // The top, or the item under an empty typing group on top.
    UndoItemInterface* topAction() const;
    template <class Item>
    Item* findSecondPhase() const;
    template <class Item>
    void saveKeyDeletion(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret);
    // Runs an undo or a redo inside the update bracket, then recomposes and
    // redraws. An item that does not fit the document is not run and the
    // history is cleared (false); so it is when the item fails halfway,
    // whose error then goes on to the caller.
    bool run(UndoItemInterface& item, bool undoing);
    // Gives the item of the first phase on top (or under an empty typing
    // group) the document's setting now.
    template <class Item, class Value>
    void completeSecondPhase(Value (FTDocument::*setting)() const);

    FTHost* parentControl = nullptr;
    bool newInsertionFlag = false;
    std::vector<std::unique_ptr<UndoItemInterface>> redoStack;
    int stackLimit = -1;
    std::vector<std::unique_ptr<UndoItemInterface>> undoStack;
};
