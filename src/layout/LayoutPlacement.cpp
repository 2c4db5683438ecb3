#include "layout/LayoutPlacement.h"

#include "checkface/ElementDrag.h"
#include "checkface/MICRLineBox.h"
#include "checkface/PicBox.h"
#include "checkface/TextBlock.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"
#include "layout/ControlAtIndex.h"

#include <algorithm>

namespace LayoutPlacement {

namespace {

using LayoutKinds::Kind;

// Within lower and upper; the lower bound wins for an element larger than
// the room it has, so that its left or top edge stays on the check.
int Within(int value, int lower, int upper)
{
    return std::max(lower, std::min(value, upper));
}

int WindowWidth(const RectControl& shown)
{
    const ::Window* window = shown.TrueWindow();
    return window ? window->Width() : 0;
}

// A container placed by its host, measured on its picture `picture`.
bool KeepBlock(RectControl& host, const Canvas& picture, int checkHeight, int rightOvershoot)
{
    const int W = WindowWidth(host);
    const int left = Within(host.Left(), 0, W - host.Width() + rightOvershoot);
    const int top = Within(host.Top(), -picture.Top(), checkHeight - picture.Top() - picture.Height());
    const bool moved = left != host.Left() || top != host.Top();
    host.SetLeft(left);
    host.SetTop(top);
    return moved;
}

// A picture box keeps its corner where it stands when that lies on the
// check and is cut to the room from there: a box too large changes its
// size, not its place, so that what is found out of range is the size.
bool KeepBox(PicBox& box, int W, int H)
{
    const int left = Within(box.Left(), 0, W - PicBox::MinimumSize);
    const int top = Within(box.Top(), 0, H - PicBox::MinimumSize);
    const int width = Within(box.Width(), PicBox::MinimumSize, W - left);
    const int height = Within(box.Height(), PicBox::MinimumSize, H - top);
    const bool changed = left != box.Left() || top != box.Top() || width != box.Width() || height != box.Height();
    box.SetLeft(left);
    box.SetTop(top);
    box.SetWidth(width);
    box.SetHeight(height);
    return changed;
}

bool KeepRect(RectControl& element)
{
    const int W = WindowWidth(element);
    const int H = ElementBounds::CheckHeight();
    if (auto* box = dynamic_cast<PicBox*>(&element))
        return KeepBox(*box, W, H);
    const int left = Within(element.Left(), 0, W - element.Width());
    const int top = Within(element.Top(), 0, H - element.Height());
    const bool changed = left != element.Left() || top != element.Top();
    element.SetLeft(left);
    element.SetTop(top);
    return changed;
}

} // namespace

bool KeepOnFace(Window& face, int i, Kind kind)
{
    const LayoutModule::ElementAtIndex element = LayoutModule::ElementAt(face, i);
    auto* rect = dynamic_cast<RectControl*>(element.control);
    if (!rect)
        return false;
    switch (kind) {
    case Kind::EmbeddedWindowControl:
        if (auto* block = dynamic_cast<TextBlock*>(element.container))
            return KeepBlock(*rect, *block->ShowMe, ElementBounds::CheckHeight(), rect->Width() / 2);
        if (auto* micr = dynamic_cast<MICRLineBox*>(element.container)) {
            // Where the layout places it on a check of the height set now
            // (a layout that gave it no place leaves it where its face put
            // it, for the design height).
            micr->FollowCheckHeight();
            const int H = ElementBounds::CheckHeight(micr->IsPersonal() ? QStringLiteral("PersonalCheckHeight")
                                                                        : QStringLiteral("StandardCheckHeight"));
            return KeepBlock(*rect, *micr->ShowMe, H, 0);
        }
        return false;
    case Kind::StandardSignatureBox:
    case Kind::PersonalSignatureBox:
    case Kind::PicBox:
    case Kind::MovingTextField:
    case Kind::MovingLine:
    case Kind::TextField:
    case Kind::MovableLabel:
        return KeepRect(*rect);
    case Kind::BackBox:
    case Kind::None:
        return false;
    }
    return false;
}

} // namespace LayoutPlacement
