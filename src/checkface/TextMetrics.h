#pragma once
// Font measures as the printer uses them, taken on a new 1 × 1 picture.
#include <QString>

namespace TextMetrics {

// The ascent of a font at a size (0 the system size), in whole pixels.
int Ascent(const QString& font, double size);

// The baseline of text in a font and size drawn from `top` down.
inline int TextTop(int top, const QString& font, double size) { return top + Ascent(font, size); }

} // namespace TextMetrics
