/*
 * Keeps the held keys as a list of codes.
 */
#include "support/app/ScriptedInputState.h"

#include <algorithm>

bool ScriptedInputState::KeyDown(int keyCode) const
{
    return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}

void ScriptedInputState::SetKey(int keyCode, bool down)
{
    // Removing first keeps a code in the list at most once, however often it is pressed.
    keys.erase(std::remove(keys.begin(), keys.end(), keyCode), keys.end());
    if (down)
        keys.push_back(keyCode);
}
