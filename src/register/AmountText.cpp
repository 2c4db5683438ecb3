/*
 * Turns a register amount into its signed text through Format.
 */
#include "register/AmountText.h"

#include "framework/core/TextFunctions.h"

namespace AmountText {

QString Signed(double value)
{
    return Format(value, QStringLiteral("+###.00"));
}

} // namespace AmountText
