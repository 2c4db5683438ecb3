#include "checkface/BackBox.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "checkface/PictureDrop.h"
#include "framework/app/DragItem.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Window.h"

#include <algorithm>

namespace {

const QString ImageTypes = QStringLiteral("image/jpeg;image/png;image/tiff;image/gif;image/x-bmp;");

} // namespace

BackBox::BackBox(::Window* host, const QString& name, int index) : Canvas(host, name, index) {}

QString BackBox::PictureKey() const
{
    return (Win ? Win->typeName() : QString()) + QStringLiteral(".BackBox.image");
}

QString BackBox::TopImageKey() const
{
    return (Win ? Win->typeName() : QString()) + QStringLiteral(".BackBox.TopImage");
}

void BackBox::SetTopImage(int value)
{
    mTopImage = value;
    if (ModuleGlobals::Prefs && Win)
        ModuleGlobals::Prefs->Value(TopImageKey(), QString::number(value));
}

void BackBox::Event_Open()
{
    SetAcceptFocus(true);
    UseFocusRing = false;
    AcceptFileDrop(ImageTypes);
    AcceptPictureDrop();
    SetParent(nullptr);
    Canvas::Event_Open();
    if (ModuleGlobals::Prefs && Win && ModuleGlobals::Prefs->HasKey(TopImageKey()))
        SetTopImage(int(Val(ModuleGlobals::Prefs->Value(TopImageKey()))));
}

void BackBox::Event_DropObject(DragItem& item, int action)
{
    if (PictureDrop::Carries(item)) {
        if (const std::optional<PictureDrop::Kept> kept = PictureDrop::Keep(item)) {
            Image = kept->image;
            if (ModuleGlobals::Prefs)
                ModuleGlobals::Prefs->Value(PictureKey(), kept->file.ShellPath());
            Invalidate(true);
        }
    }
    Canvas::Event_DropObject(item, action);
}

QSize BackBox::ImageSize() const
{
    return Image ? ElementHelpers::FitSize(*Image, Width(), 2 * Width()) : QSize();
}

std::shared_ptr<Picture> BackBox::FittedImage() const
{
    return Image ? ElementHelpers::FitPictureForScreen(*Image, Width(), 2 * Width()) : nullptr;
}

void BackBox::Event_Paint(Graphics& g)
{
    if (std::shared_ptr<Picture> fitted = FittedImage()) {
        if (ModuleGlobals::Prefs
            && TextEquals(ModuleGlobals::Prefs->Lookup(QStringLiteral("FainterBackPicture"), QString()),
                          QStringLiteral("True")))
            fitted = ModuleGlobals::LighterPicture(*fitted);
        g.DrawPicture(*fitted, 0, mTopImage);
    }
    Canvas::Event_Paint(g);
}

bool BackBox::Event_MouseDown(int x, int y)
{
    const bool option = Keyboard::AsyncOptionKey();
    if (option && x >= Width() - 5 && y >= Height() - 5) {
        drag.Anchor();
        drag.MouseClickDown = true;
        return true;
    }
    if (x > Width() - 12 && y < 12) {
        Image = nullptr;
        Invalidate(true);
        return false;
    }
    if (option) {
        // The press is recorded as by the other elements; the back picture
        // itself stays where its face put it.
        drag.MoveMe = true;
        drag.MouseClickDown = true;
        drag.Anchor();
        return true;
    }
    return false;
}

void BackBox::Event_MouseUp(int x, int y)
{
    (void)x;
    (void)y;
    drag.Release();
}

bool BackBox::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    (void)x;
    (void)y;
    ElementMenu::AppendPictureItems(base);
    return true;
}

bool BackBox::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *this))
        return false;
    if (ElementMenu::Is(hitItem, Messages::WillRemovePicture())) {
        Image = nullptr;
        Invalidate(true);
        if (ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(PictureKey()))
            ModuleGlobals::Prefs->Remove(PictureKey());
        return true;
    }
    return false;
}

bool BackBox::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    (void)x;
    (void)y;
    (void)deltaX;
    if (!Keyboard::OptionKey())
        return true;
    if (const std::shared_ptr<Picture> fitted = FittedImage()) {
        SetTopImage(std::max(Height() - fitted->Height(), std::min(mTopImage + deltaY, 0)));
        Invalidate(true);
    }
    return true;
}
