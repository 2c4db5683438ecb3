/*
 * Paints simple figures on a plain widget whose paint event calls back into the shape that owns
 * it. The setters for colours and widths store a value and ask the widget for a repaint, so
 * drawing happens later, in Draw, from the fields as they then are. Filled shapes keep their frame
 * within the widget's rectangle, while a line moves and sizes its widget to fit its end points.
 */
#include "framework/ui/Shapes.h"
#include "framework/Native.h"

#include <QPainter>
#include <QWidget>

class ShapeWidget final : public QWidget
{
public:
    void SetOwner(const Shape* shape) { owner = shape; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Null until the body of the Shape constructor runs, since the widget is made before it.
        if (!owner)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        owner->Draw(painter);
    }

private:
    const Shape* owner = nullptr;
};

namespace {

// The pen for a frame drawn inside a rectangle.
QPen InsidePen(const Color& color, int width)
{
    QPen pen(color.ToQColor());
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Qt centres a pen on the path, so the path moves in by half the pen: with width 3, a 100 by 50
// rectangle becomes 1.5 to 98.5 by 1.5 to 48.5, and the left stroke runs from 0 to 3.
QRectF Inside(const QRect& bounds, int borderWidth)
{
    const double half = borderWidth / 2.0;
    return QRectF(bounds).adjusted(half, half, -half, -half);
}

} // namespace

Shape::Shape(::Window* host, const QString& name, int index) : RectControl(host, name, index, new ShapeWidget)
{
    static_cast<ShapeWidget*>(Native::Widget(*this))->SetOwner(this);
}

void Shape::SetFillColor(const Color& value)
{
    fillColor = value;
    Native::Widget(*this)->update();
}

void Shape::SetBorderColor(const Color& value)
{
    borderColor = value;
    Native::Widget(*this)->update();
}

void Shape::SetBorderWidth(int value)
{
    // A negative width counts as 0, which draws no frame; Line still draws 1 pixel.
    borderWidth = std::max(0, value);
    Native::Widget(*this)->update();
}

void Shape::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    // Any Shape will do as the design, so an Oval can give its colours to a Rectangle; other
    // controls give only what RectControl copies.
    if (auto* other = dynamic_cast<const Shape*>(&design)) {
        fillColor = other->fillColor;
        borderColor = other->borderColor;
        borderWidth = other->borderWidth;
    }
}

Rectangle::Rectangle(::Window* host, const QString& name, int index) : Shape(host, name, index) {}

void Rectangle::Draw(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect bounds = Native::Widget(*this)->rect();
    painter.fillRect(bounds, fillColor.ToQColor());
    if (borderWidth > 0) {
        const QColor frame = borderColor.ToQColor();
        painter.fillRect(QRect(0, 0, bounds.width(), borderWidth), frame);
        painter.fillRect(QRect(0, bounds.height() - borderWidth, bounds.width(), borderWidth), frame);
        painter.fillRect(QRect(0, 0, borderWidth, bounds.height()), frame);
        painter.fillRect(QRect(bounds.width() - borderWidth, 0, borderWidth, bounds.height()), frame);
    }
}

RoundRectangle::RoundRectangle(::Window* host, const QString& name, int index) : Shape(host, name, index) {}

void RoundRectangle::SetOvalWidth(int value)
{
    ovalWidth = value;
    Native::Widget(*this)->update();
}

void RoundRectangle::SetOvalHeight(int value)
{
    ovalHeight = value;
    Native::Widget(*this)->update();
}

void RoundRectangle::Draw(QPainter& painter) const
{
    painter.setBrush(fillColor.ToQColor());
    painter.setPen(borderWidth > 0 ? InsidePen(borderColor, borderWidth) : QPen(Qt::NoPen));
    // The oval sizes are full diameters and Qt wants radii, so 10 gives 5.
    painter.drawRoundedRect(Inside(Native::Widget(*this)->rect(), borderWidth), ovalWidth / 2.0, ovalHeight / 2.0);
}

void RoundRectangle::CopyFrom(const RectControl& design)
{
    Shape::CopyFrom(design);
    if (auto* other = dynamic_cast<const RoundRectangle*>(&design)) {
        ovalWidth = other->ovalWidth;
        ovalHeight = other->ovalHeight;
    }
}

Oval::Oval(::Window* host, const QString& name, int index) : Shape(host, name, index) {}

void Oval::Draw(QPainter& painter) const
{
    painter.setBrush(fillColor.ToQColor());
    painter.setPen(borderWidth > 0 ? InsidePen(borderColor, borderWidth) : QPen(Qt::NoPen));
    painter.drawEllipse(Inside(Native::Widget(*this)->rect(), borderWidth));
}

Line::Line(::Window* host, const QString& name, int index) : Shape(host, name, index)
{
    // Covers the default points at once, with 101 by 1 pixels.
    Place();
}

void Line::SetX1(int value) { SetPoints(value, y1, x2, y2); }
void Line::SetY1(int value) { SetPoints(x1, value, x2, y2); }
void Line::SetX2(int value) { SetPoints(x1, y1, value, y2); }
void Line::SetY2(int value) { SetPoints(x1, y1, x2, value); }

void Line::SetPoints(int newX1, int newY1, int newX2, int newY2)
{
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
    Place();
}

void Line::Place()
{
    // The widget covers the line and its pen, which hangs right and down.
    const int pen = std::max(1, borderWidth);
    // A line from (10, 50) to (40, 20) with pen 2 gives left 10, top 20 and a size of 32 by 32.
    // Adding the pen also keeps a level line from having no height.
    SetBounds(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pen, std::abs(y2 - y1) + pen);
    Native::Widget(*this)->update();
}

void Line::Draw(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint origin(Left(), Top());
    const int pen = std::max(1, borderWidth);
    QPen stroke(borderColor.ToQColor());
    stroke.setWidth(pen);
    stroke.setCapStyle(Qt::SquareCap);
    painter.setPen(stroke);
    const QPointF half(pen / 2.0, pen / 2.0);
    // Host coordinates become widget ones by taking off the origin: (10, 50) from the line in
    // Place turns into (0, 30), then (1, 31) with half the pen. The square caps reach back by that
    // half, so the ends fill the widget to its edges.
    painter.drawLine(QPointF(QPoint(x1, y1) - origin) + half, QPointF(QPoint(x2, y2) - origin) + half);
}

void Line::CopyFrom(const RectControl& design)
{
    Shape::CopyFrom(design);
    // Runs after the base copy, as Place needs the new border width for the bounds.
    if (auto* other = dynamic_cast<const Line*>(&design))
        SetPoints(other->x1, other->y1, other->x2, other->y2);
}
