#pragma once
// The framework's control base classes. `Control` is what every object on a
// window is (name, place in a control array, the window it belongs to);
// `RectControl` is a visible control backed by one Qt widget.
//
// Coordinates: Left/Top are relative to the content of the host window or
// container, never to `Parent`. Every control's widget is a direct child of
// the host's content widget; `Parent` only orders the stacking.
//
// Events are virtual `Event_X` members; their default implementations call
// the optional per-instance handler `OnX`, which the window holding the
// control binds to its own `Control_Event` member. Handlers run inside the
// exception guard.
#include "framework/app/MenuHandlers.h"
#include "framework/core/Color.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QRect;
class QWidget;
class Window;
class Graphics;
class MenuItem;
class DragItem;
class ControlEvents;

class Control
{
public:
    // The Index of a control that belongs to no control array.
    static constexpr int NoIndex = INT_MIN;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name; }
    int Index() const { return index; }
    // A member of a control array takes another index when the array closes
    // up after a member was removed.
    void SetIndex(int value);
    // The window or container that holds the control.
    ::Window* Window() const { return host; }
    // The top-level window: the host, or the window a container is embedded in.
    ::Window* TrueWindow() const;

    // The control's exact class name as the layout and print code compare it.
    virtual QString typeName() const = 0;

    virtual void Event_Open();
    virtual void Event_Close();
    std::function<void()> OnOpen;
    std::function<void()> OnClose;

    // The control whose event is being dispatched (control-array handlers
    // read their member's Index from it).
    static Control* EventSender();
    // Opens a control made after its window opened (at once, as the
    // framework does for controls added at run time).
    static void OpenWhenWindowIsOpen(Control* control);

protected:
    Control(::Window* host, const QString& name, int index);
    // Runs an event of this control inside the exception guard, with this
    // control as the event sender.
    void Dispatch(const std::function<void()>& event);
    bool DispatchBool(const std::function<bool()>& event, bool onException = false);

private:
    friend class Window;
    ::Window* host;
    QString name;
    int index;
    bool opened = false;
};

class RectControl : public Control
{
public:
    ~RectControl() override;

    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible; }
    virtual void SetVisible(bool value);
    bool Enabled() const { return enabled; }
    virtual void SetEnabled(bool value);

    // Font: TextSize in points, one point a pixel on screen; 0 is the
    // system size. "System" (or empty) is the application font.
    const QString& TextFont() const { return textFont; }
    void SetTextFont(const QString& value);
    double TextSize() const { return textSize; }
    void SetTextSize(double value);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    bool Italic() const { return italic; }
    void SetItalic(bool value);
    bool Underline() const { return underline; }
    void SetUnderline(bool value);

    // Stacking only: a control lies above its parent. Detaching moves nothing.
    RectControl* Parent() const { return parent; }
    void SetParent(RectControl* value);
    // Puts the control above every other control of its window.
    void BringToFront();

    QString HelpTag() const;
    void SetHelpTag(const QString& value);
    // A control that only shows something (a caption over a button) lets
    // presses through to the control beneath it.
    void SetClickThrough(bool value);
    // A control that takes only some presses (an Option-drag) hands a
    // left press its MouseDown does not claim, with the press's moves and
    // release, to the control beneath it: that control takes the focus and
    // the press as though the user had pressed it.
    void SetPassesUnclaimedPresses(bool value);
    // A control that draws on part of its area only (a transparent picture)
    // takes presses inside `area` (its own coordinates) and lets the others
    // through to what lies beneath; an empty area or one covering the
    // control gives it back its whole rectangle. Nothing is drawn outside.
    void SetHitArea(const QRect& area);
    // Place in the window's tab chain (ties keep creation order); a control
    // that is no TabStop takes the focus only when clicked.
    int TabIndex() const { return tabIndex; }
    void SetTabIndex(int value) { tabIndex = value; }
    bool TabStop() const { return tabStop; }
    void SetTabStop(bool value);
    bool LockLeft = true;
    bool LockTop = true;
    bool LockRight = false;
    bool LockBottom = false;
    // Accepted and ignored: the style shows a control in an inactive window.
    bool AutoDeactivate = true;

    // The pointer shown over the control (framework/gfx/CursorShapes.h);
    // Cursors::NoCursor, the default, shows the standard arrow.
    int MouseCursor() const { return mouseCursor; }
    void SetMouseCursor(int cursor);

    // The pointer's position now, relative to the control's top-left corner.
    int MouseX() const;
    int MouseY() const;
    // A number identifying the control for the life of the process.
    qintptr Handle() const { return reinterpret_cast<qintptr>(this); }

    void SetFocus();
    bool HasFocus() const;
    // Repaint later (Invalidate) or now (Refresh); controls that keep a
    // picture of their own may replace them.
    virtual void Invalidate(bool eraseBackground = true);
    virtual void Refresh(bool eraseBackground = true);
    void RefreshRect(int x, int y, int width, int height, bool eraseBackground = true);
    // A point of the control (its own coordinates) on the screen.
    QPoint LocalToGlobal(int x, int y) const;
    // Draws the control, as it shows on screen, into g at x, y.
    void DrawInto(Graphics& g, int x, int y);

    // Drag and drop acceptance by framework type ("FTDx", "RTF ", file types).
    void AcceptTextDrop();
    void AcceptHTMLDrop();
    void AcceptPictureDrop();
    void AcceptFileDrop(const QString& fileType);
    void AcceptRawDataDrop(const QString& type);
    bool AcceptsDrop(const DragItem& item) const;

    // Menu handlers bound to this control by item name (without regard to case).
    void AddMenuHandler(const QString& itemName, const std::function<bool()>& handler);
    bool HasMenuHandler(const QString& itemName) const;
    // Runs the handler bound to the item; false when there is none or it
    // returned False (routing goes on).
    bool RunMenuHandler(const QString& itemName);

    // Events. Coordinates are local to the control.
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseDrag(int x, int y);
    virtual void Event_MouseUp(int x, int y);
    virtual void Event_MouseMove(int x, int y);
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    // Positive deltaY scrolls down, positive deltaX right; True consumes.
    virtual bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    virtual void Event_DoubleClick(int x, int y);
    virtual bool Event_KeyDown(const QString& key);
    virtual bool Event_KeyUp(const QString& key);
    virtual void Event_GotFocus();
    virtual void Event_LostFocus();
    virtual bool Event_ConstructContextualMenu(MenuItem& base, int x, int y);
    virtual bool Event_ContextualMenuAction(MenuItem* hitItem);
    virtual void Event_EnableMenuItems();
    // True rejects the drag.
    virtual bool Event_DragEnter(DragItem& item, int action);
    virtual void Event_DragExit(DragItem& item, int action);
    virtual bool Event_DragOver(int x, int y, DragItem& item, int action);
    virtual void Event_DropObject(DragItem& item, int action);

    std::function<bool(int, int)> OnMouseDown;
    std::function<void(int, int)> OnMouseDrag;
    std::function<void(int, int)> OnMouseUp;
    std::function<void(int, int)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;
    std::function<bool(int, int, int, int)> OnMouseWheel;
    std::function<void(int, int)> OnDoubleClick;
    std::function<bool(const QString&)> OnKeyDown;
    std::function<bool(const QString&)> OnKeyUp;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;
    std::function<bool(MenuItem&, int, int)> OnConstructContextualMenu;
    std::function<bool(MenuItem*)> OnContextualMenuAction;
    std::function<void()> OnEnableMenuItems;
    std::function<bool(DragItem&, int)> OnDragEnter;
    std::function<void(DragItem&, int)> OnDragExit;
    std::function<bool(int, int, DragItem&, int)> OnDragOver;
    std::function<void(DragItem&, int)> OnDropObject;

    // Framework use: the control a widget belongs to.
    static RectControl* FromWidget(const QWidget* widget);

    // Copies the design member's properties and handlers into a new member
    // of its control array; subclasses add their own properties.
    virtual void CopyFrom(const RectControl& design);

