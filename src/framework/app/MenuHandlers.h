#pragma once
// The menu handlers that an application, a window or a control binds, by
// the name of the menu item, without regard to case (the Dictionary's
// folding).
#include "framework/core/Dictionary.h"

#include <QString>

#include <functional>

class MenuHandlers
{
public:
    using Handler = std::function<bool()>;

    void Add(const QString& itemName, const Handler& handler) { handlers.Value(itemName, handler); }
    bool Has(const QString& itemName) const { return handlers.HasKey(itemName); }
    // A copy of the handler bound to the item (empty when unbound), so that
    // it outlives a handler that binds the item again while it runs.
    Handler Find(const QString& itemName) const { return handlers.Lookup(itemName, nullptr); }

private:
    DictionaryOf<Handler> handlers;
};
