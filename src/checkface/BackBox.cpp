/*
 * Draws a picture behind the check and lets the user slide it vertically. Painting, ImageSize and
 * the wheel all scale to the same limits, the box's width and twice that width, so the reported
 * size and the sliding range match what is drawn. The offset mTopImage is changed through
 * SetTopImage, which also saves it under a key built from the face's class name.
 */
#include "checkface/BackBox.h"

#include "app/ModuleGlobals.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Window.h"

#include <algorithm>

BackBox::BackBox(::Window* host, const QString& name, int index) : PictureElement(host, name, index) {}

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
    // The member is set even without Prefs or Win; only the saving is skipped then.
    mTopImage = value;
    if (ModuleGlobals::Prefs && Win)
        ModuleGlobals::Prefs->Value(TopImageKey(), QString::number(value));
}

void BackBox::Event_Open()
{
    PictureElement::Event_Open();
    // Without a saved offset the current one stays, and nothing is written to the preferences.
    if (ModuleGlobals::Prefs && Win && ModuleGlobals::Prefs->HasKey(TopImageKey()))
        SetTopImage(int(Val(ModuleGlobals::Prefs->Value(TopImageKey()))));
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
            fitted = CheckFaceModule::LighterPicture(*fitted);
        // A negative offset moves the picture up, hiding its top part.
        g.DrawPicture(*fitted, 0, mTopImage);
    }
    Canvas::Event_Paint(g);
}

bool BackBox::Event_MouseDown(int x, int y)
{
    const bool option = Keyboard::AsyncOptionKey();
    // The resize corner is tested before the general Option press, which would otherwise record a
    // move instead of a resize.
    if (option && OnResizeCorner(x, y)) {
        drag.Anchor();
        drag.MouseClickDown = true;
        return true;
    }
    if (EmptiedByCorner(x, y))
        return false;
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

bool BackBox::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *this))
        return false;
    if (!RemovePictureChosen(hitItem))
        return false;
    // Only the picture's key is removed here; the saved offset has its own key and stays.
    if (ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(PictureKey()))
        ModuleGlobals::Prefs->Remove(PictureKey());
    return true;
}

bool BackBox::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    (void)x;
    (void)y;
    (void)deltaX;
    if (!Keyboard::OptionKey())
        return true;
    if (const std::shared_ptr<Picture> fitted = FittedImage()) {
        // Keeps a picture taller than the box from leaving a gap at either edge. With a box 300
        // high and a picture 500 high the offset runs from -200 to 0: at -150, a delta of -80
        // gives -230, which is held at -200.
        SetTopImage(std::max(Height() - fitted->Height(), std::min(mTopImage + deltaY, 0)));
        Invalidate(true);
    }
    return true;
}
