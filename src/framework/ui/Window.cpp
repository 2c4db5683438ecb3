/*
 * Runs a window that is either framed, with a QMainWindow around its content widget, or a bare
 * content widget that can sit inside another window; most methods branch on whether frame is set.
 * Showing first opens the controls and then the window, once; closing asks for consent, raises the
 * Close events and, for a framed window, leads to deletion. Events run through DispatchBool, which
 * counts them on the top-level window so that deletion waits until none is running. Sizes and
 * positions speak of the content, and Chrome() converts them to frame sizes. The order of steps
 * matters where handlers may re-enter or Qt resets state.
 */
#include "framework/ui/Window.h"
#include "framework/Native.h"

#include "framework/app/Application.h"
#include "framework/app/MenuItem.h"
#include "framework/app/Screen.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/RuntimeException.h"
#include "framework/ui/Control.h"
#include "framework/ui/WindowWidgets.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>

#include <algorithm>
#include <utility>

Window::Window()
{
    Init(true);
}

Window::Window(NoFrame)
{
    Init(false);
}

// The content must exist before the frame, which takes it as central widget. Just framed windows
// are announced to the application; a bare one starts at 300 by 300 and stays unannounced.
void Window::Init(bool withFrame)
{
    content = new WindowContent(*this);
    if (withFrame) {
        frame = std::make_unique<WindowFrame>(*this);
        frame->setCentralWidget(content);
        ApplyFrameFlags();
        SetWidth(600);
        SetHeight(400);
        if (Application* app = Application::Current())
            app->WindowCreated(this);
    } else {
        content->resize(300, 300);
    }
}

Window::~Window()
{
    *alive = false;
    // A window that went through CloseNow has already been reported as closed, so it is not
    // reported again.
    if (!closed && frame)
        if (Application* app = Application::Current())
            app->WindowClosed(this);
    // Controls first: they may still reach their window while they go.
    while (!controls.empty())
        controls.pop_back();
    closedControls.clear();
    // The frame owns the content as its central widget and deletes it; without a frame the content
    // is deleted here.
    if (frame)
        frame.reset();
    else
        delete content.data();
}

void Window::EnsureOpen()
{
    if (opened)
        return;
    // Set before any handler runs: OpenLateControl does nothing until the window counts as opened,
    // and a handler that shows the window again must not start a second round.
    opened = true;
    // The bound is read again each pass: an Open handler may add controls.
    for (size_t i = 0; i < controls.size(); ++i)
        OpenLateControl(controls[i].get());
    OrderTabChain();
    Dispatch([this] { Event_Open(); });
}

void Window::OrderTabChain()
{
    std::vector<RectControl*> chain;
    for (const auto& control : controls)
        if (auto* rect = dynamic_cast<RectControl*>(control.get()); rect && rect->TabStop())
            chain.push_back(rect);
    // The sort is stable, so equal indexes keep the order of the control list: indexes 2, 0, 0
    // give second, third, first. Neighbours are then linked in pairs, and with fewer than two tab
    // stops nothing is linked.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const RectControl* a, const RectControl* b) { return a->TabIndex() < b->TabIndex(); });
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(Native::Widget(*chain[i - 1]), Native::Widget(*chain[i]));
}

// Before the window opens this does nothing, as EnsureOpen will reach the control later. The
// control's own flag keeps its Open event to a single time, even if the handler leads back here.
void Window::OpenLateControl(::Control* control)
{
    if (!opened || control->opened)
        return;
    control->opened = true;
    control->Dispatch([control] { control->Event_Open(); });
}

void Window::AddControl(::Control* control)
{
    controls.emplace_back(control);
}

// Hands ownership to the caller, or null if the control is not in this window. The plain pointers
// in focusControl and titleBarControls are dropped first, since they would dangle once the caller
// destroys the control.
std::unique_ptr<::Control> Window::TakeControl(::Control* control)
{
    auto found = std::find_if(controls.begin(), controls.end(),
                              [control](const auto& held) { return held.get() == control; });
    if (found == controls.end())
        return nullptr;
    if (focusControl == control)
        focusControl = nullptr;
    titleBarControls.erase(std::remove(titleBarControls.begin(), titleBarControls.end(), control),
                           titleBarControls.end());
    std::unique_ptr<::Control> taken = std::move(*found);
    controls.erase(found);
    return taken;
}

