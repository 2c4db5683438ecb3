#pragma once
// The framework's application object. Exactly one exists; the program's
// subclass is created in main() after the QApplication, and Run() enters
// the event loop, whose first event is Event_Open.
//
// The application keeps its own list of windows, front to back by
// activation, hidden windows included. With AutoQuit set it quits when the
// list becomes empty (Qt's quit-on-last-window is off). Quitting raises
// Event_CancelClose (True cancels), closes what is left and ends the loop.
//
// Every exception that escapes an event handler, a timer action or a menu
// handler reaches Event_UnhandledException; True goes on running.
#include "framework/app/MenuHandlers.h"
#include "framework/app/MenuStates.h"
#include "framework/core/RuntimeException.h"

#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class Window;
class MenuBar;
class MenuItem;
class ApplicationEvents;

class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object (nullptr before it is made).
    static Application* Current();

    // Enters the event loop; Event_Open runs first. Returns the exit code.
    int Run();
    // Quits as the framework does: Event_CancelClose, then every window
    // closes, then the loop ends. False when the quit was cancelled.
    bool Quit();
    // True once a quit has begun: implicit instances are no longer made.
    static bool ShuttingDown();
    // Marks the start of the program's own shutdown (its windows closing
    // one by one before the application quits): from here on reading an
    // implicit instance never makes a window again.
    void BeginShutdown() { shutdownBegun = true; }

    bool AutoQuit = false;
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;

    // The pointer over every window of the application (Cursors::Wait while
    // busy); Cursors::NoCursor lets each control show its own.
    int MouseCursor() const { return mouseCursor; }
    void SetMouseCursor(int cursor);

    ::MenuBar* MenuBar() const { return menuBar; }
    void SetMenuBar(::MenuBar* value);

    // The window list, front (0) to back, hidden windows included.
    int WindowCount() const { return int(windows.size()); }
    ::Window* Window(int i) const;
    // The frontmost visible window, or nullptr.
    ::Window* FrontWindow() const;

    // Menu handlers bound to the application by item name (case-insensitive).
    void AddMenuHandler(const QString& itemName, const std::function<bool()>& handler);
    bool HasMenuHandler(const QString& itemName) const;
    bool RunMenuHandler(const QString& itemName);

    // Chooses a menu item: auto-enable, then the handler of the focused
    // control, the front window, the application (the first that returns
    // True stops). False when no handler took it or the item is disabled.
    bool ChooseMenuItem(MenuItem* item);
    // Sets Enabled of every auto-enabled item of the bar to whether a
    // handler is reachable from the current focus, then raises the
    // EnableMenuItems events.
    void EnableMenuItems(::MenuBar* bar);

    virtual void Event_Open() {}
    // True cancels the quit.
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    // True means handled: the program goes on running.
    virtual bool Event_UnhandledException(const RuntimeException& error)
    {
        (void)error;
        return false;
    }
    virtual void Event_EnableMenuItems() {}

    // Framework plumbing: the window list follows creation, activation and close.
    void WindowCreated(::Window* window);
    void WindowActivated(::Window* window);
    void WindowClosed(::Window* window);
    // Takes a hidden helper window out of the list without closing it:
    // quitting neither walks it nor waits for it, and its going later
    // never quits the application.
    void Unlist(::Window* window);

private:
    void QuitWhenEmpty();
    std::set<::MenuBar*> ShownBars() const;

    std::vector<::Window*> windows;
    MenuHandlers menuHandlers;
    MenuStates menuStates;
    ::MenuBar* menuBar = nullptr;
    std::unique_ptr<ApplicationEvents> events;
    bool quitting = false;
    bool shutdownBegun = false;
    int mouseCursor = -1;
    bool quitPending = false;
};

// Implicit single instance of a window class: reading it creates the
// window (hidden) and opens it; closing the window forgets it. During
// shutdown nothing is created any more and Get() answers nullptr.
template <class T>
class ImplicitInstance
{
public:
    static T* Get()
    {
        T*& instance = Slot();
        if (!instance && !Application::ShuttingDown()) {
            instance = new T;
            instance->SetForgetOnClose([] { Slot() = nullptr; });
            instance->EnsureOpen();
        }
        return instance;
    }
    // The instance when one exists; never creates.
    static T* Peek() { return Slot(); }

private:
    static T*& Slot()
    {
        static T* instance = nullptr;
        return instance;
    }
};
