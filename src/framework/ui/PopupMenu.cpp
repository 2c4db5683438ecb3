/*
 * Wraps a QComboBox, which holds the rows, their tags and the chosen index; no copy of them is
 * kept here. A change of index travels from Qt's currentIndexChanged through Dispatch to
 * Event_Change and on to OnChange. Methods that add rows block that signal and put the choice back
 * themselves, while the others let Qt's signal through.
 */
#include "framework/ui/PopupMenu.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"

#include <QComboBox>

PopupMenu::PopupMenu(::Window* host, const QString& name, int index) : PopupMenu(host, name, index, false) {}

PopupMenu::PopupMenu(::Window* host, const QString& name, int index, bool editable)
    : RectControl(host, name, index, new QComboBox)
{
    combo()->setEditable(editable);
    // In an editable box, Return would otherwise add the typed text as a new row.
    combo()->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo(), &QComboBox::currentIndexChanged, combo(),
                     [this] { Dispatch([this] { Event_Change(); }); });
}

QComboBox* PopupMenu::combo() const
{
    return static_cast<QComboBox*>(Native::Widget(*this));
}

void PopupMenu::CheckRow(int row) const
{
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("Row %1 out of bounds").arg(row));
}

void PopupMenu::AddRow(const QString& text)
{
    // A new row is not chosen: the menu keeps its ListIndex.
    const QSignalBlocker quiet(combo());
    // Qt chooses the first row added to an empty combo box by itself; putting back the old index,
    // here -1, undoes that.
    const int chosen = combo()->currentIndex();
    combo()->addItem(text);
    combo()->setCurrentIndex(chosen);
}

void PopupMenu::AddRows(const QStringList& texts)
{
    for (const QString& text : texts)
        AddRow(text);
}

void PopupMenu::InsertRow(int row, const QString& text)
{
    const QSignalBlocker quiet(combo());
    const int chosen = combo()->currentIndex();
    // An insert position out of range is clamped, not refused: with 3 rows, 10 appends and -5
    // inserts at the top.
    const int at = std::clamp(row, 0, ListCount());
    combo()->insertItem(at, text);
    // The same row stays chosen though its number may move: with row 2 chosen, inserting at 1
    // makes it 3. With none chosen, -1 stays -1.
    combo()->setCurrentIndex(chosen >= at && chosen >= 0 ? chosen + 1 : chosen);
}

void PopupMenu::RemoveRow(int row)
{
    CheckRow(row);
    // Signals are not blocked here, so if the removal makes Qt move the current index, Change
    // follows.
    combo()->removeItem(row);
}

void PopupMenu::DeleteAllRows()
{
    combo()->clear();
}

int PopupMenu::ListCount() const
{
    return combo()->count();
}

QString PopupMenu::List(int row) const
{
    CheckRow(row);
    return combo()->itemText(row);
}

void PopupMenu::SetList(int row, const QString& text)
{
    CheckRow(row);
    combo()->setItemText(row, text);
}

QVariant PopupMenu::RowTag(int row) const
{
    CheckRow(row);
    return combo()->itemData(row);
}

void PopupMenu::SetRowTag(int row, const QVariant& tag)
{
    CheckRow(row);
    combo()->setItemData(row, tag);
}

int PopupMenu::ListIndex() const
{
    return combo()->currentIndex();
}

void PopupMenu::SetListIndex(int row)
{
    // CheckRow would refuse -1, which is valid here and clears the choice.
    if (row < -1 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("Row %1 out of bounds").arg(row));
    combo()->setCurrentIndex(row);
}

QString PopupMenu::Text() const
{
    return combo()->currentText();
}

void PopupMenu::Event_Change()
{
    if (OnChange)
        OnChange();
}

void PopupMenu::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const PopupMenu*>(&design)) {
        for (int row = 0; row < other->ListCount(); ++row)
            AddRow(other->List(row));
        OnChange = other->OnChange;
    }
}
