#pragma once
// Watches every mouse press and key press of the application while it is
// started, through an application-wide event filter: a press is seen
// however short it is, where looking at the mouse button now and then
// misses a quick tap. The watch only looks; every press still reaches the
// control it was meant for.
#include <QPoint>

#include <functional>
#include <memory>

class QObject;

class PressWatch
{
public:
    PressWatch();
    ~PressWatch();
    PressWatch(const PressWatch&) = delete;
    PressWatch& operator=(const PressWatch&) = delete;

    // A mouse button went down at this screen position.
    std::function<void(QPoint screen)> OnMousePress;
    // A key went down: the original platform's virtual key code (Tab 48,
    // Escape 53 ...), -1 for a key it has none for.
    std::function<void(int keyCode)> OnKeyPress;

    void Start();
    void Stop();
    bool Watching() const;

private:
    std::unique_ptr<QObject> filter;
};
