#pragma once
// The framework's keyboard queries. The Async forms ask the input state at
// this moment; the others the state of the event being handled (both read
// the same tracked state here). Option is Alt, Command is Ctrl.
#include <QString>

namespace Keyboard {

bool AsyncKeyDown(int keyCode);
// Many window managers keep Alt-drag for themselves: a preference may name
// further modifiers (a Qt::KeyboardModifiers value, 0 for none) whose
// combination counts as Option too.
void SetOptionAlternative(int modifiers);
int OptionAlternative();
bool AsyncOptionKey();
bool AsyncCommandKey();
bool AsyncShiftKey();
bool AsyncControlKey();
bool OptionKey();
bool CommandKey();
bool ShiftKey();
bool ControlKey();
// Whether the key being handled, with the Command key held, is one of the
// editing shortcuts every text field answers: select all (A), copy (C),
// cut (X), paste (V) and undo (Z, with Shift redo). A field's key filter
// lets these through whatever else it refuses.
bool EditingShortcut(const QString& key);
// Whether the key being handled repeats because it is held down.
bool KeyRepeating();

} // namespace Keyboard
