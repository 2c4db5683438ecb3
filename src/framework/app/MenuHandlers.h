#pragma once
// The menu handlers that an application, a window or a control binds, by
// the name of the menu item; the case of the name does not count.
#include <QString>

#include <functional>
#include <map>
#include <optional>

class MenuHandlers
{
public:
    using Handler = std::function<bool()>;

    void Add(const QString& itemName, Handler handler);
    bool Has(const QString& itemName) const;
    // A copy of the handler bound to the item, so that it outlives a
    // handler that binds the item again while it runs; none when unbound.
    std::optional<Handler> Find(const QString& itemName) const;

private:
    std::map<QString, Handler> handlers; // keys lower-cased
};
