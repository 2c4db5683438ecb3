#pragma once
// Amounts and balances are kept in the register as text (read back by
// Check::AmountValue, the one rule for every amount's text).
#include <QString>

namespace AmountText {

// "+###.00": sign always, integer digits without leading zeros, two
// decimals (0 is "+.00").
QString Signed(double value);
// "###.00": a minus sign only for negative values (0 is ".00").
QString Plain(double value);

} // namespace AmountText
