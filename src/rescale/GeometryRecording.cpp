#include "rescale/GeometryRecording.h"

#include "rescale/Proportions.h"

#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

namespace Springlay {

namespace {

// What a kind adds to the common record.
struct KindRecording
{
    bool textSize = false;
    // The picture kept under the "backdrop" entry, for the kinds that have one.
    bool hasPicture = false;
    GeometryRecords::PictureRef picture = nullptr;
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

KindRecording DescribeKind(const RectControl& control)
{
    const auto withText = [](const RectControl&) { return KindRecording{.textSize = true}; };
    const auto plain = [](const RectControl&) { return KindRecording{}; };
    KindRecording kind;
    (void)(Match<Canvas>(control, kind, [](const Canvas& c) { return KindRecording{.hasPicture = true, .picture = c.Backdrop()}; })
           || Match<PushButton>(control, kind, withText)
           || Match<Label>(control, kind, withText)
           || Match<TextField>(control, kind, withText)
           || Match<RectControl>(control, kind, plain));
    return kind;
}

void RecordControl(const RectControl& control, GeometryRecords& records)
{
    const KindRecording kind = DescribeKind(control);
    orgLTWH record;
    record.Width = control.Width();
    record.Height = control.Height();
    record.Left = control.Left();
    record.Top = control.Top();
    if (kind.textSize)
        record.TextSize = float(control.TextSize());
    const QString key = RecordKey(control.Name(), control.Index());
    records.SetRecord(key, record);
    if (kind.hasPicture)
        records.SetPicture(key + BackdropSuffix, kind.picture);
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
