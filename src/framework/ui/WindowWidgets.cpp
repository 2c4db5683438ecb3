/*
 * Turns Qt events on a window's frame and content into calls on the owner Window, run through its
 * exception guard. The frame handles activation, closing, moving and the size limits, keeps the
 * menu bar up to date and hands its keys to the content. The content paints, reports mouse, wheel
 * and key input, and moves the controls when it is resized. A press on the bare content is
 * followed through PressTracking until its release or until the window is deactivated.
 */
#include "framework/ui/WindowWidgets.h"
#include "framework/Native.h"

#include "framework/app/Application.h"
#include "framework/app/KeyCodes.h"
#include "framework/app/MenuBarView.h"
#include "framework/app/MenuItem.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Control.h"
#include "framework/ui/InputTranslation.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

// Frame -------------------------------------------------------------------

WindowFrame::WindowFrame(Window& owner) : owner(owner)
{
    // The owner holds the frame in a unique_ptr, so Qt must not delete it on close as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::UpdateMenuBar()
{
    const bool document = owner.Frame() == Window::FrameDocument || owner.Frame() == Window::FrameModeless;
    MenuBar* model = document ? owner.EffectiveMenuBar() : nullptr;
    if (menuView && menuView->Model() == model)
        return;
    if (!model) {
        if (menuView) {
            setMenuBar(nullptr);
            // The view goes with its bar; a pointer kept here would make the next call read
            // Model() from a deleted object.
            menuView = nullptr;
        }
        return;
    }
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    setMenuBar(bar); // deletes the previous bar and its view
    menuView = new MenuBarView(bar, model);
}

bool WindowFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The content is put in its place before the application and Event_Activate hear of the
        // activation, so that handlers find the window where it belongs.
        owner.PlaceAsAsked(true);
        if (Application* app = Application::Current())
            app->WindowActivated(&owner);
        owner.Dispatch([this] { owner.Event_Activate(); });
        break;
    case QEvent::WindowDeactivate:
        owner.Dispatch([this] { owner.Event_Deactivate(); });
        break;
    default:
        break;
    }
    // The base class passes activation changes on to the child widgets; without this call the
    // content would not see WindowDeactivate and could not end its press.
    return QMainWindow::event(event);
}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    // The window decides (Event_CancelClose) and hides itself when it closes.
    event->ignore();
    owner.Close();
}

void WindowFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A window manager keeps a window within its size limits; without one
    // nothing does, and a window made smaller than its minimum cuts what it
    // shows: it takes its limits again itself.
    const QSize held = size().expandedTo(minimumSize()).boundedTo(maximumSize());
    // With a minimum width of 100, a frame made 80 wide is resized to 100. The resize event this
    // causes finds nothing left to correct, so it ends there.
    if (held != size())
        resize(held);
}

void WindowFrame::keyPressEvent(QKeyEvent* event)
{
    if (auto* content = static_cast<WindowContent*>(Native::ContentWidget(owner)))
        content->HandleKeyPress(event);
}

void WindowFrame::keyReleaseEvent(QKeyEvent* event)
{
    if (auto* content = static_cast<WindowContent*>(Native::ContentWidget(owner)))
        content->HandleKeyRelease(event);
}

void WindowFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A window manager's decoration may have moved the content within the frame.
    owner.PlaceAsAsked(false);
    if (owner.IsOpen())
        owner.Dispatch([this] { owner.Event_Moved(); });
}

// Content -----------------------------------------------------------------

WindowContent::WindowContent(Window& owner) : owner(owner)
{
    // A click on the bare window leaves the focus where it is.
    setFocusPolicy(Qt::NoFocus);
    // Without this Qt reports moves only while a button is down, and Event_MouseMove would miss
    // the free pointer.
    setMouseTracking(true);
}

bool WindowContent::event(QEvent* event)
{
    // The release of a press may go elsewhere once the window is inactive, so the press is not
    // left waiting for it.
    if (event->type() == QEvent::WindowDeactivate)
        tracking.End();
    return QWidget::event(event);
}

void WindowContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (owner.HasBackColor())
        painter.fillRect(rect(), owner.BackColor().ToQColor());
    if (const auto backdrop = owner.Backdrop())
        painter.drawImage(0, 0, Native::Image(*backdrop));
    Graphics g(painter, width(), height());
    owner.Dispatch([&] { owner.Event_Paint(g); });
}

bool WindowContent::OverControl(const QPointF& at) const
{
    // A press a control left alone comes up to the content; it was the
    // control's, not the window's.
    QWidget* child = childAt(at.toPoint());
    return child && RectControl::FromWidget(child);
}

void WindowContent::mousePressEvent(QMouseEvent* event)
{
    if (OverControl(event->position())) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    PressTracking::Pressing(*event);
    tracking.Claim(owner.DispatchBool([&] { return owner.Event_MouseDown(at.x(), at.y()); }));
    event->accept();
}

void WindowContent::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event instead of a press; passing it on
    // lets both clicks reach Event_MouseDown.
    mousePressEvent(event);
}

void WindowContent::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool drags = tracking.Drags(*event);
    // A drag goes on over controls, and past the edges too, because Qt keeps sending moves to the
    // pressed widget; x and y may then be negative or beyond the content's size.
    if (!drags && OverControl(event->position()))
        return;
    if (drags)
        owner.Dispatch([&] { owner.Event_MouseDrag(at.x(), at.y()); });
    else
        owner.Dispatch([&] { owner.Event_MouseMove(at.x(), at.y()); });
}

void WindowContent::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking.Releases())
        return;
    const QPoint at = event->position().toPoint();
    owner.Dispatch([&] { owner.Event_MouseUp(at.x(), at.y()); });
}

void WindowContent::wheelEvent(QWheelEvent* event)
{
    if (OverControl(event->position())) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint delta = InputTranslation::WheelDelta(*event);
    if (!owner.DispatchBool([&] { return owner.Event_MouseWheel(at.x(), at.y(), delta.x(), delta.y()); }))
        event->ignore();
}

void WindowContent::keyPressEvent(QKeyEvent* event)
{
    const QString key = KeyCodes::FrameworkKey(*event);
    // Event_KeyDown comes first, and true from it keeps Return and Escape from the buttons. An
    // empty key text skips the event but not the buttons.
    if (!key.isEmpty() && owner.DispatchBool([&] { return owner.Event_KeyDown(key); }))
        return;
    // Return presses the default button and Escape the cancel button.
    const bool accept = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool cancel = event->key() == Qt::Key_Escape;
    // Enter on the keypad carries KeypadModifier, which is masked out here; Shift+Return still has
    // a modifier left and presses nothing.
    if ((accept || cancel) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (int i = 0; i < owner.ControlCount(); ++i) {
            auto* button = dynamic_cast<PushButton*>(owner.Control(i));
            // The first match in creation order is pushed; hidden and disabled buttons are passed
            // over.
            if (button && button->Visible() && button->Enabled() && (accept ? button->Default() : button->Cancel())) {
                button->Push();
                return;
            }
        }
    }
    event->ignore();
}

void WindowContent::keyReleaseEvent(QKeyEvent* event)
{
    const QString key = KeyCodes::FrameworkKey(*event);
    if (key.isEmpty() || !owner.DispatchBool([&] { return owner.Event_KeyUp(key); }))
        event->ignore();
}

void WindowContent::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The controls shown above the content follow it.
    owner.PlaceTitleBarControls();
}

void WindowContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize before = event->oldSize();
    // Without a valid old size there is no change to pass on. Otherwise the locks get the
    // difference: from 400 to 460 wide, dw is 60.
    if (before.isValid()) {
        const int dw = width() - before.width();
        const int dh = height() - before.height();
        for (int i = 0; i < owner.ControlCount(); ++i) {
            auto* control = dynamic_cast<RectControl*>(owner.Control(i));
            if (control)
                InputTranslation::FollowLocks(*control, dw, dh);
        }
    }
    // Sent after the locks are applied, so handlers see the controls in their new places.
    if (owner.IsOpen()) {
        owner.Dispatch([this] { owner.Event_Resizing(); });
        owner.Dispatch([this] { owner.Event_Resized(); });
    }
}
