#pragma once
// Menu item state belongs to the window whose control changed it. Windows
// often show one shared menu bar; a control that switches the Edit items'
// AutoEnable off while its window is in front (the formatted-text editor
// does, while it has the focus) must not leave them off in another window.
// So the AutoEnable flags a window changed are kept with it when another
// window comes forward, the flags as they were are given back, and the
// window's own flags return with it. (Enabled needs no keeping: every menu
// pass recomputes it for the window in front.)
#include <QString>

#include <map>
#include <set>
#include <vector>

class MenuBar;
class MenuItem;
class Window;

class MenuStates
{
public:
    // `window` comes forward; `bars` are the bars that may be shown now (the
    // application's and every window's), the only ones touched.
    void Activated(::Window* window, const std::set<MenuBar*>& bars);
    // A closed window's flags are dropped (and given back, if in force).
    void Closed(::Window* window, const std::set<MenuBar*>& bars);

private:
    // AutoEnable by item name, per bar.
    using Flags = std::map<MenuBar*, std::map<QString, bool>>;
    static Flags Snapshot(const std::set<MenuBar*>& bars);
    static void Apply(const Flags& flags, const std::set<MenuBar*>& bars);
    void GiveBack(const std::set<MenuBar*>& bars);

    ::Window* owner = nullptr;
    Flags base; // as they were when the owner came forward
    std::map<::Window*, Flags> changed;
};
