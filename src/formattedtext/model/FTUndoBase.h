#pragma once
// The common part of every undo item: the action's name, the manager that
// made it, the range the action touched, a text slot (the XML form of a
// range for the items that keep one) and the objects the action removed.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/UndoItemInterface.h"

#include <memory>
#include <vector>

class FTUndoManager;

class FTUndoBase : public FTBase, public UndoItemInterface
{
public:
    // Binds the item to the manager's control and that control's document.
    FTUndoBase(FTUndoManager* manager, const QString& name);

    void finish() override {}
    QString getUndoName() const override { return undoName; }
    bool isRedoable() const override { return true; }
    bool isUndoable() const override { return true; }
    void redo() override {}
    void undo() override {}
    // Every position the item holds (those set) lies in the document.
    bool fits(bool undoing) const override;

    // Whether the position names an existing paragraph and an offset inside
    // it (its end and the place after its mark included).
    bool fitsDocument(const FTInsertionOffset& position) const;

    QString content;
    FTInsertionOffset endPosition;
    // Declared for the items; nothing reads or writes it.
    int length = 0;
    // What the action removed, in the order it was removed.
    std::vector<std::shared_ptr<FTBase>> obj;
    FTInsertionOffset paragraphPosition;
    FTUndoManager* parent = nullptr;
    FTInsertionOffset startPosition;
    QString undoName;

protected:
    // The manager's control's current document (the item's own unless the
    // control changed documents).
    FTDocument& controlDocument() const;
    // The format (attributes and tab stops) of the paragraph at the
    // position, when it exists.
    void setFormatAt(const FTInsertionOffset& position, const FTUtilities::ParagraphFormat& format) const;
    FTUtilities::ParagraphFormat formatAt(const FTInsertionOffset& position) const;
};
