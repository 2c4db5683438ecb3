// Resizing a picture with the mouse: resize mode, the three handles, and
// how a drag point becomes a new shown size.
#include "formattedtext/model/FTPicture.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/TextFunctions.h"

using FTNumeric::toInt32;

void FTPicture::setResizeMode(bool on)
{
    // The focus calls below run on a real change of mode, not when the same mode is set again.
    if (on == resizeMode)
        return;
    setDrawHandles(true);
    resizeMode = on;
    if (on)
        callGotFocus();
    else
        callLostFocus();
}

// Takes a point relative to the picture's top-left corner and answers 8 for the bottom right
// corner, 5 for the middle of the right edge, 7 for the middle of the bottom edge and 0 for none.
// The corner is tested before the edges, so it wins where they overlap.
int FTPicture::isPointInHandle(int x, int y)
{
    if (!isResizable())
        return 0;
    int w = shownPixelWidth(), h = shownPixelHeight();
    if (w - 10 <= x && x <= w) {
        if (h - 10 <= y && y <= h)
            return 8;
        int c = toInt32((h - 10) / 2.0);
        return c <= y && y <= c + 10 ? 5 : 0;
    }
    int c = toInt32((w - 10) / 2.0);
    return c <= x && x <= c + 10 && h - 10 <= y && y <= h ? 7 : 0;
}

void FTPicture::setCursor(int cursor)
{
    if (!parentControl || parentControl->getMouseCursor() == cursor)
        return;
    parentControl->setMouseCursor(cursor);
    currentCursor = cursor;
}

void FTPicture::findDeltas(int x, int y, int& dx, int& dy)
{
    double s = displayScale();
    // Averages the width x asks for and the width y asks for at this slope (height over width,
    // which must not be 0). With slope 0.5, x 200 and y 60 ask for 200 and 120, giving 160 wide
    // and 80 high.
    dx = toInt32((slope * x + y) / (2 * slope));
    dy = toInt32(slope * dx);
    int currentW = 0, currentH = 0;
    getCurrentSize(currentW, currentH);
    dx = toInt32(dx - currentW * s);
    dy = toInt32(dy - currentH * s);
}

void FTPicture::resizePictureMouseDrag(int handle, int anchorX, int anchorY, int mouseX, int mouseY, bool keepAspect)
{
    int page = 0;
    // From here the mouse is in page coordinates, so the anchor, the picture's top-left corner,
    // must be too.
    if (parentControl)
        parentControl->convertDisplayToPageCoordinates(mouseX, mouseY, page, mouseX, mouseY);
    int width = shownPixelWidth(), height = shownPixelHeight();
    int dx = 0, dy = 0;
    if (keepAspect) {
        // An edge handle passes the present size for the other axis. For 200 by 100 at scale 1,
        // pulling the right edge to 240 gives 220 by 110.
        if (handle == 5)
            findDeltas(mouseX - anchorX, height, dx, dy);
        else if (handle == 7)
            findDeltas(width, mouseY - anchorY, dx, dy);
        else
            findDeltas(mouseX - anchorX, mouseY - anchorY, dx, dy);
    } else {
        if (handle != 5 && handle != 7 && handle != 8)
            return;
        if (handle == 5 || handle == 8)
            dx = mouseX - (anchorX + width);
        if (handle == 7 || handle == 8)
            dy = mouseY - (anchorY + height);
    }
    int maxWidth = 0, maxHeight = 0;
    double s = displayScale();
    if (FTDocument* d = parentControl ? parentControl->getDoc() : doc) {
        maxWidth = toInt32(FTUtilities::scaleInches(d->getMarginWidth(), s, 72));
        maxHeight = toInt32(FTUtilities::scaleInches(d->getMarginHeight(), s, 72));
    }
    width += dx;
    height += dy;
    checkDimensions(width, height, maxWidth, maxHeight, keepAspect);
    // The shown size is kept in whole points, whatever the zoom.
    setPictureSize(std::max(RoundToInt32(width / s), 3), std::max(RoundToInt32(height / s), 3));
    // Only a free drag changes the proportion; rounding to whole points in drags that keep it
    // would otherwise make it drift.
    if (!keepAspect && shownWidth() > 0)
        slope = shownHeight() / shownWidth();
}
