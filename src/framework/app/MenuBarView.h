#pragma once
// Shows a MenuBar model in a QMenuBar. Each menu is filled from the model
// when it is about to show, after the application's auto-enable, so that
// captions, enabling and run-time additions are always current. Shortcuts
// are shown in the menus but fired by the application's key routing, which
// runs the same auto-enable first.
#include <QObject>

#include <functional>

class QMenu;
class QMenuBar;
class MenuBar;
class MenuItem;

class MenuBarView final : public QObject
{
public:
    MenuBarView(QMenuBar* bar, MenuBar* model);
    ~MenuBarView() override;

    MenuBar* Model() const { return model; }
    // Fills a QMenu with the children of an item (used for contextual and
    // drop-down menus too); triggering an item calls `chosen`.
    static void Fill(QMenu* menu, MenuItem* item, const std::function<void(MenuItem*)>& chosen);

private:
    void Rebuild();
    void ScheduleRebuild();

    QMenuBar* bar;
    MenuBar* model;
    int observer = 0;
    bool rebuildPending = false;
};
