/*
 * Add, Has and Find all fold the item name to lower case before touching the store, so a binding
 * is found whatever case is used.
 */
#include "framework/app/MenuHandlers.h"

void MenuHandlers::Add(const QString& itemName, Handler handler)
{
    handlers[itemName.toLower()] = std::move(handler);
}

bool MenuHandlers::Has(const QString& itemName) const
{
    return handlers.count(itemName.toLower()) > 0;
}

std::optional<MenuHandlers::Handler> MenuHandlers::Find(const QString& itemName) const
{
    const auto found = handlers.find(itemName.toLower());
    if (found == handlers.end())
        return std::nullopt;
    return found->second;
}
