#pragma once

#include <optional>

namespace TextModule {

// The amount that the words describe: rounded to whole cents, so that a
// typed amount with more decimals reads like the check will print it.
// Negative, infinite and undefined amounts have no words.
std::optional<double> WholeCents(double amount);

}
