/*
 * Checks how a pass treats the different kinds of control once the window has changed size. The
 * usual order is to add controls, call Record() at the design size, then ResizeTo() and Pass(),
 * and compare the control with hand-worked numbers. The first argument of Pass holds contents such
 * as text, icons and zoom fixed, and the second asks for one common factor instead of separate
 * width and height ratios. Passes work from the recorded values, so sizes do not compound, though
 * a progress wheel also depends on the size it has already reached.
 */
#include "RescaleFixture.h"

#include "rescale/Proportions.h"

#include "framework/gfx/Picture.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PagePanel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/SegmentedControl.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/SmallControls.h"
#include "framework/ui/TextField.h"

#include <functional>

namespace {

using KindStepsTest = RescaleFixture;

// One row of a table test: how to build the control, the name to print on failure, and the largest
// text size that kind may get.
struct KindCase
{
    const char* kind;
    std::function<RectControl*(Window*)> make;
    double cap; // 0: none
};

// Wraps construction in a function so that a table can choose the control type at run time.
// Controls made this way all carry the name "Ctl", so only one may be in the window when
// recording, or their entries would share a key.
template <class Kind>
std::function<RectControl*(Window*)> Maker()
{
    return [](Window* win) { return new Kind(win, "Ctl"); };
}

TEST_F(KindStepsTest, TextSizeFollowsTheWindowSumWithTheCapOfEachKind)
{
    const KindCase kinds[] = {
        {"Label", Maker<Label>(), 0},
        {"CheckBox", Maker<CheckBox>(), 0},
        {"RadioButton", Maker<RadioButton>(), 0},
        {"TextField", Maker<TextField>(), 0},
        {"GroupBox", Maker<GroupBox>(), 0},
        {"PushButton", Maker<PushButton>(), 0},
        {"BevelButton", Maker<BevelButton>(), 0},
        {"Listbox", Maker<Listbox>(), 0},
        {"PopupMenu", Maker<PopupMenu>(), 16},
        {"ComboBox", Maker<ComboBox>(), 16}, // takes the pop-up menu's branch
        {"TabPanel", Maker<TabPanel>(), 18},
    };
    // The uncapped size is the recorded one divided by the design sum 936 + 432 = 1368 and
    // multiplied by the window's sum. A recorded 0 counts as 12, so 1170 x 540 gives 12 / 1368 *
    // 1710 = 15.
    const struct { float recorded; int width, height; double uncapped; } sizes[] = {
        {0, 1170, 540, 15},
        {0, 702, 324, 9},
        {12, 1404, 648, 18},
        {12, 1300, 600, 12.0 / 1368 * 1900},
        {18, DesignWidth, DesignHeight, 18},  // a pop-up menu gets 16 even here
        {12, 234, 108, 3},
    };
    for (const KindCase& k : kinds) {
        for (const auto& s : sizes) {
            ResizeTo(DesignWidth, DesignHeight);
            RectControl* control = k.make(win);
            control->SetBounds(10, 10, 100, 22);
            control->SetTextSize(s.recorded);
            Record();
            ResizeTo(s.width, s.height);
            Pass();
            // The cap applies to the scaled result: 12 at 1404 x 648 scales to 18, which a pop-up
            // menu cuts to 16 and a tab panel keeps.
            const double expected = k.cap > 0 && s.uncapped > k.cap ? k.cap : s.uncapped;
            // The control holds its text size as a float, so the expected double goes through
            // float too; otherwise 12 / 1368 * 1900 would differ in its last digits.
            EXPECT_EQ(control->TextSize(), double(float(expected)))
                << k.kind << " recorded " << s.recorded << " at " << s.width;
            // Frees the name "Ctl" for the next case, which records again.
            win->RemoveControl(control);
        }
    }
}

TEST_F(KindStepsTest, ShapesAndBarsTakeGeometryOnly)
{
    const KindCase kinds[] = {
        {"Rectangle", Maker<Rectangle>(), 0},
        {"RoundRectangle", Maker<RoundRectangle>(), 0},
        {"Oval", Maker<Oval>(), 0},
        {"ScrollBar", Maker<ScrollBar>(), 0},
        {"Slider", Maker<Slider>(), 0},
        {"PagePanel", Maker<PagePanel>(), 0},
        {"Canvas", Maker<Canvas>(), 0},
    };
    for (const KindCase& k : kinds) {
        ResizeTo(DesignWidth, DesignHeight);
        RectControl* control = k.make(win);
        control->SetBounds(100, 100, 200, 50);
        control->SetTextSize(12);
        Record();
        ResizeTo(1872, 864);
        Pass();
        // Both ratios are 2 here, so position and size double. The text size stays at 12, where a
        // kind that scales its text would show 24.
        ExpectBounds(*control, 200, 200, 400, 100);
        EXPECT_EQ(control->TextSize(), 12) << k.kind;
        win->RemoveControl(control);
    }
}

TEST_F(KindStepsTest, ListRowsFollowTheScaledTextEvenWithoutContentResize)
{
    auto* list = Add<Listbox>("LstRecords", 0, 0, 500, 300);
    list->SetTextSize(29);
    // Records with 50 x 50 as the design size, so the ratio is 1 and only the rounding of 29 / 100
    // * 100 is left to see.
    Record(50, 50);
    ResizeTo(50, 50);
    Pass();
    // Rounding to float brings the text back to 29, while the row height is truncated from twice
    // the unrounded double.
    EXPECT_EQ(list->TextSize(), 29);
    EXPECT_EQ(list->DefaultRowHeight(), 57); // 28.999999999999996 doubled

    list->SetTextSize(0);
    Record();
    ResizeTo(1170, 540);
    // With contents fixed the text size stays at 0, yet the rows still follow the size it would
    // have had: 12 scales to 15, doubled to 30.
    Pass(true);
    EXPECT_EQ(list->TextSize(), 0);
    EXPECT_EQ(list->DefaultRowHeight(), 30);
    Pass();
    EXPECT_EQ(list->TextSize(), 15);
}

// A list's columns follow its width: its text grows no faster, or a text
// that filled its column at the design size would be cut (the window sum
// alone grew the register's text by half again in a window made taller).
// Its rows follow the text that is shown.
TEST_F(KindStepsTest, ListTextGrowsNoFasterThanItsWidth)
{
    auto* list = Add<Listbox>("Record", 20, 40, 896, 338);
    list->SetTextSize(12);
    Record();
    // The smaller of two sizes wins. At 800 x 900 the window sum would allow 12 / 1368 * 1700,
    // about 14.9, but the width allows only 12 * 800 / 936, about 10.26, and twice that truncates
    // to 20 for the rows.
    const struct { int width, height; bool keepRatio; double size; int rows; } sizes[] = {
        {800, 900, false, 12.0 * 800 / 936, 20},      // taller: the width holds it
        {1300, 900, false, 12.0 * 1300 / 936, 33},
        {936, 442, false, 12, 24},                    // the register as it opens
        {1872, 864, false, 24, 48},                   // evenly: the window sum, as before
        {1872, 432, false, 12.0 / 1368 * 2304, 40},   // wider only: the sum is the smaller
        {1872, 432, true, 12, 24},                    // keepRatio: the list keeps its size, and its text
    };
    for (const auto& s : sizes) {
        ResizeTo(s.width, s.height);
        Pass(false, s.keepRatio);
        // Compared with a small tolerance because the expected values may multiply and divide in
        // another order than the code under test.
        EXPECT_FLOAT_EQ(float(list->TextSize()), float(s.size)) << s.width << " x " << s.height;
        EXPECT_EQ(list->DefaultRowHeight(), s.rows) << s.width << " x " << s.height;
    }
}

TEST_F(KindStepsTest, TabPanelCaptionInPixelsUnlessContentIsFixed)
{
    auto* tabs = Add<TabPanel>("TabMain", 0, 0, 400, 300);
    Record();
    Pass(true);
    EXPECT_EQ(tabs->TextSize(), 0);
    EXPECT_EQ(tabs->TextUnit, 0);
    // Even at the design size a pass with contents free changes the caption: the recorded 0
    // becomes an explicit 12, and the unit switches with it.
    Pass();
    EXPECT_EQ(tabs->TextSize(), 12);
    EXPECT_EQ(tabs->TextUnit, 1);
}

TEST_F(KindStepsTest, SegmentedControlScalesItsSegmentsAndFitsThem)
{
    auto* segments = Add<SegmentedControl>("SegView", 100, 50, 200, 24);
    segments->Items().resize(2);
    segments->Items()[0].Width = 80;
    segments->Items()[1].Width = 120;
    segments->SizeToFit();
    Record();
    segments->Items().resize(3); // a segment added later has no recorded width
    segments->Items()[2].Width = 33;

    ResizeTo(1872, 864);
    Pass();
    EXPECT_EQ(segments->Items()[0].Width, 160);
    EXPECT_EQ(segments->Items()[1].Width, 239); // (120 / 936) * 1872 lies just under 240
    EXPECT_EQ(segments->Items()[2].Width, 33);
    EXPECT_EQ(segments->Left(), 200);
    EXPECT_EQ(segments->Top(), 100);
    EXPECT_EQ(segments->Height(), 48);
    EXPECT_GE(segments->Width(), 160 + 239 + 33); // fitted to its segments

    // A second pass at the same window size still gives 160, not 320, since the width comes from
    // the recorded 80. The common factor is 2 here as well.
    Pass(false, true);
    EXPECT_EQ(segments->Items()[0].Width, 160);
}

TEST_F(KindStepsTest, BevelIconFollowsOnlyInAWideEnoughWindow)
{
    auto* bevel = Add<BevelButton>("BvlPrint", 0, 0, 40, 40);
    const auto icon = std::make_shared<Picture>(32, 32);
    bevel->SetIcon(icon);
    Record();

    // 150 and 151 stand on either side of the width limit: at 150 the icon object is left in
    // place, at 151 it is replaced by a scaled one.
    ResizeTo(150, 432);
    Pass();
    EXPECT_EQ(bevel->Icon(), icon);
    ResizeTo(151, 432);
    Pass();
    ASSERT_NE(bevel->Icon(), icon);
    // The button keeps 151 / 936 of its width, and so does its icon: no
    // wider than the button, whatever the shorter side allows.
    EXPECT_EQ(bevel->Width(), 6);
    // 32 * 151 / 936 is about 5.16, truncated to 5.
    EXPECT_EQ(bevel->Icon()->Width(), 5);
    EXPECT_EQ(bevel->Icon()->Height(), 5);

    const auto shown = bevel->Icon();
    const double size = bevel->TextSize();
    ResizeTo(1872, 864);
    // Holding contents fixed keeps both the icon object and the text size, although the window has
    // grown far past the limit.
    Pass(true);
    EXPECT_EQ(bevel->Icon(), shown);
    EXPECT_EQ(bevel->TextSize(), size);
    Pass();
    // Scaled from the recorded 32 x 32 icon and not from the 5 x 5 one on display, so a spell in a
    // narrow window costs no detail.
    EXPECT_EQ(bevel->Icon()->Width(), 64);
    EXPECT_EQ(bevel->Icon()->Height(), 64);
}

TEST_F(KindStepsTest, LineEndsFollowTheTwoRatiosEvenUnderKeepRatio)
{
    auto* line = new Line(win, "dlCut");
    line->SetPoints(10, 20, 110, 20);
    Record();
    ResizeTo(1872, 432);
    // The common factor would be 1, as the height has not changed, and would leave the x values at
    // 10 and 110. Line ends take the width ratio of 2 regardless.
    Pass(false, true);
    EXPECT_EQ(line->X1(), 20);
    EXPECT_EQ(line->Y1(), 20);
    EXPECT_EQ(line->X2(), 220);
    EXPECT_EQ(line->Y2(), 20);
}

TEST_F(KindStepsTest, WebViewZoomFollowsTheWindowSum)
{
    auto* viewer = Add<HTMLViewer>("HTMLManual", 0, 0, 900, 400);
    Record();
    ResizeTo(1404, 648);
    Pass();
    EXPECT_EQ(viewer->ZoomPercent(), 150);
    EXPECT_EQ(viewer->Width(), 1350);
    ResizeTo(DesignWidth, DesignHeight);
    // The window is back at its design size, but fixed contents hold the zoom at 150 until the
    // next ordinary pass.
    Pass(true);
    EXPECT_EQ(viewer->ZoomPercent(), 150);
    Pass();
    EXPECT_EQ(viewer->ZoomPercent(), 100);
}

} // namespace

