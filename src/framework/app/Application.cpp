/*
 * Runs the application's life cycle, its window list and its menu commands. Key presses with a
 * modifier pass through an event filter that looks for a matching item in the active window's bar
 * and hands it to ChooseMenuItem, which refreshes the enabled states and then tries the focused
 * control, the front window and the application in turn. The window list, kept front to back,
 * decides which window is asked, the order of closing in Quit, and when AutoQuit applies. Handlers
 * and events called from here run under ExceptionGuard, whose handler the constructor sets and the
 * destructor clears.
 */
#include "framework/app/Application.h"

#include "framework/app/InputState.h"
#include "framework/app/MenuItem.h"
#include "framework/app/MouseCursors.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/ui/Control.h"
#include "framework/ui/Window.h"
#include "framework/ui/WindowWidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Returns a reference, so the constructor and destructor can set the pointer through it.
Application*& CurrentApplication()
{
    static Application* current = nullptr;
    return current;
}

// The item of a bar whose shortcut matches a key press, depth first.
MenuItem* ShortcutItem(MenuItem* item, const QKeyCombination& pressed)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        // A hidden item is skipped together with everything below it.
        if (!child->Visible())
            continue;
        for (const QString& keys : child->QtShortcuts()) {
            const QKeySequence sequence(keys);
            // Only single-chord shortcuts can match; a sequence such as "Ctrl+K, Ctrl+C" has a
            // count of 2 and is passed over.
            if (sequence.count() == 1 && sequence[0] == pressed)
                return child;
        }
        if (MenuItem* found = ShortcutItem(child, pressed))
            return found;
    }
    return nullptr;
}

// Climbs to the topmost parent; gives nullptr when that is not a menu bar. The item itself must
// not be null.
MenuBar* RootBar(MenuItem* item)
{
    MenuItem* at = item;
    while (at->Parent())
        at = at->Parent();
    return dynamic_cast<MenuBar*>(at);
}

} // namespace

// Menu shortcuts are the application's: they are matched against the bar of
// the window that has the key, after auto-enable, before any control sees
// the key.
class ApplicationEvents final : public QObject
{
public:
    explicit ApplicationEvents(Application& app) : app(app) { qApp->installEventFilter(this); }

protected:
    // Returning true swallows the key. In the last step ChooseMenuItem runs first and refreshes
    // the enabled state, so the Enabled() test after it reads the new value: an enabled item keeps
    // the key from the widgets even when no handler took it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift alone does not count, so ordinary typing never starts a menu search.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // The system's own dialogs and popups (top-level windows of their
        // own, even when they stand over one of ours) keep their keys.
        auto* frame = dynamic_cast<WindowFrame*>(static_cast<QWidget*>(watched)->window());
        MenuBar* bar = frame ? frame->Owner().EffectiveMenuBar() : nullptr;
        if (!bar)
            return false;
        // Without the keypad flag, Ctrl with the keypad's plus key matches a shortcut written as
        // Ctrl and plus.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        MenuItem* item = ShortcutItem(bar, QKeyCombination(modifiers, Qt::Key(key->key())));
        if (!item)
            return false;
        // A disabled item leaves the key to the widgets.
        return app.ChooseMenuItem(item) || item->Enabled();
    }

private:
    Application& app;
};

Application::Application()
{
    // Thrown before anything is assigned, so the existing object stays the current one.
    if (CurrentApplication())
        throw RuntimeException(QStringLiteral("An application object exists already"));
    CurrentApplication() = this;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ExceptionGuard::SetHandler([this](const RuntimeException& error) { return Event_UnhandledException(error); });
    events = std::make_unique<ApplicationEvents>(*this);
    // The key and pointer tracker sees every event from the start.
    InputState::Current();
}

Application::~Application()
{
    SetMouseCursor(-1);
    // The handler captured this object, so it must be gone before the object is.
    ExceptionGuard::SetHandler(nullptr);
    CurrentApplication() = nullptr;
}

Application* Application::Current()
{
    return CurrentApplication();
}

bool Application::ShuttingDown()
{
    const Application* app = Current();
    return app && (app->quitting || app->shutdownBegun);
}

int Application::Run()
{
    // The zero timer fires only once the loop is running, which lets Event_Open use everything
    // that needs a live event loop.
    QTimer::singleShot(0, [this] { ExceptionGuard::Run([this] { Event_Open(); }); });
    return QApplication::exec();
}

bool Application::Quit()
{
    // A nested call, for instance from a handler run while quitting, reports success without
    // starting a second round.
    if (quitting)
        return true;
    // From here on no implicit instance may be made again.
    quitting = true;
    if (ExceptionGuard::RunBool([this] { return Event_CancelClose(); })) {
        quitting = false;
        return false;
    }
    shutdownBegun = true;
    // Back to front, as the framework closes what is left.
    const std::vector<::Window*> remaining(windows.rbegin(), windows.rend());
    for (::Window* window : remaining) {
        // Closing one window may take others off the list. The copied pointer is only compared
        // here, and is used only if the window is still listed.
        if (std::find(windows.begin(), windows.end(), window) == windows.end())
            continue;
        // One refusal stops the quit: windows closed before it stay closed, and Event_Close is not
        // raised.
        if (!window->Close()) {
            quitting = false;
            return false;
        }
    }
    ExceptionGuard::Run([this] { Event_Close(); });
    // Asking a loop that is not running to end would end every later one
    // at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    return true;
}

