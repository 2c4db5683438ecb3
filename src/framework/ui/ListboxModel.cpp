#include "framework/ui/ListboxModel.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>
#include <utility>

ListboxModel::ListboxModel(int columnCount) : columnCount(std::max(1, columnCount))
{
    columns.resize(this->columnCount);
}

void ListboxModel::SetColumnCount(int value)
{
    value = std::max(1, value);
    if (value == columnCount)
        return;
    columnCount = value;
    columns.resize(value);
    for (Row& row : rows) {
        row.cells.resize(value);
        row.states.resize(value, Unchecked);
        row.types.resize(value, TypeDefault);
    }
    Notify(Change::Columns);
}

ListboxModel::Row ListboxModel::MakeRow() const
{
    Row row;
    row.cells.resize(columnCount);
    row.states.resize(columnCount, Unchecked);
    row.types.resize(columnCount, TypeDefault);
    return row;
}

void ListboxModel::CheckRow(int row) const
{
    if (row < 0 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("Listbox row %1 out of range (%2 rows)").arg(row).arg(ListCount()));
}

void ListboxModel::CheckColumn(int column) const
{
    if (column < 0 || column >= columnCount)
        throw OutOfBoundsException(
            QStringLiteral("Listbox column %1 out of range (%2 columns)").arg(column).arg(columnCount));
}

void ListboxModel::CheckCell(int row, int column) const
{
    CheckRow(row);
    CheckColumn(column);
}

int ListboxModel::Watch(Observer observer)
{
    observers.emplace_back(++lastToken, std::move(observer));
    return lastToken;
}

void ListboxModel::Unwatch(int token)
{
    std::erase_if(observers, [token](const auto& observer) { return observer.first == token; });
}

void ListboxModel::Notify(Change change, int row, int column)
{
    if (change != Change::Selection && change != Change::Columns)
        ++revision;
    if (together > 0) {
        (change == Change::Columns ? columnsChangedTogether : rowsChangedTogether) = true;
        return;
    }
    // By index: an observer may begin or stop watching as it is told.
    for (size_t i = 0; i < observers.size(); ++i)
        observers[i].second(change, row, column);
}

QString ListboxModel::Cell(int row, int column) const
{
    if (row == -1) {
        CheckColumn(column);
        QStringList texts;
        texts.reserve(ListCount());
        for (const Row& each : rows)
            texts << each.cells[column];
        return texts.join(EndOfLine());
    }
    if (column == -1) {
        CheckRow(row);
        const Row& each = rows[row];
        return QStringList(each.cells.begin(), each.cells.end()).join(QLatin1Char('\t'));
    }
    CheckCell(row, column);
    return rows[row].cells[column];
}

void ListboxModel::SetCell(int row, int column, const QString& text)
{
    if (column == -1) {
        CheckRow(row);
        const QStringList pieces = text.split(QLatin1Char('\t'));
        const int count = std::min<int>(int(pieces.size()), columnCount);
        bool changed = false;
        for (int c = 0; c < count; ++c) {
            if (rows[row].cells[c] != pieces[c]) {
                rows[row].cells[c] = pieces[c];
                changed = true;
            }
        }
        if (changed)
            Notify(Change::Cell, row, -1);
        return;
    }
    CheckCell(row, column);
    QString& cell = rows[row].cells[column];
    if (cell == text)
        return;
    cell = text;
    Notify(Change::Cell, row, column);
}

bool ListboxModel::CellCheck(int row, int column) const
{
    return CellState(row, column) == Checked;
}

void ListboxModel::SetCellCheck(int row, int column, bool value)
{
    SetCellState(row, column, value ? Checked : Unchecked);
}

ListboxModel::CheckedStates ListboxModel::CellState(int row, int column) const
{
    CheckCell(row, column);
    return CheckedStates(rows[row].states[column]);
}

void ListboxModel::SetCellState(int row, int column, CheckedStates value)
{
    CheckCell(row, column);
    unsigned char& state = rows[row].states[column];
    if (state == value)
        return;
    state = value;
    Notify(Change::Cell, row, column);
}

int ListboxModel::CellType(int row, int column) const
{
    CheckCell(row, column);
    return rows[row].types[column];
}

void ListboxModel::SetCellType(int row, int column, int type)
{
    CheckCell(row, column);
    rows[row].types[column] = static_cast<unsigned char>(type);
    Notify(Change::Cell, row, column);
}

int ListboxModel::EffectiveType(int row, int column) const
{
    const int own = CellType(row, column);
    return own != TypeDefault ? own : columns[column].type;
}

QVariant ListboxModel::RowTag(int row) const
{
    CheckRow(row);
    return rows[row].tag;
}

void ListboxModel::SetRowTag(int row, const QVariant& tag)
{
    CheckRow(row);
    rows[row].tag = tag;
}

