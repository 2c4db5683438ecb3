/*
 * Answers input queries from public fields and a list of held key codes, both changed directly by
 * the test. The two are independent: SetKey with the code of a modifier leaves option, command,
 * shift and control as they were.
 */
#pragma once
// An input state that tests set by hand.
#include "framework/app/InputState.h"

#include <QPoint>

#include <vector>

class ScriptedInputState : public InputState
{
public:
    bool KeyDown(int keyCode) const override;
    bool OptionKey() const override { return option; }
    bool CommandKey() const override { return command; }
    bool ShiftKey() const override { return shift; }
    bool ControlKey() const override { return control; }
    bool KeyRepeating() const override { return repeating; }
    QPoint MousePosition() const override { return mouse; }
    bool MouseButtonDown() const override { return button; }

    void SetKey(int keyCode, bool down);

    bool option = false;
    bool command = false;
    bool shift = false;
    bool control = false;
    bool repeating = false;
    QPoint mouse;
    bool button = false;

private:
    std::vector<int> keys;
};
