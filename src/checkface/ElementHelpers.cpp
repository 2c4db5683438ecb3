/*
 * Picture work shared by the check-face elements, and the closing of the font picker.
 * FitPictureForScreen takes its size from FitSize and, like LighterPicture, asks
 * MakePicturesWhiteTransparent how white is to be treated. TintPicture and DrawnArea go through a
 * picture pixel by pixel, so they must tell its pixels from its points.
 */
#include "checkface/ElementHelpers.h"

#include "app/ModuleGlobals.h"
#include "checkface/ElementColors.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"

#include <QImage>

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
    // Guards the divisions below; the default QSize has sides of -1, which FitPictureForScreen
    // turns into nullptr.
    if (width <= 0 || height <= 0 || p.Width() <= 0 || p.Height() <= 0)
        return QSize();
    // The smaller ratio wins, so that both sides fit: 200 × 100 into 100 × 100 scales by 0.5 to
    // 100 × 50.
    const double scale = std::min(double(width) / p.Width(), double(height) / p.Height());
    return QSize(int(std::lround(scale * p.Width())), int(std::lround(scale * p.Height())));
}

std::shared_ptr<Picture> FitPictureForScreen(const Picture& p, int width, int height)
{
    const QSize size = FitSize(p, width, height);
    const int newWidth = size.width();
    const int newHeight = size.height();
    // Also catches a side that rounds away: 1000 × 1 into 100 × 100 gives a height of 0.1, hence
    // 0.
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

namespace {

// A picture's size in pixels (a picture for the screen has PixelRatio
// pixels per point each way).
QSize PixelSize(const Picture& p)
{
    return QSize(int(std::lround(p.Width() * p.PixelRatio())), int(std::lround(p.Height() * p.PixelRatio())));
}

} // namespace

void TintPicture(Picture& p)
{
    const Color white = Color::RGB(255, 255, 255);
    const Color tint = ElementColors::NoPrint();
    RGBSurface& surface = p.RGBSurface();
    // The loops count pixels, not points; at a PixelRatio of 2, Width and Height alone would cover
    // only a quarter of the picture.
    const QSize pixels = PixelSize(p);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (!(surface.Pixel(x, y) == white))
                surface.SetPixel(x, y, tint);
}

QRect DrawnArea(Picture& p)
{
    // Read once as a whole: this runs at every paint of a preview.
    const QImage image = p.ToImage().convertToFormat(QImage::Format_RGB32);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // -1 marks a row in which nothing drawn has been met; otherwise first and last bound the
        // row's drawn pixels.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                // The mask leaves out the top byte, so only red, green and blue decide whether a
                // pixel is white.
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0)
            drawn |= QRect(first, y, last - first + 1, 1);
    }
    if (drawn.isEmpty())
        return {};
    const double ratio = p.PixelRatio();
    // Rounds outward, so that a partly covered point counts as whole. QRect's right and bottom are
    // inclusive, hence the + 1 and - 1: at ratio 2, pixels 3 to 6 become points 1 to 3.
    return QRect(QPoint(int(std::floor(drawn.left() / ratio)), int(std::floor(drawn.top() / ratio))),
                 QPoint(int(std::ceil((drawn.right() + 1) / ratio)) - 1, int(std::ceil((drawn.bottom() + 1) / ratio)) - 1));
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

namespace CheckFaceModule {

std::shared_ptr<Picture> LighterPicture(const Picture& p)
{
    // Works on a copy because p is const and SetTransparent changes the picture it is called on.
    Picture copy(p.Width(), p.Height(), 32);
    copy.Graphics().DrawPicture(p, 0, 0);
    if (ElementHelpers::MakePicturesWhiteTransparent())
        copy.SetTransparent(1);
    auto lighter = std::make_shared<Picture>(p.Width(), p.Height());
    Graphics& g = lighter->Graphics();
    g.DrawPicture(copy, 0, 0);
    // The top byte counts transparency: 0xA0 is 160, which leaves the veil an opacity of 95 out of
    // 255.
    g.SetForeColor(Color::FromInteger(0xA0FFFFFF));
    g.FillRect(0, 0, p.Width(), p.Height());
    return lighter;
}

} // namespace CheckFaceModule
