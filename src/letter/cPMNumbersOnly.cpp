/*
 * Filters typed keys: returning true drops a key, false lets it through.
 */
#include "letter/cPMNumbersOnly.h"

bool cPMNumbersOnly::CheckIfTwice() const
{
    const QString text = Text();
    return text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.'));
}

bool cPMNumbersOnly::Event_KeyDown(const QString& key)
{
    if (ComboBox::Event_KeyDown(key))
        return true;
    if (key.isEmpty())
        return false;
    const char32_t code = key.toUcs4().value(0);
    if ((code >= U'0' && code <= U'9') || code < 32 || code == 127)
        return false;
    // With the dot allowed, "." passes after "15" but is dropped after "1.5" or "1,5".
    if ((code == U',' && bSeparatorIsComma) || (code == U'.' && bSeparatorIsDot))
        return CheckIfTwice();
    return true;
}
