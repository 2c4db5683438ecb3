/*
 * Combines two wishes, a hidden pointer and an application cursor, into a single Qt override
 * cursor. Callers change the shared state and then run Apply, which brings Qt into line with it.
 * Once Hide has been used, an event filter on the application calls Show at the next mouse move.
 */
#include "framework/app/MouseCursors.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace Cursors {

namespace {

// One override cursor at most: the hidden pointer, else the application's.
struct PointerState
{
    int applicationCursor = NoCursor;
    bool hidden = false;
    bool overriding = false;
};

PointerState& State()
{
    static PointerState state;
    return state;
}

void Apply()
{
    PointerState& state = State();
    // Hiding wins; an application cursor set meanwhile is remembered and appears on Show.
    const int shape = state.hidden ? Hidden : state.applicationCursor;
    if (shape == NoCursor) {
        if (state.overriding)
            QGuiApplication::restoreOverrideCursor();
        state.overriding = false;
    } else if (state.overriding) {
        // Qt stacks override cursors, so setting another would leave one behind after the single
        // restore above.
        QGuiApplication::changeOverrideCursor(QCursor(Qt::CursorShape(shape)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(shape)));
        state.overriding = true;
    }
}

// Shows the hidden pointer on its first move.
class MoveWatcher final : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && State().hidden)
            Show();
        // The move is only observed; returning false lets it reach its target.
        return false;
    }
};

} // namespace

void Hide()
{
    // Without an application there is nothing to filter, so the request is dropped.
    if (State().hidden || !QGuiApplication::instance())
        return;
    static MoveWatcher* watcher = nullptr;
    if (!watcher) {
        watcher = new MoveWatcher; // lives with the process
        QGuiApplication::instance()->installEventFilter(watcher);
    }
    State().hidden = true;
    Apply();
}

void Show()
{
    if (!State().hidden)
        return;
    State().hidden = false;
    Apply();
}

bool IsHidden()
{
    return State().hidden;
}

void SetApplicationCursor(int cursor)
{
    State().applicationCursor = cursor;
    Apply();
}

} // namespace Cursors
