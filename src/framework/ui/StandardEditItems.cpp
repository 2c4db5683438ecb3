/*
 * Ties six menu item names to a control's actions, wrapping each action in a handler that returns
 * true whatever the action did.
 */
#include "framework/ui/StandardEditItems.h"

#include "framework/ui/Control.h"

namespace {

std::function<bool()> Handled(const std::function<void()>& action)
{
    // Captured by copy, as the caller's actions may be a temporary; an empty one would throw when
    // called.
    return [action] {
        action();
        return true;
    };
}

} // namespace

void AddStandardEditHandlers(RectControl& control, const StandardEditActions& actions)
{
    control.AddMenuHandler(QStringLiteral("EditUndo"), Handled(actions.undo));
    control.AddMenuHandler(QStringLiteral("EditCut"), Handled(actions.cut));
    control.AddMenuHandler(QStringLiteral("EditCopy"), Handled(actions.copy));
    control.AddMenuHandler(QStringLiteral("EditPaste"), Handled(actions.paste));
    control.AddMenuHandler(QStringLiteral("EditClear"), Handled(actions.clear));
    control.AddMenuHandler(QStringLiteral("EditSelectAll"), Handled(actions.selectAll));
}
