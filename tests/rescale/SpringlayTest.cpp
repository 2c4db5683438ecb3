/*
 * Drives the embedded component through its calls on a real window. Init records the controls and
 * the design size and runs a pass if the window differs from it; SizAll stores its arguments and
 * runs a pass on each call. The opening animation is ticked by hand instead of waiting for its
 * timer. The last test takes one window to twice its design size and back.
 */
#include "rescale/Springlay.h"

#include "framework/app/Screen.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

namespace {

using Springlay::CoreSize;

// Counts the passes that SizAll runs.
class CountingSpringlay : public Springlay::Springlay
{
public:
    // Both Init and SizAll reach the pass through this virtual call, so counting here sees the
    // passes of either.
    void SizAllForGood(::Window* win, bool noContentResize, bool keepRatio) override
    {
        ++passes;
        Springlay::SizAllForGood(win, noContentResize, keepRatio);
    }
    int passes = 0;
};

class SpringlayTest : public ::testing::Test
{
protected:
    void SetUp() override { win = Window::Create<Window>(); }
    void TearDown() override
    {
        if (win)
            win->CloseNow();
    }

    // Sizes the window and embeds the component as a host window does.
    template <class Component = Springlay::Springlay>
    Component* Embed(int width, int height)
    {
        win->SetWidth(width);
        win->SetHeight(height);
        auto* component = new Component;
        component->SetName("Springlay1");
        // At left -32 and 20 wide, the component ends at -12, outside the window's content.
        component->EmbedWithin(win, -32, 46, 20, 20);
        return component;
    }

    void ResizeTo(int width, int height)
    {
        win->SetWidth(width);
        win->SetHeight(height);
    }

