#pragma once
// The framework's screens: the whole area and the area left for windows
// (without panels and docks), in screen coordinates.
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
