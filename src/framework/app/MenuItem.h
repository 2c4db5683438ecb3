#pragma once
// The framework's menu model. A MenuItem has a Name (handlers are bound by
// it without regard to case), a caption Text ("-" is a separator), a
// KeyboardShortcut ("Cmd+P", "Cmd+Shift+?"), AutoEnable, Enabled, Visible,
// Checked and children by position and by name. A MenuBar is the root item
// whose children are the menus. Views (menu bars on windows, contextual
// menus) are built from the model and follow its changes.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class MenuItem
{
public:
    explicit MenuItem(const QString& text = QString(), const QString& name = QString());
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    virtual QString typeName() const { return QStringLiteral("MenuItem"); }

    const QString& Name() const { return name; }
    void SetName(const QString& value) { name = value; }
    const QString& Text() const { return text; }
    void SetText(const QString& value);
    const QString& KeyboardShortcut() const { return shortcut; }
    void SetKeyboardShortcut(const QString& value);
    // A second shortcut for the same item (Redo's Cmd+Y beside
    // Cmd+Shift+Z); not shown in the menu.
    const QString& AlternateShortcut() const { return alternateShortcut; }
    void SetAlternateShortcut(const QString& value);
    bool AutoEnable() const { return autoEnable; }
    void SetAutoEnable(bool value) { autoEnable = value; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enables the item (from an EnableMenuItems handler).
    void Enable() { SetEnabled(true); }
    bool Visible() const { return visible; }
    void SetVisible(bool value);
    bool Checked() const { return checked; }
    void SetChecked(bool value);
    QVariant Tag;
    bool IsSeparator() const { return text == QLatin1String("-"); }

    int Count() const { return int(children.size()); }
    // The child at a position (separators counted); OutOfBoundsException past the end.
    MenuItem* Item(int index) const;
    // The first child (not deeper) of that name, without regard to case; nullptr if none.
    MenuItem* Child(const QString& itemName) const;
    // The item of that name anywhere below this one, depth first; nullptr if none.
    MenuItem* Find(const QString& itemName) const;
    MenuItem* Parent() const { return parent; }
    // Appends a child; the item takes ownership.
    MenuItem* Append(MenuItem* child);
    void Insert(int index, MenuItem* child);
    void Remove(int index);
    void RemoveAll();

    // Called with the changed item whenever the item or a descendant changes.
    static int AddObserver(std::function<void(MenuItem*)> observer);
    static void RemoveObserver(int id);

    // The item's Qt key sequence text for its shortcut ("Ctrl+P").
    QString QtShortcut() const;
    // The texts of its shortcut and its alternate, those it has.
    QStringList QtShortcuts() const;

private:
    void Changed();

    QString text;
    QString name;
    QString shortcut;
    QString alternateShortcut;
    bool autoEnable = true;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    MenuItem* parent = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children;
};

// The platform's Quit item and the items shown in the application menu:
// ordinary items in a window's menu bar here.
class QuitMenuItem : public MenuItem
{
public:
    using MenuItem::MenuItem;
    QString typeName() const override { return QStringLiteral("QuitMenuItem"); }
};

class ApplicationMenuItem : public MenuItem
{
public:
    using MenuItem::MenuItem;
    QString typeName() const override { return QStringLiteral("ApplicationMenuItem"); }
};

class MenuBar : public MenuItem
{
public:
    using MenuItem::MenuItem;
    QString typeName() const override { return QStringLiteral("MenuBar"); }
};
