#pragma once
// Small translations shared by windows and controls.
#include <QPoint>

class QWheelEvent;
class RectControl;

namespace InputTranslation {

// The framework's wheel deltas in notches: positive deltaY scrolls down,
// positive deltaX right (Qt's angleDelta is +120 per notch up).
QPoint WheelDelta(const QWheelEvent& event);

// Moves or stretches a control by the change of its host's size as its
// LockLeft/LockTop/LockRight/LockBottom ask.
void FollowLocks(RectControl& control, int dw, int dh);

} // namespace InputTranslation
