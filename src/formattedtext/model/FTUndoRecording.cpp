// The undo manager's recording operations: each builds the item for one
// kind of edit and puts it on the undo stack.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoDelete.h"
#include "formattedtext/model/FTUndoDrop.h"
#include "formattedtext/model/FTUndoImage.h"
#include "formattedtext/model/FTUndoKeyDeletion.h"
#include "formattedtext/model/FTUndoManager.h"
#include "formattedtext/model/FTUndoMargins.h"
#include "formattedtext/model/FTUndoMove.h"
#include "formattedtext/model/FTUndoPage.h"
#include "formattedtext/model/FTUndoPageBreak.h"
#include "formattedtext/model/FTUndoPaste.h"
#include "formattedtext/model/FTUndoRangeContent.h"
#include "formattedtext/model/FTUndoTyping.h"

// Unless the item is itself a typing group or the document has a selection, an empty typing group
// for the caret goes on top of it. The item just recorded is therefore often at peek(1), not
// peek(0), and the methods below look in both places.
void FTUndoManager::appendItem(std::unique_ptr<UndoItemInterface> item)
{
    if (!item)
        return;
    // An item that cannot be undone, such as an empty typing group, is dropped so that it does not
    // get buried under the new one.
    if (!undoStack.empty() && !undoStack.back()->isUndoable())
        pop();
    // Both facts are read before the move, which leaves the local pointer null.
    const bool undoable = item->isUndoable();
    const bool typing = dynamic_cast<FTUndoTyping*>(item.get()) != nullptr;
    push(std::move(item));
    // An empty typing group changes nothing in the document, so placing one keeps the redo
    // history.
    if (undoable)
        redoStack.clear();
    FTDocument* d = getDocument();
    // Typing items are left out here, or each would get a second group on top.
    if (d && !d->isSelected() && !typing)
        push(std::make_unique<FTUndoTyping>(this, d->getInsertionOffset()));
    newInsertionFlag = false;
}

void FTUndoManager::startNewInsertion()
{
    if (FTDocument* d = getDocument())
        startNewInsertion(d->newInsertionOffset(0, 0));
}

void FTUndoManager::startNewInsertion(const FTInsertionOffset& position)
{
    if (!undoStack.empty()) {
        // A group with content is closed and stays as a step of its own; an empty one is replaced.
        if (undoStack.back()->isUndoable())
            undoStack.back()->finish();
        else
            pop();
    }
    appendItem(std::make_unique<FTUndoTyping>(this, position));
    // Set only now, because appendItem clears the flag.
    newInsertionFlag = true;
}

void FTUndoManager::saveTyping(const QString& text, const FTInsertionOffset& position)
{
    // Recorded as the document will hold it: line endings as CR, control
    // characters other than tab and CR gone.
    const QString cleaned = FTUtilities::cleanText(text);
    // Text that cleaning leaves empty is no edit: neither the stack nor the redo history changes.
    if (cleaned.isEmpty())
        return;
    auto* group = dynamic_cast<FTUndoTyping*>(peek(0));
    // The top group is continued only if it already holds something and the new text starts
    // exactly where its last key ended. Text that begins with a CR opens a new group, so each
    // typed line break starts an undo step.
    if (!group || !group->isUndoable() || !(group->nextKeyPosition() == position) || cleaned.front() == u'\r') {
        startNewInsertion(position);
        // The cast holds because startNewInsertion has just put a typing group on top, and
        // appendItem adds nothing above one.
        group = static_cast<FTUndoTyping*>(peek(0));
    }
    FTInsertionOffset at = position.clone();
    // The separators come back as pieces of their own. "ab\rc" typed at paragraph 2, offset 5 is
    // recorded as "ab" at offset 5, the CR at offset 7 and "c" at paragraph 3, offset 0.
    const QStringList pieces = FTDocument::splitString(cleaned, QStringLiteral("\r"));
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            continue;
        group->addKey(at, piece);
        if (piece == QLatin1String("\r")) { // not yet in the document: no clamping
            at.paragraph += 1;
            at.offset = 0;
        } else {
            // Advances by FTCodePoints::length and not by the size of the QString, which counts
            // UTF-16 units.
            at.offset += FTCodePoints::length(piece);
        }
    }
    // Needed here as well: a continued group does not pass through appendItem, and a new one was
    // still empty when it did.
    redoStack.clear();
}

