/*
 * Asks the application palette anew at each call.
 */
#include "framework/gfx/HighlightColor.h"

#include <QGuiApplication>
#include <QPalette>

Color HighlightColor()
{
    QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // The palette colour's alpha is dropped.
    return Color::RGB(c.red(), c.green(), c.blue());
}