protected:
    RectControl(::Window* host, const QString& name, int index, QWidget* widget);
    // A widget inside the control that receives its mouse events (a
    // viewport) or key events (an editor) in place of the control's widget.
    enum EventKinds { MouseEvents = 1, KeyEvents = 2 };
    void AddEventSource(QWidget* source, int kinds = MouseEvents);
    // Called after Left, Top, Width or Height changed.
    virtual void GeometryChanged() {}
    // The widget DrawInto draws: the control's own, or one that draws as it
    // would at less cost.
    virtual QWidget& DrawnWidget();
    // Applies the font properties to the widget; controls that draw
    // themselves read Font() instead.
    virtual void ApplyFont();
    // The Qt font of the control's font properties, in pixels.
    class QFont Font() const;

private:
    friend class CaptionFit; // shows a caption smaller than Font() where it must
    friend class ControlEvents;
    friend class Window;
    friend struct Native;
    void LoseFocusNow(QWidget* newFocus);
    // After a setter of Left, Top, Width or Height: counts the change
    // (ControlChanges) and tells GeometryChanged.
    void Placed(const QRect& before);

    // Guarded: an embedded container's widget may go before the control.
    QPointer<QWidget> widget;
    // Where the window's content lies in the widget's parent: zero, unless
    // the window placed the control in its title-bar area.
    QPoint contentOrigin;
    std::unique_ptr<ControlEvents> events;
    bool visible = true;
    bool enabled = true;
    QString textFont = QStringLiteral("System");
    double textSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    RectControl* parent = nullptr;
    int tabIndex = 0;
    bool tabStop = true;
    int mouseCursor = -1;
    std::vector<QString> acceptedTypes;
    MenuHandlers menuHandlers;
};

// From a MouseDown handler: whether the press asks for a contextual menu
// (the right button). Ctrl is the Command key here, so Ctrl+click stays an
// ordinary click.
bool IsContextualClick();

// Creates a new member of a control array from its design member: same
// class, name, properties and handlers, the next free index.
template <class T>
T* NewArrayMember(T* design, int index)
{
    T* member = new T(design->Window(), design->Name(), index);
    member->CopyFrom(*design);
    Control::OpenWhenWindowIsOpen(member);
    return member;
}
