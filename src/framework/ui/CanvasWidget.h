#pragma once
// The widget behind a Canvas: paints the backdrop, then the Paint event.
#include <QWidget>

class Canvas;

class CanvasWidget : public QWidget
{
public:
    CanvasWidget() = default;
    void SetOwner(Canvas* canvas) { owner = canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Canvas* owner = nullptr;
};
