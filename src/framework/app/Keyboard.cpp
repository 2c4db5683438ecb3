/*
 * Answers key and modifier queries from the current InputState, with the plain forms forwarding to
 * the Async ones. The only state kept here is the alternative modifier set. It can stand in for
 * Option, so it affects both Option queries and, through them, EditingShortcut.
 */
#include "framework/app/Keyboard.h"

#include "framework/app/InputState.h"

#include <Qt>

namespace Keyboard {

namespace {

int& Alternative()
{
    static int modifiers = 0;
    return modifiers;
}

bool AlternativeHeld()
{
    const int wanted = Alternative();
    // A mask of 0 would pass the final test with nothing held, making Option seem always down.
    if (wanted == 0)
        return false;
    const InputState& state = InputState::Current();
    int held = 0;
    if (state.ShiftKey())
        held |= Qt::ShiftModifier;
    // The names cross here: the framework's Command is Qt's Control, and its Control is Qt's Meta.
    if (state.CommandKey())
        held |= Qt::ControlModifier;
    if (state.ControlKey())
        held |= Qt::MetaModifier;
    if (state.OptionKey())
        held |= Qt::AltModifier;
    // Extra keys do not spoil the match: Shift+Ctrl+Alt satisfies a wanted Ctrl+Alt, while Ctrl
    // alone does not.
    return (held & wanted) == wanted;
}

} // namespace

void SetOptionAlternative(int modifiers) { Alternative() = modifiers; }
int OptionAlternative() { return Alternative(); }
bool AsyncKeyDown(int keyCode) { return InputState::Current().KeyDown(keyCode); }
bool AsyncOptionKey() { return InputState::Current().OptionKey() || AlternativeHeld(); }
bool AsyncCommandKey() { return InputState::Current().CommandKey(); }
bool AsyncShiftKey() { return InputState::Current().ShiftKey(); }
bool AsyncControlKey() { return InputState::Current().ControlKey(); }
bool OptionKey() { return AsyncOptionKey(); }
bool CommandKey() { return AsyncCommandKey(); }
bool ShiftKey() { return AsyncShiftKey(); }
bool ControlKey() { return AsyncControlKey(); }
bool EditingShortcut(const QString& key)
{
    if (key.size() != 1 || !CommandKey() || OptionKey())
        return false;
    return QStringLiteral("acxvz").contains(key[0].toLower());
}

bool KeyRepeating() { return InputState::Current().KeyRepeating(); }

} // namespace Keyboard
