/*
 * Checks how a pass changes the text sizes in text areas. A styled area with a single run takes
 * the scaled size of its record, as plain text does; with several runs, each is scaled from its
 * present size by the window sum against that of the previous pass. So previousSize matters here,
 * and rounding stays in the text. StyledArea builds such texts and RunSizes reads them back, both
 * through the selection.
 */
#include "RescaleFixture.h"

#include "framework/core/TextFunctions.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextAreaStyleRuns.h"

namespace {

class StyledTextStepTest : public RescaleFixture
{
protected:
    // A styled text area whose runs have the given sizes, five characters each.
    TextArea* StyledArea(std::initializer_list<double> sizes, float recordedSize = 0,
                         const QString& name = "TAComments")
    {
        auto* area = Add<TextArea>(name, 10, 10, 300, 100);
        area->SetStyled(true);
        area->SetTextSize(recordedSize);
        QString text;
        for (size_t i = 0; i < sizes.size(); ++i)
            text += QString(5, QChar('a' + int(i)));
        area->SetText(text);
        int start = 0;
        for (double size : sizes) {
            area->SetSelStart(start);
            area->SetSelLength(5);
            area->SetSelTextSize(size);
            start += 5;
        }
        area->SetSelStart(0);
        area->SetSelLength(0);
        return area;
    }

    // Reads each size by selecting its run, then puts the caller's selection back. The runs are
    // listed once, before the selection moves.
    static std::vector<double> RunSizes(TextArea& area)
    {
        std::vector<double> sizes;
        const int start = area.SelStart(), length = area.SelLength();
        for (const TextAreaStyleRun& run : StyleRuns(area)) {
            area.SetSelStart(run.StartPos);
            area.SetSelLength(run.Length);
            sizes.push_back(area.SelTextSize());
        }
        area.SetSelStart(start);
        area.SetSelLength(length);
        return sizes;
    }
};

// A paragraph end counts as one character, so the text is 6 long. Runs break where the size
// changes, between a and b, and after each paragraph end.
TEST_F(StyledTextStepTest, StyleRunsCoverTheTextAndItsParagraphEnds)
{
    auto* area = Add<TextArea>("TAComments", 0, 0, 100, 100);
    area->SetStyled(true);
    area->SetText("ab" + EndOfLine() + EndOfLine() + "cd");
    area->SetSelStart(1);
    area->SetSelLength(1);
    area->SetSelTextSize(20);
    const std::vector<TextAreaStyleRun> runs = StyleRuns(*area);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].StartPos, 0);
    EXPECT_EQ(runs[0].Length, 1);
    EXPECT_EQ(runs[1].StartPos, 1);
    EXPECT_EQ(runs[1].Length, 2); // "b" and the paragraph end
    EXPECT_EQ(runs[2].StartPos, 3);
    EXPECT_EQ(runs[2].Length, 1); // an empty paragraph
    EXPECT_EQ(runs[3].StartPos, 4);
    EXPECT_EQ(runs[3].Length, 2);
}

// previousSize isn't reset between the two cases; that does no harm, since a single run goes by
// its record.
TEST_F(StyledTextStepTest, OneRunTakesTheScaledTextSizeOfItsRecord)
{
    const struct { float recorded; double expected; } cases[] = {{0, 15}, {13, 16.25}};
    for (const auto& c : cases) {
        ResizeTo(DesignWidth, DesignHeight);
        TextArea* area = StyledArea({c.recorded == 0 ? 12.0 : double(c.recorded)}, c.recorded);
        Record();
        ResizeTo(1170, 540);
        Pass();
        EXPECT_EQ(area->TextSize(), c.expected);
        EXPECT_EQ(RunSizes(*area), std::vector<double>{c.expected});
        win->RemoveControl(area);
    }
}

TEST_F(StyledTextStepTest, RunsFollowTheWindowSumFromThePreviousPassAndKeepTheirRounding)
{
    TextArea* area = StyledArea({12, 20});
    Record();
    // The runs need this base: with previousSize still zero, the next pass would fill it with 1170
    // x 540 and see no change to scale by.
    Pass(); // leaves the previous size at 936 x 432
    EXPECT_EQ(RunSizes(*area), (std::vector<double>{12, 20}));
    ResizeTo(1170, 540);
    Pass();
    EXPECT_EQ(RunSizes(*area), (std::vector<double>{15, 25}));
}

// The factor is 1023 / 1368 = 0.748, so 10 gives 7.48, stored as 7. On the way back 7 * 1368 /
// 1023 = 9.36 is stored as 9.
TEST_F(StyledTextStepTest, RunRoundingStaysInTheText)
{
    TextArea* small = StyledArea({10, 30});
    Record();
    Pass();
    ResizeTo(700, 323);
    Pass();
    EXPECT_EQ(RunSizes(*small)[0], 7);
    ResizeTo(DesignWidth, DesignHeight);
    Pass();
    EXPECT_EQ(RunSizes(*small)[0], 9); // not 10: the rounding stays in the text
}

// A factor of 164 / 1368 = 0.12 would turn 2 and 3 into 0.24 and 0.36; both are held at 1.
TEST_F(StyledTextStepTest, RunsNeverShrinkBelowOnePoint)
{
    TextArea* area = StyledArea({2, 3});
    Record();
    Pass();
    ResizeTo(100, 64);
    Pass();
    // Equal runs merge into one.
    EXPECT_EQ(RunSizes(*area), (std::vector<double>{1}));
}

TEST_F(StyledTextStepTest, SelectionAndVisibilityAreKept)
{
    for (bool visible : {true, false}) {
        TextArea* area = StyledArea({12, 20});
        area->SetVisible(visible);
        area->SetSelStart(5);
        area->SetSelLength(3);
        Record();
        ResizeTo(1170, 540);
        Pass();
        EXPECT_EQ(area->SelStart(), 5);
        EXPECT_EQ(area->SelLength(), 3);
        EXPECT_EQ(area->Visible(), visible);
        win->RemoveControl(area);
        ResizeTo(DesignWidth, DesignHeight);
        // Gives the second round the same start as the first, whose pass filled this in.
        previousSize = {};
    }
}

// Texts of up to 15000 characters are scaled. Past that, or with noContentResize, the text keeps
// 12 while the width still goes from 300 to 375.
TEST_F(StyledTextStepTest, LongTextsAndFixedContentKeepTheirSizes)
{
    const struct { int length; bool noContentResize; double expected; } cases[] = {
        {15000, false, 15},
        {15001, false, 12},
        {10, true, 12},
    };
    for (const auto& c : cases) {
        auto* area = Add<TextArea>("TALong", 0, 0, 300, 100);
        area->SetStyled(true);
        area->SetText(QString(c.length, 'x'));
        area->SetSelStart(0);
        area->SetSelLength(c.length);
        area->SetSelTextSize(12);
        area->SetSelLength(0);
        Record();
        ResizeTo(1170, 540);
        Pass(c.noContentResize);
        EXPECT_EQ(RunSizes(*area).front(), c.expected) << c.length;
        EXPECT_EQ(area->Width(), 375);
        win->RemoveControl(area);
        ResizeTo(DesignWidth, DesignHeight);
    }
}

TEST_F(StyledTextStepTest, PlainTextAreaTakesTheScaledTextSize)
{
    auto* area = Add<TextArea>("TAPlain", 0, 0, 300, 100);
    area->SetText("plain");
    area->SetTextSize(13);
    Record();
    ResizeTo(1170, 540);
    Pass();
    EXPECT_EQ(area->TextSize(), 16.25);
    Pass(true);
    EXPECT_EQ(area->TextSize(), 16.25);
}

} // namespace
