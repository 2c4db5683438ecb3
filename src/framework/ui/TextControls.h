#pragma once
// What the framework's text controls share: the horizontal alignment their
// Alignment values stand for (1 left, 2 centre, 3 right, 0 the default,
// left), and the text and background colours of an entry.
#include "framework/core/Color.h"

#include <Qt>

class QWidget;

namespace TextControls {

Qt::Alignment HorizontalAlignment(int alignment);
// The Alignment value a Qt alignment stands for: 1, 2 or 3.
int AlignmentOf(Qt::Alignment alignment);
void ApplyEntryColors(QWidget& entry, const Color& text, const Color& back);

} // namespace TextControls
