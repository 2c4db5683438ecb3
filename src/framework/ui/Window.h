#pragma once
// The framework's window. A top-level window is a QMainWindow whose central
// widget is the content area: Left/Top/Width/Height describe the content
// (its screen position and size), `Bounds` the whole frame. A toolbar or a
// menu bar stands outside the content. A ContainerControl is a window
// without a frame, embedded in another window's content.
//
// Windows are made with `Window::Create<T>()` (or through an implicit
// instance): the window is built hidden and opened at once, every control's
// Event_Open running before the window's own. A closed window is deleted on
// the next pass of the event loop.
#include "framework/app/MenuHandlers.h"
#include "framework/core/Color.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class QMainWindow;
class QEventLoop;
class Control;
class RectControl;
class MenuBar;
class Graphics;
class Picture;
class WindowFrame;
class WindowContent;

class Window
{
public:
    enum Frames {
        FrameDocument = 0,
        FrameMovableModal = 1,
        FrameModal = 2,
        FrameFloating = 3,
        FramePlainBox = 4,
        FrameShadowedBox = 5,
        FrameRounded = 6,
        FrameGlobalFloating = 7,
        FrameSheet = 8,
        FrameModeless = 11,
    };

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds a window of class T, hidden, and opens it.
    template <class T, class... Args>
    static T* Create(Args&&... args)
    {
        T* window = new T(std::forward<Args>(args)...);
        window->EnsureOpen();
        return window;
    }
    // Runs the Open events once: each control's, in creation order, then
    // the window's.
    void EnsureOpen();
    bool IsOpen() const { return opened; }
    bool IsClosed() const { return closed; }

    // The window's exact class name (layout keys compare it as text).
    virtual QString typeName() const { return QStringLiteral("Window"); }

    QString Title() const;
    void SetTitle(const QString& value);

    virtual int Left() const;
    virtual void SetLeft(int value);
    virtual int Top() const;
    virtual void SetTop(int value);
    virtual int Width() const;
    virtual void SetWidth(int value);
    virtual int Height() const;
    virtual void SetHeight(int value);
    // The frame rectangle in screen coordinates.
    QRect Bounds() const;
    void SetBounds(const QRect& frame);

    int MinWidth() const { return minWidth; }
    void SetMinWidth(int value);
    int MinHeight() const { return minHeight; }
    void SetMinHeight(int value);
    int MaxWidth() const { return maxWidth; }
    void SetMaxWidth(int value);
    int MaxHeight() const { return maxHeight; }
    void SetMaxHeight(int value);

    Frames Frame() const { return frameKind; }
    void SetFrame(Frames value);
    bool CloseButton() const { return closeButton; }
    void SetCloseButton(bool value);
    bool MinimizeButton() const { return minimizeButton; }
    void SetMinimizeButton(bool value);
    bool MaximizeButton() const { return maximizeButton; }
    void SetMaximizeButton(bool value);
    bool Resizeable() const { return resizeable; }
    void SetResizeable(bool value);

    virtual bool Visible() const;
    virtual void SetVisible(bool value);

    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool HasBackColor() const { return hasBackColor; }
    void SetHasBackColor(bool value);
    std::shared_ptr<Picture> Backdrop() const { return backdrop; }
    void SetBackdrop(std::shared_ptr<Picture> value);

    // The bar shown in the window (document windows); nullptr shows the
    // application's bar.
    ::MenuBar* MenuBar() const { return menuBar; }
    void SetMenuBar(::MenuBar* value);
    // The bar that menu routing uses for this window.
    ::MenuBar* EffectiveMenuBar() const;

    // A number identifying the window for the life of the process.
    qintptr Handle() const;
    // Screen pixels per point where the window is shown: 2 on a
    // high-resolution screen (make pictures for it with this ratio).
    double BackingScaleFactor() const;
    // Whether the window is the one that takes the keyboard now.
    bool IsActive() const;

    // Shows the window in front, active; a minimized window comes back.
    void Show();
    // Shows the window modal and returns when it is hidden or closed.
    // Timers keep firing meanwhile.
    void ShowModal();
    void Hide();
    // Asks the window to close (Event_CancelClose may refuse). True when
    // the window is closed afterwards.
    bool Close();
    // Brings the window to the front of the window list.
    void Activate();
    void Invalidate();
    void Refresh();

    int ControlCount() const { return int(controls.size()); }
    // The i-th control in creation order; OutOfBoundsException past the end.
    ::Control* Control(int i) const;
    // The focused control, or nullptr.
    RectControl* Focus() const;
    // Takes the focus away from the focused control (LostFocus fires now).
    void ClearFocus();
    // Moves a control of this window out of the content area into the
    // frame, where a negative Top shows it in the band above the content
    // (the title bar's and toolbar's area). Left and Top stay relative to
    // the content, and the control keeps its place there when the frame
    // lays the content out again.
    void PlaceInTitleBar(RectControl& control);

