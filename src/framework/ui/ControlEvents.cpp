/*
 * Turns the Qt events of a control's widget and its added sources into the control's Event_X
 * calls, with positions in the control's own coordinates. eventFilter dispatches through the owner
 * and returns true where Qt must keep the event from the widget. A press sets state that the
 * following moves and release read: the tracking, passedTo for a press handed to a control
 * beneath, and pressSpent for one used up by taking the focus. Drags work likewise on hovering,
 * the item kept from an accepted enter until the leave or the drop.
 */
#include "framework/ui/ControlEvents.h"
#include "framework/Native.h"

#include "framework/app/DragItem.h"
#include "framework/app/KeyCodes.h"
#include "framework/app/MenuBarView.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/Control.h"
#include "framework/ui/InputTranslation.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

// For these reasons the control keeps its focus as far as the program can tell: opening a menu or
// switching windows raises no LostFocus.
bool PopupOrWindowSwitch(const QFocusEvent& event)
{
    return event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason;
}

// What a text field shows selected, to tell whether GotFocus changed it;
// nothing for a widget that is no text field.
struct Selection
{
    QString text;
    int start = 0;
    int length = 0;
    int caret = 0;
    bool operator==(const Selection&) const = default;
};

std::optional<Selection> SelectionOf(const QWidget* widget)
{
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    if (!line)
        return std::nullopt;
    return Selection{line->text(), line->selectionStart(), line->selectionLength(), line->cursorPosition()};
}

// Hands a mouse event on to another widget, at the same place on the screen.
void PassOn(QWidget* target, const QMouseEvent& event)
{
    // The event is rebuilt because its local position must be in the target's coordinates; the
    // screen position stays the same. sendEvent delivers at once, so the target's handlers have
    // run on return.
    const QPointF global = event.globalPosition();
    QMouseEvent passed(event.type(), target->mapFromGlobal(global), global, event.button(), event.buttons(),
                       event.modifiers(), event.pointingDevice());
    QApplication::sendEvent(target, &passed);
}

// A press the program sends gives no focus of itself: the widget pressed, or
// the first of its parents that takes the focus on a click, takes it as it
// would from the user's press.
void GiveClickFocus(QWidget* target)
{
    // Disabled widgets and those that take no click focus are climbed past; the search ends at the
    // window, leaving the focus where it was.
    for (QWidget* at = target; at; at = at->parentWidget()) {
        if (at->isEnabled() && (at->focusPolicy() & Qt::ClickFocus)) {
            at->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (at->isWindow())
            return;
    }
}

} // namespace

ControlEvents::ControlEvents(RectControl& owner) : owner(owner) {}

ControlEvents::~ControlEvents() = default;

void ControlEvents::AddSource(QWidget* source, int kinds)
{
    // The kinds move from the control's widget to the source. A mouse event that Qt propagates
    // from a viewport up to the control's widget is therefore not dispatched a second time.
    sources[source] = kinds;
    mainKinds &= ~kinds;
}

