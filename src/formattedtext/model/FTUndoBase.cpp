/*
 * Gives undo items their position checks and their access to paragraph formats, all looked up by
 * paragraph number in the bound document. The general check passes unset positions over, so an
 * item that has set none fits.
 */
#include "formattedtext/model/FTUndoBase.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTUndoManager.h"

FTUndoBase::FTUndoBase(FTUndoManager* manager, const QString& name)
    : FTBase(manager->getControl()), parent(manager), undoName(name)
{
}

bool FTUndoBase::fitsDocument(const FTInsertionOffset& position) const
{
    FTParagraph* p = doc ? doc->getParagraph(position.paragraph) : nullptr;
    // The extra one is the place after the paragraph mark: with a length of 5, offsets 0 to 6 pass
    // and 7 does not.
    return p && position.offset >= 0 && position.offset <= p->getLength() + 1;
}

bool FTUndoBase::fits(bool) const
{
    for (const FTInsertionOffset* position : {&startPosition, &endPosition, &paragraphPosition})
        if (position->isSet() && !fitsDocument(*position))
            return false;
    return true;
}

FTDocument& FTUndoBase::controlDocument() const
{
    FTDocument* current = parentControl ? parentControl->getDoc() : nullptr;
    // Falls back to the item's own document when there is no control or the control holds none.
    return current ? *current : *doc;
}

void FTUndoBase::setFormatAt(const FTInsertionOffset& position, const FTUtilities::ParagraphFormat& format) const
{
    if (FTParagraph* p = doc->getParagraph(position.paragraph))
        p->setFormat(format);
}

FTUtilities::ParagraphFormat FTUndoBase::formatAt(const FTInsertionOffset& position) const
{
    const FTParagraph* p = doc->getParagraph(position.paragraph);
    return p ? p->getFormat() : FTUtilities::ParagraphFormat();
}
