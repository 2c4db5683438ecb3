#pragma once
// The program's two menu bars. MainMenuBarQuillmark is the one the user
// sees: the application and the main window install it when they open.
// MainMenuBar is the second edition's bar (no letter items, its own About
// and Preferences captions); it is only the initial bar until then.
//
// Each bar has one instance for the life of the process, made on first
// use, so a caption changed through the application is seen through the
// main window too. Handlers are bound to the items by name (Application
// and Window AddMenuHandler); every item is auto-enabled.
#include "framework/app/MenuItem.h"

// What both bars share: the Edit and Window menus, item for item.
class CheckMenuBar : public MenuBar
{
protected:
    CheckMenuBar() = default;
    // File menu, built by each bar.
    virtual void Untitled0() = 0;
    // Edit menu.
    void Untitled1();
    // Window menu.
    void Untitled2();
    // Builds the three menus in their order.
    void Build();
};

class MainMenuBarQuillmark final : public CheckMenuBar
{
public:
    static MainMenuBarQuillmark& Instance();
    QString typeName() const override { return QStringLiteral("MainMenuBarQuillmark"); }

private:
    MainMenuBarQuillmark();
    void Untitled0() override;
};

class MainMenuBar final : public CheckMenuBar
{
public:
    static MainMenuBar& Instance();
    QString typeName() const override { return QStringLiteral("MainMenuBar"); }

private:
    MainMenuBar();
    void Untitled0() override;
};

// The standard Edit items of the application's current bar, searched
// through all its menus; nullptr when the bar has no such item.
MenuItem* EditUndo();
MenuItem* EditCut();
MenuItem* EditCopy();
MenuItem* EditPaste();
MenuItem* EditClear();
