#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Control.h"

#include <QImage>
#include <QWidget>

void RectControl::DrawInto(Graphics& g, int x, int y)
{
    // The control draws itself as on screen (a canvas runs its Paint
    // event) into a transparent picture of its size, which lands at x, y.
    QImage image(std::max(1, Width()), std::max(1, Height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    g.DrawPicture(Picture(image), x, y);
}
