/*
 * Computes sizes, text sizes, zoom and animation steps from plain numbers, without touching a
 * window or control. The functions keep no state, so equal arguments give equal results. Divisors
 * are mostly unchecked: design sides and sums must not be zero, which RescalePass::Run ensures for
 * its pass by returning early on a design side of 0 or less.
 */
#include "rescale/Proportions.h"

#include "framework/core/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace Springlay {

int32_t ScaledByRatio(int32_t value, int32_t design, int32_t window)
{
    const double ratio = double(value) / double(design);
    return ToInt32(ratio * double(window));
}

float ShorterSideFactor(int32_t windowWidth, int32_t windowHeight,
                        int32_t designWidth, int32_t designHeight)
{
    // Narrowing to float happens once, here; ScaledByFactor widens the already rounded value, so
    // its results can differ from those of the double ratio.
    return float(BackdropRatio(windowWidth, windowHeight, designWidth, designHeight));
}

int32_t ScaledByFactor(int32_t value, float factor)
{
    return ToInt32(double(value) * double(factor));
}

double BackdropRatio(int32_t windowWidth, int32_t windowHeight,
                     int32_t designWidth, int32_t designHeight)
{
    return std::min(double(windowHeight), double(windowWidth))
           / std::min(double(designHeight), double(designWidth));
}

float EffectiveTextSize(float recorded)
{
    return recorded == 0.0f ? DefaultTextSize : recorded;
}

double ScaledTextSize(float recorded, int32_t designWidth, int32_t designHeight,
                      int32_t windowWidth, int32_t windowHeight)
{
    // The sums are whole numbers held as floats, as the text sizes are.
    const float designSum = float(int64_t(designWidth) + designHeight);
    // Adding in 64 bits keeps two large sides from overflowing before the conversion to float.
    const float windowSum = float(int64_t(windowWidth) + windowHeight);
    const double perPixel = double(EffectiveTextSize(recorded)) / double(designSum);
    return perPixel * double(windowSum);
}

int32_t ListRowHeight(double scaledTextSize)
{
    return ToInt32(scaledTextSize * 2.0);
}

DefaultButtonHeight DefaultPushButtonHeight(int32_t scaledHeight)
{
    // The lift applies up to a scaled height of 29 and then drops to 0: 15 gives 23, 18 gives 27,
    // 29 gives 40 lifted by 4, and 30 gives 39 unlifted.
    constexpr int32_t lift = 4;
    if (scaledHeight <= 15)
        return {23, lift};
    if (scaledHeight <= 17)
        return {scaledHeight + 8, lift};
    if (scaledHeight <= 20)
        return {scaledHeight + 9, lift};
    if (scaledHeight <= 29)
        return {scaledHeight + 11, lift};
    return {ToInt32(double(scaledHeight) * 1.3), 0};
}

int32_t DefaultPushButtonWidth(int32_t recordedWidth, int32_t designWidth, int32_t windowWidth)
{
    const double widened = (double(recordedWidth) / double(designWidth)) * 1.2;
    return ToInt32(widened * double(windowWidth));
}

int32_t ZoomPercentage(int32_t windowWidth, int32_t windowHeight,
                       int32_t designWidth, int32_t designHeight)
{
    const float windowSum = float(int64_t(windowWidth) + windowHeight);
    const float designSum = float(int64_t(designWidth) + designHeight);
    return ToInt32(std::round(double(windowSum) / double(designSum) * 100.0));
}

QString ZoomScript(int32_t percentage)
{
    // Only %1 is replaced and the percent sign after it stays, so 150 yields a zoom of "150%".
    return QStringLiteral("document.body.style.zoom=\"%1%\"").arg(percentage);
}

float AtLeastOnePoint(double size)
{
    // NaN fails every comparison and so becomes 1 as well.
    return size >= 1.0 ? float(size) : 1.0f;
}

float StyleRunTextSize(double currentSize, int32_t previousSum, int32_t windowSum)
{
    // Divide first, multiply second, as every ratio of the component does.
    const double scaled = previousSum > 0
        ? currentSize / double(previousSum) * double(windowSum)
        : currentSize;
    // Rounding comes before the lower bound: size 12 going from a sum of 700 to 1000 gives 17.14
    // and so 17, while 0.4 rounds to 0 and is raised to 1.
    return AtLeastOnePoint(std::round(scaled));
}

QString RecordKey(const QString& name, int32_t index)
{
    return name + QString::number(index);
}

int32_t CurtainOpenStep(int32_t designWidth, int32_t startWidth, int32_t steps)
{
    if (steps == 0)
        steps = 30;
    // From 100 to a design width of 640 with steps 0, this is 540 / 30 = 18. A start at or beyond
    // the design width gives 0 or less, which the next line raises to 1.
    const int32_t step = ToInt32(double(int64_t(designWidth) - startWidth) / double(steps));
    return std::max(step, 1);
}

int32_t CurtainOffStep(int32_t windowWidth, int32_t steps)
{
    if (steps == 0)
        steps = 20;
    // A window narrower than the step count truncates to 0, as 15 / 20 does; CurtainOff then skips
    // its loop.
    return ToInt32(double(windowWidth) / double(steps));
}

int32_t CenteredOrigin(int32_t screenSide, int32_t windowSide)
{
    // A window larger than the screen gets a negative origin: (800 - 1000) / 2 = -100.
    return ToInt32(double(int64_t(screenSide) - windowSide) / 2.0);
}

} // namespace Springlay