namespace {

using SmallControlsStepsTest = RescaleFixture;

TEST_F(SmallControlsStepsTest, ArrowsOnlyMoveAndSeparatorsKeepTheirHeight)
{
    auto* triangle = Add<DisclosureTriangle>("DtMore", 100, 100, 16, 16);
    auto* arrow = Add<PopupArrow>("PaMenu", 200, 100, 12, 12);
    auto* arrows = Add<UpDownArrows>("UdCount", 300, 100, 15, 24);
    auto* separator = Add<Separator>("SepTop", 100, 200, 400, 4);
    Record();
    ResizeTo(1872, 864);
    Pass();
    // Positions double while the arrows keep their recorded size; the separator doubles in width
    // but not in height.
    ExpectBounds(*triangle, 200, 200, 16, 16);
    ExpectBounds(*arrow, 400, 200, 12, 12);
    ExpectBounds(*arrows, 600, 200, 15, 24);
    ExpectBounds(*separator, 200, 400, 800, 4);
    ResizeTo(936, 200);
    Pass(false, true);
    EXPECT_EQ(separator->Width(), 185); // 400 by the shorter-side factor 200 / 432
    EXPECT_EQ(separator->Height(), 4);
}

TEST_F(SmallControlsStepsTest, ProgressWheelGrowsOnlyInAWiderWindow)
{
    auto* wheel = Add<ProgressWheel>("PwBusy", 100, 100, 16, 16);
    Record();
    // A window no wider than the design leaves the wheel at its recorded size.
    Pass();
    ExpectBounds(*wheel, 100, 100, 16, 16);
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*wheel, 200, 200, 32, 32);
    // Here the outcome depends on an earlier pass: the position is halved from the record, but the
    // 32 x 32 size reached before is neither halved nor reset to 16.
    ResizeTo(468, 216);
    Pass();
    ExpectBounds(*wheel, 50, 50, 32, 32); // keeps the size of the wider window
}

} // namespace
