#pragma once
// The printers of the check face's graphic elements: signature picture
// boxes, the dollar box, the cutting lines and the signature lines; and the
// pictures they draw from. A picture prints from its own pixels scaled
// into its place on the page, never from a copy made at printer size.
#include <QSize>

#include <memory>

struct CheckPrintContext;
class DottedLine;
class MovingLine;
class PicBox;
class Picture;

namespace PrintedPictures {

// The size of p fitted, proportions kept, into width × height (enlarged as
// well as reduced), each side with its fraction dropped.
QSize FittedSize(const Picture& p, int width, int height);

// What a picture prints from: p itself, or, as the preferences ask, its
// copy with white made transparent ("MakePicturesWhiteTransparent") and
// the lighter copy of a back picture (`lighter`). The copies are made at
// p's own size once per print job (see ForgetPrintSources).
std::shared_ptr<Picture> PrintSource(const std::shared_ptr<Picture>& p, bool lighter = false);
// Drops the copies made for the last print job.
void ForgetPrintSources();

void PrintSignatureBox(CheckPrintContext& c, PicBox& box);
void PrintDollarBox(CheckPrintContext& c, PicBox& box);
void PrintCuttingLine(CheckPrintContext& c, DottedLine& line);
void PrintSignatureLine(CheckPrintContext& c, MovingLine& line);

} // namespace PrintedPictures
