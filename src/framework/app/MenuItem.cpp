/*
 * Keeps a tree of menu items in which each parent owns its children, and reports changes to one
 * observer list shared by all items. The setters here compare first and call Changed only for a
 * new value. Structural edits are reported by the parent, not by the child added or removed.
 * Observers get just the item that changed and must use Parent to learn where it sits.
 */
#include "framework/app/MenuItem.h"

#include "framework/core/RuntimeException.h"

#include <map>

namespace {

std::map<int, std::function<void(MenuItem*)>>& Observers()
{
    static std::map<int, std::function<void(MenuItem*)>> observers;
    return observers;
}

} // namespace

MenuItem::MenuItem(const QString& text, const QString& name) : text(text), name(name) {}

MenuItem::~MenuItem() = default;

void MenuItem::SetText(const QString& value)
{
    if (text == value)
        return;
    text = value;
    Changed();
}

void MenuItem::SetKeyboardShortcut(const QString& value)
{
    if (shortcut == value)
        return;
    shortcut = value;
    Changed();
}

void MenuItem::SetAlternateShortcut(const QString& value)
{
    if (alternateShortcut == value)
        return;
    alternateShortcut = value;
    Changed();
}

void MenuItem::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    Changed();
}

void MenuItem::SetVisible(bool value)
{
    if (visible == value)
        return;
    visible = value;
    Changed();
}

void MenuItem::SetChecked(bool value)
{
    if (checked == value)
        return;
    checked = value;
    Changed();
}

MenuItem* MenuItem::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of bounds").arg(index));
    return children[size_t(index)].get();
}

MenuItem* MenuItem::Child(const QString& itemName) const
{
    for (const auto& child : children)
        if (child->name.compare(itemName, Qt::CaseInsensitive) == 0)
            return child.get();
    return nullptr;
}

// Each child's subtree is searched before its next sibling: a "Copy" inside the first menu is
// found before a second menu that is itself named "Copy".
MenuItem* MenuItem::Find(const QString& itemName) const
{
    for (const auto& child : children) {
        if (child->name.compare(itemName, Qt::CaseInsensitive) == 0)
            return child.get();
        if (MenuItem* found = child->Find(itemName))
            return found;
    }
    return nullptr;
}

MenuItem* MenuItem::Append(MenuItem* child)
{
    Insert(Count(), child);
    return child;
}

void MenuItem::Insert(int index, MenuItem* child)
{
    // An index equal to Count is allowed and appends. When this throws, the child has not been
    // taken over and still belongs to the caller.
    if (index < 0 || index > Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of bounds").arg(index));
    child->parent = this;
    // From here the item owns the child, so the pointer must not be held by another parent or
    // deleted by the caller.
    children.insert(children.begin() + index, std::unique_ptr<MenuItem>(child));
    Changed();
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of bounds").arg(index));
    // Destroys the child with everything below it; pointers to those items are dead before the
    // observers run.
    children.erase(children.begin() + index);
    Changed();
}

void MenuItem::RemoveAll()
{
    if (children.empty())
        return;
    children.clear();
    Changed();
}

int MenuItem::AddObserver(std::function<void(MenuItem*)> observer)
{
    // Ids start at 1 and are not reused, so 0 can mean "no observer", and removing an id twice
    // does nothing.
    static int nextId = 1;
    Observers()[nextId] = std::move(observer);
    return nextId++;
}

void MenuItem::RemoveObserver(int id)
{
    Observers().erase(id);
}

void MenuItem::Changed()
{
    // Copy: an observer may add or remove observers.
    const auto observers = Observers();
    // Runs in order of id, oldest observer first. One added during this pass first hears of the
    // next change.
    for (const auto& [id, observer] : observers)
        observer(this);
}

namespace {

// Rewrites the modifier names and leaves the rest alone: "Cmd+Option+S" becomes "Ctrl+Alt+S".
QString QtKeys(QString result)
{
    // The original platform's Command key is Ctrl here, Option is Alt.
    result.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("Command+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("Option+"), QStringLiteral("Alt+"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("Opt+"), QStringLiteral("Alt+"), Qt::CaseInsensitive);
    return result;
}

} // namespace

QString MenuItem::QtShortcut() const
{
    return QtKeys(shortcut);
}

QStringList MenuItem::QtShortcuts() const
{
    QStringList result;
    // The main shortcut goes first because Qt takes the first of an action's shortcuts as its
    // primary one.
    for (const QString* keys : {&shortcut, &alternateShortcut})
        if (!keys->isEmpty())
            result << QtKeys(*keys);
    return result;
}