// Deletions by the same key in a row share one item. The first backspace appends an item with an
// empty typing group above it; the second finds that group at peek(0) and the item at peek(1), and
// adds to it. A deletion of the other kind fails the cast and gets a new item.
template <class Item>
void FTUndoManager::saveKeyDeletion(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret)
{
    Item* target = nullptr;
    // The flag is set when an insertion was started explicitly, which ends the run even though the
    // group on top is still empty.
    if (isEmptyTypingGroup(peek(0)) && !newInsertionFlag)
        target = dynamic_cast<Item*>(peek(1));
    if (target) {
        // The item keeps the caret of the latest deletion, not of the first.
        target->paragraphPosition = caret.getOffset();
    } else {
        auto item = std::make_unique<Item>(this, caret.getOffset());
        target = item.get();
        appendItem(std::move(item));
    }
    // Objects are kept in the order they were deleted. Without an object, the item still exists
    // and has its caret.
    if (removed)
        target->obj.push_back(removed);
}

void FTUndoManager::saveBackspace(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret)
{
    saveKeyDeletion<FTUndoBackspace>(removed, caret);
}

void FTUndoManager::saveForwardDelete(const std::shared_ptr<FTBase>& removed, const FTInsertionPoint& caret)
{
    saveKeyDeletion<FTUndoForwardDelete>(removed, caret);
}

void FTUndoManager::saveDelete(const QString& name, const QString& xml, const FTInsertionOffset& start,
                               const FTInsertionOffset& end)
{
    appendItem(std::make_unique<FTUndoDelete>(this, name, start, end, xml));
}

void FTUndoManager::saveContent(const QString& name, const FTInsertionOffset& start, const FTInsertionOffset& end,
                                const QString& before, const QString& after)
{
    appendItem(std::make_unique<FTUndoContent>(this, name, start, end, before, after));
}

void FTUndoManager::savePaste(const FTInsertionOffset& start, const FTInsertionOffset& end,
                              const FTInsertionOffset& newOffset, const QString& selectedContent,
                              const FTUtilities::BeforeInsertion& before)
{
    // A paste is recorded like the other insertions and differs only in its name.
    saveCustomInsertion(QStringLiteral("Paste"), start, end, newOffset, selectedContent, before);
}

void FTUndoManager::saveCustomInsertion(const QString& name, const FTInsertionOffset& start,
                                        const FTInsertionOffset& end, const FTInsertionOffset& newOffset,
                                        const QString& selectedContent,
                                        const FTUtilities::BeforeInsertion& before)
{
    appendItem(std::make_unique<FTUndoPaste>(name, this, start, end, newOffset, selectedContent, before));
}

void FTUndoManager::saveDrop(const FTInsertionOffset& start, const FTInsertionOffset& end, const QString& content,
                             const FTInsertionOffset& selectStart, const FTInsertionOffset& selectEnd,
                             const std::optional<FTUtilities::BeforeInsertion>& before)
{
    appendItem(std::make_unique<FTUndoDrop>(this, start, end, content, selectStart, selectEnd, before));
}

void FTUndoManager::saveMove(const FTInsertionOffset& start, const FTInsertionOffset& selectStart,
                             const FTInsertionOffset& selectEnd, const QString& content,
                             const FTUtilities::ParagraphFormat& firstPa,
                             const FTUtilities::ParagraphFormat& lastPa,
                             const std::optional<FTUtilities::ParagraphFormat>& destinationPa)
{
    appendItem(
        std::make_unique<FTUndoMove>(this, start, selectStart, selectEnd, content, firstPa, lastPa, destinationPa));
}

void FTUndoManager::savePageBreak(const FTInsertionOffset& start, const FTInsertionOffset& end,
                                  const QString& replaced)
{
    appendItem(std::make_unique<FTUndoPageBreak>(this, start, end, replaced));
}

