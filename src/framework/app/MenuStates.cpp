/*
 * Swaps sets of AutoEnable flags as windows take turns in front. Activated first has GiveBack
 * store what the previous owner changed and restore the base, then takes a new base and lays the
 * incoming window's stored flags over it. Bars are held as bare pointers, and items are matched by
 * name.
 */
#include "framework/app/MenuStates.h"

#include "framework/app/MenuItem.h"

#include <functional>

namespace {

void EachNamedItem(MenuItem* item, const std::function<void(MenuItem*)>& visit)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        // An unnamed item is not visited itself, but its children still are.
        if (!child->Name().isEmpty())
            visit(child);
        EachNamedItem(child, visit);
    }
}

} // namespace

MenuStates::Flags MenuStates::Snapshot(const std::set<MenuBar*>& bars)
{
    Flags flags;
    for (MenuBar* bar : bars)
        EachNamedItem(bar, [&](MenuItem* item) { flags[bar][item->Name()] = item->AutoEnable(); });
    return flags;
}

void MenuStates::Apply(const Flags& flags, const std::set<MenuBar*>& bars)
{
    // Not a structured binding: clang before 16 cannot capture one in a lambda.
    for (const auto& entry : flags) {
        MenuBar* bar = entry.first;
        const auto& items = entry.second;
        // The bar may be gone since the flags were taken, so its pointer serves only as a key
        // until it is found among the current bars.
        if (!bars.count(bar))
            continue;
        EachNamedItem(bar, [&](MenuItem* item) {
            if (const auto found = items.find(item->Name()); found != items.end())
                item->SetAutoEnable(found->second);
        });
    }
}

void MenuStates::GiveBack(const std::set<MenuBar*>& bars)
{
    if (!owner)
        return;
    // What the owner changed since it came forward stays with it.
    Flags ownChanges;
    const Flags now = Snapshot(bars);
    for (const auto& [bar, items] : base) {
        const auto current = now.find(bar);
        if (current == now.end())
            continue;
        for (const auto& [name, flag] : items)
            if (const auto found = current->second.find(name); found != current->second.end() && found->second != flag)
                ownChanges[bar][name] = found->second;
    }
    changed[owner] = ownChanges;
    // Must follow the comparison, as it overwrites the flags that were compared.
    Apply(base, bars);
    owner = nullptr;
}

void MenuStates::Activated(::Window* window, const std::set<MenuBar*>& bars)
{
    if (window == owner)
        return;
    GiveBack(bars);
    // Taken before the window's own flags go on, so that they are not mistaken for the shared
    // state.
    base = Snapshot(bars);
    if (const auto own = changed.find(window); own != changed.end())
        Apply(own->second, bars);
    owner = window;
}

void MenuStates::Closed(::Window* window, const std::set<MenuBar*>& bars)
{
    if (window == owner)
        GiveBack(bars);
    // Comes last because GiveBack stores an entry for this window.
    changed.erase(window);
}
