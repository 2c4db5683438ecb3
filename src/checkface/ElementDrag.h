#pragma once
// The Option-drag that every check-face element shares: an Option-press
// records the pointer's screen position and starts the element's drag
// timer at 20 ms; each tick moves the element by the pointer's movement
// since the previous tick, kept within the element's margins. The pointer
// and the button are polled, so a drag goes on while the pointer leaves
// the element and ends at the first tick after the button is released.
#include "framework/core/Timer.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The drag margins, in layout pixels, that keep an element on the check.
struct ElementMargins
{
    int marginBottom = 59;
    int marginLeft = 30;
    int marginRight = 30;
    int marginTop = 24;
};

class ElementDrag
{
public:
    bool MouseClickDown = false;
    int MouseDownX = 0;
    int MouseDownY = 0;
    bool MoveMe = false;
    std::unique_ptr<Timer> TimerFollowMouse;

    // Makes the drag timer (idle at 100 ms until a press arms it) and
    // binds the element's step to it.
    void CreateTimer(std::function<void()> step);
    // Unbinds the step; the timer itself lives on with the element.
    void UnbindTimer();

    // An Option-press: records the pointer and starts the timer at 20 ms,
    // repeating. `moveMe` False arms a resize (picture boxes).
    void Arm(bool moveMe = true);
    // The mouse-up of elements whose drag ends there.
    void Release();
    // The press of elements that move only under Option: arms a move and
    // answers true (the press is claimed) when Option is held, else false.
    bool OptionPress();
    // A double-click on an element's picture, or a menu item that opens its
    // editor: starts `clickTimer` repeating, then ends the drag.
    void ReleaseAsClick(Timer& clickTimer);
    // One tick of the timer that follows a click on an element's picture:
    // nothing while the button is held; then a drag in progress ends, or,
    // without one, `clicked` runs; either way the timer stops.
    void FinishClick(Timer& clickTimer, const std::function<void()>& clicked);

    // One tick of the common rule: a released button ends the drag and
    // switches the timer off. Returns the pointer's movement since the
    // previous step when the element should move, else nothing.
    std::optional<QPoint> Step();
    // As Step, but the timer keeps running when the button is up (elements
    // whose mouse-up ends the drag).
    std::optional<QPoint> StepWhileHeld();
    // The pointer's movement since the previous step while a press is in
    // progress, moving or resizing.
    std::optional<QPoint> Movement() const;
    // Records the pointer as the anchor of the next step.
    void Anchor();

private:
    int handlerId = 0;
};

namespace ElementBounds {

// A preference holding a check height in points, in layout pixels
// (× 1.5, whole pixels); text that is not a number counts as 0.
int CheckHeight(const QString& key = QStringLiteral("StandardCheckHeight"));

// Max(value, lower), then Min with upper: the upper bound wins when the
// two cross.
int Clamp(int value, int lower, int upper);

} // namespace ElementBounds
