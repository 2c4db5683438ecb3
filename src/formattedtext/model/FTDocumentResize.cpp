// Picture resize mode: the document remembers the one picture that shows
// its handles, its paragraph and the handle the mouse grabbed.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"

using FTNumeric::toInt32;

// Enters, moves and leaves picture resize mode by keeping three fields in step: the picture, its
// paragraph and the grabbed handle. Entering by position or by mouse point ends in one of the
// setters, which mark the picture itself and do nothing when the host is read-only. Leaving comes
// in two strengths: one also tells the paragraph to drop its pictures' handles, the other only
// forgets the fields. The mouse paths need the picture's place on its page to find which handle
// was hit.
void FTDocument::setResizePicture()
{
    if (resizeParagraph)
        resizeParagraph->deselectResizePictures();
    resizePicture = nullptr;
    resizeParagraph = nullptr;
    resizeHandle = -1;
}

void FTDocument::setResizePicture(FTPicture* picture, FTParagraph* paragraph)
{
    if ((parentControl && parentControl->ReadOnly) || !picture || !paragraph)
        return;
    resizePicture = picture;
    resizeParagraph = paragraph;
    // No mouse point is known here, so no handle is looked up.
    resizeHandle = 0;
    picture->setResizeMode(true);
    // Positions count from one and offsets lie between characters, so the start position of a
    // one-character picture is the offset just behind it: a picture in fifth place puts the empty
    // selection at 5.
    int after = picture->getStartPosition();
    selectSegment(paragraph->getAbsoluteIndex(), after, paragraph->getAbsoluteIndex(), after);
    insertionPoint->setCaretState(false);
}

void FTDocument::setResizePicture(FTPicture* picture, FTParagraph* paragraph, int x, int y)
{
    if ((parentControl && parentControl->ReadOnly) || !picture)
        return;
    FTPage* page = nullptr;
    int picX = 0, picY = 0;
    // If the picture is on no page, the point is measured from the page's origin.
    if (!findPictureCoordinates(picture, page, picX, picY)) {
        picX = 0;
        picY = 0;
    }
    double scale = parentControl ? parentControl->getScale() : 1.0;
    resizePicture = picture;
    resizeParagraph = paragraph;
    bool pageView = !parentControl || parentControl->isPageViewMode();
    // Shrunken display outside page view is undone by division: at scale 0.5, x 100 with the
    // picture at 40 tests 100 / 0.5 - 40 = 160. Otherwise the host converts the point, and without
    // a host it is used as it is.
    if (scale < 1.0 && !pageView) {
        resizeHandle = picture->isPointInHandle(toInt32(x / scale - picX), toInt32(y / scale - picY));
    } else {
        int pageIndex = 0, pageX = x, pageY = y;
        if (parentControl)
            parentControl->convertDisplayToPageCoordinates(x, y, pageIndex, pageX, pageY);
        resizeHandle = picture->isPointInHandle(pageX - picX, pageY - picY);
    }
    picture->setResizeMode(true);
}

void FTDocument::setResizePicture(FTParagraph* paragraph, int position, int x, int y)
{
    if ((parentControl && parentControl->ReadOnly) || !paragraph)
        return;
    FTObjectPtr item = paragraph->getItem(paragraph->findPictureItem(position));
    if (!item)
        return;
    // A click on something other than a picture ends resize mode.
    if (item->kind() != FTObject::Kind::Picture) {
        setResizePicture();
        return;
    }
    auto* picture = static_cast<FTPicture*>(item.get());
    // The picture already being resized keeps its handle and selection.
    if (picture == resizePicture)
        return;
    setResizePicture(picture, paragraph, x, y);
    picture->setResizeMode(true);
    int after = picture->getStartPosition();
    selectSegment(paragraph->getAbsoluteIndex(), after, paragraph->getAbsoluteIndex(), after);
}

void FTDocument::setResizePictureAtOffset(const FTInsertionOffset& position)
{
    FTParagraph* paragraph = getParagraph(position.paragraph);
    FTObjectPtr item;
    if (paragraph) {
        paragraph->updatePositions(false);
        // The item looked for is the one right behind the offset, hence the plus one.
        item = paragraph->getItem(paragraph->findPictureItem(position.offset + 1));
    }
    if (!item || item->kind() != FTObject::Kind::Picture) {
        resizePicture = nullptr;
        resizeParagraph = nullptr;
        resizeHandle = -1;
        return;
    }
    auto* picture = static_cast<FTPicture*>(item.get());
    if (picture == resizePicture)
        return;
    setResizePicture(picture, paragraph);
    picture->setResizeMode(true);
}

// Only the document's memory is cleared; a picture's own resize mode is not touched. The handle
// becomes 0 here, not the -1 that setResizePicture leaves.
void FTDocument::clearResizePicture()
{
    resizePicture = nullptr;
    resizeParagraph = nullptr;
    resizeHandle = 0;
}

void FTDocument::deselectResizePictures()
{
    // All paragraphs are swept, not just the remembered one, so handles shown elsewhere go too.
    if (resizePicture)
        for (const auto& p : paragraphs)
            p->deselectResizePictures();
    setResizePicture();
}

// The first paragraph in document order that has a picture in resize mode wins, and the handle is
// looked up afresh for the mouse point.
void FTDocument::findResizeModePicture(int x, int y)
{
    for (const auto& p : paragraphs)
        if (FTPicture* picture = p->hasResizeModePicture()) {
            setResizePicture(picture, p.get(), x, y);
            return;
        }
    clearResizePicture();
}

// On failure the page is null and both coordinates are 0. Otherwise y is the top edge: a bottom at
// 300 and a height of 80 give 220.
bool FTDocument::findPictureCoordinates(const FTPicture* picture, FTPage*& page, int& x, int& y) const
{
    page = findPageContainingPicture(picture);
    x = 0;
    y = 0;
    if (!page)
        return false;
    page->findPictureCoordinates(*picture, x, y);
    // From the bottom to the top of the picture as it is drawn.
    y -= picture->getPictureHeight();
    return true;
}
