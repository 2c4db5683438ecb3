#pragma once
// Amounts and balances are kept in the register as text. Reading such a
// text drops the thousands separators first: ",", U+201A (the form a comma
// takes in the register file) and blanks (the form a comma takes in the
// comma-separated backup), then takes the number at its start; a text that
// does not begin with a number is 0.
#include <QString>

namespace AmountText {

double Value(const QString& text);

// "+###.00": sign always, integer digits without leading zeros, two
// decimals (0 is "+.00").
QString Signed(double value);
// "###.00": a minus sign only for negative values (0 is ".00").
QString Plain(double value);

} // namespace AmountText
