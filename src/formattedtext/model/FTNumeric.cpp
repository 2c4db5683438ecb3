/*
 * Turns doubles into whole numbers and text without undefined casts or locale effects;
 * truncProduct adds its bias and leaves the limits to toInt32.
 */
#include "formattedtext/model/FTNumeric.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace FTNumeric {

int32_t toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    double t = std::trunc(value);
    // Tested before the cast, because casting a double outside the int32_t range is undefined.
    if (t >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(t);
}

int32_t truncProduct(double value)
{
    return toInt32(value >= 0 ? value + 1e-7 : value - 1e-7);
}

double round(double value)
{
    return std::round(value); // std::round already rounds halves away from zero
}

QString formatReal(double value)
{
    // The shortest form of a double fits well within 64 characters, so result.ec needs no test.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

} // namespace FTNumeric
