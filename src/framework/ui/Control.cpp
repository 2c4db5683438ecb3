/*
 * Ties a control to its window, its Qt widget and its events. Control registers itself with the
 * host window and runs handlers through Dispatch, which records the sender. RectControl adds a
 * widget placed on the window's content, tagged with a pointer back to the control and filtered by
 * a ControlEvents object. Geometry setters meet in Placed and text setters in ApplyFont, where
 * subclasses such as BevelButton fit their caption again. CopyFrom carries a design's settings and
 * handlers over to another control.
 */
#include "framework/ui/Control.h"
#include "framework/Native.h"

#include "framework/app/InputState.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/gfx/Fonts.h"
#include "framework/ui/ControlChanges.h"
#include "framework/ui/ControlEvents.h"
#include "framework/ui/Window.h"

#include <QRegion>
#include <QWidget>

namespace {

// One sender is shared by all controls; it is null until an event runs.
Control*& Sender()
{
    static Control* sender = nullptr;
    return sender;
}

const char* const ControlProperty = "qm_control";

} // namespace

// Control -------------------------------------------------------------------

Control::Control(::Window* host, const QString& name, int index) : host(host), name(name), index(index)
{
    // RectControl's constructor dereferences host and relies on this check having run in its base.
    if (!host)
        throw NilObjectException(QStringLiteral("A control needs a window"));
    // Only the Control part exists at this point, so AddControl can keep the pointer but cannot
    // reach anything of the subclass yet.
    host->AddControl(this);
}

Control::~Control() = default;

void Control::SetIndex(int value)
{
    // An index set to itself does not count as a change.
    if (value != index)
        ControlChanges::Bump();
    index = value;
}

::Window* Control::TrueWindow() const
{
    ::Window* at = host;
    // Climbs from a container without a frame to the window it lies on, until one has a frame. For
    // a button in a container within another container on a framed window, that takes two steps.
    while (at && !Native::FrameWidget(*at)) {
        ::Window* outer = ::Window::FromWidget(Native::ContentWidget(*at)->parentWidget());
        // A container that is not embedded has no outer window and is returned itself. The second
        // test keeps the loop from running on one window for ever.
        if (!outer || outer == at)
            break;
        at = outer;
    }
    return at;
}

void Control::Event_Open()
{
    if (OnOpen)
        OnOpen();
}

void Control::Event_Close()
{
    if (OnClose)
        OnClose();
}

void Control::OpenWhenWindowIsOpen(Control* control)
{
    control->host->OpenLateControl(control);
}

Control* Control::EventSender()
{
    return Sender();
}

void Control::Dispatch(const std::function<void()>& event)
{
    DispatchBool([&] { event(); return true; });
}

bool Control::DispatchBool(const std::function<bool()>& event, bool onException)
{
    const ::Window::BusyScope busy(host);
    // Events nest. When a button's Action changes a check box, the sender is the button, then the
    // check box during its own Action, then the button again.
    Control* const previous = Sender();
    Sender() = this;
    const bool result = ExceptionGuard::RunBool(event, onException);
    // Nothing after the event reads a member of this control; what is left to do works on locals
    // and the shared sender.
    Sender() = previous;
    return result;
}

// RectControl -------------------------------------------------------------

RectControl::RectControl(::Window* host, const QString& name, int index, QWidget* widget)
    : Control(host, name, index), widget(widget), events(std::make_unique<ControlEvents>(*this))
{
    // The widget needs its place on the content first. For an embedded container this is the step
    // that moves its content widget onto the parent window.
    widget->setParent(Native::ContentWidget(*host));
    widget->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
    widget->installEventFilter(events.get());
    widget->setMouseTracking(true);
    // Qt keeps a child hidden when it is added to a parent that is already showing, unless it is
    // shown explicitly.
    widget->show();
    // Overrides of ApplyFont do not run from a constructor of the base, so subclasses fit their
    // text later, when a caption, font or size is set.
    ApplyFont();
}

QWidget& RectControl::DrawnWidget()
{
    return *widget;
}

RectControl::~RectControl()
{
    // The window hears that the focus has left before the control is gone.
    if (::Window* host = Window())
        host->FocusMoved(this, false);
    if (widget) {
        // The subclass is destroyed already, so events sent while the widget is deleted must not
        // reach the filter.
        widget->removeEventFilter(events.get());
        delete widget.data();
    }
}

QPoint RectControl::LocalToGlobal(int x, int y) const
{
    return widget ? widget->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
}