int ListboxModel::ColumnType(int column) const
{
    CheckColumn(column);
    return columns[column].type;
}

void ListboxModel::SetColumnType(int column, int type)
{
    CheckColumn(column);
    columns[column].type = type;
    Notify(Change::Columns);
}

ListboxModel::Alignments ListboxModel::ColumnAlignment(int column) const
{
    CheckColumn(column);
    return columns[column].alignment;
}

void ListboxModel::SetColumnAlignment(int column, Alignments value)
{
    CheckColumn(column);
    columns[column].alignment = value;
    Notify(Change::Columns);
}

int ListboxModel::ColumnAlignmentOffset(int column) const
{
    CheckColumn(column);
    return columns[column].alignmentOffset;
}

void ListboxModel::SetColumnAlignmentOffset(int column, int value)
{
    CheckColumn(column);
    columns[column].alignmentOffset = value;
    Notify(Change::Columns);
}

void ListboxModel::AddRow(const QString& text)
{
    Row row = MakeRow();
    row.cells[0] = text;
    rows.push_back(std::move(row));
    lastIndex = ListCount() - 1;
    Notify(Change::RowInserted, lastIndex);
}

void ListboxModel::AddRow(const QStringList& cells)
{
    Row row = MakeRow();
    const int count = std::min<int>(int(cells.size()), columnCount);
    for (int c = 0; c < count; ++c)
        row.cells[c] = cells[c];
    rows.push_back(std::move(row));
    lastIndex = ListCount() - 1;
    Notify(Change::RowInserted, lastIndex);
}

void ListboxModel::InsertRow(int row, const QString& text)
{
    if (row < 0)
        throw OutOfBoundsException(QStringLiteral("Listbox row %1 out of range").arg(row));
    row = std::min(row, ListCount());
    Row made = MakeRow();
    made.cells[0] = text;
    rows.insert(rows.begin() + row, std::move(made));
    lastIndex = row;
    Notify(Change::RowInserted, row);
}

void ListboxModel::RemoveRow(int row)
{
    CheckRow(row);
    if (rows[row].selected)
        --selectedCount;
    rows.erase(rows.begin() + row);
    if (row < lastIndex)
        --lastIndex;
    lastIndex = std::min(lastIndex, ListCount() - 1);
    Notify(Change::RowRemoved, row);
}

void ListboxModel::DeleteAllRows()
{
    rows.clear();
    selectedCount = 0;
    lastIndex = -1;
    Notify(Change::Rows);
}

void ListboxModel::ChangeAllAtOnce(const std::function<void()>& change)
{
    ++together;
    const auto tell = [this] {
        if (--together > 0)
            return;
        const bool rowsChanged = std::exchange(rowsChangedTogether, false);
        const bool columnsChanged = std::exchange(columnsChangedTogether, false);
        if (columnsChanged)
            Notify(Change::Columns);
        if (rowsChanged)
            Notify(Change::Rows);
    };
    try {
        change();
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

int ListboxModel::ListIndex() const
{
    if (selectedCount == 0)
        return -1;
    for (int r = 0; r < ListCount(); ++r)
        if (rows[r].selected)
            return r;
    return -1;
}

void ListboxModel::SetListIndex(int row)
{
    if (row < -1 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("Listbox row %1 out of range").arg(row));
    for (int r = 0; r < ListCount(); ++r)
        rows[r].selected = r == row;
    selectedCount = row >= 0 ? 1 : 0;
    Notify(Change::Selection);
}

bool ListboxModel::Selected(int row) const
{
    CheckRow(row);
    return rows[row].selected;
}

void ListboxModel::SetSelected(int row, bool value)
{
    CheckRow(row);
    if (value && !MultipleSelection) {
        SetListIndex(row);
        return;
    }
    if (rows[row].selected == value)
        return;
    rows[row].selected = value;
    selectedCount += value ? 1 : -1;
    Notify(Change::Selection);
}

int ListboxModel::SelectedCount() const
{
    return selectedCount;
}

ListboxModel::SortDirections ListboxModel::ColumnSortDirection(int column) const
{
    CheckColumn(column);
    return columns[column].sortDirection;
}

void ListboxModel::SetColumnSortDirection(int column, SortDirections value)
{
    CheckColumn(column);
    columns[column].sortDirection = value;
}

void ListboxModel::Sort()
{
    if (sortedColumn < 0 || sortedColumn >= columnCount)
        return;
    const SortDirections direction = columns[sortedColumn].sortDirection;
    if (direction == SortNone)
        return;
    const int column = sortedColumn;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const int order = a.cells[column].compare(b.cells[column], Qt::CaseInsensitive);
        return direction == SortAscending ? order < 0 : order > 0;
    });
    Notify(Change::Rows);
}
