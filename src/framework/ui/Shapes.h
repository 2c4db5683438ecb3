/*
 * Declares an abstract base that holds the colours and the frame width, and the shapes that differ
 * in how they draw with them. A shape's widget calls Draw when it paints. A derived class with
 * fields of its own adds setters for them and a CopyFrom that calls the base one first.
 */
#pragma once
// The framework's drawn shapes: Rectangle, RoundRectangle and Oval fill
// with FillColor and frame with BorderWidth pixels of BorderColor inside
// their bounds; Line joins (X1, Y1) to (X2, Y2), in the host's content
// coordinates, BorderWidth wide.
#include "framework/ui/Control.h"

class ShapeWidget;

class Shape : public RectControl
{
public:
    Color FillColor() const { return fillColor; }
    void SetFillColor(const Color& value);
    Color BorderColor() const { return borderColor; }
    void SetBorderColor(const Color& value);
    int BorderWidth() const { return borderWidth; }
    void SetBorderWidth(int value);

    void CopyFrom(const RectControl& design) override;

protected:
    Shape(::Window* host, const QString& name, int index);
    // The widget's paint event calls the protected Draw.
    friend class ShapeWidget;
    // Draws the shape into the widget's rectangle.
    virtual void Draw(class QPainter& painter) const = 0;

    Color fillColor = Color::RGB(255, 255, 255);
    Color borderColor = Color::RGB(0, 0, 0);
    // Never below 0, as the setter clamps it.
    int borderWidth = 1;
};

class Rectangle : public Shape
{
public:
    Rectangle(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Rectangle"); }

protected:
    void Draw(QPainter& painter) const override;
};

class RoundRectangle : public Shape
{
public:
    RoundRectangle(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("RoundRectangle"); }

    int OvalWidth() const { return ovalWidth; }
    void SetOvalWidth(int value);
    int OvalHeight() const { return ovalHeight; }
    void SetOvalHeight(int value);
    void CopyFrom(const RectControl& design) override;

protected:
    void Draw(QPainter& painter) const override;

private:
    // Width and height of the whole ellipse whose quarters form the corners, not radii.
    int ovalWidth = 10;
    int ovalHeight = 10;
};

class Oval : public Shape
{
public:
    Oval(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Oval"); }

protected:
    void Draw(QPainter& painter) const override;
};

// Its bounds follow from the end points and the pen; FillColor has no effect on it.
class Line : public Shape
{
public:
    Line(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Line"); }

    int X1() const { return x1; }
    void SetX1(int value);
    int Y1() const { return y1; }
    void SetY1(int value);
    int X2() const { return x2; }
    void SetX2(int value);
    int Y2() const { return y2; }
    void SetY2(int value);
    // Sets both ends with a single move of the widget, where four separate setters would place it
    // four times.
    void SetPoints(int newX1, int newY1, int newX2, int newY2);
    void CopyFrom(const RectControl& design) override;

protected:
    void Draw(QPainter& painter) const override;

private:
    // Has to run after each change of the points, since Draw works relative to the widget's
    // position.
    void Place();
    int x1 = 0, y1 = 0, x2 = 100, y2 = 0;
};
