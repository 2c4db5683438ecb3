#include "rescale/ControlDispatch.h"

#include "rescale/ButtonSteps.h"
#include "rescale/GeometrySteps.h"
#include "rescale/PictureSteps.h"
#include "rescale/StyledTextStep.h"
#include "rescale/TextSteps.h"

#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/ImageWell.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PagePanel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/SegmentedControl.h"
#include "framework/ui/SmallControls.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/TextInputCanvas.h"

namespace Springlay {

namespace {

// Runs the step when the control is a Kind; tells whether it was.
template <class Kind, class Step>
bool Take(::Control& control, Step step)
{
    Kind* typed = dynamic_cast<Kind*>(&control);
    if (!typed)
        return false;
    step(*typed);
    return true;
}

void CommonRule(const RescaleContext& ctx, RectControl& control)
{
    if (const std::optional<orgLTWH> record = ctx.Record())
        ApplyCommonRule(ctx, control, *record);
}

void RescaleCanvas(const RescaleContext& ctx, Canvas& canvas)
{
    CommonRule(ctx, canvas);
    if (std::shared_ptr<Picture> picture = ScaledRecordedPicture(ctx))
        canvas.SetBackdrop(std::move(picture));
}

void RescaleImageWell(const RescaleContext& ctx, ImageWell& well)
{
    CommonRule(ctx, well);
    if (std::shared_ptr<Picture> picture = ScaledRecordedPicture(ctx))
        well.SetImage(std::move(picture));
}

} // namespace

void RescaleControl(const RescaleContext& ctx, ::Control& control)
{
    const auto common = [&](RectControl& c) { CommonRule(ctx, c); };
    const auto placeOnly = [&](RectControl& c) { RescalePlaceOnly(ctx, c); };
    const auto captioned = [&](RectControl& c) { RescaleCaptioned(ctx, c, NoTextCap); };
    // The order decides where one kind derives from another: a TabPanel is
    // a PagePanel, a ComboBox a PopupMenu, a Slider a ScrollBar. A text
    // input canvas is a Canvas here but no picture-holding one: it takes
    // the geometry alone, as any other rectangular control. Movie players,
    // progress bars and placards take the geometry alone too, which the
    // last test gives them.
    (void)(Take<Rectangle>(control, common)
           || Take<TabPanel>(control, [&](TabPanel& c) { RescaleTabPanel(ctx, c); })
           || Take<PushButton>(control, [&](PushButton& c) { RescalePushButton(ctx, c); })
           || Take<RoundRectangle>(control, common)
           || Take<Oval>(control, common)
           || Take<ImageWell>(control, [&](ImageWell& c) { RescaleImageWell(ctx, c); })
           || Take<Line>(control, [&](Line& c) { RescaleLine(ctx, c); })
           || Take<ScrollBar>(control, common)
           || Take<DisclosureTriangle>(control, placeOnly)
           || Take<PopupArrow>(control, placeOnly)
           || Take<UpDownArrows>(control, placeOnly)
           || Take<Separator>(control, [&](Separator& c) { RescaleSeparator(ctx, c); })
           || Take<ProgressWheel>(control, [&](ProgressWheel& c) { RescaleProgressWheel(ctx, c); })
           || Take<HTMLViewer>(control, [&](HTMLViewer& c) { RescaleHTMLViewer(ctx, c); })
           || Take<GroupBox>(control, captioned)
           || Take<PagePanel>(control, common)
           || Take<TextInputCanvas>(control, common)
           || Take<Canvas>(control, [&](Canvas& c) { RescaleCanvas(ctx, c); })
           || Take<SegmentedControl>(control, [&](SegmentedControl& c) { RescaleSegmentedControl(ctx, c); })
           || Take<BevelButton>(control, [&](BevelButton& c) { RescaleBevelButton(ctx, c); })
           || Take<Label>(control, captioned)
           || Take<CheckBox>(control, captioned)
           || Take<RadioButton>(control, captioned)
           || Take<TextField>(control, captioned)
           || Take<PopupMenu>(control, [&](PopupMenu& c) { RescaleCaptioned(ctx, c, PopupMenuTextCap); })
           || Take<Listbox>(control, [&](Listbox& c) { RescaleListbox(ctx, c); })
           || Take<TextArea>(control, [&](TextArea& c) { RescaleTextArea(ctx, c); })
           || Take<RectControl>(control, common));
}

} // namespace Springlay