QWidget* Native::Widget(const RectControl& control)
{
    return control.widget.data();
}

RectControl* RectControl::FromWidget(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        // The nearest tagged widget wins, so an inner part such as a combo box's editor leads to
        // its control. The pointer is stored as a RectControl and must be read back as exactly
        // that type, since void* keeps no type.
        const QVariant held = at->property(ControlProperty);
        if (held.isValid())
            return static_cast<RectControl*>(held.value<void*>());
    }
    return nullptr;
}

void RectControl::AddEventSource(QWidget* source, int kinds)
{
    // For inner widgets that receive events in place of the main one. The tag makes FromWidget
    // find this control from them too.
    source->setProperty(ControlProperty, QVariant::fromValue<void*>(this));
    source->installEventFilter(events.get());
    source->setMouseTracking(true);
    events->AddSource(source, kinds);
}

// Positions count from contentOrigin: with an origin of (0, 20), a widget at y 50 has a Top of 30,
// and SetTop(30) puts it at 50 again.
int RectControl::Left() const { return widget->x() - contentOrigin.x(); }
int RectControl::Top() const { return widget->y() - contentOrigin.y(); }
int RectControl::Width() const { return widget->width(); }
int RectControl::Height() const { return widget->height(); }
void RectControl::SetLeft(int value)
{
    const QRect before = widget->geometry();
    widget->move(value + contentOrigin.x(), widget->y());
    Placed(before);
}

void RectControl::SetTop(int value)
{
    const QRect before = widget->geometry();
    widget->move(widget->x(), value + contentOrigin.y());
    Placed(before);
}

void RectControl::SetWidth(int value)
{
    const QRect before = widget->geometry();
    // A negative size counts as 0, so SetWidth(-5) gives a width of 0.
    widget->resize(std::max(0, value), widget->height());
    Placed(before);
}

void RectControl::SetHeight(int value)
{
    const QRect before = widget->geometry();
    widget->resize(widget->width(), std::max(0, value));
    Placed(before);
}

void RectControl::SetBounds(int left, int top, int width, int height)
{
    // Taken before the change, since Placed needs the old geometry to compare with.
    const QRect before = widget->geometry();
    widget->setGeometry(left + contentOrigin.x(), top + contentOrigin.y(), std::max(0, width), std::max(0, height));
    Placed(before);
}

void RectControl::Placed(const QRect& before)
{
    ControlChanges::CountMove(*widget, before);
    // Runs even when nothing moved. An override may call SetBounds and so come back here, and
    // needs a guard against endless recursion, as CaptionFit has.
    GeometryChanged();
}

void RectControl::SetVisible(bool value)
{
    // Qt's isVisible is also false while the window is hidden, so the control's own setting is
    // kept apart. SetEnabled does the same for a disabled parent.
    visible = value;
    widget->setVisible(value);
}

void RectControl::SetEnabled(bool value)
{
    enabled = value;
    widget->setEnabled(value);
}

void RectControl::SetTextFont(const QString& value)
{
    // Only a real change is counted, while ApplyFont below runs in either case. The other text
    // setters follow the same pattern.
    if (textFont != value)
        ControlChanges::Bump();
    textFont = value;
    ApplyFont();
}

void RectControl::SetTextSize(double value)
{
    if (textSize != value)
        ControlChanges::Bump();
    textSize = value;
    ApplyFont();
}

void RectControl::SetBold(bool value)
{
    if (bold != value)
        ControlChanges::Bump();
    bold = value;
    ApplyFont();
}

void RectControl::SetItalic(bool value)
{
    if (italic != value)
        ControlChanges::Bump();
    italic = value;
    ApplyFont();
}

void RectControl::SetUnderline(bool value)
{
    if (underline != value)
        ControlChanges::Bump();
    underline = value;
    ApplyFont();
}

// Built from the settings, not read from the widget, whose font CaptionFit may have made smaller.
// Each new fit therefore starts from the full size and can grow back.
QFont RectControl::Font() const
{
    // On screen one point is one pixel, whatever the screen's resolution.
    return Fonts::MakeFont(textFont, textSize, bold, italic, underline, widget->logicalDpiY());
}

void RectControl::ApplyFont()
{
    widget->setFont(Font());
    widget->update();
}

void RectControl::SetParent(RectControl* value)
{
    // The link is logical: the widget stays a child of the window's content and is only raised
    // above its siblings, so it is not covered by its parent.
    parent = value;
    if (parent)
        widget->raise();
}

