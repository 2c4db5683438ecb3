/*
 * Connects a window to the rescale pass and offers a few window effects. Init stores the design
 * size and the records, which SizAll later passes to a fresh RescalePass together with the lists
 * and oldSize. The opening effect is driven by a timer: CurtainOpen sets the step and starts it,
 * and each tick widens the window until the design width is reached. CurtainOff instead runs to
 * its end within the call.
 */
#include "rescale/Springlay.h"

#include "rescale/GeometryRecording.h"
#include "rescale/Proportions.h"
#include "rescale/RescalePass.h"

#include "framework/app/Screen.h"
#include "framework/core/RuntimeException.h"

namespace Springlay {

bool Springlay::animationSeen = false;
int32_t Springlay::curWidth = 0;
int32_t Springlay::startWidth = 0;

namespace {

::Window& Require(::Window* win)
{
    if (!win)
        throw NilObjectException(QStringLiteral("The resizing component needs a window"));
    return *win;
}

} // namespace

Springlay::Springlay()
{
    SetName(QStringLiteral("Springlay"));
    SetWidth(20);
    SetHeight(20);
    changeWindowSizeTimer.SetPeriod(17);
    changeWindowSizeTimer.AddActionHandler([this](Timer& timer) { ChangeWindowSizeTimer_Action(timer); });
}

Springlay::~Springlay() = default;

::Window& Springlay::HoldingWindow() const
{
    return Require(Host() ? Host()->TrueWindow() : nullptr);
}

void Springlay::Init(::Window* win, int32_t designWidth, int32_t designHeight)
{
    ::Window& window = Require(win);
    if (int64_t(designWidth) + designHeight == 0) {
        designWidth = window.Width();
        designHeight = window.Height();
    }
    // Design size and records must both be in place before the SizAll below, because the pass
    // reads them.
    orgSize = {designWidth, designHeight};
    orgDimensions = RecordWindow(window);
    if (window.Width() != designWidth || window.Height() != designHeight)
        SizAll(win, false, false);
}

void Springlay::SizAll(::Window* win, bool noContentResize, bool keepRatio)
{
    sizWin = win;
    sizNoContentResize = noContentResize;
    sizKeepRatio = keepRatio;
    SizAllForGood(win, noContentResize, keepRatio);
}

void Springlay::SizAllForGood(::Window* win, bool noContentResize, bool keepRatio)
{
    ::Window& window = Require(win);
    const NameLists lists{Ignore, KeepRatios, NoContentResizes};
    // Pictures follow the holding window's width, which is the window being
    // rescaled whenever the component stands on it.
    const ::Window* holding = Host() ? Host()->TrueWindow() : &window;
    // Before the first Init the records pointer is null, and Run then rescales nothing.
    RescalePass(window, orgDimensions.get(), orgSize, lists, StretchWindowBackdrop, holding, oldSize)
        .Run(noContentResize, keepRatio);
}

void Springlay::CurtainOff(int32_t steps)
{
    ::Window& window = HoldingWindow();
    const int32_t step = CurtainOffStep(window.Width(), steps);
    // The loop counts on its own counter, not on the window's width, so it ends even if the window
    // stops shrinking. At 800 wide with steps 0, the step is 40 and the loop runs 20 times. A step
    // of 0 or less goes straight to Close.
    for (int32_t counter = window.Width(); step > 0 && counter >= 1; counter -= step)
        window.SetWidth(window.Width() - step);
    window.Close();
}

void Springlay::CurtainOpen(int32_t steps)
{
    ::Window& window = HoldingWindow();
    window.SetWidth(100);
    // The width is read back after being set, so the step fits the width the window really took.
    StepIt = CurtainOpenStep(orgSize.Width, window.Width(), steps);
    changeWindowSizeTimer.SetMode(Timer::ModeMultiple);
}

void Springlay::ChangeWindowSizeTimer_Action(Timer& timer)
{
    ::Window& window = HoldingWindow();
    if (!animationSeen) {
        // Set once and never cleared, so later runs in any instance start from the width seen by
        // this first tick.
        animationSeen = true;
        curWidth = startWidth = window.Width();
    }
    // With a start of 100, a design width of 640 and a step of 18, 30 ticks widen the window and
    // the 31st falls through to the closing part.
    if (curWidth < orgSize.Width) {
        curWidth += StepIt;
        ChangeWidth(curWidth);
        return;
    }
    // One pixel out and back, so that the window lays itself out anew.
    window.SetWidth(window.Width() + 1);
    window.SetWidth(window.Width() - 1);
    timer.SetMode(Timer::ModeOff);
    // Rewinds the shared width; otherwise the next CurtainOpen would find it already at the design
    // width and stop on its first tick.
    curWidth = startWidth;
}

void Springlay::ChangeWidth(int32_t newWidth)
{
    HoldingWindow().SetWidth(newWidth);
}

void Springlay::CenterWindow()
{
    ::Window& window = HoldingWindow();
    const ScreenInfo screen = Screen(0);
    // Uses the window's current size, so a later resize leaves it off centre until this is called
    // again.
    window.SetLeft(CenteredOrigin(screen.Width, window.Width()));
    window.SetTop(CenteredOrigin(screen.Height, window.Height()));
}

} // namespace Springlay
