#pragma once
// Number conversions shared by the whole formatted-text model: one rule for
// turning doubles into whole numbers, and one text form for reals.
#include <QString>
#include <cstdint>

namespace FTNumeric {

// Drops the fraction (toward zero), saturating at the 32-bit bounds; NaN gives 0.
int32_t toInt32(double value);

// Sizes computed from a product of doubles: a tiny bias before truncation so
// that 7 * (61 / 7) gives 61, not 60.
int32_t truncProduct(double value);

// Rounds halves away from zero (2.5 gives 3, -2.5 gives -3).
double round(double value);

// The shortest text that reads back to the same double, always with a point
// as the decimal separator whatever the locale ("1", "0.15", "1e+300").
QString formatReal(double value);

} // namespace FTNumeric