void RectControl::BringToFront()
{
    widget->raise();
}

void RectControl::SetTabStop(bool value)
{
    tabStop = value;
    // Clicking can still give the focus. A widget that takes no focus by Tab keeps the policy it
    // has.
    if (!value && (widget->focusPolicy() & Qt::TabFocus))
        widget->setFocusPolicy(Qt::ClickFocus);
}

QString RectControl::HelpTag() const
{
    return widget->toolTip();
}

void RectControl::SetHelpTag(const QString& value)
{
    widget->setToolTip(value);
}

void RectControl::SetClickThrough(bool value)
{
    // Qt applies this to the widget's children as well.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, value);
}

void RectControl::SetPassesUnclaimedPresses(bool value)
{
    events->passesUnclaimedPresses = value;
}

void RectControl::SetHitArea(const QRect& area)
{
    const QRect whole(0, 0, Width(), Height());
    // An empty area, or one that covers the control, means no mask. Otherwise it is clipped: on a
    // control of 100 by 40, an area at (80, 0) of 50 by 40 becomes 20 by 40.
    const QRegion hit = area.isEmpty() || area.contains(whole) ? QRegion() : QRegion(area & whole);
    // Leaving early also spares a watching container the work of computing its own mask again.
    if (hit == widget->mask())
        return;
    // The mask must be in place before the property is set below, because the container's tracker
    // reads it as soon as the property change arrives.
    if (hit.isEmpty())
        widget->clearMask();
    else
        widget->setMask(hit);
    // A container that is transparent where empty follows its children's
    // masks (it watches this property change).
    widget->setProperty("quillmarkHitArea", area);
}

void RectControl::SetMouseCursor(int cursor)
{
    mouseCursor = cursor;
    // Below zero the widget goes back to its parent's cursor.
    if (cursor < 0)
        widget->unsetCursor();
    else
        widget->setCursor(QCursor(Qt::CursorShape(cursor)));
}

int RectControl::MouseX() const
{
    // Relative to the control, so the result is negative or beyond the width while the mouse is
    // outside.
    return widget->mapFromGlobal(InputState::Current().MousePosition()).x();
}

int RectControl::MouseY() const
{
    return widget->mapFromGlobal(InputState::Current().MousePosition()).y();
}

void RectControl::SetFocus()
{
    widget->setFocus(Qt::OtherFocusReason);
    // A window that is not active moves no real focus; the control is
    // still the one that gets it when the window comes forward.
    if (!widget->hasFocus())
        Window()->FocusMoved(this, true);
}

bool RectControl::HasFocus() const
{
    return widget->hasFocus() || (widget->focusProxy() && widget->focusProxy()->hasFocus());
}

void RectControl::Invalidate(bool)
{
    // Asks for a later paint, and Qt merges several such requests into one; Refresh paints before
    // it returns.
    widget->update();
}

void RectControl::Refresh(bool)
{
    widget->repaint();
}

void RectControl::RefreshRect(int x, int y, int width, int height, bool)
{
    widget->update(x, y, width, height);
}

void RectControl::LoseFocusNow(QWidget* newFocus)
{
    // The flag covers only the move itself. The window and the handler are told below, so
    // LostFocus is raised before this returns, even where Qt moves no focus because the window is
    // inactive.
    events->suppressFocus = true;
    newFocus->setFocus(Qt::OtherFocusReason);
    events->suppressFocus = false;
    events->focused = false;
    Window()->FocusMoved(this, false);
    Dispatch([this] { Event_LostFocus(); });
}

// Menu handlers -------------------------------------------------------------

void RectControl::AddMenuHandler(const QString& itemName, const std::function<bool()>& handler)
{
    menuHandlers.Add(itemName, handler);
}

bool RectControl::HasMenuHandler(const QString& itemName) const
{
    return menuHandlers.Has(itemName);
}

bool RectControl::RunMenuHandler(const QString& itemName)
{
    const auto handler = menuHandlers.Find(itemName);
    // False means either that no handler has this name or that the handler answered false.
    return handler && DispatchBool(handler);
}

// Array members -------------------------------------------------------------

