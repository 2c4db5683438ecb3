#pragma once
// The character attributes a style may define, as an RTF stylesheet and the
// document model's styles both hold them.
#include "rtf/Defined.h"
#include "framework/core/Color.h"

#include <QString>

#include <cstdint>

struct CharacterStyleAttributes
{
    Defined<Color> backgroundColor;
    Defined<bool> bold;
    Defined<QString> fontName;
    Defined<int32_t> fontSize; // whole points
    Defined<bool> italic;
    Defined<int32_t> scriptLevel; // 1 superscript, -1 subscript
    Defined<bool> strikeThrough;
    Defined<Color> textColor;
    Defined<bool> underline;
};
