#pragma once
// The Qt widgets behind a Window: the frame (a QMainWindow) and the content
// area (its central widget, or the embedded widget of a container).
#include "framework/ui/PressTracking.h"

#include <QMainWindow>
#include <QWidget>

class Window;
class MenuBarView;

class WindowFrame final : public QMainWindow
{
public:
    explicit WindowFrame(Window& owner);
    ~WindowFrame() override;

    Window& Owner() const { return owner; }
    // Shows the bar the window uses (its own, or the application's).
    void UpdateMenuBar();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Window& owner;
    MenuBarView* menuView = nullptr;
};

class WindowContent final : public QWidget
{
public:
    explicit WindowContent(Window& owner);

    Window& Owner() const { return owner; }
    // Keys of a window in which no control has the focus.
    void HandleKeyPress(QKeyEvent* event) { keyPressEvent(event); }
    void HandleKeyRelease(QKeyEvent* event) { keyReleaseEvent(event); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool OverControl(const QPointF& at) const;

    Window& owner;
    PressTracking tracking;
};
