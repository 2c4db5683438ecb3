#pragma once
// Turns the Qt events of a control's widgets into the framework's events,
// with the framework's results: KeyDown True consumes the key, MouseDown
// True claims the press (MouseDrag and MouseUp follow and the widget sees
// none of it), DoubleClick on a second press that MouseDown did not claim,
// focus events only for real focus moves. A control that passes its
// unclaimed presses on hands a left press its MouseDown left alone, with
// its moves and release, to the control beneath it.
#include "framework/ui/PressTracking.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class DragItem;
class QEvent;
class QWidget;
class RectControl;

class ControlEvents final : public QObject
{
public:
    explicit ControlEvents(RectControl& owner);
    ~ControlEvents() override;

    enum Kinds { Mouse = 1, Keys = 2 };
    // A widget inside the control that receives the control's mouse or key
    // events in place of the control's own widget (a viewport, an editor).
    void AddSource(QWidget* source, int kinds);

    bool suppressFocus = false;
    bool passesUnclaimedPresses = false;
    // Whether the control holds the focus as far as its events went.
    bool focused = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ContextMenu(QWidget* source, QEvent* event);
    bool Drag(QWidget* source, QEvent* event);

    bool Handles(QWidget* source, int kind) const;
    // The widget of another control under a point of `source`, past the
    // controls that let it through; nullptr over the bare window.
    QWidget* WidgetBeneath(QWidget* source, QPoint at) const;

    RectControl& owner;
    PressTracking tracking;
    // The item of a drag that entered the control and was not turned away.
    std::unique_ptr<DragItem> hovering;
    // A click gave a text field the focus and GotFocus selected in it: the
    // press still to come leaves that selection, and so do its moves and
    // release (pressSpent) while the button is held.
    bool pressKeepsSelection = false;
    bool pressSpent = false;
    // The control beneath that an unclaimed press went on to, until its
    // release.
    QPointer<QWidget> passedTo;
    int mainKinds = Mouse | Keys;
    std::map<QWidget*, int> sources;
};
