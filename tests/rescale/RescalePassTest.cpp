/*
 * Checks single passes by their exact pixel results. Bounds come from the recorded values and the
 * ratio of window to design size, taken for each side, while text follows the ratio of width plus
 * height. Further cases bend these rules: a kept ratio, name lists, missing records, a zero design
 * side and push buttons.
 */
#include "RescaleFixture.h"

#include "rescale/Proportions.h"

#include "framework/core/TextFunctions.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"

using Springlay::CoreSize;

namespace {

using RescalePassTest = RescaleFixture;

// A side of previousSize that is 0 is filled from the window and a set one stays: {500, 0} becomes
// {500, 864}.
TEST_F(RescalePassTest, NoRecordsChangesNothingButThePreviousSize)
{
    auto* label = Add<Label>("LblA", 15, 20, 100, 30);
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*label, 15, 20, 100, 30);
    EXPECT_EQ(previousSize, (CoreSize{1872, 864}));

    previousSize = {500, 0};
    Pass();
    EXPECT_EQ(previousSize, (CoreSize{500, 864}));
}

// A left of 15 comes back as 14 because the scaled value is cut, not rounded. The second pass
// gives 29, not 28, so it started from the record and not from the 14 on screen.
TEST_F(RescalePassTest, APassAtTheDesignSizeIsNotTheIdentity)
{
    auto* a = Add<Label>("LblA", 15, 55, 16, 100);
    auto* b = Add<Label>("LblB", 16, 20, 936, 432);
    Record();
    Pass();
    ExpectBounds(*a, 14, 55, 16, 100);
    ExpectBounds(*b, 16, 20, 936, 432);

    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*a, 29, 110, 32, 200);
    ExpectBounds(*b, 32, 40, 1872, 864);
}

// The side ratios are 1 and 200 / 432 = 0.463. Under keepRatio the smaller one scales both width
// and height, 936 to 433, while left and top still go by their own side.
TEST_F(RescalePassTest, KeepRatioScalesTheSizeByTheShorterSideOnly)
{
    auto* label = Add<Label>("LblA", 15, 100, 936, 432);
    Record();
    ResizeTo(936, 200);
    Pass(false, true);
    ExpectBounds(*label, 14, 46, 433, 199);
    Pass(false, false);
    ExpectBounds(*label, 14, 46, 936, 200);
}

TEST_F(RescalePassTest, NameListsApplyToTheirControlOnly)
{
    auto* ok = Add<Label>("PbOK", 0, 0, 936, 432);
    auto* next = Add<Label>("Next", 0, 0, 936, 432);
    auto* ignored = Add<Label>("Skip", 10, 10, 50, 50);
    Record();
    lists.KeepRatios = "PbOK" + EndOfLine();
    lists.Ignore = "Skip";
    ResizeTo(936, 200);
    Pass();
    ExpectBounds(*ok, 0, 0, 433, 199);
    ExpectBounds(*next, 0, 0, 936, 200);
    ExpectBounds(*ignored, 10, 10, 50, 50);
}

// The record's key is name plus index, so controls of one name scale from separate records; a list
// entry is matched by the name alone.
TEST_F(RescalePassTest, ControlArrayMembersShareListsAndKeepTheirOwnRecords)
{
    auto* first = Add<Label>("Amount", 100, 0, 50, 20, 0);
    auto* second = Add<Label>("Amount", 300, 0, 50, 20, 1);
    Record();
    EXPECT_TRUE(records->HasKey("Amount0"));
    EXPECT_TRUE(records->HasKey("Amount1"));
    lists.NoContentResizes = "Amount";
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*first, 200, 0, 100, 40);
    ExpectBounds(*second, 600, 0, 100, 40);
    EXPECT_EQ(first->TextSize(), 0);
    EXPECT_EQ(second->TextSize(), 0);
}

TEST_F(RescalePassTest, AControlMadeAfterRecordingIsLeftAlone)
{
    Record();
    auto* late = Add<Label>("LblLate", 15, 20, 100, 30);
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*late, 15, 20, 100, 30);
}

TEST_F(RescalePassTest, AZeroDesignSideEndsThePassAfterItsFirstStep)
{
    auto* label = Add<Label>("LblA", 15, 20, 100, 30);
    Record(936, 0);
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*label, 15, 20, 100, 30);
    EXPECT_EQ(label->TextSize(), 0);
    EXPECT_EQ(previousSize, (CoreSize{1872, 864})); // the first step still ran
}

// The sums are 936 + 432 = 1368 and 1170 + 540 = 1710, a factor of 1.25: 13 gives 16.25, and a
// recorded 0 counts as 12 and gives 15.
TEST_F(RescalePassTest, TextSizesFollowTheWindowSum)
{
    auto* label = Add<Label>("LblA", 0, 0, 100, 20);
    auto* field = Add<TextField>("TfA", 0, 40, 100, 20);
    field->SetTextSize(13);
    Record();
    ResizeTo(1170, 540);
    Pass();
    EXPECT_EQ(label->TextSize(), 15.0);
    EXPECT_EQ(field->TextSize(), 16.25);

    ResizeTo(DesignWidth, DesignHeight);
    Pass();
    EXPECT_EQ(label->TextSize(), 12.0); // recorded 0 comes back as 12
    EXPECT_EQ(field->TextSize(), 13.0);

    ResizeTo(1170, 540);
    Pass(true);
    EXPECT_EQ(label->TextSize(), 12.0);
    EXPECT_EQ(field->Width(), 125);
}

// A default button gets taller than its scaled height s, the recorded height times windowHeight /
// 432: 20 at 864 is s 40 and gives 52. With s below 30 it is also lifted by 4, so a top of 100
// becomes 96.
TEST_F(RescalePassTest, PushButtonHeights)
{
    struct Case
    {
        bool isDefault;
        int recordedHeight, windowHeight;
        int height, top;
    };
    // Recorded at Top 100 in a window 432 high.
    const Case cases[] = {
        {true, 15, 432, 23, 96},  // s 15: 23, lifted 4
        {true, 29, 432, 40, 96},
        {true, 30, 432, 39, 100}, // s 30: smaller than for 29, no lift
        {true, 40, 432, 52, 100},
        {true, 20, 864, 52, 200}, // s 40 at twice the height
        {true, 10, 864, 29, 196}, // s 20 at twice the height
        {false, 20, 864, 20, 200}, // style 0, not the default: keeps its height
    };
    for (const Case& c : cases) {
        ResizeTo(DesignWidth, DesignHeight);
        auto* button = Add<PushButton>("PbOK", 100, 100, 100, c.recordedHeight);
        button->SetDefault(c.isDefault);
        Record();
        ResizeTo(DesignWidth, c.windowHeight);
        Pass();
        EXPECT_EQ(button->Height(), c.height) << c.recordedHeight << " at " << c.windowHeight;
        EXPECT_EQ(button->Top(), c.top) << c.recordedHeight << " at " << c.windowHeight;
        EXPECT_EQ(button->Width(), c.isDefault ? 119 : 100); // 1.2 times, then truncated
        win->RemoveControl(button);
    }
}

// The default button's extra size and lift don't apply under keepRatio: everything just doubles.
TEST_F(RescalePassTest, PushButtonUnderKeepRatioFollowsInTopToo)
{
    auto* button = Add<PushButton>("PbOK", 100, 100, 80, 20);
    button->SetDefault(true);
    Record();
    ResizeTo(1872, 864);
    Pass(false, true);
    ExpectBounds(*button, 200, 200, 160, 40);
}

} // namespace
