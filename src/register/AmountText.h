#pragma once
// Amounts and balances are kept in the register as text (read back by
// Check::AmountValue, the one rule for every amount's text).
#include <QString>

namespace AmountText {

// "+###.00": sign always, integer digits without leading zeros, two
// decimals (0 is "+.00"): every amount and balance of the register.
QString Signed(double value);

} // namespace AmountText
