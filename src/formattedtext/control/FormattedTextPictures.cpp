// Pictures under the mouse: a click gives a picture its handles, a drag on
// a handle resizes it (one "Image Resize" undo step per drag), a drag on
// the picture itself carries it away, and dropped back into this control it
// moves there.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCustom.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPage.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/DragItem.h"
#include "framework/app/Keyboard.h"
#include "framework/gfx/Picture.h"

// Gives pictures their handles, resizes them by a handle, and carries them off by drag and drop. A
// press goes through handlePictureResize and selectPictureOnPress, each drag event with a handle
// held runs resizePictureStep, and finishPicturePress closes the work on release. The first resize
// step records the old size and sets imageResizeOffset, which is how the release knows that there
// is a change to save for undo. A drag of the picture itself goes through handlePictureDrag
// instead, and handleMovePicture does the move within the document.
void FormattedText::pictureSize(FTPicture& picture, int& width, int& height)
{
    width = FTNumeric::toInt32(picture.shownWidth());
    height = FTNumeric::toInt32(picture.shownHeight());
}

// Returns true when no handle was hit, which lets callMouseDown go on to place the caret.
bool FormattedText::handlePictureResize(int x, int y)
{
    doc->findResizeModePicture(x, y);
    FTPicture* picture = doc->getResizePicture();
    const int handle = doc->getResizeHandle();
    if (!picture || handle == 0)
        return true;
    setHandleCursor(handle);
    picture->setDrawHandles(false); // not while they are dragged
    // The changed handle state shows only once the paragraph is drawn anew, so it is marked before
    // the update.
    if (FTParagraph* paragraph = doc->getResizeParagraph())
        paragraph->makeDirty();
    update(true, true);
    return false;
}

void FormattedText::selectPictureOnPress(int x, int y)
{
    FTParagraph* paragraph = nullptr;
    FTPicture* picture = nullptr;
    const bool onPicture =
        doc->isPointInPicture(x, y, yDisplayPosition, picDisplay ? picDisplay->Height() : 0, paragraph, picture);
    // A picture inside a content selection is left alone, so that the press can still drag the
    // whole selection.
    if (onPicture && (doc->isInResizeMode() || !doc->isSelected())) {
        // In a read-only control the target stays null, and finishPicturePress then reports no
        // text change.
        if (!ReadOnly)
            targetResizePicture = picture;
        // A picture that already has handles is not set again, which keeps its current resize
        // state.
        if (picture != doc->getResizePicture()) {
            doc->deselectResizePictures();
            doc->setResizePicture(picture, paragraph, x, y);
        }
        if (picture->kind() == FTObject::Kind::Custom)
            targetCustomObject = static_cast<FTCustom*>(picture);
    } else if (doc->isInResizeMode()) {
        doc->deselectResizePictures();
    }
}

void FormattedText::resizePictureStep(int x, int y)
{
    FTPicture* picture = doc->getResizePicture();
    int width = 0, height = 0;
    pictureSize(*picture, width, height);
    // True only for the first step of a drag. Later steps must not overwrite the old size, or undo
    // would go back to a size from the middle of the drag.
    if (!imageResizeOffset.isSet()) {
        imageResizeWidthOld = width;
        imageResizeHeightOld = height;
        imageResizeOffset = doc->getInsertionOffset();
    }
    imageResizeWidthNew = width;
    imageResizeHeightNew = height;
    FTPage* page = nullptr;
    int left = 0, top = 0;
    findPictureCoordinates(picture, page, left, top);
    // Remembered because a new size can push the picture onto another page.
    const int pageBefore = page ? page->getAbsolutePage() : 0;
    // Outside page view the coordinates are moved by the scroll position, to match the pointer's
    // display coordinates.
    if (!isPageViewMode()) {
        left -= xDisplayPosition;
        top -= yDisplayPosition;
    }
    // The proportions stay unless Option (Alt) is held.
    picture->resizePictureMouseDrag(doc->getResizeHandle(), left, top, x, y, !Keyboard::AsyncOptionKey());
    pictureSize(*picture, imageResizeWidthNew, imageResizeHeightNew);
    picture->callResize();
    updatePartial(1, 1);
    // Follows the picture when its page changed, so that it does not leave the view during the
    // drag.
    if (findPictureCoordinates(picture, page, left, top) && page->getAbsolutePage() != pageBefore)
        vScrollTo(doc->getPageTop(page->getAbsolutePage(), getScale()));
}

void FormattedText::finishPicturePress()
{
    FTPicture* picture = doc->getResizePicture();
    if (targetResizePicture && picture) {
        targetResizePicture->setDrawHandles(true);
        targetResizePicture->callResized();
        if (FTParagraph* paragraph = doc->getResizeParagraph())
            paragraph->makeDirty();
        callTextChanged();
        update(true, true);
    }
    // A press without a resize step leaves the offset unset and so adds no undo step.
    if (imageResizeOffset.isSet() && picture) {
        int width = 0, height = 0;
        pictureSize(*picture, width, height);
        // Named by the picture's own place, so that undo always finds it.
        undo->saveImageChange(*picture, imageResizeWidthOld, imageResizeHeightOld, width, height);
    }
}

void FormattedText::handlePictureDrag(int x, int y)
{
    FTPicture* picture = doc->getResizePicture();
    FTParagraph* paragraph = doc->getResizeParagraph();
    if (!DragAndDrop || !picture || !paragraph)
        return;
    int left = 0, top = 0, width = 0, height = 0;
    findSelectionRectangle(left, top, width, height);
    // The drag outline is shifted by the distance the pointer has covered since the press.
    DragItem item(this, left + (x - mouseDownX), top + (y - mouseDownY), width, height);
    // Just before the picture.
    const FTInsertionOffset at = doc->newInsertionOffset(paragraph->getAbsoluteIndex(),
                                                         paragraph->findOffsetOfPicture(picture) - 1);
    item.Picture = std::make_shared<Picture>(picture->getOriginalPicture());
    const FTDocument::RangeForms forms = doc->getRangeForms(at, at + 1);
    item.SetRawData(QStringLiteral("FTDx"), forms.xml.toUtf8());
    item.SetRawData(QStringLiteral("RTF "), forms.rtf);
    item.SetPrivateRawData(QStringLiteral("FTDp"),
                           QStringLiteral("%1/%2/%3").arg(dragIdentity).arg(at.paragraph).arg(at.offset + 1).toLatin1());
    item.Drag();
    // Tells callMouseUp to skip its click and picture handling for this press.
    inDragAndDrop = true;
}

void FormattedText::handleMovePicture(const FTInsertionOffset& source, const FTInsertionOffset& destination)
{
    // For a picture at offset 5, a destination of 4 is the place it already holds.
    if (source == destination + 1)
        return; // dropped right before itself
    // The earlier state is kept and restored, so a caller that had already inhibited updates still
    // has them inhibited afterwards.
    const bool previous = setInhibitUpdates(true);
    if (doc->getPictureAtOffset(source)) {
        // The old handles are dropped before the content moves, and set again below from the
        // selection that the move leaves.
        doc->clearResizePicture();
        doc->selectSegment(source - 1, source);
        handleMoveContent(source - 1, source, destination);
        FTInsertionOffset start, end;
        doc->getSelectionRange(start, end);
        doc->deselectResizePictures();
        // Needs the start read above, so the selection is cleared only after it has served to find
        // the moved picture.
        doc->setResizePictureAtOffset(start);
        doc->deselectAll();
    }
    setInhibitUpdates(previous);
    update(true, true);
}
