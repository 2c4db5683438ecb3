/*
 * Mirrors a menu model into Qt widgets at two speeds. Changes to the bar or its top-level items
 * reach the view through a global observer and lead to a deferred rebuild of the whole bar. Deeper
 * changes are ignored until a menu is about to show, when it is enabled and filled afresh. A
 * triggered action goes back through Choose to the current application.
 */
#include "framework/app/MenuBarView.h"

#include "framework/app/Application.h"
#include "framework/app/MenuItem.h"
#include "framework/core/ExceptionGuard.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

void Choose(MenuItem* item)
{
    if (Application* app = Application::Current())
        ExceptionGuard::Run([&] { app->ChooseMenuItem(item); });
}

} // namespace

// The bar, as QObject parent, deletes this view. The model is only borrowed and is read at every
// rebuild.
MenuBarView::MenuBarView(QMenuBar* bar, MenuBar* model) : QObject(bar), bar(bar), model(model)
{
    observer = MenuItem::AddObserver([this](MenuItem* changed) {
        // Only the bar and its menus' titles live in the QMenuBar; the
        // menus themselves are filled when they show.
        if (changed == this->model || (changed && changed->Parent() == this->model))
            ScheduleRebuild();
    });
    Rebuild();
}

MenuBarView::~MenuBarView()
{
    // The observer list is global and the callback holds this, so it must not outlive the view.
    MenuItem::RemoveObserver(observer);
}

void MenuBarView::ScheduleRebuild()
{
    if (rebuildPending)
        return;
    rebuildPending = true;
    // Waiting for the event loop merges a burst of changes into one rebuild, and keeps the bar
    // from being cleared inside the call that changed the model. Qt drops the timer's call if the
    // view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Reset first, so that a change made during the rebuild can schedule another.
        rebuildPending = false;
        Rebuild();
    });
}

void MenuBarView::Rebuild()
{
    bar->clear();
    for (int i = 0; i < model->Count(); ++i) {
        MenuItem* top = model->Item(i);
        QMenu* menu = bar->addMenu(top->Text());
        menu->menuAction()->setVisible(top->Visible());
        menu->setObjectName(top->Name());
        MenuBar* root = model;
        connect(menu, &QMenu::aboutToShow, menu, [menu, top, root] {
            // Enabling must come before Fill, which copies each item's Enabled flag into its
            // action.
            if (Application* app = Application::Current())
                ExceptionGuard::Run([&] { app->EnableMenuItems(root); });
            Fill(menu, top, Choose);
        });
        // Filled once now, so that the menu's items exist before it first shows.
        Fill(menu, top, Choose);
    }
}

void MenuBarView::Fill(QMenu* menu, MenuItem* item, const std::function<void(MenuItem*)>& chosen)
{
    menu->clear();
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        if (!child->Visible())
            continue;
        if (child->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        // An item with children becomes a submenu; only leaf items are connected to chosen.
        if (child->Count() > 0) {
            QMenu* sub = menu->addMenu(child->Text());
            sub->setEnabled(child->Enabled());
            Fill(sub, child, chosen);
            continue;
        }
        QAction* action = menu->addAction(child->Text());
        action->setObjectName(child->Name());
        action->setEnabled(child->Enabled());
        // Checkable has to be set first, since Qt ignores setChecked on an action that is not
        // checkable.
        action->setCheckable(child->Checked());
        action->setChecked(child->Checked());
        if (const QStringList keys = child->QtShortcuts(); !keys.isEmpty()) {
            // The first is shown in the menu; the application's key routing
            // fires them.
            QList<QKeySequence> sequences;
            for (const QString& k : keys)
                sequences << QKeySequence(k);
            action->setShortcuts(sequences);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        QObject::connect(action, &QAction::triggered, menu, [child, chosen] { chosen(child); });
    }
}
