/*
 * Checks what a recording keeps for a window and its controls, before any resizing takes place.
 * The tests fill the fixture's window, call Record() and read the result back from `records` by
 * key. A control's key is its name joined with its index, and a suffix such as "backdrop" or
 * "Segments" marks entries that hold something other than geometry and text size.
 */
#include "RescaleFixture.h"

#include "rescale/Proportions.h"

#include "framework/gfx/Picture.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"

using Springlay::orgLTWH;

namespace {

using GeometryRecordingTest = RescaleFixture;

QString WindowBackdropKey(const Window& win)
{
    return QString::number(win.Handle()) + "backdrop";
}

TEST_F(GeometryRecordingTest, AWindowWithoutControlsHoldsOnlyItsBackdrop)
{
    Record();
    EXPECT_EQ(records->Count(), 1);
    // The key exists although its picture is null, so HasKey tells "recorded as empty" apart from
    // "not recorded", which PictureAt cannot.
    EXPECT_TRUE(records->HasKey(WindowBackdropKey(*win)));
    EXPECT_EQ(records->PictureAt(WindowBackdropKey(*win)), nullptr);
}

TEST_F(GeometryRecordingTest, RecordKeysAndValues)
{
    auto* ok = Add<PushButton>("OK", 10, 20, 80, 22);
    ok->SetTextSize(13);
    Add<Label>("Amount", 1, 2, 3, 4, 0);
    Add<Label>("Amount", 5, 6, 7, 8, 1);
    auto picture = std::make_shared<Picture>(40, 30);
    auto* canvas = Add<Canvas>("CvsLogo", 100, 100, 40, 30);
    canvas->SetBackdrop(picture);
    Add<Canvas>("CvsEmpty", 0, 0, 10, 10);
    win->SetBackdrop(picture);
    Record();

    // -2147483648 is the smallest int32_t, the index of a control added without one. The fifth
    // value is the text size.
    EXPECT_EQ(records->Record("OK-2147483648"), (orgLTWH{10, 20, 80, 22, 13}));
    EXPECT_EQ(records->Record("Amount0"), (orgLTWH{1, 2, 3, 4, 0}));
    EXPECT_EQ(records->Record("Amount1"), (orgLTWH{5, 6, 7, 8, 0}));
    // Pictures are kept by reference; a canvas without one keeps nil.
    EXPECT_EQ(records->PictureAt("CvsLogo-2147483648backdrop"), picture);
    EXPECT_TRUE(records->HasKey("CvsEmpty-2147483648backdrop"));
    EXPECT_EQ(records->PictureAt("CvsEmpty-2147483648backdrop"), nullptr);
    EXPECT_EQ(records->PictureAt(WindowBackdropKey(*win)), picture);
    // A canvas records no text size, whatever its own.
    canvas->SetTextSize(20);
    // Records change only when a recording runs, so the new text size needs a second one to have a
    // chance to show up.
    Record();
    EXPECT_EQ(records->Record("CvsLogo-2147483648")->TextSize, 0);
}

TEST_F(GeometryRecordingTest, KeysThatJoinAlikeShareOneEntryTheLaterWins)
{
    Add<Label>("Item1", 1, 1, 1, 1, 0);
    Add<Label>("Item", 2, 2, 2, 2, 10);
    Record();
    // "Item1" with index 0 and "Item" with index 10 both join to "Item10"; the label added last is
    // the one kept.
    EXPECT_EQ(records->Record("Item10"), (orgLTWH{2, 2, 2, 2, 0}));
}

TEST_F(GeometryRecordingTest, AMissingEntryReadsAsEmpty)
{
    Record();
    EXPECT_FALSE(records->Record("Nothing0").has_value());
    EXPECT_EQ(records->PictureAt("Nothing0backdrop"), nullptr);
    EXPECT_TRUE(records->SegmentsAt("Nothing0Segments").empty());
    // An entry of another kind does not pass for a record.
    EXPECT_FALSE(records->Record(WindowBackdropKey(*win)).has_value());
}

TEST_F(GeometryRecordingTest, ASecondRecordingDropsTheFirst)
{
    auto* gone = Add<Label>("LblGone", 1, 1, 1, 1);
    Record();
    win->RemoveControl(gone);
    Record();
    EXPECT_FALSE(records->HasKey("LblGone-2147483648"));
}

} // namespace
