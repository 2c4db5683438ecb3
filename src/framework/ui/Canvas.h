#pragma once
// A control that the program draws itself: Event_Paint receives a Graphics
// over the control's surface. Transparent unless Backdrop is set or the
// Paint handler fills it.
#include "framework/ui/Control.h"

class Picture;

class Canvas : public RectControl
{
public:
    Canvas(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Canvas"); }

    std::shared_ptr<Picture> Backdrop() const { return backdrop; }
    void SetBackdrop(std::shared_ptr<Picture> value);
    bool AcceptFocus() const;
    void SetAcceptFocus(bool value);
    // Tab reaches KeyDown instead of moving the focus.
    bool AcceptTabs = false;
    // Accepted and ignored: the style draws focus its own way, and Qt always
    // buffers a canvas and composes it over its window.
    bool UseFocusRing = false;
    bool DoubleBuffer = false;
    bool EraseBackground = true;

    virtual void Event_Paint(Graphics& g);
    std::function<void(Graphics&)> OnPaint;

    void CopyFrom(const RectControl& design) override;

protected:
    // For subclasses whose widget is a QWidget of their own kind.
    Canvas(::Window* host, const QString& name, int index, QWidget* widget);

private:
    friend class CanvasWidget;
    std::shared_ptr<Picture> backdrop;
};
