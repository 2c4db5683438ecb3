#pragma once
// The small module of the check-face elements: picture helpers and the
// label font picker that a caption last opened.
#include <QRect>
#include <QSize>

#include <memory>

class Picture;
class WinMovableLabelFontPicker;

namespace ElementHelpers {

// The size of p scaled, up or down, to fit width × height with its
// proportions kept, each side rounded to whole pixels.
QSize FitSize(const Picture& p, int width, int height);

// A copy of p scaled, up or down, to fit width × height with its
// proportions kept. With "MakePicturesWhiteTransparent" on, the copy is
// opaque and skips its white when drawn; otherwise it has an alpha
// channel. A size of zero or less (or an empty picture) gives nil.
std::shared_ptr<Picture> FitPictureForScreen(const Picture& p, int width, int height);

// Recolours, in place, every pixel that is not opaque pure white with the
// no-print light blue.
void TintPicture(Picture& p);
// The bounding rectangle, in points, of what is drawn on a picture that
// starts opaque white: every pixel that is not pure white. Empty when
// nothing is.
QRect DrawnArea(Picture& p);

// Whether the user's choice "Make Pictures White Transparent" is on.
bool MakePicturesWhiteTransparent();

// The label font picker a caption opened; nullptr when none is open. The
// picker clears it when it closes.
extern WinMovableLabelFontPicker* FontPickerWindow;
// Closes the picker held in FontPickerWindow, if any.
void CloseFontPicker();

} // namespace ElementHelpers

namespace CheckFaceModule {

// A faded copy of p: p under a veil of white at 95/255 opacity. With
// "MakePicturesWhiteTransparent" on, p's white stays transparent under
// the veil.
std::shared_ptr<Picture> LighterPicture(const Picture& p);

} // namespace CheckFaceModule
