/*
 * Gives the element its picture from a drop and takes it away again by the corner or the menu. A
 * drop passes through PictureDrop, and once a file is kept, the picture, its path and the
 * preference entry change together; the derived class supplies the key for that entry.
 */
#include "checkface/PictureElement.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/ElementMenu.h"
#include "checkface/PictureDrop.h"
#include "framework/app/DragItem.h"

namespace {

const QString ImageTypes = QStringLiteral("image/jpeg;image/png;image/tiff;image/gif;image/x-bmp;");

} // namespace

void PictureElement::Event_Open()
{
    SetAcceptFocus(true);
    UseFocusRing = false;
    AcceptFileDrop(ImageTypes);
    AcceptPictureDrop();
    SetParent(nullptr);
    MovableElement::Event_Open();
}

void PictureElement::Event_DropObject(DragItem& item, int action)
{
    if (PictureDrop::Carries(item)) {
        // The previous picture and entry stay unless the new one was kept.
        if (const std::optional<PictureDrop::Kept> kept = PictureDrop::Keep(item)) {
            Image = kept->image;
            imagePath = kept->file.ShellPath();
            // Without preferences the picture still shows, but its path is not stored.
            if (ModuleGlobals::Prefs)
                ModuleGlobals::Prefs->Value(PictureKey(), imagePath);
            Invalidate(true);
        }
    }
    Canvas::Event_DropObject(item, action);
}

void PictureElement::Event_MouseUp(int x, int y)
{
    (void)x;
    (void)y;
    drag.Release();
}

bool PictureElement::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    (void)x;
    (void)y;
    ElementMenu::AppendPictureItems(base);
    return true;
}

bool PictureElement::OnResizeCorner(int x, int y) const
{
    // At a width of 100 the corner covers x from 95 up.
    return x >= Width() - 5 && y >= Height() - 5;
}

bool PictureElement::EmptiedByCorner(int x, int y)
{
    // At a width of 100 the corner is x from 89 up and y below 12.
    if (x <= Width() - 12 || y >= 12)
        return false;
    Image = nullptr;
    Invalidate(true);
    return true;
}

bool PictureElement::RemovePictureChosen(const MenuItem* hitItem)
{
    if (!ElementMenu::Is(hitItem, Messages::WillRemovePicture()))
        return false;
    Image = nullptr;
    Invalidate(true);
    return true;
}
