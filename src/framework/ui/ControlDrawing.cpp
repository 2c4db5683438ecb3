#include "framework/Native.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Control.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

void RectControl::DrawInto(Graphics& g, int x, int y)
{
    // The control draws itself as on screen (a canvas runs its Paint
    // event) into a transparent picture of its size, which lands at x, y.
    // It is rendered at the surface's pixel ratio, so that a picture made
    // for a high-resolution screen gets the control as sharp as the screen.
    double ratio = 1.0;
    Native::Paint(g, [&ratio](QPainter& painter) {
        if (painter.device())
            ratio = painter.device()->devicePixelRatioF();
    });
    const int width = std::max(1, Width());
    const int height = std::max(1, Height());
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    DrawnWidget().render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    image.setDevicePixelRatio(1.0);
    g.DrawPicture(Picture(image), x, y, width, height);
}
