/*
 * Keeps an owned list of tool items in step with the actions and widgets of a Qt toolbar. An item
 * holds its state in plain fields, which can be set before it has a widget; Build makes the widget
 * or separator that its style needs, and Update copies the fields onto it. A change of style goes
 * back through the owning toolbar, since it calls for another kind of widget. A click runs to
 * Pressed or ShowMenu and from there, through Dispatch, to the event methods and their handlers.
 * List position and place on the bar must agree, so the list is changed before Build runs.
 */
#include "framework/ui/Toolbar.h"
#include "framework/Native.h"

#include "framework/app/MenuBarView.h"
#include "framework/app/MenuItem.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Window.h"

#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

// ToolButton -------------------------------------------------------------------

ToolButton::ToolButton() = default;

// The widget is held by a QPointer, which is null if Qt has already deleted the widget along with
// its parent, so it is not deleted twice.
ToolButton::~ToolButton()
{
    if (widget)
        delete widget.data();
}

// An item not yet in a toolbar just records the style, and Build reads it on insertion.
void ToolButton::SetStyle(int value)
{
    if (style == value)
        return;
    style = value;
    if (owner)
        owner->Rebuild(this);
}

void ToolButton::SetCaption(const QString& value)
{
    caption = value;
    Update();
}

void ToolButton::SetHelpTag(const QString& value)
{
    helpTag = value;
    Update();
}

void ToolButton::SetIcon(std::shared_ptr<::Picture> value)
{
    icon = std::move(value);
    Update();
}

void ToolButton::SetEnabled(bool value)
{
    enabled = value;
    Update();
}

void ToolButton::SetVisible(bool value)
{
    visible = value;
    Update();
}

void ToolButton::SetPushed(bool value)
{
    pushed = value;
    Update();
}

void ToolButton::Update()
{
    // Visibility goes through the action, because a QToolBar shows and hides an inserted widget by
    // its action.
    if (action)
        action->setVisible(visible);
    // Separators have no widget and spaces hold a bare QWidget, so for both the cast gives null
    // and the button properties are passed over.
    auto* button = qobject_cast<QToolButton*>(widget.data());
    if (!button)
        return;
    button->setText(caption);
    button->setToolTip(helpTag);
    button->setEnabled(enabled);
    button->setIcon(icon ? QIcon(QPixmap::fromImage(Native::Image(*icon))) : QIcon());
    // Checkable must come first: Qt ignores setChecked on a button that is not checkable.
    button->setCheckable(style == StyleToggleButton);
    button->setChecked(pushed);
}

// Toolbar ------------------------------------------------------------------------

QToolBar* Native::Widget(const Toolbar& toolbar)
{
    return toolbar.bar;
}

Toolbar::Toolbar(::Window* host, const QString& name, int index) : Control(host, name, index), bar(new QToolBar)
{
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setObjectName(name);
    if (QMainWindow* frame = Native::FrameWidget(*host))
        frame->addToolBar(Qt::TopToolBarArea, bar);
    else
        bar->setParent(Native::ContentWidget(*host));
}

Toolbar::~Toolbar()
{
    // Items go while the bar still stands, so each destructor removes its own widget; the bar
    // itself may already be gone with its window frame.
    items.clear();
    if (bar)
        delete bar.data();
}

bool Toolbar::Visible() const
{
    // Tests the explicit hidden flag, so a bar in a window not yet shown still counts as visible.
    return !bar->isHidden();
}

void Toolbar::SetVisible(bool value)
{
    bar->setVisible(value);
}

void Toolbar::Append(ToolButton* item)
{
    Insert(Count(), item);
}

// An index equal to Count() appends: with three items, 0 to 3 are accepted. The check comes before
// ownership is taken, so after an OutOfBoundsException the item still belongs to the caller.
void Toolbar::Insert(int index, ToolButton* item)
{
    if (index < 0 || index > Count())
        throw OutOfBoundsException(QStringLiteral("Tool item index %1 out of bounds").arg(index));
    items.emplace(items.begin() + index, item);
    item->owner = this;
    Build(item, index);
}

void Toolbar::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Tool item index %1 out of bounds").arg(index));
    ToolButton* item = items[size_t(index)].get();
    // The action leaves the bar before the erase below destroys the item and its widget.
    if (item->action)
        bar->removeAction(item->action);
    items.erase(items.begin() + index);
}

ToolButton* Toolbar::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Tool item index %1 out of bounds").arg(index));
    return items[size_t(index)].get();
}

ToolButton* Toolbar::Item(const QString& name) const
{
    // With duplicate names the item at the lowest position wins.
    for (const auto& item : items)
        if (item->Name.compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

// Looks up the item's position because Build needs it to find the right-hand neighbour; an item
// that is not in the list is left alone.
void Toolbar::Rebuild(ToolButton* item)
{
    for (int index = 0; index < Count(); ++index) {
        if (items[size_t(index)].get() != item)
            continue;
        if (item->action)
            bar->removeAction(item->action);
        if (item->widget)
            delete item->widget.data();
        item->action = nullptr;
        Build(item, index);
        return;
    }
}

void Toolbar::Build(ToolButton* item, int index)
{
    // The item is already in the list, so its neighbour is at index + 1. Inserting at 1 into three
    // items makes four, and the new one goes before the action of item 2; for the last item null
    // makes Qt append.
    QAction* before = index + 1 < Count() ? items[size_t(index) + 1]->action : nullptr;
    QWidget* widget = nullptr;
    switch (item->style) {
    case ToolButton::StyleSeparator: {
        item->action = bar->insertSeparator(before);
        return;
    }
    case ToolButton::StyleSpace:
    case ToolButton::StyleFlexibleSpace: {
        widget = new QWidget;
        widget->setSizePolicy(item->style == ToolButton::StyleFlexibleSpace ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                              QSizePolicy::Preferred);
        widget->setMinimumWidth(8);
        break;
    }
    default: {
        auto* button = new QToolButton;
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // The button is the connection's context and the item deletes its button, so the captured
        // item is there whenever this runs. The style is read at the click.
        QObject::connect(button, &QToolButton::clicked, button, [this, item, button] {
            if (item->style == ToolButton::StyleDropDown)
                ShowMenu(item, button);
            else
                Pressed(item);
        });
        widget = button;
        break;
    }
    }
    item->widget = widget;
    item->action = bar->insertWidget(before, widget);
    item->Update();
}

void Toolbar::Pressed(ToolButton* item)
{
    // Qt has already toggled the checkable button by itself, so just the field has to follow, and
    // it does so before the handler reads it.
    if (item->style == ToolButton::StyleToggleButton)
        item->pushed = !item->pushed;
    Dispatch([this, item] { Event_Action(item); });
}

// Without a menu the click counts as a plain press. Otherwise exec blocks until the menu closes;
// the callback merely notes the choice, and the event is raised afterwards, or not at all if
// nothing was chosen.
void Toolbar::ShowMenu(ToolButton* item, QToolButton* button)
{
    if (!item->dropDownMenu) {
        Pressed(item);
        return;
    }
    QMenu menu;
    MenuItem* hit = nullptr;
    MenuBarView::Fill(&menu, item->dropDownMenu, [&hit](MenuItem* chosen) { hit = chosen; });
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    if (hit)
        Dispatch([this, item, hit] { Event_DropDownMenuAction(item, hit); });
}

void Toolbar::Event_Action(ToolButton* item)
{
    if (OnAction)
        OnAction(item);
}

void Toolbar::Event_DropDownMenuAction(ToolButton* item, MenuItem* hitItem)
{
    if (OnDropDownMenuAction)
        OnDropDownMenuAction(item, hitItem);
}
