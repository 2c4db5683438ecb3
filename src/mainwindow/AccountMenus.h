#pragma once
// The account menu of the main toolbar's account button: "Default
// account", "Add/Remove an account", then one entry per account of
// ModuleGlobals::AccountNames, in that order.
namespace AccountMenus {

// Builds the menu anew into MainWindowModule::AccountMenu and gives it to
// MainWindowModule::AccountToolButton (when there is one).
void Rebuild();

} // namespace AccountMenus
