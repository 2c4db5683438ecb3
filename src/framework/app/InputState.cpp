/*
 * Keeps a running picture of keys, modifiers and mouse from the events that pass through an
 * application-wide filter, so that queries can be answered from stored state. Current creates that
 * tracker on first use, unless a state is installed, and events before then are unknown to it. The
 * filter observes without consuming: events go on to their receivers.
 */
#include "framework/app/InputState.h"

#include "framework/app/KeyCodes.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <set>

namespace {

// Follows every input event of the process before it is delivered.
class TrackedInputState final : public QObject, public InputState
{
public:
    // Needs the application object to exist already.
    TrackedInputState() { qApp->installEventFilter(this); }

    bool KeyDown(int keyCode) const override { return keys.count(keyCode) > 0; }
    bool OptionKey() const override { return modifiers & Qt::AltModifier; }
    // Command answers to Qt's Control modifier, and ControlKey below to Meta.
    bool CommandKey() const override { return modifiers & Qt::ControlModifier; }
    bool ShiftKey() const override { return modifiers & Qt::ShiftModifier; }
    bool ControlKey() const override { return modifiers & Qt::MetaModifier; }
    bool KeyRepeating() const override { return repeating; }
    // Until a mouse event has arrived there is no stored position, so the cursor is asked.
    QPoint MousePosition() const override { return hasMouse ? mouse : QCursor::pos(); }
    bool MouseButtonDown() const override { return buttons != Qt::NoButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Holding a key gives false on the first press and true on the repeats; the release
            // leaves the value alone, and the next fresh press resets it.
            if (event->type() == QEvent::KeyPress)
                repeating = key->isAutoRepeat();
            // Repeats may come as pairs of release and press; skipping both keeps a held key in
            // the set.
            if (key->isAutoRepeat())
                break;
            modifiers = key->modifiers();
            // A modifier key's own event may carry the state before it.
            const bool press = event->type() == QEvent::KeyPress;
            // A Shift press reported without Shift still sets the flag, and a Shift release clears
            // it.
            const auto follow = [&](Qt::KeyboardModifier modifier) { modifiers.setFlag(modifier, press); };
            switch (key->key()) {
            case Qt::Key_Alt: follow(Qt::AltModifier); break;
            case Qt::Key_Control: follow(Qt::ControlModifier); break;
            case Qt::Key_Shift: follow(Qt::ShiftModifier); break;
            case Qt::Key_Meta: follow(Qt::MetaModifier); break;
            default: break;
            }
            const int code = KeyCodes::VirtualKeyCode(key->key(), key->modifiers() & Qt::KeypadModifier);
            // Keys with a negative code are left out of the set.
            if (code >= 0) {
                if (event->type() == QEvent::KeyPress)
                    keys.insert(code);
                else
                    keys.erase(code);
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // Delivered once per widget up the chain; the first copy counts.
            if (!watched->isWidgetType())
                break;
            auto* mouseEvent = static_cast<QMouseEvent*>(event);
            mouse = mouseEvent->globalPosition().toPoint();
            hasMouse = true;
            buttons = mouseEvent->buttons();
            modifiers = mouseEvent->modifiers();
            break;
        }
        // Releases made while another application is active may not arrive here, so keys and
        // buttons would otherwise seem to stay down.
        case QEvent::ApplicationDeactivate:
            keys.clear();
            buttons = Qt::NoButton;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::set<int> keys;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    QPoint mouse;
    bool hasMouse = false;
    bool repeating = false;
};

std::shared_ptr<InputState>& Installed()
{
    static std::shared_ptr<InputState> state;
    return state;
}

} // namespace

InputState& InputState::Current()
{
    if (Installed())
        return *Installed();
    static TrackedInputState* tracked = new TrackedInputState; // lives with the process
    return *tracked;
}

void InputState::Install(std::shared_ptr<InputState> state)
{
    Installed() = std::move(state);
}
