#include "mainwindow/AccountMenus.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "mainwindow/MainWindowModule.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/Toolbar.h"

#include <memory>

namespace AccountMenus {

void Rebuild()
{
    // The button does not own its menu: the menu lives here until the next
    // rebuild replaces it.
    static std::unique_ptr<MenuItem> menu;
    auto fresh = std::make_unique<MenuItem>();
    fresh->Append(new MenuItem(Messages::AccountsDefault()));
    fresh->Append(new MenuItem(Messages::AccountsAddRemove()));
    for (const QString& account : ModuleGlobals::AccountNames)
        fresh->Append(new MenuItem(account));
    MainWindowModule::AccountMenu = fresh.get();
    if (MainWindowModule::AccountToolButton)
        MainWindowModule::AccountToolButton->SetDropDownMenu(fresh.get());
    menu = std::move(fresh);
}

} // namespace AccountMenus
