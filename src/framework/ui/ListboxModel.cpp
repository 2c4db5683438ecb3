/*
 * Keeps the rows in blocks that are shared with snapshots and copied on write, so taking a
 * snapshot copies block pointers and no rows. Reads go through RowAt; a change to a row goes
 * through OwnRow or OwnBlock, which detach a shared block and renew its stamp. Notify then tells
 * the observers, or only remembers the change while ChangeAllAtOnce runs. `selected` runs parallel
 * to the rows and `selectedCount` counts its set flags, so code that adds, moves or drops rows
 * must keep both in step.
 */
#include "framework/ui/ListboxModel.h"

#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/ListboxRow.h"

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <utility>

// Rows RowsPerBlock at a time; every block but the last is full, so row r
// lies in block r / RowsPerBlock. The stamp is new with every change of the
// block's rows (ListboxSnapshot::BlockStamp).
struct ListboxRowBlock {
    std::vector<ListboxRow> rows;
    quint64 stamp = 0;
};

namespace {

// Row 600 lies in block 2 at place 88, since 2 * 256 = 512.
constexpr int RowsPerBlock = 256;

// One counter serves all models, and it is atomic, so no two calls give the same stamp. The first
// stamp given is 1; 0 marks a block that OwnBlock has not yet handed out.
quint64 NewStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

ListboxModel::ListboxModel(int columnCount) : columnCount(std::max(1, columnCount))
{
    // `this->` matters: the bare name is the parameter, which may be zero or negative, while the
    // member is already raised to at least 1.
    columns.resize(this->columnCount);
}

void ListboxModel::SetColumnCount(int value)
{
    value = std::max(1, value);
    if (value == columnCount)
        return;
    columnCount = value;
    columns.resize(value);
    // Each row holds its own cells and must be resized itself. This detaches every block that a
    // snapshot still shares.
    for (int r = 0; r < count; ++r)
        OwnRow(r).SetColumnCount(value);
    Notify(Change::Columns);
}

// Does no range check; callers check the row first or loop within `count`.
const ListboxRow& ListboxModel::RowAt(int row) const
{
    return blocks[size_t(row / RowsPerBlock)]->rows[size_t(row % RowsPerBlock)];
}

ListboxRowBlock& ListboxModel::OwnBlock(size_t index)
{
    std::shared_ptr<ListboxRowBlock>& block = blocks[index];
    // A count other than 1 means a snapshot holds the block too. The copy takes its place here,
    // and the snapshot keeps the old rows unchanged.
    if (block.use_count() != 1) {
        block = std::make_shared<ListboxRowBlock>(*block);
        // A copied vector need only have room for the rows it holds; reserving again keeps later
        // appends from moving them.
        block->rows.reserve(RowsPerBlock);
    } else {
        // A snapshot let go of the block on another thread: what it read
        // there is done before the block changes.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    // Whoever asks for the block changes its rows.
    block->stamp = NewStamp();
    return *block;
}

ListboxRow& ListboxModel::OwnRow(int row)
{
    return OwnBlock(size_t(row / RowsPerBlock)).rows[size_t(row % RowsPerBlock)];
}

void ListboxModel::Append(ListboxRow&& row)
{
    // At a multiple of RowsPerBlock the last block is full, or there is none yet, so a new one
    // begins. Neither `lastIndex` nor the observers are touched here: that is left to the callers.
    if (count % RowsPerBlock == 0) {
        blocks.push_back(std::make_shared<ListboxRowBlock>());
        blocks.back()->rows.reserve(RowsPerBlock);
    }
    OwnBlock(blocks.size() - 1).rows.push_back(std::move(row));
    ++count;
    selected.push_back(0);
}

ListboxSnapshot ListboxModel::Snapshot() const
{
    ListboxSnapshot snapshot;
    // Sharing the pointers raises their use counts, which is what makes OwnBlock copy a block
    // before the next write. The selection is not part of a snapshot.
    snapshot.blocks.assign(blocks.begin(), blocks.end());
    snapshot.count = count;
    snapshot.columnCount = columnCount;
    return snapshot;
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
    // `revision` counts changes to the rows, so selection and column changes leave it alone.
    if (change != Change::Selection && change != Change::Columns)
        ++revision;
    // Only the kind of change is kept, without row or column; a selection change counts as a row
    // change here.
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
    // Row -1 reads a whole column, one line per row; column -1 reads a whole row, separated by
    // tabs. With both at -1 the row test comes first and CheckColumn throws.
    if (row == -1) {
        CheckColumn(column);
        QStringList texts;
        texts.reserve(ListCount());
        for (int r = 0; r < count; ++r)
            texts << RowAt(r).Cell(column);
        return texts.join(EndOfLine());
    }
    if (column == -1) {
        CheckRow(row);
        const ListboxRow& each = RowAt(row);
        QStringList texts;
        for (int c = 0; c < columnCount; ++c)
            texts << each.Cell(c);
        return texts.join(QLatin1Char('\t'));
    }
    CheckCell(row, column);
    return RowAt(row).Cell(column);
}

void ListboxModel::SetCell(int row, int column, const QString& text)
{
    if (column == -1) {
        CheckRow(row);
        // The pieces are views into `text`, not copies. Only as many as there are columns are
        // compared, so that an unchanged row neither detaches its block nor notifies.
        const QList<QStringView> pieces = QStringView(text).split(u'\t');
        const int given = std::min<int>(int(pieces.size()), columnCount);
        bool changed = false;
        for (int c = 0; c < given && !changed; ++c)
            changed = RowAt(row).Cell(c) != pieces[c];
        if (changed) {
            OwnRow(row).SetCells(pieces);
            Notify(Change::Cell, row, -1);
        }
        return;
    }
    CheckCell(row, column);
    QString before = RowAt(row).Cell(column);
    if (before == text)
        return;
    OwnRow(row).SetCell(column, text);
    // An observer may write a cell as it is told: the text it replaced is
    // its own while it is told of that change.
    std::optional<QString> outer = std::exchange(replacedText, std::move(before));
    // The guard puts the outer text back even if an observer throws.
    const auto restore = qScopeGuard([&] { replacedText = std::move(outer); });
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
    return CheckedStates(RowAt(row).State(column));
}

void ListboxModel::SetCellState(int row, int column, CheckedStates value)
{
    CheckCell(row, column);
    if (RowAt(row).State(column) == value)
        return;
    OwnRow(row).SetState(column, static_cast<unsigned char>(value));
    Notify(Change::Cell, row, column);
}

int ListboxModel::CellType(int row, int column) const
{
    CheckCell(row, column);
    return RowAt(row).Type(column);
}

void ListboxModel::SetCellType(int row, int column, int type)
{
    CheckCell(row, column);
    // Unlike the text and state setters, this does not compare first: setting the same type again
    // still notifies.
    OwnRow(row).SetType(column, static_cast<unsigned char>(type));
    Notify(Change::Cell, row, column);
}

int ListboxModel::EffectiveType(int row, int column) const
{
    const int own = CellType(row, column);
    // CellType has checked both indexes, so `columns[column]` is within range.
    return own != TypeDefault ? own : columns[column].type;
}

QVariant ListboxModel::RowTag(int row) const
{
    CheckRow(row);
    return RowAt(row).Tag();
}

void ListboxModel::SetRowTag(int row, const QVariant& tag)
{
    CheckRow(row);
    // Renews the block's stamp but notifies nobody, so `revision` stays as it is.
    OwnRow(row).SetTag(tag);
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
    AddRowOfCells({text});
}

void ListboxModel::AddRow(const QStringList& cells)
{
    AddRowOfCells(QList<QStringView>(cells.begin(), cells.end()));
}

void ListboxModel::AddRowOfCells(const QList<QStringView>& cells)
{
    Append(ListboxRow(columnCount, cells));
    lastIndex = ListCount() - 1;
    Notify(Change::RowInserted, lastIndex);
}

void ListboxModel::InsertRow(int row, const QString& text)
{
    if (row < 0)
        throw OutOfBoundsException(QStringLiteral("Listbox row %1 out of range").arg(row));
    // A row past the end is appended: with 10 rows, InsertRow(99) puts it at 10. Only a negative
    // row throws.
    row = std::min(row, ListCount());
    ListboxRow made(columnCount, {text});
    // Appended, then moved up to its place, the rows after it one down.
    Append(std::move(made));
    // Both references stay valid during the swap: the second OwnRow finds the same block already
    // detached, or works on another block.
    for (int r = count - 1; r > row; --r)
        std::swap(OwnRow(r), OwnRow(r - 1));
    // Append put the new row's flag last; the rotation brings it to `row`, so the other flags move
    // along with their rows. Inserting at 0 with flags 0, 1 gives 0, 1, 0 and then 0, 0, 1.
    std::rotate(selected.begin() + row, selected.end() - 1, selected.end());
    lastIndex = row;
    Notify(Change::RowInserted, row);
}

void ListboxModel::RemoveRow(int row)
{
    CheckRow(row);
    // Must come before the erase below, which loses the flag.
    if (selected[size_t(row)])
        --selectedCount;
    // Moved to the end, the rows after it one up, and let go there.
    for (int r = row; r < count - 1; ++r)
        std::swap(OwnRow(r), OwnRow(r + 1));
    OwnBlock(blocks.size() - 1).rows.pop_back();
    // An empty last block must go, since Append starts a new block by looking at `count` alone.
    if (blocks.back()->rows.empty())
        blocks.pop_back();
    --count;
    selected.erase(selected.begin() + row);
    // With 5 rows and `lastIndex` 4, removing row 1 gives 3 here; removing row 4 gives 3 through
    // the clamp below. Removing the only row gives -1.
    if (row < lastIndex)
        --lastIndex;
    lastIndex = std::min(lastIndex, ListCount() - 1);
    Notify(Change::RowRemoved, row);
}

void ListboxModel::DeleteAllRows()
{
    // Snapshots keep their own hold on the blocks, so their rows survive this.
    blocks.clear();
    count = 0;
    selected.clear();
    selectedCount = 0;
    lastIndex = -1;
    Notify(Change::Rows);
}

void ListboxModel::ChangeAllAtOnce(const std::function<void()>& change)
{
    // A depth, not a flag, so calls may nest: only the outermost one tells the observers.
    ++together;
    const auto tell = [this] {
        if (--together > 0)
            return;
        // Both flags are taken and cleared before anyone is told, so an observer that starts
        // another such change begins afresh.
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
        // Changes made before the exception stand, so the observers still hear of them. The depth
        // must also come down, or later notices would be held back for good.
        tell();
        throw;
    }
    tell();
}

int ListboxModel::ListIndex() const
{
    if (selectedCount == 0)
        return -1;
    // With several rows selected, this gives the lowest.
    const auto first = std::find(selected.begin(), selected.end(), 1);
    return first == selected.end() ? -1 : int(first - selected.begin());
}

void ListboxModel::SetListIndex(int row)
{
    if (row < -1 || row >= ListCount())
        throw OutOfBoundsException(QStringLiteral("Listbox row %1 out of range").arg(row));
    // Replaces the whole selection; -1 leaves it empty. Observers are told even if the same row
    // was already selected.
    std::fill(selected.begin(), selected.end(), 0);
    if (row >= 0)
        selected[size_t(row)] = 1;
    selectedCount = row >= 0 ? 1 : 0;
    Notify(Change::Selection);
}

bool ListboxModel::Selected(int row) const
{
    CheckRow(row);
    return selected[size_t(row)] != 0;
}

void ListboxModel::SetSelected(int row, bool value)
{
    CheckRow(row);
    // Selecting in a single-selection list goes through SetListIndex, which clears the other rows.
    // Clearing a row continues below in either mode.
    if (value && !MultipleSelection) {
        SetListIndex(row);
        return;
    }
    // Without this return, repeating a value would count the row twice in `selectedCount`.
    if ((selected[size_t(row)] != 0) == value)
        return;
    selected[size_t(row)] = value ? 1 : 0;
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
    // Only stored: the rows keep their order until Sort is called.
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
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Each key is read once here, as the sort compares a row many times.
    std::vector<QString> keys(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r)
        keys[size_t(r)] = RowAt(r).Cell(column);
    // Stable, with strict comparisons both ways, so equal keys keep their order in either
    // direction. "b", "A", "a" gives the order 1, 2, 0 ascending and 0, 1, 2 descending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = keys[size_t(a)].compare(keys[size_t(b)], Qt::CaseInsensitive);
        return direction == SortAscending ? compared < 0 : compared > 0;
    });
    std::vector<ListboxRow> sorted;
    std::vector<unsigned char> sortedSelection;
    sorted.reserve(size_t(count));
    sortedSelection.reserve(size_t(count));
    for (int r : order) {
        // Copied, not moved, because a snapshot may still share the block the row lies in.
        sorted.push_back(RowAt(r));
        sortedSelection.push_back(selected[size_t(r)]);
    }
    blocks.clear();
    count = 0;
    selected.clear();
    for (ListboxRow& row : sorted)
        Append(std::move(row));
    // Append gave each row a cleared flag; the flags in their new order replace those.
    // `selectedCount` still holds, as the same rows are selected.
    selected = std::move(sortedSelection);
    Notify(Change::Rows);
}

