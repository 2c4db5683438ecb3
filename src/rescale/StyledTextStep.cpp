#include "rescale/StyledTextStep.h"

#include "rescale/GeometrySteps.h"
#include "rescale/TextSteps.h"

#include "framework/ui/TextArea.h"
#include "framework/ui/TextAreaStyleRuns.h"

namespace Springlay {

namespace {

// Puts the selection back when the step ends, however it ends.
class SelectionKeeper
{
public:
    SelectionKeeper(TextArea& area, int start, int length) : area(area), start(start), length(length) {}
    ~SelectionKeeper()
    {
        area.SetSelStart(start);
        area.SetSelLength(length);
    }
    SelectionKeeper(const SelectionKeeper&) = delete;
    SelectionKeeper& operator=(const SelectionKeeper&) = delete;

private:
    TextArea& area;
    int start;
    int length;
};

// Hides the control while its runs change and shows it again as it was.
class HiddenWhileChanging
{
public:
    explicit HiddenWhileChanging(TextArea& area) : area(area), wasVisible(area.Visible())
    {
        area.SetVisible(false);
    }
    ~HiddenWhileChanging() { area.SetVisible(wasVisible); }
    HiddenWhileChanging(const HiddenWhileChanging&) = delete;
    HiddenWhileChanging& operator=(const HiddenWhileChanging&) = delete;

private:
    TextArea& area;
    bool wasVisible;
};

void SelectRun(TextArea& area, const TextAreaStyleRun& run)
{
    area.SetSelStart(run.StartPos);
    area.SetSelLength(run.Length);
}

} // namespace

void RescaleTextArea(const RescaleContext& ctx, TextArea& area)
{
    const std::optional<orgLTWH> record = ctx.Record();
    if (!record)
        return;
    const int selStart = area.SelStart();
    const int selLength = area.SelLength();
    ApplyCommonRule(ctx, area, *record);
    if (ctx.noContentResize)
        return;
    if (!area.Styled()) {
        WriteScaledTextSize(ctx, area, *record, NoTextCap);
        return;
    }
    if (area.Text().size() > StyledTextLengthLimit)
        return;

    area.Invalidate(true);
    const SelectionKeeper keeper(area, selStart, selLength);
    // The ranges are read once: changing sizes moves no character.
    const std::vector<TextAreaStyleRun> runs = StyleRuns(area);
    if (runs.size() >= 2) {
        const HiddenWhileChanging hidden(area);
        for (const TextAreaStyleRun& run : runs) {
            SelectRun(area, run);
            area.SetSelTextSize(StyleRunTextSize(area.SelTextSize(), ctx.previousSum, ctx.WindowSum()));
        }
        return;
    }
    const float size = AtLeastOnePoint(ctx.ScaledText(record->TextSize));
    area.SetTextSize(size);
    // The control's size is only the default of a styled text: its one
    // run takes the size as well.
    if (runs.size() == 1) {
        SelectRun(area, runs.front());
        area.SetSelTextSize(size);
    }
}

} // namespace Springlay