bool ControlEvents::Handles(QWidget* source, int kind) const
{
    if (source == Native::Widget(owner))
        return mainKinds & kind;
    const auto found = sources.find(source);
    return found != sources.end() && (found->second & kind);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* source = static_cast<QWidget*>(watched);
    QWidget* main = Native::Widget(owner);
    // Maps a position in the source to the control's coordinates: a point 5, 5 in a viewport lying
    // at 2, 20 becomes 7, 25.
    const auto local = [&](QPointF at) { return source == main ? at.toPoint() : source->mapTo(main, at.toPoint()); };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!Handles(source, Mouse))
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = local(press->position());
        PressTracking::Pressing(*press);
        const bool claimed = owner.DispatchBool([&] { return owner.Event_MouseDown(at.x(), at.y()); });
        if (!claimed && passesUnclaimedPresses && press->button() == Qt::LeftButton) {
            // Qt looks past a widget that lets mouse events through, and
            // past all it holds; while the press goes on, a control beneath
            // that passes it on too looks past this one as well.
            const QPointer<QWidget> main = Native::Widget(owner);
            // Remembered because a click-through control has the attribute set already and must
            // keep it afterwards.
            const bool through = main->testAttribute(Qt::WA_TransparentForMouseEvents);
            main->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            QWidget* beneath = WidgetBeneath(source, press->position().toPoint());
            if (beneath) {
                passedTo = beneath;
                // Only the first press moves the focus; the second press of a double click is
                // passed on without doing so again.
                if (event->type() == QEvent::MouseButtonPress)
                    GiveClickFocus(beneath);
                PassOn(beneath, *press);
            }
            // Passing the press on runs another control's handlers, which may destroy this widget;
            // the guarded pointer is then null.
            if (main)
                main->setAttribute(Qt::WA_TransparentForMouseEvents, through);
            if (beneath)
                return true;
        }
        // The second press of a double click raises MouseDown first, and DoubleClick only if that
        // did not claim it.
        if (!claimed && event->type() == QEvent::MouseButtonDblClick)
            owner.Dispatch([&] { owner.Event_DoubleClick(at.x(), at.y()); });
        tracking.Claim(claimed);
        // The press that gave the focus is spent on it, up to its release:
        // it would place the caret over what GotFocus selected.
        const bool keepsSelection = std::exchange(pressKeepsSelection, false);
        // A double click is never spent, so a text field still selects the word under it.
        pressSpent = !claimed && keepsSelection && event->type() == QEvent::MouseButtonPress;
        return claimed || pressSpent;
    }
    case QEvent::MouseMove: {
        if (!Handles(source, Mouse))
            return false;
        const auto* move = static_cast<QMouseEvent*>(event);
        // With a button held, moves follow the press to the widget beneath and raise no event
        // here.
        if (passedTo && move->buttons() != Qt::NoButton) {
            PassOn(passedTo, *move);
            return true;
        }
        passedTo = nullptr; // its release went elsewhere
        const QPoint at = local(move->position());
        if (tracking.Drags(*move)) {
            owner.Dispatch([&] { owner.Event_MouseDrag(at.x(), at.y()); });
            return true;
        }
        owner.Dispatch([&] { owner.Event_MouseMove(at.x(), at.y()); });
        if (pressSpent && move->buttons() == Qt::NoButton)
            pressSpent = false; // its release went elsewhere
        // While the press is spent its moves are kept from the widget, which would otherwise drag
        // out a new selection; MouseMove has been raised all the same.
        return pressSpent;
    }
    case QEvent::MouseButtonRelease: {
        if (!Handles(source, Mouse))
            return false;
        // The widget never saw the spent press, so it does not get the release either, and no
        // MouseUp is raised.
        if (std::exchange(pressSpent, false))
            return true;
        // Cleared before the release is sent, so handlers running during the send find the
        // hand-over finished.
        if (QWidget* beneath = std::exchange(passedTo, nullptr)) {
            PassOn(beneath, *static_cast<QMouseEvent*>(event));
            return true;
        }
        if (!tracking.Releases())
            return false;
        const QPoint at = local(static_cast<QMouseEvent*>(event)->position());
        owner.Dispatch([&] { owner.Event_MouseUp(at.x(), at.y()); });
        return true;
    }
    case QEvent::Enter:
        // Only the control's own widget counts: entering or leaving an added source raises
        // nothing.
        if (source == main)
            owner.Dispatch([this] { owner.Event_MouseEnter(); });
        return false;
    case QEvent::Leave:
        if (source == main)
            owner.Dispatch([this] { owner.Event_MouseExit(); });
        return false;
    case QEvent::Wheel: {
        if (!Handles(source, Mouse))
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = local(wheel->position());
        const QPoint delta = InputTranslation::WheelDelta(*wheel);
        return owner.DispatchBool([&] { return owner.Event_MouseWheel(at.x(), at.y(), delta.x(), delta.y()); });
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!Handles(source, Keys))
            return false;
        const QString key = KeyCodes::FrameworkKey(*static_cast<QKeyEvent*>(event));
        // A key without a framework name raises no event and goes to the widget as usual.
        if (key.isEmpty())
            return false;
        if (event->type() == QEvent::KeyPress)
            return owner.DispatchBool([&] { return owner.Event_KeyDown(key); });
        return owner.DispatchBool([&] { return owner.Event_KeyUp(key); });
    }
    case QEvent::FocusIn: {
        // Coming back with its window is no focus move; the first focus a
        // window gives when it opens is.
        if (suppressFocus || focused || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        focused = true;
        owner.Window()->FocusMoved(&owner, true);
        // Taken before the handler runs, for comparison after it. Clicking into a field holding
        // "120" whose GotFocus selects everything changes the length from 0 to 3, so the press
        // that follows is spent and the selection stays.
        const std::optional<Selection> before = SelectionOf(source);
        owner.Dispatch([this] { owner.Event_GotFocus(); });
        // A click gave the focus: what GotFocus selected (the whole amount,
        // say) outlasts that click, as it does a Tab.
        pressKeepsSelection = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && before
                              && SelectionOf(source) != before;
        return false;
    }
    // The release may go to another window, so whatever the press left behind is dropped here.
    case QEvent::WindowDeactivate:
        tracking.End();
        pressKeepsSelection = pressSpent = false;
        passedTo = nullptr;
        return false;
    case QEvent::FocusOut:
        tracking.End();
        pressKeepsSelection = pressSpent = false;
        if (suppressFocus || PopupOrWindowSwitch(*static_cast<QFocusEvent*>(event)) || !focused)
            return false;
        // Focus moving between the control's own widgets is no move.
        if (RectControl::FromWidget(QApplication::focusWidget()) == &owner)
            return false;
        // Cleared before the handler, so that focus returning to the control during LostFocus
        // counts as a new gain.
        focused = false;
        owner.Window()->FocusMoved(&owner, false);
        owner.Dispatch([this] { owner.Event_LostFocus(); });
        return false;
    case QEvent::ContextMenu:
        if (!Handles(source, Mouse))
            return false;
        return ContextMenu(source, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (!Handles(source, Mouse))
            return false;
        return Drag(source, event);
    default:
        return false;
    }
}