void RectControl::CopyFrom(const RectControl& design)
{
    // Subclasses call this before copying their own part, so bounds and font are in place when the
    // caption is fitted.
    SetBounds(design.Left(), design.Top(), design.Width(), design.Height());
    // Assigned directly, so that one ApplyFont covers all five settings.
    textFont = design.textFont;
    textSize = design.textSize;
    bold = design.bold;
    italic = design.italic;
    underline = design.underline;
    ApplyFont();
    // Copies the design's own setting, so a design on a hidden window still gives a visible copy.
    SetVisible(design.visible);
    SetEnabled(design.enabled);
    SetHelpTag(design.HelpTag());
    tabIndex = design.tabIndex;
    SetTabStop(design.tabStop);
    LockLeft = design.LockLeft;
    LockTop = design.LockTop;
    LockRight = design.LockRight;
    LockBottom = design.LockBottom;
    SetMouseCursor(design.mouseCursor);
    acceptedTypes = design.acceptedTypes;
    menuHandlers = design.menuHandlers;
    // The copy runs the same handlers as the design; one that serves several controls can ask
    // EventSender which of them raised the event.
    OnOpen = design.OnOpen;
    OnClose = design.OnClose;
    OnMouseDown = design.OnMouseDown;
    OnMouseDrag = design.OnMouseDrag;
    OnMouseUp = design.OnMouseUp;
    OnMouseMove = design.OnMouseMove;
    OnMouseEnter = design.OnMouseEnter;
    OnMouseExit = design.OnMouseExit;
    OnMouseWheel = design.OnMouseWheel;
    OnDoubleClick = design.OnDoubleClick;
    OnKeyDown = design.OnKeyDown;
    OnKeyUp = design.OnKeyUp;
    OnGotFocus = design.OnGotFocus;
    OnLostFocus = design.OnLostFocus;
    OnConstructContextualMenu = design.OnConstructContextualMenu;
    OnContextualMenuAction = design.OnContextualMenuAction;
    OnEnableMenuItems = design.OnEnableMenuItems;
    OnDragEnter = design.OnDragEnter;
    OnDragExit = design.OnDragExit;
    OnDragOver = design.OnDragOver;
    OnDropObject = design.OnDropObject;
    // Qt delivers drags only to widgets that accept drops.
    if (!acceptedTypes.empty())
        widget->setAcceptDrops(true);
}

// Default event handling: the per-instance handlers ----------------------------

bool RectControl::Event_MouseDown(int x, int y) { return OnMouseDown ? OnMouseDown(x, y) : false; }
// A subclass that overrides one of these replaces the per-instance handler, unless it calls the
// base version as EmbeddedWindowControl does for Close.
void RectControl::Event_MouseDrag(int x, int y) { if (OnMouseDrag) OnMouseDrag(x, y); }
void RectControl::Event_MouseUp(int x, int y) { if (OnMouseUp) OnMouseUp(x, y); }
void RectControl::Event_MouseMove(int x, int y) { if (OnMouseMove) OnMouseMove(x, y); }
void RectControl::Event_MouseEnter() { if (OnMouseEnter) OnMouseEnter(); }
void RectControl::Event_MouseExit() { if (OnMouseExit) OnMouseExit(); }
// An event without a handler answers false, the same as a handler that declines it.
bool RectControl::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    return OnMouseWheel ? OnMouseWheel(x, y, deltaX, deltaY) : false;
}
void RectControl::Event_DoubleClick(int x, int y) { if (OnDoubleClick) OnDoubleClick(x, y); }
bool RectControl::Event_KeyDown(const QString& key) { return OnKeyDown ? OnKeyDown(key) : false; }
bool RectControl::Event_KeyUp(const QString& key) { return OnKeyUp ? OnKeyUp(key) : false; }
void RectControl::Event_GotFocus() { if (OnGotFocus) OnGotFocus(); }
void RectControl::Event_LostFocus() { if (OnLostFocus) OnLostFocus(); }
bool RectControl::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    return OnConstructContextualMenu ? OnConstructContextualMenu(base, x, y) : false;
}
bool RectControl::Event_ContextualMenuAction(MenuItem* hitItem)
{
    return OnContextualMenuAction ? OnContextualMenuAction(hitItem) : false;
}
void RectControl::Event_EnableMenuItems() { if (OnEnableMenuItems) OnEnableMenuItems(); }
bool RectControl::Event_DragEnter(DragItem& item, int action)
{
    return OnDragEnter ? OnDragEnter(item, action) : false;
}
void RectControl::Event_DragExit(DragItem& item, int action) { if (OnDragExit) OnDragExit(item, action); }
bool RectControl::Event_DragOver(int x, int y, DragItem& item, int action)
{
    return OnDragOver ? OnDragOver(x, y, item, action) : false;
}
void RectControl::Event_DropObject(DragItem& item, int action) { if (OnDropObject) OnDropObject(item, action); }
