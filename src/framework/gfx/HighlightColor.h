#pragma once
// The system's selection colour, as the desktop's palette gives it.
#include "framework/core/Color.h"

Color HighlightColor();
