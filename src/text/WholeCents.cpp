#include "text/WholeCents.h"

#include <cmath>

namespace TextModule {

std::optional<double> WholeCents(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    // Whole amounts, and amounts too large to hold cents, stay as they are.
    if (amount == std::trunc(amount) || std::fabs(amount) >= 1e13)
        return amount < 0.0 ? std::nullopt : std::optional<double>(amount);
    // Dividing the whole number of cents by 100 gives the double nearest to
    // the two-decimal amount, the same one that reading "1234.56" gives.
    const double rounded = std::round(amount * 100.0) / 100.0;
    if (rounded < 0.0)
        return std::nullopt;
    return rounded == 0.0 ? 0.0 : rounded;  // never a negative zero
}

}