    // Menu handlers bound to the window by item name (case-insensitive).
    void AddMenuHandler(const QString& itemName, const std::function<bool()>& handler);
    bool HasMenuHandler(const QString& itemName) const;
    bool RunMenuHandler(const QString& itemName);

    // Events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True keeps the window open.
    virtual bool Event_CancelClose(bool appQuitting) { (void)appQuitting; return false; }
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Paint(Graphics& g) { (void)g; }
    virtual void Event_Resizing() {}
    virtual void Event_Resized() {}
    virtual void Event_Moved() {}
    virtual bool Event_KeyDown(const QString& key) { (void)key; return false; }
    virtual bool Event_KeyUp(const QString& key) { (void)key; return false; }
    virtual void Event_EnableMenuItems() {}
    virtual bool Event_MouseDown(int x, int y) { (void)x; (void)y; return false; }
    virtual void Event_MouseDrag(int x, int y) { (void)x; (void)y; }
    virtual void Event_MouseUp(int x, int y) { (void)x; (void)y; }
    virtual void Event_MouseMove(int x, int y) { (void)x; (void)y; }
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY)
    {
        (void)x; (void)y; (void)deltaX; (void)deltaY;
        return false;
    }

    // Framework plumbing.
    static Window* FromWidget(const QWidget* widget);
    // Runs a window event inside the exception guard.
    void Dispatch(const std::function<void()>& event);
    bool DispatchBool(const std::function<bool()>& event, bool onException = false);
    // Opens a control made after the window opened (control-array members,
    // controls added at run time).
    void OpenLateControl(::Control* control);
    // Removes a control from the window and deletes it.
    void RemoveControl(::Control* control);
    // Takes a closed control out of the control list at once and deletes it
    // on the next pass of the event loop, so that a control may close
    // itself from one of its own events.
    void DetachClosedControl(::Control* control);
    // Called by an implicit-instance accessor so that closing forgets it.
    void SetForgetOnClose(std::function<void()> forget) { forgetOnClose = std::move(forget); }
    // Shows the bar the window uses now (its own or the application's); the
    // content keeps its size.
    void UpdateMenuBar();
    // Close without asking (the application's quit).
    void CloseNow();
    // Marks the top-level window of `window` busy for its lifetime: a
    // closed window is not deleted while one of its events runs.
    class BusyScope
    {
    public:
        explicit BusyScope(Window* window);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Window* window;
    };

protected:
    // A container control builds no frame of its own.
    struct NoFrame {};
    explicit Window(NoFrame);

private:
    friend class Control;
    friend class RectControl;
    friend class WindowFrame;
    friend class WindowContent;
    friend class ContainerControl;
    friend class ControlEvents;
    friend struct Native;

    void Init(bool withFrame);
    void AddControl(::Control* control);
    // Takes the control out of the control list; nullptr when absent.
    std::unique_ptr<::Control> TakeControl(::Control* control);
    void ApplyFrameFlags();
    void OrderTabChain();
    void ApplySizeLimits();
    QSize Chrome() const;
    void ResizeFrame(const QSize& size);
    // Puts the content where it was asked to be before the window was
    // first shown. A window manager adds its decoration some time after the
    // frame shows, moving the content within it: the place is kept until
    // the window is first activated (by then a window manager has framed it).
    // However it was placed, by the program or by a window manager, the
    // window opens with its whole frame on a screen's available area, or
    // is brought there (a place stored on a wider screen, a window
    // manager's place under the screen's top).
    void PlaceAsAsked(bool activated);
    void PlaceTitleBarControls();
    void FocusMoved(RectControl* control, bool gained);
    Window* TopLevel();
    void DeleteLater();

    std::unique_ptr<WindowFrame> frame;
    QPointer<WindowContent> content;
    std::vector<std::unique_ptr<::Control>> controls;
    std::vector<RectControl*> titleBarControls;
    std::vector<std::unique_ptr<::Control>> closedControls;
    RectControl* focusControl = nullptr;
    MenuHandlers menuHandlers;
    std::function<void()> forgetOnClose;
    QEventLoop* modalLoop = nullptr;
    ::MenuBar* menuBar = nullptr;
    std::shared_ptr<Picture> backdrop;
    Color backColor = Color::RGB(255, 255, 255);
    bool hasBackColor = false;
    Frames frameKind = FrameDocument;
    bool closeButton = true;
    bool minimizeButton = true;
    bool maximizeButton = true;
    bool resizeable = true;
    int minWidth = 64;
    int minHeight = 64;
    int maxWidth = 32000;
    int maxHeight = 32000;
    bool opened = false;
    bool closed = false;
    bool everShown = false;
    bool everActivated = false;
    int busy = 0;
    bool deleteWhenIdle = false;
    // Where the content was asked to be before the window was first shown:
    // a window manager adds its decoration some time after the frame is
    // shown, and the frame is placed again then.
    std::optional<QPoint> placeWhenFramed;
    // A container has no frame to carry its title.
    QString containerTitle;
    // Lets deferred work notice that the window was deleted.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
