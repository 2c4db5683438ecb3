/*
 * Draws a control by handing its widget's paint events to Event_Paint, over the backdrop if one is
 * set. The widget finds its canvas through an owner pointer that the Canvas constructor sets, and
 * draws nothing without it. Whether the canvas accepts focus is held in the widget's focus policy,
 * not in a field.
 */
#include "framework/ui/Canvas.h"
#include "framework/Native.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/CanvasWidget.h"
#include "framework/ui/Window.h"

#include <QKeyEvent>
#include <QPainter>

void CanvasWidget::paintEvent(QPaintEvent*)
{
    if (!owner)
        return;
    QPainter painter(this);
    // Drawn at its own size from the top left corner and before the event, so the handler paints
    // over it.
    if (owner->backdrop)
        painter.drawImage(0, 0, Native::Image(*owner->backdrop));
    // The painter ends with this call, so a Paint handler must not keep g for later.
    Graphics g(painter, width(), height());
    Canvas* canvas = owner;
    canvas->Dispatch([&] { canvas->Event_Paint(g); });
}

bool CanvasWidget::event(QEvent* event)
{
    // Tab goes to KeyDown (already raised by the control's filter) and
    // stays here when the canvas accepts tabs.
    if (owner && owner->AcceptTabs && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Shift+Tab arrives as Key_Backtab. Returning before QWidget::event keeps Qt from moving
        // the focus.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return true;
    }
    return QWidget::event(event);
}

Canvas::Canvas(::Window* host, const QString& name, int index) : Canvas(host, name, index, new CanvasWidget)
{
}

Canvas::Canvas(::Window* host, const QString& name, int index, QWidget* widget)
    : RectControl(host, name, index, widget)
{
    // A subclass may bring another kind of widget, which then gets no owner.
    if (auto* canvasWidget = dynamic_cast<CanvasWidget*>(widget))
        canvasWidget->SetOwner(this);
    widget->setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> value)
{
    backdrop = std::move(value);
    Native::Widget(*this)->update();
}

bool Canvas::AcceptFocus() const
{
    return Native::Widget(*this)->focusPolicy() != Qt::NoFocus;
}

void Canvas::SetAcceptFocus(bool value)
{
    Native::Widget(*this)->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::Event_Paint(Graphics& g)
{
    if (OnPaint)
        OnPaint(g);
}

void Canvas::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* canvas = dynamic_cast<const Canvas*>(&design)) {
        // Both canvases then share one Picture.
        SetBackdrop(canvas->backdrop);
        SetAcceptFocus(canvas->AcceptFocus());
        AcceptTabs = canvas->AcceptTabs;
        UseFocusRing = canvas->UseFocusRing;
        DoubleBuffer = canvas->DoubleBuffer;
        EraseBackground = canvas->EraseBackground;
        OnPaint = canvas->OnPaint;
    }
}
