#pragma once
// The framework's screens: the whole area and the area left for windows
// (without panels and docks), in screen coordinates.
#include <QList>
#include <QRect>

struct ScreenInfo
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int AvailableLeft = 0;
    int AvailableTop = 0;
    int AvailableWidth = 0;
    int AvailableHeight = 0;
    int Depth = 32;
};

int ScreenCount();
// Screen 0 is the main screen; an index past the last screen gives the main one.
ScreenInfo Screen(int index);

// The available areas of every screen, the main screen's first.
QList<QRect> AvailableAreas();

// Where a window's frame goes so that it can be reached: where it is, when
// the whole frame lies on one of the areas; else the nearest place within
// the area it overlaps most (the first area when it overlaps none). A
// frame larger than the area keeps its top and left edges, the title bar,
// on it.
QPoint PlaceWithin(const QRect& frame, const QList<QRect>& areas);