void Application::SetMouseCursor(int cursor)
{
    if (cursor == mouseCursor)
        return;
    mouseCursor = cursor;
    Cursors::SetApplicationCursor(cursor);
}

void Application::SetMenuBar(::MenuBar* value)
{
    menuBar = value;
    for (::Window* window : windows)
        window->UpdateMenuBar();
}

::Window* Application::Window(int i) const
{
    if (i < 0 || i >= WindowCount())
        throw OutOfBoundsException(QStringLiteral("Window index %1 out of bounds").arg(i));
    return windows[size_t(i)];
}

::Window* Application::FrontWindow() const
{
    for (::Window* window : windows)
        if (window->Visible())
            return window;
    return nullptr;
}

void Application::WindowCreated(::Window* window)
{
    // A new window counts as frontmost until another one is activated.
    windows.insert(windows.begin(), window);
}

// A set, so a bar shared by several windows appears once.
std::set<::MenuBar*> Application::ShownBars() const
{
    std::set<::MenuBar*> bars;
    if (menuBar)
        bars.insert(menuBar);
    for (::Window* window : windows)
        if (::MenuBar* bar = window->EffectiveMenuBar())
            bars.insert(bar);
    return bars;
}

void Application::WindowActivated(::Window* window)
{
    auto found = std::find(windows.begin(), windows.end(), window);
    if (found == windows.end())
        return;
    // Told even when the window is already in front, which is why this comes before the early
    // return below.
    menuStates.Activated(window, ShownBars());
    if (found == windows.begin())
        return;
    windows.erase(found);
    windows.insert(windows.begin(), window);
}

void Application::WindowClosed(::Window* window)
{
    auto found = std::find(windows.begin(), windows.end(), window);
    if (found == windows.end())
        return;
    // Must come before the erase: the closing window's own bar still counts among the shown ones.
    menuStates.Closed(window, ShownBars());
    windows.erase(found);
    if (windows.empty() && AutoQuit)
        QuitWhenEmpty();
}

void Application::Unlist(::Window* window)
{
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void Application::QuitWhenEmpty()
{
    // Several closings before the timer fires lead to a single quit attempt.
    if (quitPending || quitting)
        return;
    quitPending = true;
    // Once the closing window's handlers are done.
    QTimer::singleShot(0, [this] {
        quitPending = false;
        // Checked again because a window may have opened, or AutoQuit been switched off, since the
        // timer was set.
        if (windows.empty() && AutoQuit)
            Quit();
    });
}

// Menus ---------------------------------------------------------------------

void Application::AddMenuHandler(const QString& itemName, const std::function<bool()>& handler)
{
    menuHandlers.Add(itemName, handler);
}

bool Application::HasMenuHandler(const QString& itemName) const
{
    return menuHandlers.Has(itemName);
}

bool Application::RunMenuHandler(const QString& itemName)
{
    const auto handler = menuHandlers.Find(itemName);
    return handler && ExceptionGuard::RunBool(handler);
}

bool Application::ChooseMenuItem(MenuItem* item)
{
    if (!item)
        return false;
    // Refreshing first makes the test below use the present focus and handlers. An item outside
    // any bar keeps the state it has.
    if (::MenuBar* bar = RootBar(item))
        EnableMenuItems(bar);
    if (!item->Enabled())
        return false;
    const QString name = item->Name();
    if (::Window* front = FrontWindow()) {
        // A handler that returns false passes the command on: focused control, then front window,
        // then application.
        if (RectControl* focus = front->Focus())
            if (focus->RunMenuHandler(name))
                return true;
        if (front->RunMenuHandler(name))
            return true;
    }
    return RunMenuHandler(name);
}

namespace {

void AutoEnable(MenuItem* item, const std::function<bool(const QString&)>& reachable)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        // Only items without children are set; a submenu's own state is left alone.
        if (child->Count() > 0) {
            AutoEnable(child, reachable);
            continue;
        }
        if (child->IsSeparator())
            continue;
        // An item with auto-enable off is disabled on each pass, so it relies on the events raised
        // afterwards to enable it.
        child->SetEnabled(child->AutoEnable() && reachable(child->Name()));
    }
}

} // namespace

void Application::EnableMenuItems(::MenuBar* bar)
{
    if (!bar)
        return;
    ::Window* front = FrontWindow();
    RectControl* focus = front ? front->Focus() : nullptr;
    AutoEnable(bar, [&](const QString& name) {
        return (focus && focus->HasMenuHandler(name)) || (front && front->HasMenuHandler(name))
               || HasMenuHandler(name);
    });
    // The events follow the automatic pass so that they can override it; the application's comes
    // last and has the final say.
    if (focus)
        ExceptionGuard::Run([focus] { focus->Event_EnableMenuItems(); });
    if (front)
        ExceptionGuard::Run([front] { front->Event_EnableMenuItems(); });
    ExceptionGuard::Run([this] { Event_EnableMenuItems(); });
}