void Window::RemoveControl(::Control* control)
{
    // The returned owner is discarded, so the control is destroyed at once. DetachClosedControl is
    // the way for a control that may still be running code.
    TakeControl(control);
}

void Window::DetachClosedControl(::Control* control)
{
    std::unique_ptr<::Control> closed = TakeControl(control);
    if (!closed)
        return;
    // Keeps the control alive until the event loop's next pass, so that a handler of that control
    // can still return into it.
    closedControls.push_back(std::move(closed));
    // The content widget is the context: if the window goes first, its
    // destructor deletes the closed controls.
    QTimer::singleShot(0, content.data(), [this] { closedControls.clear(); });
}

::Control* Window::Control(int i) const
{
    if (i < 0 || i >= ControlCount())
        throw OutOfBoundsException(QStringLiteral("Control index %1 out of bounds").arg(i));
    return controls[size_t(i)].get();
}

QWidget* Native::ContentWidget(const Window& window)
{
    return window.content;
}

QMainWindow* Native::FrameWidget(const Window& window)
{
    return window.frame.get();
}

// Walks up from the widget itself, so the innermost window wins: a widget in a container placed
// inside a framed window yields the container. Null means that no ancestor belongs to a window.
Window* Window::FromWidget(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (auto* held = dynamic_cast<const WindowContent*>(at))
            return &held->Owner();
        if (auto* framed = dynamic_cast<const WindowFrame*>(at))
            return &framed->Owner();
    }
    return nullptr;
}

void Window::Dispatch(const std::function<void()>& event)
{
    DispatchBool([&] {
        event();
        return true;
    });
}

bool Window::DispatchBool(const std::function<bool()>& event, bool onException)
{
    const BusyScope busy(this);
    return ExceptionGuard::RunBool(event, onException);
}

// Counts on the top-level window, so an event in an embedded container also holds off deletion of
// the window around it. A null window makes the scope do nothing.
Window::BusyScope::BusyScope(Window* window) : window(window ? window->TopLevel() : nullptr)
{
    if (this->window)
        ++this->window->busy;
}

Window::BusyScope::~BusyScope()
{
    // Scopes nest: with two handlers running, the inner end takes busy from 2 to 1 and nothing
    // happens; the outer one brings it to 0 and asks for the deletion that CloseNow put off.
    if (window && --window->busy == 0 && window->deleteWhenIdle)
        window->DeleteLater();
}

Window* Window::TopLevel()
{
    Window* at = this;
    while (!at->frame && at->content) {
        Window* outer = FromWidget(at->content->parentWidget());
        // A container without an outer window is its own top level; the second test keeps the
        // climb from looping on itself.
        if (!outer || outer == at)
            break;
        at = outer;
    }
    return at;
}

void Window::DeleteLater()
{
    // Deleted on a later pass of the event loop, and only once no event of
    // the window is running: a handler may still be inside a dialog's loop.
    QTimer::singleShot(0, [this, stillAlive = alive] {
        // The shared flag is read first because the window may have been deleted before this timer
        // fires, and then busy must not be touched. If an event is running again, the deletion is
        // not lost: the last BusyScope asks anew.
        if (*stillAlive && busy == 0)
            delete this;
    });
}

// Title and geometry ----------------------------------------------------

QString Window::Title() const
{
    return frame ? frame->windowTitle() : containerTitle;
}

void Window::SetTitle(const QString& value)
{
    if (frame)
        frame->setWindowTitle(value);
    else
        containerTitle = value;
}

// The room that menu bar and toolbars take inside the frame: a 600 by 424 frame around 600 by 400
// content gives 0 by 24. It also has a side effect callers rely on, as it brings a hidden window's
// layout up to date.
QSize Window::Chrome() const
{
    if (!frame)
        return QSize(0, 0);
    // A hidden window lays itself out only when asked; a shown one follows
    // each resize at once.
    if (QLayout* layout = frame->layout(); layout && !frame->isVisible()) {
        layout->invalidate();
        layout->activate();
    }
    return frame->size() - content->size();
}

