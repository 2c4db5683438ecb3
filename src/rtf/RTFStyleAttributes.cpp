#include "rtf/RTFStyleAttributes.h"

void RTFStyleAttributes::reset()
{
    const int32_t skipCount = unicodeSkipCount;
    *this = RTFStyleAttributes{};
    backgroundColor = Color::RGB(255, 255, 255);
    unicodeSkipCount = skipCount;
}
