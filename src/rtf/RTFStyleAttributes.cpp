/*
 * Resets a run's character state and works out its shown looks; a change to own or associated
 * shows only once showLooks has run.
 */
#include "rtf/RTFStyleAttributes.h"

void RTFStyleAttributes::reset()
{
    const int32_t skipCount = unicodeSkipCount;
    *this = RTFStyleAttributes{};
    backgroundColor = Color::RGB(255, 255, 255);
    unicodeSkipCount = skipCount;
}

void RTFStyleAttributes::showLooks()
{
    const Looks& shown = rightToLeft ? associated : own;
    bold = shown.bold.value_or(own.bold.value_or(false));
    italic = shown.italic.value_or(own.italic.value_or(false));
    fontSize = shown.fontSize.value_or(own.fontSize.value_or(0));
}
