#pragma once
// The arithmetic of the resizing component: how a value recorded for the
// design size becomes a value for the window's current size. Every operand
// is a double; ratios divide first and multiply second; every conversion to
// a whole number goes through ToInt32 (truncation toward zero, saturating,
// NaN to 0). The order of the operations is part of the rule: at the design
// size (55 / 300) * 300 truncates to 54.
#include <QString>

#include <cstdint>

namespace Springlay {

// Scaled by the width (or height) ratio: (value / design) * window.
int32_t ScaledByRatio(int32_t value, int32_t design, int32_t window);

// Min(window sides) / Min(design sides), rounded to a float: the factor a
// control keeps its aspect ratio by.
float ShorterSideFactor(int32_t windowWidth, int32_t windowHeight,
                        int32_t designWidth, int32_t designHeight);

// value * factor, the factor widened back to a double.
int32_t ScaledByFactor(int32_t value, float factor);

// The same shorter-side quotient, kept in double: scales the window's backdrop.
double BackdropRatio(int32_t windowWidth, int32_t windowHeight,
                     int32_t designWidth, int32_t designHeight);

// A recorded text size of 0 means the platform's default, taken as 12.
constexpr float DefaultTextSize = 12.0f;
float EffectiveTextSize(float recorded);

// (size / design sum) * window sum, the sums being width plus height.
double ScaledTextSize(float recorded, int32_t designWidth, int32_t designHeight,
                      int32_t windowWidth, int32_t windowHeight);

// Pop-up menus never show text above 16 points, tab panels above 18.
constexpr double PopupMenuTextCap = 16.0;
constexpr double TabPanelTextCap = 18.0;

// A list's rows are twice its (unrounded) scaled text size high.
int32_t ListRowHeight(double scaledTextSize);

// The height of a default push button of frame style 0 for its
// proportionally scaled height, and how far it is lifted above its place.
struct DefaultButtonHeight
{
    int32_t height;
    int32_t lift;
};
DefaultButtonHeight DefaultPushButtonHeight(int32_t scaledHeight);

// A default push button of frame style 0 is 1.2 times its proportional width.
int32_t DefaultPushButtonWidth(int32_t recordedWidth, int32_t designWidth, int32_t windowWidth);

// Round(window sum / design sum * 100): the zoom a web view gets, and the
// script that sets it.
int32_t ZoomPercentage(int32_t windowWidth, int32_t windowHeight,
                       int32_t designWidth, int32_t designHeight);
QString ZoomScript(int32_t percentage);

// The size of one style run of a styled text area after the window sum went
// from previousSum to windowSum, rounded to a whole size and never below 1.
// A previous sum of 0 or less counts as unchanged.
float StyleRunTextSize(double currentSize, int32_t previousSum, int32_t windowSum);

// A text size written by the styled-text step is never below 1.
float AtLeastOnePoint(double size);

// The key of a control's record: its name and the decimal text of its index
// (a control outside any control array reports -2147483648).
QString RecordKey(const QString& name, int32_t index);

// Opening animation: the width added per tick, at least 1 so that the
// animation always reaches its target. steps 0 means 30.
int32_t CurtainOpenStep(int32_t designWidth, int32_t startWidth, int32_t steps);

// Closing animation: the width taken per step (steps 0 means 20); 0 or
// less takes no step.
int32_t CurtainOffStep(int32_t windowWidth, int32_t steps);

// (screen - window) / 2, truncated: where a centred window starts.
int32_t CenteredOrigin(int32_t screenSide, int32_t windowSide);

} // namespace Springlay
