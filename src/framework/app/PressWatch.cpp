/*
 * Starting the watch puts an event filter on the application object, which Qt calls ahead of the
 * receiving object. A mouse or key press at a widget is compared with the press seen before it,
 * and a new one goes to the matching callback inside ExceptionGuard. Each path returns false, so
 * delivery carries on. The filter refers back to the PressWatch that owns it.
 */
#include "framework/app/PressWatch.h"

#include "framework/app/KeyCodes.h"
#include "framework/core/ExceptionGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class PressFilter final : public QObject
{
public:
    explicit PressFilter(PressWatch& watch) : watch(watch) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A press that a widget leaves unhandled travels up to its parents:
        // each press is reported once, at the widget it reached first.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QPoint at = press->globalPosition().toPoint();
            // Repeated comes first because it also records the press: the state stays current even
            // while no callback is set. The -1 stands in for a key, so that a mouse press does not
            // match a key press.
            if (Repeated(press->timestamp(), at, -1) || !watch.OnMousePress)
                return false;
            ExceptionGuard::Run([&] { watch.OnMousePress(at); });
            return false;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (Repeated(key->timestamp(), QPoint(), key->key()) || !watch.OnKeyPress)
                return false;
            const int code = KeyCodes::VirtualKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier);
            ExceptionGuard::Run([&] { watch.OnKeyPress(code); });
            return false;
        }
        default:
            return false;
        }
    }

private:
    bool Repeated(quint64 timestamp, QPoint at, int key)
    {
        const bool same = seen && timestamp == lastTimestamp && at == lastAt && key == lastKey;
        seen = true;
        lastTimestamp = timestamp;
        lastAt = at;
        lastKey = key;
        return same;
    }

    PressWatch& watch;
    bool seen = false;
    quint64 lastTimestamp = 0;
    QPoint lastAt;
    int lastKey = 0;
};

} // namespace

PressWatch::PressWatch() = default;

// Defined here, where QObject is complete: the header only declares it, and unique_ptr needs the
// full type to delete the filter.
PressWatch::~PressWatch() = default;

void PressWatch::Start()
{
    // A second Start keeps the filter already there. Before the application object exists nothing
    // is installed, and Watching stays false.
    if (!filter && qApp)
        filter = std::make_unique<PressFilter>(*this);
}

void PressWatch::Stop()
{
    // Stopping from inside a report is safe: Qt skips a filter deleted
    // while it filters.
    filter.reset();
}

bool PressWatch::Watching() const
{
    return filter != nullptr;
}
