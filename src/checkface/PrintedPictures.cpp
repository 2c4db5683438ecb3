/*
 * Works out how large a picture prints and which pixels it prints from. Altered copies are made on
 * first request and cached by source address and kind until ForgetPrintSources drops them.
 */
#include "checkface/PrintedPictures.h"

#include "checkface/CheckPrintContext.h"
#include "checkface/ElementHelpers.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace PrintedPictures {

namespace {

// The copies made for the current print job, by source and kind. The
// source is held too, so that its address names it until the copies go.
struct Copy
{
    std::shared_ptr<Picture> source;
    std::shared_ptr<Picture> copy;
};
std::map<std::pair<const Picture*, int>, Copy>& Copies()
{
    static std::map<std::pair<const Picture*, int>, Copy> copies;
    return copies;
}

} // namespace

QSize FittedSize(const Picture& p, int width, int height)
{
    // Guards the divisions below.
    if (p.Width() <= 0 || p.Height() <= 0)
        return QSize();
    // The smaller ratio wins so that both sides fit: 200 × 100 into 300 × 300 gives 1.5 and so 300
    // × 150.
    const double ratio = std::min(double(height) / p.Height(), double(width) / p.Width());
    return QSize(CheckPrintContext::Int(ratio * p.Width()), CheckPrintContext::Int(ratio * p.Height()));
}

std::shared_ptr<Picture> PrintSource(const std::shared_ptr<Picture>& p, bool lighter)
{
    const bool whiteTransparent = ElementHelpers::MakePicturesWhiteTransparent();
    if (!lighter && !whiteTransparent)
        return p;
    // Runs from 1 to 3 here, so that one picture can be cached in differing versions.
    const int kind = (lighter ? 1 : 0) + (whiteTransparent ? 2 : 0);
    // Creates an empty entry when the key is new, which the test below then fills.
    Copy& entry = Copies()[{p.get(), kind}];
    if (!entry.copy) {
        entry.source = p;
        if (lighter) {
            entry.copy = CheckFaceModule::LighterPicture(*p);
        } else {
            entry.copy = std::make_shared<Picture>(p->Width(), p->Height(), 32);
            entry.copy->Graphics().DrawPicture(*p, 0, 0);
            entry.copy->SetTransparent(1);
        }
    }
    return entry.copy;
}

void ForgetPrintSources()
{
    Copies().clear();
}

} // namespace PrintedPictures
