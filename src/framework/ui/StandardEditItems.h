#pragma once
// The standard Edit items that the framework's text controls answer
// through their menu handlers: EditUndo, EditCut, EditCopy, EditPaste,
// EditClear and EditSelectAll.
#include <functional>

class RectControl;

struct StandardEditActions
{
    std::function<void()> undo, cut, copy, paste, clear, selectAll;
};

void AddStandardEditHandlers(RectControl& control, const StandardEditActions& actions);