// Looks up the widget at a point given in the source's coordinates. childAt skips widgets
// transparent for mouse events, so the caller sets that attribute on this control first. The
// result is null over bare window content or this control itself.
QWidget* ControlEvents::WidgetBeneath(QWidget* source, QPoint at) const
{
    QWidget* top = Native::Widget(owner)->window();
    QWidget* beneath = top->childAt(top->mapFromGlobal(source->mapToGlobal(at)));
    const RectControl* control = RectControl::FromWidget(beneath);
    return control && control != &owner ? beneath : nullptr;
}

bool ControlEvents::ContextMenu(QWidget* source, QEvent* event)
{
    auto* request = static_cast<QContextMenuEvent*>(event);
    QWidget* main = Native::Widget(owner);
    const QPoint at = source == main ? request->pos() : source->mapTo(main, request->pos());
    MenuItem base;
    // Returning false leaves the request to Qt, which may offer it to the parent widget.
    if (!owner.DispatchBool([&] { return owner.Event_ConstructContextualMenu(base, at.x(), at.y()); }))
        return false;
    // A handler that returns True but adds no items suppresses the menu altogether.
    if (base.Count() == 0)
        return true;
    QMenu menu;
    MenuItem* hit = nullptr;
    MenuBarView::Fill(&menu, &base, [&hit](MenuItem* chosen) { hit = chosen; });
    // exec returns once the menu has closed, so hit is settled by then; it stays null when the
    // user chose nothing.
    menu.exec(request->globalPos());
    if (hit)
        owner.DispatchBool([&] { return owner.Event_ContextualMenuAction(hit); });
    return true;
}

namespace {

// Numbers the actions for the handlers; 0 stands for none of the three.
int DropAction(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return 1;
    case Qt::MoveAction: return 2;
    case Qt::LinkAction: return 3;
    default: return 0;
    }
}

} // namespace

bool ControlEvents::Drag(QWidget* source, QEvent* event)
{
    if (event->type() == QEvent::DragLeave) {
        // Only a drag the control took in leaves it; it hands over the item.
        if (const std::unique_ptr<DragItem> item = std::move(hovering))
            owner.Dispatch([&] { owner.Event_DragExit(*item, 0); });
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    // An item left from an earlier drag must not pass for this one.
    if (event->type() == QEvent::DragEnter)
        hovering.reset();
    else if (!hovering)
        return false; // a drag the control turned away
    QWidget* main = Native::Widget(owner);
    const QPoint at = source == main ? drop->position().toPoint() : source->mapTo(main, drop->position().toPoint());
    const int action = DropAction(drop->proposedAction());
    bool rejected = false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto item = DragItem::FromMimeData(*drop->mimeData(), qobject_cast<QWidget*>(drop->source()));
        if (!owner.AcceptsDrop(*item))
            return false;
        rejected = owner.DispatchBool([&] { return owner.Event_DragEnter(*item, action); });
        // Kept only when not rejected: with hovering empty, the moves, leave and drop of a refused
        // drag raise no events.
        if (!rejected)
            hovering = std::move(item);
        break;
    }
    case QEvent::DragMove:
        // Rejecting here refuses the current position only; hovering stays, so the next move asks
        // again.
        rejected = owner.DispatchBool([&] { return owner.Event_DragOver(at.x(), at.y(), *hovering, action); });
        break;
    default: {
        // The dropped item starts again at its first item.
        hovering.reset();
        const auto item = DragItem::FromMimeData(*drop->mimeData(), qobject_cast<QWidget*>(drop->source()));
        // Event_DropObject receives no coordinates, so the item carries the drop position,
        // relative to the control.
        item->DropLeft = at.x();
        item->DropTop = at.y();
        owner.Dispatch([&] { owner.Event_DropObject(*item, action); });
        break;
    }
    }
    if (rejected)
        drop->ignore();
    else
        drop->acceptProposedAction();
    return true;
}
