/*
 * Replays single-key deletions from the left end of the stretch they removed. Undo puts the
 * removed objects back one by one, each at the caret the one before it left, so their order
 * decides the text. Redo needs no objects, only their number.
 */
#include "formattedtext/model/FTUndoKeyDeletion.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPicture.h"

FTUndoKeyDeletion::FTUndoKeyDeletion(FTUndoManager* manager, const QString& name, const FTInsertionOffset& position,
                                     bool backward)
    : FTUndoBase(manager, name), backward(backward)
{
    paragraphPosition = position.clone();
}

void FTUndoKeyDeletion::reinsert(FTBase& removed)
{
    if (auto* paragraph = dynamic_cast<FTParagraph*>(&removed)) {
        // The break comes back: the paragraph splits at the caret and the
        // second part takes the joined paragraph's attributes and tab stops.
        FTParagraph* created = doc->insertNewParagraph(doc->getInsertionOffset());
        if (!created)
            return;
        created->copyParagraphStyle(*paragraph, false);
        // The caret moves behind the new break, so that what is reinserted next lands in the
        // second paragraph.
        doc->getInsertionPoint().setInsertionPoint(created, 0, false, false);
        return;
    }
    const auto* item = dynamic_cast<const FTObject*>(&removed);
    if (!item)
        return;
    // A copy goes into the document and the item keeps its own object, so that a later undo can
    // insert it again.
    FTObjectPtr copy = item->clone();
    if (auto* picture = dynamic_cast<FTPicture*>(copy.get()))
        picture->setResizeMode(false);
    doc->insertObject(copy);
}

void FTUndoKeyDeletion::undo()
{
    doc->deselectAll();
    doc->setInsertionPoint(paragraphPosition, false);
    if (backward) {
        // Backspace over "abc" recorded c, b, a; walking backwards inserts a, b, c.
        for (auto it = obj.rbegin(); it != obj.rend(); ++it)
            reinsert(**it);
    } else {
        // Forward deletes were recorded in document order already. The caret then returns to the
        // left end, where those keys had left it.
        for (const auto& removed : obj)
            reinsert(*removed);
        doc->setInsertionPoint(paragraphPosition, false);
    }
}

void FTUndoKeyDeletion::redo()
{
    doc->deselectAll();
    doc->setInsertionPoint(paragraphPosition, false);
    if (backward)
        doc->setResizePicture();
    // Both kinds delete forward here: after each deletion the next character has moved up to the
    // caret, so three recorded keys take three passes.
    for (size_t i = 0; i < obj.size(); ++i) {
        FTParagraphPtr joined;
        doc->deleteCharacter(true, joined);
        doc->markDirtyParagraphsForSpellCheck();
        doc->compose();
    }
}
