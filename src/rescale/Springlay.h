#pragma once
// The resizing component: an invisible container that a window carries so
// that its controls follow the window's size. The window hands itself to
// Init when it opens (every control's geometry and text size is recorded)
// and calls SizAll from its resize events (every recorded control is
// rescaled in proportion to the window's size against the design size).
//
// Host use: embed one instance, named Springlay1, outside the content area
// (Left -32, 20 x 20); call Init(this, designWidth, designHeight) first
// thing in the window's Open event and SizAll(this, false, false) first
// thing in its Resizing (and Resized) events.
#include "rescale/GeometryRecords.h"

#include "framework/core/Timer.h"
#include "framework/ui/ContainerControl.h"

#include <memory>

namespace Springlay {

class Springlay : public ContainerControl
{
public:
    Springlay();
    ~Springlay() override;
    QString typeName() const override { return QStringLiteral("Springlay"); }

    // Settings of the host's instance. Each list is one name, or lines each
    // ended by an end of line; names are found as substrings, ignoring case.
    QString Ignore;           // controls the pass leaves alone
    QString KeepRatios;       // controls rescaled with their aspect ratio held
    QString NoContentResizes; // controls whose text and pictures keep their size
    bool StretchWindowBackdrop = false;

    // The arguments of the last SizAll call; nothing reads them back.
    ::Window* sizWin = nullptr;
    bool sizNoContentResize = false;
    bool sizKeepRatio = false;
    ::Window* SizAllWin = nullptr;

    // Records the window's design size (0, 0: its current size) and every
    // control; rescales at once when the window's size differs from it.
    virtual void Init(::Window* win, int32_t designWidth, int32_t designHeight);
    // Runs one rescale pass now.
    virtual void SizAll(::Window* win, bool noContentResize, bool keepRatio);
    virtual void SizAllForGood(::Window* win, bool noContentResize, bool keepRatio);

    // Window operations that no window of the program uses: shrink the
    // window in `steps` steps (0: 20) and close it; grow it from 100 pixels
    // to its design width on a timer in `steps` steps (0: 30); centre it on
    // the main screen.
    virtual void CurtainOff(int32_t steps);
    virtual void CurtainOpen(int32_t steps);
    virtual void CenterWindow();

    Timer& ChangeWindowSizeTimer() { return changeWindowSizeTimer; }
    // One tick of the opening animation.
    virtual void ChangeWindowSizeTimer_Action(Timer& timer);

    // What Init recorded (nil before the first Init) and the design size.
    const GeometryRecords* RecordedGeometry() const { return orgDimensions.get(); }
    CoreSize DesignSize() const { return orgSize; }
    // The window size the last completed pass left (oldwidth, oldheight).
    CoreSize PreviousSize() const { return oldSize; }
    int32_t AnimationStep() const { return StepIt; }

private:
    // The window that holds the component; NilObjectException when none.
    ::Window& HoldingWindow() const;
    void ChangeWidth(int32_t newWidth);

    CoreSize oldSize;
    std::unique_ptr<GeometryRecords> orgDimensions;
    CoreSize orgSize;
    int32_t StepIt = 0;
    Timer changeWindowSizeTimer;

    // The opening animation's width, shared by every instance, and the
    // window width that its first tick ever saw.
    static bool animationSeen;
    static int32_t curWidth;
    static int32_t startWidth;
};

} // namespace Springlay
