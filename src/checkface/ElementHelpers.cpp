#include "checkface/ElementHelpers.h"

#include "app/ModuleGlobals.h"
#include "checkface/ElementColors.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"

#include <cmath>

namespace ElementHelpers {

WinMovableLabelFontPicker* FontPickerWindow = nullptr;

bool MakePicturesWhiteTransparent()
{
    return ModuleGlobals::Prefs
        && TextEquals(ModuleGlobals::Prefs->Lookup(QStringLiteral("MakePicturesWhiteTransparent"), QString()),
                      QStringLiteral("true"));
}

QSize FitSize(const Picture& p, int width, int height)
{
    if (width <= 0 || height <= 0 || p.Width() <= 0 || p.Height() <= 0)
        return QSize();
    const double scale = std::min(double(width) / p.Width(), double(height) / p.Height());
    return QSize(int(std::lround(scale * p.Width())), int(std::lround(scale * p.Height())));
}

std::shared_ptr<Picture> FitPictureForScreen(const Picture& p, int width, int height)
{
    const QSize size = FitSize(p, width, height);
    const int newWidth = size.width();
    const int newHeight = size.height();
    if (newWidth <= 0 || newHeight <= 0)
        return nullptr;
    const bool whiteTransparent = MakePicturesWhiteTransparent();
    auto fitted = whiteTransparent ? std::make_shared<Picture>(newWidth, newHeight, 32)
                                   : std::make_shared<Picture>(newWidth, newHeight);
    fitted->Graphics().DrawPicture(p, 0, 0, newWidth, newHeight, 0, 0, p.Width(), p.Height());
    if (whiteTransparent)
        fitted->SetTransparent(1);
    return fitted;
}

void TintPicture(Picture& p)
{
    const Color white = Color::RGB(255, 255, 255);
    const Color tint = ElementColors::NoPrint();
    RGBSurface& surface = p.RGBSurface();
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (!(surface.Pixel(x, y) == white))
                surface.SetPixel(x, y, tint);
}

void CloseFontPicker()
{
    if (FontPickerWindow)
        FontPickerWindow->Close();
    // The picker forgets itself when it closes; a refused close must not
    // leave a dangling reference either.
    FontPickerWindow = nullptr;
}

} // namespace ElementHelpers

namespace ModuleGlobals {

std::shared_ptr<Picture> LighterPicture(const Picture& p)
{
    Picture copy(p.Width(), p.Height(), 32);
    copy.Graphics().DrawPicture(p, 0, 0);
    if (ElementHelpers::MakePicturesWhiteTransparent())
        copy.SetTransparent(1);
    auto lighter = std::make_shared<Picture>(p.Width(), p.Height());
    Graphics& g = lighter->Graphics();
    g.DrawPicture(copy, 0, 0);
    g.SetForeColor(Color::FromInteger(0xA0FFFFFF));
    g.FillRect(0, 0, p.Width(), p.Height());
    return lighter;
}

} // namespace ModuleGlobals
