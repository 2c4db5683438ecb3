#include "rescale/GeometryRecording.h"

#include "rescale/Proportions.h"

#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/ImageWell.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PagePanel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/SegmentedControl.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/TextInputCanvas.h"
#include "framework/ui/Window.h"

namespace Springlay {

namespace {

// What a kind adds to the common record: its text size, the picture kept
// under its "backdrop" entry, its segment widths, a line's end point.
struct KindRecording
{
    bool textSize = false;
    bool hasPicture = false;
    GeometryRecords::PictureRef picture = nullptr;
    std::optional<GeometryRecords::SegmentWidths> segments = std::nullopt;
    const Line* line = nullptr;
};

template <class Kind, class Describe>
bool Match(const RectControl& control, KindRecording& out, Describe describe)
{
    const Kind* typed = dynamic_cast<const Kind*>(&control);
    if (!typed)
        return false;
    out = describe(*typed);
    return true;
}

GeometryRecords::SegmentWidths SegmentWidths(const SegmentedControl& control)
{
    GeometryRecords::SegmentWidths widths;
    for (const SegmentedControlItem& item : control.Items())
        widths.push_back(item.Width);
    return widths;
}

KindRecording DescribeKind(const RectControl& control)
{
    const auto withText = [](const RectControl&) { return KindRecording{.textSize = true}; };
    const auto plain = [](const RectControl&) { return KindRecording{}; };
    KindRecording kind;
    // The first kind the control is an instance of decides: a TabPanel (a
    // PagePanel) records its text size, a PagePanel does not; a text input
    // canvas holds no picture.
    (void)(Match<Rectangle>(control, kind, plain)
           || Match<TabPanel>(control, kind, withText)
           || Match<RoundRectangle>(control, kind, plain)
           || Match<Oval>(control, kind, plain)
           || Match<Line>(control, kind, [](const Line& c) { return KindRecording{.line = &c}; })
           || Match<ImageWell>(control, kind, [](const ImageWell& c) {
                  return KindRecording{.hasPicture = true, .picture = c.Image()};
              })
           || Match<GroupBox>(control, kind, withText)
           || Match<PagePanel>(control, kind, plain)
           || Match<TextInputCanvas>(control, kind, plain)
           || Match<Canvas>(control, kind, [](const Canvas& c) {
                  return KindRecording{.hasPicture = true, .picture = c.Backdrop()};
              })
           || Match<PushButton>(control, kind, withText)
           || Match<SegmentedControl>(control, kind, [](const SegmentedControl& c) {
                  return KindRecording{.segments = SegmentWidths(c)};
              })
           || Match<BevelButton>(control, kind, [](const BevelButton& c) {
                  return KindRecording{.textSize = true, .hasPicture = true, .picture = c.Icon()};
              })
           || Match<Label>(control, kind, withText)
           || Match<CheckBox>(control, kind, withText)
           || Match<RadioButton>(control, kind, withText)
           || Match<TextField>(control, kind, withText)
           || Match<PopupMenu>(control, kind, withText) // combo boxes too
           || Match<Listbox>(control, kind, withText)
           || Match<TextArea>(control, kind, withText)
           || Match<RectControl>(control, kind, plain));
    return kind;
}

void RecordControl(const RectControl& control, GeometryRecords& records)
{
    const KindRecording kind = DescribeKind(control);
    orgLTWH record;
    if (kind.line) {
        // A line keeps its end point in Width and Height; its Left and Top
        // are its start point.
        record = {kind.line->X1(), kind.line->Y1(), kind.line->X2(), kind.line->Y2()};
    } else {
        record = {control.Left(), control.Top(), control.Width(), control.Height()};
    }
    if (kind.textSize)
        record.TextSize = float(control.TextSize());
    const QString key = RecordKey(control.Name(), control.Index());
    records.SetRecord(key, record);
    if (kind.hasPicture)
        records.SetPicture(key + BackdropSuffix, kind.picture);
    if (kind.segments)
        records.SetSegments(key + SegmentsSuffix, *kind.segments);
}

} // namespace

std::unique_ptr<GeometryRecords> RecordWindow(const ::Window& win)
{
    auto records = std::make_unique<GeometryRecords>();
    records->SetPicture(QString::number(win.Handle()) + BackdropSuffix, win.Backdrop());
    for (int i = 0; i < win.ControlCount(); ++i)
        if (const auto* control = dynamic_cast<const RectControl*>(win.Control(i)))
            RecordControl(*control, *records);
    return records;
}

} // namespace Springlay
