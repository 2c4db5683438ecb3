/*
 * Translates the controls' alignment numbers to Qt flags and back, and colours an entry through
 * its palette.
 */
#include "framework/ui/TextControls.h"

#include <QPalette>
#include <QWidget>

namespace TextControls {

Qt::Alignment HorizontalAlignment(int alignment)
{
    switch (alignment) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

int AlignmentOf(Qt::Alignment alignment)
{
    // Other flags are passed over: AlignRight with AlignVCenter still gives 3, and neither
    // horizontal flag gives 1.
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & Qt::AlignRight)
        return 3;
    return 1;
}

void ApplyEntryColors(QWidget& entry, const Color& text, const Color& back)
{
    QPalette palette = entry.palette();
    palette.setColor(QPalette::Text, text.ToQColor());
    palette.setColor(QPalette::Base, back.ToQColor());
    entry.setPalette(palette);
}

} // namespace TextControls
