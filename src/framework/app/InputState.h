#pragma once
// The asynchronous input state: which keys (by the original platform's
// virtual key codes) and modifiers are down, where the pointer is and
// whether a mouse button is down. The default state is tracked by an
// application-wide event filter; tests install their own state instead.
#include <QPoint>

#include <memory>
#include <vector>

class InputState
{
public:
    virtual ~InputState() = default;

    // The original platform's virtual key code: Tab 48, Escape 53, arrows
    // 123 to 126, Shift 56, Option 58, Command 55 ...
    virtual bool KeyDown(int keyCode) const = 0;
    virtual bool OptionKey() const = 0;
    virtual bool CommandKey() const = 0;
    virtual bool ShiftKey() const = 0;
    virtual bool ControlKey() const = 0;
    // Whether the key pressed last is repeating because it is held down
    // (the platform's auto-repeat), so that a handler can act once per press.
    virtual bool KeyRepeating() const = 0;
    // Pointer position in screen coordinates.
    virtual QPoint MousePosition() const = 0;
    virtual bool MouseButtonDown() const = 0;

    // The state in use: the tracked one unless a test installed another.
    static InputState& Current();
    // Installs a state (nullptr goes back to the tracked one).
    static void Install(std::shared_ptr<InputState> state);
};
