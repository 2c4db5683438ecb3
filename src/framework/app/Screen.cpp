/*
 * These functions read Qt's current screens afresh on each call and keep nothing between calls.
 * AvailableAreas supplies the list that PlaceWithin is made to work on, main screen first, which
 * matters because the first area is the fallback. PlaceWithin itself only calculates and moves no
 * window.
 */
#include "framework/app/Screen.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>

#include <algorithm>

int ScreenCount()
{
    return int(QGuiApplication::screens().size());
}

ScreenInfo Screen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With two screens, index 1 gives the second; 0, 2 and -1 all give the main screen.
    QScreen* screen = index > 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    ScreenInfo info;
    // Without a screen the defaults go back: zero sizes and a depth of 32.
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

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}

QPoint PlaceWithin(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return frame.topLeft();
    const QRect* best = &areas.first();
    qint64 bestOverlap = 0;
    for (const QRect& area : areas) {
        if (area.contains(frame))
            return frame.topLeft();
        const QRect overlap = area & frame;
        const qint64 size = qint64(overlap.width()) * overlap.height();
        // Areas that do not meet the frame give size 0 and so never replace the first one; on a
        // tie the earlier area stays.
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    const auto within = [](int at, int length, int start, int room) {
        // In an area from 0 with room 1920, a frame 400 wide at 1800 moves to 1520. One 2500 wide
        // would get -580, and the outer max brings it back to 0.
        return std::max(start, std::min(at, start + room - length));
    };
    return QPoint(within(frame.left(), frame.width(), best->left(), best->width()),
                  within(frame.top(), frame.height(), best->top(), best->height()));
}
