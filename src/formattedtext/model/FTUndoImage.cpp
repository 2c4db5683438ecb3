/*
 * Switches a picture between two recorded sizes. The picture is looked up by position on every
 * call and no pointer to it is kept, so the item holds good when other undo steps have replaced
 * the object; the same lookup decides whether the item fits.
 */
#include "formattedtext/model/FTUndoImage.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPicture.h"

FTUndoImage::FTUndoImage(FTUndoManager* manager, const QString& name, const FTInsertionOffset& position,
                         int oldWidth, int oldHeight, int newWidth, int newHeight)
    : FTUndoBase(manager, name), newHeight(newHeight), newWidth(newWidth), oldHeight(oldHeight), oldWidth(oldWidth)
{
    startPosition = position.clone();
}

FTPicture* FTUndoImage::picture() const
{
    FTParagraph* p = doc->getParagraph(startPosition.paragraph);
    // Offset 0 has nothing before it in the paragraph.
    if (!p || startPosition.offset < 1)
        return nullptr;
    p->updatePositions(false);
    FTObjectPtr item = p->getItem(p->findPictureItem(startPosition.offset));
    // The item found must start exactly at the recorded offset, and the cast turns away anything
    // but a picture.
    return item && item->getStartPosition() == startPosition.offset ? dynamic_cast<FTPicture*>(item.get())
                                                                      : nullptr;
}

void FTUndoImage::changePictureSize(int width, int height)
{
    FTPicture* target = picture();
    if (!target)
        return;
    target->setPictureSize(width, height);
    doc->getParagraph(startPosition.paragraph)->makeDirty();
    doc->deselectAll();
    doc->setResizePicture();
    // One character wide: a picture recorded at offset 3 is selected from 2 to 3.
    doc->selectSegment(startPosition - 1, startPosition);
}

bool FTUndoImage::fits(bool) const
{
    return picture() != nullptr;
}