// ListboxSnapshot ----------------------------------------------------------

ListboxSnapshot::ListboxSnapshot() = default;
ListboxSnapshot::~ListboxSnapshot() = default;
ListboxSnapshot::ListboxSnapshot(const ListboxSnapshot&) = default;
ListboxSnapshot& ListboxSnapshot::operator=(const ListboxSnapshot&) = default;

const ListboxRow& ListboxSnapshot::RowAt(int row, int column) const
{
    // Checked against the size the snapshot was taken with, whatever the model holds by now.
    if (row < 0 || row >= count || column < 0 || column >= columnCount)
        throw OutOfBoundsException(QStringLiteral("Listbox cell %1, %2 out of range").arg(row).arg(column));
    return blocks[size_t(row / RowsPerBlock)]->rows[size_t(row % RowsPerBlock)];
}

QString ListboxSnapshot::Cell(int row, int column) const
{
    return RowAt(row, column).Cell(column);
}

ListboxModel::CheckedStates ListboxSnapshot::CellState(int row, int column) const
{
    return ListboxModel::CheckedStates(RowAt(row, column).State(column));
}

int ListboxSnapshot::BlockCount() const
{
    return int(blocks.size());
}

const ListboxRowBlock& ListboxSnapshot::BlockAt(int block) const
{
    if (block < 0 || block >= BlockCount())
        throw OutOfBoundsException(QStringLiteral("Listbox block %1 out of range").arg(block));
    return *blocks[size_t(block)];
}

quint64 ListboxSnapshot::BlockStamp(int block) const
{
    // Two snapshots that give the same stamp for a block hold the same rows in it, since OwnBlock
    // renews the stamp for each change.
    return BlockAt(block).stamp;
}

std::pair<int, int> ListboxSnapshot::BlockRows(int block) const
{
    // The first row and the number of rows: with 600 rows, block 2 gives 512 and 88.
    return {block * RowsPerBlock, int(BlockAt(block).rows.size())};
}
