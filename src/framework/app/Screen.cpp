#include "framework/app/Screen.h"

#include <QGuiApplication>
#include <QScreen>

int ScreenCount()
{
    return int(QGuiApplication::screens().size());
}

ScreenInfo Screen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = index > 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    ScreenInfo info;
    if (!screen)
        return info;
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    info.Left = whole.left();
    info.Top = whole.top();
    info.Width = whole.width();
    info.Height = whole.height();
    info.AvailableLeft = available.left();
    info.AvailableTop = available.top();
    info.AvailableWidth = available.width();
    info.AvailableHeight = available.height();
    info.Depth = screen->depth();
    return info;
}
