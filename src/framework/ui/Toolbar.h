#pragma once
// The framework's window toolbar. It stands in the window's control list
// but outside the content area (above it, in the window frame). Its items
// are ToolButtons: push buttons, toggles, drop-downs with a menu,
// separators, spaces and flexible spaces, reached by position or by name.
// Action fires with the item pressed; DropDownMenuAction with the item
// and the menu entry chosen.
#include "framework/ui/Control.h"

#include <QPointer>

#include <memory>
#include <vector>

class MenuItem;
class Picture;
class QToolBar;
class QToolButton;
class QAction;
class Toolbar;

class ToolButton
{
public:
    enum Styles {
        StylePushButton = 0,
        StyleToggleButton = 1,
        StyleSeparator = 2,
        StyleDropDown = 3,
        StyleSeparateDropDown = 4,
        StyleSpace = 5,
        StyleFlexibleSpace = 6,
    };

    ToolButton();
    ~ToolButton();
    ToolButton(const ToolButton&) = delete;
    ToolButton& operator=(const ToolButton&) = delete;

    QString Name;
    int Style() const { return style; }
    void SetStyle(int value);
    QString Caption() const { return caption; }
    void SetCaption(const QString& value);
    QString HelpTag() const { return helpTag; }
    void SetHelpTag(const QString& value);
    std::shared_ptr<::Picture> Icon() const { return icon; }
    void SetIcon(std::shared_ptr<::Picture> value);
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool Visible() const { return visible; }
    void SetVisible(bool value);
    bool Pushed() const { return pushed; }
    void SetPushed(bool value);
    // The menu of a drop-down item; the item does not own it.
    MenuItem* DropDownMenu() const { return dropDownMenu; }
    void SetDropDownMenu(MenuItem* value) { dropDownMenu = value; }

private:
    friend class Toolbar;
    void Update();

    int style = StylePushButton;
    QString caption;
    QString helpTag;
    std::shared_ptr<::Picture> icon;
    bool enabled = true;
    bool visible = true;
    bool pushed = false;
    MenuItem* dropDownMenu = nullptr;
    Toolbar* owner = nullptr;
    QPointer<QWidget> widget;
    QAction* action = nullptr;
};

class Toolbar : public Control
{
public:
    Toolbar(::Window* host, const QString& name, int index = NoIndex);
    ~Toolbar() override;
    QString typeName() const override { return QStringLiteral("Toolbar"); }

    // Appends an item; the toolbar takes ownership.
    void Append(ToolButton* item);
    void Insert(int index, ToolButton* item);
    void Remove(int index);
    int Count() const { return int(items.size()); }
    // The item at a position; OutOfBoundsException past the end.
    ToolButton* Item(int index) const;
    // The item of that name (without regard to case), or nullptr.
    ToolButton* Item(const QString& name) const;

    bool Visible() const;
    void SetVisible(bool value);

    virtual void Event_Action(ToolButton* item);
    virtual void Event_DropDownMenuAction(ToolButton* item, MenuItem* hitItem);
    std::function<void(ToolButton*)> OnAction;
    std::function<void(ToolButton*, MenuItem*)> OnDropDownMenuAction;

private:
    friend class ToolButton;
    friend struct Native;
    void Build(ToolButton* item, int index);
    void Rebuild(ToolButton* item);
    void Pressed(ToolButton* item);
    void ShowMenu(ToolButton* item, QToolButton* button);

    QPointer<QToolBar> bar;
    std::vector<std::unique_ptr<ToolButton>> items;
};