void FTUndoManager::saveImageChange(const FTInsertionOffset& position, int oldWidth, int oldHeight, int newWidth,
                                    int newHeight)
{
    // A width or height below 1 on either side is not recorded, so undo and redo are not handed
    // such a size.
    if (oldWidth < 1 || oldHeight < 1 || newWidth < 1 || newHeight < 1)
        return;
    // A resize that ends at the size it began with is no step.
    if (newWidth == oldWidth && newHeight == oldHeight)
        return;
    appendItem(std::make_unique<FTUndoImage>(this, QStringLiteral("Image Resize"), position, oldWidth, oldHeight,
                                             newWidth, newHeight));
}

void FTUndoManager::saveImageChange(const FTPicture& picture, int oldWidth, int oldHeight, int newWidth,
                                    int newHeight)
{
    FTDocument* d = getDocument();
    // The picture is recorded by its position and not by pointer; one that is in no paragraph of
    // the document is not recorded.
    FTParagraph* p = d ? d->findParagraphContainingPicture(&picture) : nullptr;
    if (!p)
        return;
    // Positions are brought up to date before the picture's start position is read for the item.
    p->updatePositions(false);
    saveImageChange(d->newInsertionOffset(p->getAbsoluteIndex(), picture.getStartPosition()), oldWidth, oldHeight,
                    newWidth, newHeight);
}

// Finds the item whose second half is due: on top if the document had a selection, or just below
// the empty typing group if not. Null if neither is of the wanted type, so nothing else may be
// recorded between the two calls.
template <class Item>
Item* FTUndoManager::findSecondPhase() const
{
    if (auto* top = dynamic_cast<Item*>(peek(0)))
        return top;
    return dynamic_cast<Item*>(peek(1));
}

void FTUndoManager::saveOriginalParagraph(const QString& name)
{
    FTDocument* d = getDocument();
    if (!d)
        return;
    // Without a selection both ends are the caret, and the item covers the caret's paragraph.
    FTInsertionOffset start = d->getInsertionOffset(), end = start;
    if (d->isSelected())
        d->getSelectionRange(start, end);
    // The constructor takes the paragraphs' XML at once, so this must be called before the change.
    appendItem(std::make_unique<FTUndoParagraph>(this, name, start, end));
}

void FTUndoManager::saveNewParagraph()
{
    auto* item = findSecondPhase<FTUndoParagraph>();
    if (!item)
        return;
    item->setNewContent();
    // A change that left the paragraphs as they were (a spacing applied
    // again when the box loses the focus) is no step of its own.
    if (item->newContent == item->originalContent) {
        // When the item is not on top, a typing group lies above it and has to go first, or the
        // next pop would remove that group instead of the item.
        if (peek(0) != item)
            pop();
        pop();
    }
}

void FTUndoManager::saveOriginalMargins(const QString& name)
{
    // Reads the margins as they are now, so the call belongs before the change and saveNewMargins
    // after it.
    if (FTDocument* d = getDocument())
        appendItem(std::make_unique<FTUndoMargins>(this, name, d->getDisplayMargins()));
}

// Stores the setting's present value as the one for redo. The getter is passed as a member
// pointer, so margins and page size share this code; without a document or a matching item,
// nothing happens.
template <class Item, class Value>
void FTUndoManager::completeSecondPhase(Value (FTDocument::*setting)() const)
{
    FTDocument* d = getDocument();
    if (auto* item = d ? findSecondPhase<Item>() : nullptr)
        item->setNewContent((d->*setting)());
}

void FTUndoManager::saveNewMargins()
{
    completeSecondPhase<FTUndoMargins>(&FTDocument::getDisplayMargins);
}

void FTUndoManager::saveOriginalPage(const QString& name)
{
    // As with the margins, the old size must be read before the document gets the new one.
    if (FTDocument* d = getDocument())
        appendItem(std::make_unique<FTUndoPage>(this, name, d->getDocumentMargins()));
}

void FTUndoManager::saveNewPage()
{
    // Until this has run, redo of the page item applies nothing.
    completeSecondPhase<FTUndoPage>(&FTDocument::getDocumentMargins);
}