    Window* win = nullptr;
};

TEST_F(SpringlayTest, InitWithoutADesignSizeTakesTheWindowsAndDoesNotRescale)
{
    auto* springlay = Embed<CountingSpringlay>(500, 300);
    // A design size of 0 x 0 stands for the window's present size, so nothing differs and no pass
    // runs.
    springlay->Init(win, 0, 0);
    EXPECT_EQ(springlay->DesignSize(), (CoreSize{500, 300}));
    EXPECT_EQ(springlay->passes, 0);
    ASSERT_NE(springlay->RecordedGeometry(), nullptr);
    // The component's own host is recorded like any embedded container.
    EXPECT_TRUE(springlay->RecordedGeometry()->HasKey("Springlay1-2147483648"));
}

TEST_F(SpringlayTest, InitRescalesOnceWhenTheWindowIsNotAtItsDesignSize)
{
    auto* springlay = Embed<CountingSpringlay>(936, 432);
    springlay->Init(win, 936, 432);
    EXPECT_EQ(springlay->passes, 0);

    // One differing side is enough for a pass: the height is still 432.
    ResizeTo(1000, 432);
    springlay->Init(win, 936, 432);
    EXPECT_EQ(springlay->passes, 1);
    EXPECT_EQ(springlay->sizWin, win);
    EXPECT_FALSE(springlay->sizNoContentResize);
    EXPECT_FALSE(springlay->sizKeepRatio);
    EXPECT_EQ(springlay->PreviousSize(), (CoreSize{1000, 432}));
}

TEST_F(SpringlayTest, SizAllKeepsItsArgumentsAndRunsOnePassPerCall)
{
    auto* springlay = Embed<CountingSpringlay>(936, 432);
    springlay->Init(win, 0, 0);
    springlay->SizAll(win, true, false);
    EXPECT_EQ(springlay->sizWin, win);
    EXPECT_TRUE(springlay->sizNoContentResize);
    EXPECT_FALSE(springlay->sizKeepRatio);
    EXPECT_EQ(springlay->passes, 1);
    springlay->SizAll(win, true, false);
    EXPECT_EQ(springlay->passes, 2);
}

// Without Init there are no records, so the pass has nothing to scale from and only notes the
// window's size.
TEST_F(SpringlayTest, APassBeforeInitChangesNoControl)
{
    auto* springlay = Embed(936, 432);
    auto* label = new Label(win, "LblA");
    label->SetBounds(10, 20, 30, 40);
    ResizeTo(1872, 864);
    springlay->SizAll(win, false, false);
    EXPECT_EQ(label->Left(), 10);
    EXPECT_EQ(label->Width(), 30);
    EXPECT_EQ(springlay->PreviousSize(), (CoreSize{1872, 864}));
}

TEST_F(SpringlayTest, ANilWindowRaises)
{
    auto* springlay = Embed(936, 432);
    EXPECT_THROW(springlay->Init(nullptr, 0, 0), NilObjectException);
    EXPECT_THROW(springlay->SizAll(nullptr, false, false), NilObjectException);
    // Not embedded, so it has no window to work on.
    Springlay::Springlay loose;
    EXPECT_THROW(loose.CurtainOpen(0), NilObjectException);
    EXPECT_THROW(loose.CenterWindow(), NilObjectException);
}

// Ticks the opening animation until it stops; the widths it set.
std::vector<int> RunAnimation(Springlay::Springlay& springlay, Window& win)
{
    std::vector<int> widths;
    // The bound of 2000 ends the loop if the timer doesn't switch off, so that shows as a failed
    // check and not as a hang.
    for (int tick = 0; tick < 2000 && springlay.ChangeWindowSizeTimer().Mode() != Timer::ModeOff; ++tick) {
        springlay.ChangeWindowSizeTimer_Action(springlay.ChangeWindowSizeTimer());
        widths.push_back(win.Width());
    }
    return widths;
}

// The step is the way from 100 to the design width divided by the count, then cut: 836 / 30 gives
// 27, and a count of 0 acts as 30. After 31 ticks the width is 100 + 31 * 27 = 937, past 936. Tick
// 32 only switches the timer off, so the last two widths are equal.
TEST_F(SpringlayTest, CurtainOpenGrowsPastTheDesignWidthByLessThanAStep)
{
    auto* springlay = Embed(936, 432);
    springlay->Init(win, 0, 0);

    springlay->CurtainOpen(0);
    EXPECT_EQ(win->Width(), 100);
    EXPECT_EQ(springlay->AnimationStep(), 27);
    EXPECT_EQ(springlay->ChangeWindowSizeTimer().Period(), 17);
    EXPECT_EQ(springlay->ChangeWindowSizeTimer().Mode(), Timer::ModeMultiple);
    std::vector<int> widths = RunAnimation(*springlay, *win);
    ASSERT_EQ(widths.size(), 32u);
    EXPECT_EQ(widths.front(), 127);
    EXPECT_EQ(widths[30], 937);
    EXPECT_EQ(widths.back(), 937);

    // 836 / 10 gives 83: ten ticks reach 930, still short of 936, the eleventh reaches 1013 and
    // the twelfth stops.
    springlay->CurtainOpen(10);
    EXPECT_EQ(springlay->AnimationStep(), 83);
    widths = RunAnimation(*springlay, *win);
    ASSERT_EQ(widths.size(), 12u);
    EXPECT_EQ(widths[0], 183);
    EXPECT_EQ(widths[9], 930);
    EXPECT_EQ(widths[10], 1013);
    EXPECT_EQ(widths.back(), 1013);
}

// A step of 0 would not arrive and a negative one would shrink the window, so the step is at least
// 1. From 100 to 120 takes 20 ticks, and one more to stop.
TEST_F(SpringlayTest, CurtainOpenAlwaysStopsEvenWithATinyOrNegativeStep)
{
    auto* springlay = Embed(120, 432);
    springlay->Init(win, 0, 0);
    springlay->CurtainOpen(30); // (120 - 100) / 30 would be 0
    EXPECT_EQ(springlay->AnimationStep(), 1);
    EXPECT_EQ(RunAnimation(*springlay, *win).size(), 21u);
    EXPECT_EQ(win->Width(), 120);

    springlay->CurtainOpen(-10);
    EXPECT_EQ(springlay->AnimationStep(), 1);
    RunAnimation(*springlay, *win);
    EXPECT_EQ(springlay->ChangeWindowSizeTimer().Mode(), Timer::ModeOff);
}

// Each count needs a window of its own, since the call has closed it by the time it returns. The
// fixture's win stays open for TearDown.
TEST_F(SpringlayTest, CurtainOffClosesTheWindow)
{
    for (int steps : {0, 1000, -3}) {
        Window* closing = Window::Create<Window>();
        closing->SetWidth(936);
        auto* springlay = new Springlay::Springlay;
        springlay->EmbedWithin(closing, -32, 10, 20, 20);
        springlay->CurtainOff(steps);
        EXPECT_TRUE(closing->IsClosed()) << steps;
    }
}

// The odd width of 935 makes the integer division matter: on a screen 1920 wide, 985 / 2 gives
// 492.
TEST_F(SpringlayTest, CenterWindowUsesTheMainScreen)
{
    auto* springlay = Embed(935, 432);
    springlay->CenterWindow();
    const ScreenInfo screen = Screen(0);
    EXPECT_EQ(win->Left(), (screen.Width - 935) / 2);
    EXPECT_EQ(win->Top(), (screen.Height - 432) / 2);
}

// A register-like window of 936 x 442 laid out for 936 x 432: a header
// canvas with a picture, a list, two push buttons and a pop-up menu.
TEST_F(SpringlayTest, RegisterLikeWindowResizedToTwiceItsDesignAndBack)
{
    auto* springlay = Embed(936, 442);
    auto* header = new Canvas(win, "CvsHeader");
    header->SetBounds(10, 10, 916, 40);
    header->SetBackdrop(std::make_shared<Picture>(200, 40));
    auto* list = new Listbox(win, "LstRegister");
    list->SetBounds(10, 60, 916, 300);
    list->SetTextSize(12);
    auto* ok = new PushButton(win, "PbOK");
    ok->SetBounds(836, 380, 80, 20);
    ok->SetDefault(true);
    auto* cancel = new PushButton(win, "PbCancel");
    cancel->SetBounds(740, 380, 80, 20);
    auto* account = new PopupMenu(win, "PopAccount");
    account->SetBounds(10, 380, 200, 20);
    account->SetTextSize(13);

    const auto expectBounds = [](const RectControl& c, int left, int top, int width, int height) {
        EXPECT_EQ(c.Left(), left) << c.Name().toStdString();
        EXPECT_EQ(c.Top(), top) << c.Name().toStdString();
        EXPECT_EQ(c.Width(), width) << c.Name().toStdString();
        EXPECT_EQ(c.Height(), height) << c.Name().toStdString();
    };
    // Checked after Init and again after the way back, which shows that scaling starts from the
    // records and doesn't add up. Vertical values go by 442 / 432 = 1.023: the list's top of 60
    // gives 61 and its height of 300 gives 306.
    const auto expectAt936x442 = [&] {
        expectBounds(*header, 10, 10, 916, 40);
        expectBounds(*list, 10, 61, 916, 306);
        expectBounds(*ok, 836, 384, 96, 29); // s 20: 29 high, lifted 4, 1.2 times wide
        expectBounds(*cancel, 740, 388, 80, 20);
        expectBounds(*account, 10, 388, 200, 20);
        EXPECT_EQ(list->TextSize(), 12); // no wider than designed: its text no larger
        EXPECT_EQ(list->DefaultRowHeight(), 24);
        // The size passes through a float, so the expected value must be rounded to float too
        // before an exact comparison.
        EXPECT_EQ(account->TextSize(), double(float(13.0 / 1368 * 1378)));
        EXPECT_EQ(ok->TextSize(), double(float(12.0 / 1368 * 1378)));
        EXPECT_EQ(header->Backdrop()->Width(), 200); // the header is no wider either
        EXPECT_EQ(header->Backdrop()->Height(), 40);
    };

    springlay->Init(win, 936, 432); // the window is 10 higher than designed
    expectAt936x442();

    // The window sum goes from 1368 to 2736, so text doubles: 12 gives 24, while the pop-up's 13
    // would give 26 and stops at 16.
    ResizeTo(1872, 864);
    springlay->SizAll(win, false, false);
    expectBounds(*header, 20, 20, 1832, 80);
    expectBounds(*list, 20, 120, 1832, 600);
    expectBounds(*ok, 1672, 760, 192, 52); // s 40: 52 high, no lift
    expectBounds(*cancel, 1480, 760, 160, 20); // style 0, not the default: keeps its height
    expectBounds(*account, 20, 760, 400, 40);
    EXPECT_EQ(list->TextSize(), 24);
    EXPECT_EQ(list->DefaultRowHeight(), 48);
    EXPECT_EQ(account->TextSize(), 16); // capped
    EXPECT_EQ(ok->TextSize(), 24);
    EXPECT_EQ(header->Backdrop()->Width(), 400);
    EXPECT_EQ(header->Backdrop()->Height(), 80);

    ResizeTo(936, 442);
    springlay->SizAll(win, false, false);
    expectAt936x442();
}

} // namespace