int Window::Left() const
{
    // For a framed window this is the screen position of the content, not of the frame's corner;
    // for a container it is relative to the parent widget.
    return frame ? content->mapToGlobal(QPoint(0, 0)).x() : content->x();
}

namespace {

// A position from a stored file may be anything an int holds; Qt places a
// widget within ±QWIDGETSIZE_MAX, and the offset from the present place
// must not overflow.
int Saturated(int value)
{
    return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

void Window::SetLeft(int value)
{
    value = Saturated(value);
    if (frame) {
        // Moves by the difference, so the decoration need not be known: with the frame at 100 and
        // the content at 110, asking for 200 moves the frame by 90 to 190, which puts the content
        // at 200.
        frame->move(frame->pos() + QPoint(value - Left(), 0));
        // A place set once the window shows wins over one asked before.
        placeWhenFramed = everShown ? std::nullopt : std::optional(QPoint(value, Top()));
    } else
        content->move(value, content->y());
}

int Window::Top() const
{
    return frame ? content->mapToGlobal(QPoint(0, 0)).y() : content->y();
}

void Window::SetTop(int value)
{
    value = Saturated(value);
    if (frame) {
        frame->move(frame->pos() + QPoint(0, value - Top()));
        placeWhenFramed = everShown ? std::nullopt : std::optional(QPoint(Left(), value));
    } else
        content->move(content->x(), value);
}

int Window::Width() const
{
    // Called for its layout pass alone; without it a hidden window could report an outdated
    // content size.
    Chrome();
    return content->width();
}

void Window::SetWidth(int value)
{
    if (frame) {
        const QSize chrome = Chrome();
        ResizeFrame(QSize(value + chrome.width(), frame->height()));
    } else {
        content->resize(value, content->height());
    }
}

int Window::Height() const
{
    Chrome();
    return content->height();
}

void Window::SetHeight(int value)
{
    if (frame) {
        const QSize chrome = Chrome();
        ResizeFrame(QSize(frame->width(), value + chrome.height()));
    } else {
        content->resize(content->width(), value);
    }
}

void Window::ResizeFrame(const QSize& size)
{
    // Code may size a window that the user may not.
    if (!resizeable)
        frame->setFixedSize(size);
    else
        frame->resize(size);
    Chrome();
}

// A framed window's bounds include the system's decoration, unlike Left, Top, Width and Height,
// which describe the content.
QRect Window::Bounds() const
{
    if (!frame)
        return QRect(content->pos(), content->size());
    return frame->frameGeometry();
}

void Window::SetBounds(const QRect& bounds)
{
    if (!frame) {
        content->setGeometry(bounds);
        return;
    }
    const QRect current = frame->frameGeometry();
    const QSize decoration = current.size() - frame->size();
    // Explicit bounds replace a place asked for earlier, which Show would otherwise apply over
    // them.
    placeWhenFramed.reset();
    frame->move(bounds.topLeft());
    // QWidget::resize excludes the decoration, so it is taken off: bounds of 800 by 600 with a
    // decoration of 10 by 30 resize the frame to 790 by 570.
    frame->resize(bounds.size() - decoration);
}

void Window::SetMinWidth(int value)
{
    minWidth = value;
    ApplySizeLimits();
}

void Window::SetMinHeight(int value)
{
    minHeight = value;
    ApplySizeLimits();
}

void Window::SetMaxWidth(int value)
{
    maxWidth = value;
    ApplySizeLimits();
}

void Window::SetMaxHeight(int value)
{
    maxHeight = value;
    ApplySizeLimits();
}

void Window::ApplySizeLimits()
{
    if (!frame)
        return;
    const QSize chrome = Chrome();
    if (!resizeable) {
        // A window of fixed size is pinned to its present size, and the minimum and maximum fields
        // have no effect until it becomes resizeable.
        frame->setFixedSize(frame->size());
        return;
    }
    frame->setMinimumSize(QSize(minWidth, minHeight) + chrome);
    // The limits are kept for the content, so chrome is added. Capping before the addition keeps
    // the sum within Qt's bound: with 24 of chrome, a huge maxHeight becomes QWIDGETSIZE_MAX - 24,
    // and adding 24 gives exactly QWIDGETSIZE_MAX.
    frame->setMaximumSize(QSize(std::min(maxWidth, QWIDGETSIZE_MAX - chrome.width()),
                                std::min(maxHeight, QWIDGETSIZE_MAX - chrome.height()))
                          + chrome);
}

// Frame kinds -----------------------------------------------------------

void Window::SetFrame(Frames value)
{
    frameKind = value;
    ApplyFrameFlags();
}

void Window::SetCloseButton(bool value)
{
    closeButton = value;
    ApplyFrameFlags();
}

void Window::SetMinimizeButton(bool value)
{
    minimizeButton = value;
    ApplyFrameFlags();
}

void Window::SetMaximizeButton(bool value)
{
    maximizeButton = value;
    ApplyFrameFlags();
}

void Window::SetResizeable(bool value)
{
    resizeable = value;
    // A fixed size had set minimum and maximum to the same value; both are opened up before the
    // window's own limits are applied.
    if (frame && value) {
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ApplySizeLimits();
}

void Window::ApplyFrameFlags()
{
    if (!frame)
        return;
    Qt::WindowFlags flags;
    bool titled = true;
    switch (frameKind) {
    case FrameMovableModal:
    case FrameModal:
    case FrameSheet:
        flags = Qt::Dialog;
        break;
    case FrameFloating:
    case FrameGlobalFloating:
        flags = Qt::Tool;
        break;
    case FramePlainBox:
    case FrameShadowedBox:
    case FrameRounded:
        flags = Qt::Window | Qt::FramelessWindowHint;
        titled = false;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    if (titled) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (closeButton)
            flags |= Qt::WindowCloseButtonHint;
        if (minimizeButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (maximizeButton && resizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Qt hides a window when its flags are set, so a visible one has to be shown again at the end.
    const bool wasVisible = frame->isVisible();
    frame->setWindowFlags(flags);
    const bool modal = frameKind == FrameMovableModal || frameKind == FrameModal || frameKind == FrameSheet;
    frame->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    UpdateMenuBar();
    if (wasVisible)
        frame->show();
}

// Visibility, showing, closing --------------------------------------------

bool Window::Visible() const
{
    // Asks whether the window was itself hidden, so a container inside a hidden parent still
    // counts as visible.
    return frame ? !frame->isHidden() : !content->isHidden();
}

void Window::SetVisible(bool value)
{
    if (value)
        Show();
    else
        Hide();
}

// Does nothing after closing. Open handlers run before anything appears on screen, and a minimized
// window is restored without losing its other state bits.
void Window::Show()
{
    if (closed)
        return;
    EnsureOpen();
    if (!frame) {
        content->show();
        return;
    }
    if (frame->isMinimized())
        frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
    frame->show();
    if (!everShown) {
        everShown = true;
        // The menu bar and toolbars are in place now.
        ApplySizeLimits();
        PlaceAsAsked(false);
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        frame->raise();
    frame->activateWindow();
    if (Application* app = Application::Current())
        app->WindowActivated(this);
}

namespace {

// Milliseconds after a window's first activation by which a window manager
// has framed it and the program has fitted it.
constexpr int DecorationSettles = 300;

} // namespace

// Applies a place asked for through SetLeft or SetTop. Show calls it with activated false, which
// keeps the request so it can be applied again on activation, when the decoration may be known; a
// call with activated true then drops it.
void Window::PlaceAsAsked(bool activated)
{
    if (!frame)
        return;
    // The exchange is evaluated for activations alone, so the call from Show does not use up the
    // first one.
    const bool firstActivation = activated && !std::exchange(everActivated, true);
    // The frame is the timer's context, so the callback does not run once the window is destroyed.
    if (firstActivation) {
        // What the first activation sets off (the window fitted to the
        // screen, a window manager that tells its decoration late and moves
        // the frame for it, as icewm does) may take the title bar off the
        // screen: the whole frame is brought back onto it a moment later.
        QTimer::singleShot(DecorationSettles, frame.get(), [this] {
            if (!frame->isVisible())
                return;
            const QPoint to = PlaceWithin(frame->frameGeometry(), AvailableAreas());
            if (to != frame->frameGeometry().topLeft())
                frame->move(to);
        });
    }
    if (!placeWhenFramed && !firstActivation)
        return;
    // From where the frame is with its decoration (its pos() may not know
    // of the decoration yet), in one move: a window manager answers each.
    QRect bounds = frame->frameGeometry();
    // Shifts the frame by what the content is off: content at (105, 130), asked for at (205, 230),
    // moves a frame from (100, 100) to (200, 200).
    if (placeWhenFramed)
        bounds.moveTopLeft(bounds.topLeft() + *placeWhenFramed - QPoint(Left(), Top()));
    const QPoint to = PlaceWithin(bounds, AvailableAreas());
    if (to != frame->frameGeometry().topLeft())
        frame->move(to);
    if (activated)
        placeWhenFramed.reset();
}

// Blocks in a nested event loop until Hide or CloseNow quits it. Closed windows and containers
// return at once.
void Window::ShowModal()
{
    if (closed || !frame)
        return;
    EnsureOpen();
    const Qt::WindowModality before = frame->windowModality();
    // Qt applies a change of modality when a window is next shown, so a visible window keeps the
    // one it has.
    if (!frame->isVisible())
        frame->setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop = &loop;
    // A local copy of the flag outlives the window, which may be deleted while the loop runs; in
    // that case no member may be touched afterwards.
    const std::shared_ptr<bool> stillAlive = alive;
    loop.exec();
    if (!*stillAlive)
        return;
    modalLoop = nullptr;
    if (frame && !frame->isVisible())
        frame->setWindowModality(before);
}

void Window::Hide()
{
    if (frame)
        frame->hide();
    else
        content->hide();
    // Lets a waiting ShowModal return. The window is not closed by this and can be shown again.
    if (modalLoop)
        modalLoop->quit();
}

void Window::Activate()
{
    Show();
}

// Returns whether the window is closed, which includes one closed before. A true answer from
// Event_CancelClose keeps it open; the handler is told whether the application is quitting.
bool Window::Close()
{
    if (closed)
        return true;
    const bool quitting = Application::ShuttingDown();
    if (DispatchBool([&] { return Event_CancelClose(quitting); }))
        return false;
    CloseNow();
    return true;
}

void Window::CloseNow()
{
    if (closed)
        return;
    // Set before the events, so that a Close handler that closes the window again returns at once.
    // Controls get their Close event before the window does.
    closed = true;
    for (size_t i = 0; i < controls.size(); ++i) {
        ::Control* control = controls[i].get();
        control->Dispatch([control] { control->Event_Close(); });
    }
    Dispatch([this] { Event_Close(); });
    if (modalLoop)
        modalLoop->quit();
    if (!frame)
        return;
    frame->hide();
    if (forgetOnClose)
        forgetOnClose();
    if (Application* app = Application::Current())
        app->WindowClosed(this);
    // If a handler is still running, as when a button closes its own window, the flag leaves
    // deletion to the last BusyScope.
    deleteWhenIdle = true;
    if (busy == 0)
        DeleteLater();
}

// Appearance ------------------------------------------------------------

void Window::SetBackColor(const Color& value)
{
    backColor = value;
    content->update();
}

void Window::SetHasBackColor(bool value)
{
    hasBackColor = value;
    content->update();
}

void Window::SetBackdrop(std::shared_ptr<Picture> value)
{
    backdrop = std::move(value);
    content->update();
}

void Window::Invalidate()
{
    // Schedules a paint for later, and several calls may merge into one; Refresh paints before it
    // returns.
    content->update();
}

void Window::Refresh()
{
    content->repaint();
}

qintptr Window::Handle() const
{
    // The address of this object, not a native window handle, so it identifies the window just for
    // as long as the object lives.
    return reinterpret_cast<qintptr>(this);
}

double Window::BackingScaleFactor() const
{
    return frame ? frame->devicePixelRatioF() : content->devicePixelRatioF();
}

bool Window::IsActive() const
{
    return frame ? frame->isActiveWindow() : content->isActiveWindow();
}

// Menus -------------------------------------------------------------------

void Window::SetMenuBar(::MenuBar* value)
{
    menuBar = value;
    UpdateMenuBar();
}

void Window::UpdateMenuBar()
{
    if (!frame)
        return;
    // The bar comes or goes around the content: the frame follows, so that
    // a window sized before its frame kind or bar was set keeps its size.
    const QSize content(Width(), Height());
    frame->UpdateMenuBar();
    // A bar 24 high that appears in a 400 high frame squeezes the content to 376; resizing to the
    // remembered content plus the new chrome makes the frame 424 and the content 400 again.
    if (QSize(Width(), Height()) != content)
        ResizeFrame(content + Chrome());
}

::MenuBar* Window::EffectiveMenuBar() const
{
    // The window's own bar goes before the application's; the result is null when there is
    // neither.
    if (menuBar)
        return menuBar;
    Application* app = Application::Current();
    return app ? app->MenuBar() : nullptr;
}

void Window::AddMenuHandler(const QString& itemName, const std::function<bool()>& handler)
{
    menuHandlers.Add(itemName, handler);
}

bool Window::HasMenuHandler(const QString& itemName) const
{
    return menuHandlers.Has(itemName);
}

bool Window::RunMenuHandler(const QString& itemName)
{
    const auto handler = menuHandlers.Find(itemName);
    // False means either that no handler has this name or that the handler itself returned false.
    return handler && DispatchBool(handler);
}

// Focus -------------------------------------------------------------------

RectControl* Window::Focus() const
{
    // Qt tracks focus per top-level window, so a framed window asks it; a container has no focus
    // widget of its own to ask and relies on what FocusMoved recorded.
    if (frame) {
        if (RectControl* control = RectControl::FromWidget(frame->focusWidget()))
            return control;
        return nullptr;
    }
    return focusControl;
}

// A loss counts just for the control on record. If B reports its gain before A reports its loss,
// the late loss of A does not wipe out B.
void Window::FocusMoved(RectControl* control, bool gained)
{
    if (gained)
        focusControl = control;
    else if (focusControl == control)
        focusControl = nullptr;
}

void Window::PlaceInTitleBar(RectControl& control)
{
    if (!frame || control.Window() != this || !control.widget)
        return;
    if (std::find(titleBarControls.begin(), titleBarControls.end(), &control) == titleBarControls.end()) {
        // Read before the widget changes parent, as its geometry is then set anew. Qt also hides a
        // widget on setParent, hence the setVisible below.
        const QRect place(control.Left(), control.Top(), control.Width(), control.Height());
        control.widget->setParent(frame.get());
        control.contentOrigin = QPoint();
        control.widget->setGeometry(place);
        control.widget->setVisible(control.Visible());
        titleBarControls.push_back(&control);
    }
    PlaceTitleBarControls();
}

// Positions are kept relative to the content, while the widgets are children of the frame. With
// the content at (0, 50), a control at (10, -20) lands at (10, 30) in the frame; raising it keeps
// the bars from covering it.
void Window::PlaceTitleBarControls()
{
    const QPoint origin = content ? content->pos() : QPoint();
    for (RectControl* control : titleBarControls) {
        const QPoint at(control->Left(), control->Top());
        control->contentOrigin = origin;
        control->widget->move(at + origin);
        control->widget->raise();
    }
}

void Window::ClearFocus()
{
    // Asked before the record is cleared, because for a container Focus() returns that very
    // record.
    RectControl* control = Focus();
    focusControl = nullptr;
    if (control)
        control->LoseFocusNow(content);
    else
        content->setFocus(Qt::OtherFocusReason);
}
