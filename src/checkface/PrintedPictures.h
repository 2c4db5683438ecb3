#pragma once
// The pictures a check prints (signature boxes, the back picture) and
// their place. A picture prints from its own pixels scaled into its place
// on the page, never from a copy made at printer size.
#include <QSize>

#include <memory>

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

} // namespace PrintedPictures
