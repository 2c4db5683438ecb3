#pragma once
// The rows and column settings of a Listbox, apart from any widget, so that
// code that fills or reads a list (register files, suggestion lists) works
// the same with or without a window.
//
// Rows and columns count from 0. Cell(row, -1) is the whole row joined by
// TAB; Cell(-1, column) is the whole column joined by line endings. An index
// out of range raises OutOfBoundsException. A check-box cell's state is kept
// apart from its text. LastIndex is the row most recently added or inserted,
// not the last row.
//
// Every change that alters what the list shows is reported to each of its
// observers (the list that shows it, and whoever else keeps track of its
// rows); writing a cell's own text back into it is no change. Changes made
// together (ChangeAllAtOnce) are reported once, as a change of the rows.
//
// The rows are kept in blocks of a few hundred that the list shares with
// its snapshots (Snapshot): taking one copies no row, however long the
// list, and the list copies a shared block for itself only when it changes
// a row of it. Each row keeps its texts packed in one block of bytes
// (ListboxRow), so that a long list costs about what its texts hold.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ListboxRow;
class ListboxSnapshot;
struct ListboxRowBlock;

class ListboxModel
{
public:
    enum ColumnTypes {
        TypeDefault = 0,
        TypeNormal = 1,
        TypeCheckbox = 2,
        TypeEditableTextField = 3,
        TypeEditableTextArea = 4,
    };
    static constexpr int TypeEditable = TypeEditableTextField;

    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignDecimal = 4 };
    enum CheckedStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };
    enum SortDirections { SortDescending = -1, SortNone = 0, SortAscending = 1 };

    // What changed: one cell (row, column), one row inserted at (row) or
    // removed from (row), the rows as a whole (all removed, sorted), the
    // selection, or the column settings.
    enum class Change { Cell, RowInserted, RowRemoved, Rows, Selection, Columns };
    using Observer = std::function<void(Change, int row, int column)>;
    // Observers are told of each change in the order they began to watch;
    // Watch gives the token that Unwatch takes back.
    int Watch(Observer observer);
    void Unwatch(int token);
    // While the observers are told of a new text in one cell (Change::Cell
    // with its column), the text the cell held before: an observer that
    // keeps track of what a row was can tell it without a copy of the rows.
    // None at any other time (a check box's state, a cell's type).
    const std::optional<QString>& ReplacedText() const { return replacedText; }

    explicit ListboxModel(int columnCount = 1);

    // Grows with every change of the rows or of a cell's text or state, so
    // that a reader can tell whether the content changed since it looked.
    quint64 Revision() const { return revision; }

    int ColumnCount() const { return columnCount; }
    void SetColumnCount(int value);
    int ListCount() const { return count; }
    int LastIndex() const { return lastIndex; }

    // The rows' texts and check-box states as they are now.
    ListboxSnapshot Snapshot() const;

    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    bool CellCheck(int row, int column) const;
    void SetCellCheck(int row, int column, bool value);
    CheckedStates CellState(int row, int column) const;
    void SetCellState(int row, int column, CheckedStates value);
    // A cell's own type; TypeDefault follows the column.
    int CellType(int row, int column) const;
    void SetCellType(int row, int column, int type);
    // The type that applies to a cell: its own, else its column's.
    int EffectiveType(int row, int column) const;
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);

    int ColumnType(int column) const;
    void SetColumnType(int column, int type);
    Alignments ColumnAlignment(int column) const;
    void SetColumnAlignment(int column, Alignments value);
    // Decimal alignment puts the point at the column's right edge plus
    // this offset (negative values lie left of the edge); other alignments
    // shift the text by it.
    int ColumnAlignmentOffset(int column) const;
    void SetColumnAlignmentOffset(int column, int value);

    // A new last row whose cell 0 holds the text.
    void AddRow(const QString& text = QString());
    // A new last row with one cell per text; texts past the last column are dropped.
    void AddRow(const QStringList& cells);
    // The same from texts that lie elsewhere (the lines of a file read),
    // copied into the row.
    void AddRowOfCells(const QList<QStringView>& cells);
    // A new row at the index (appended when the index is at or past the end).
    void InsertRow(int row, const QString& text = QString());
    void RemoveRow(int row);
    void DeleteAllRows();
    // Runs `change` (rows emptied, added, cells written ...) and then tells
    // the observers once, as a change of the rows as a whole, when anything
    // changed (and once of the columns, when their settings did): a list
    // showing the rows takes a load of thousands of them in one go, not row
    // by row. The observers are told also when `change` raises.
    void ChangeAllAtOnce(const std::function<void()>& change);

    // Selection: ListIndex is the first selected row, -1 when none.
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool value);
    int SelectedCount() const;
    bool MultipleSelection = false;

    // Sorting by the texts of one column, without regard to case; rows
    // that compare equal keep their order.
    int SortedColumn() const { return sortedColumn; }
    void SetSortedColumn(int column) { sortedColumn = column; }
    SortDirections ColumnSortDirection(int column) const;
    void SetColumnSortDirection(int column, SortDirections value);
    void Sort();

private:
    struct ColumnSettings {
        int type = TypeDefault;
        Alignments alignment = AlignDefault;
        int alignmentOffset = 0;
        SortDirections sortDirection = SortAscending;
    };

    const ListboxRow& RowAt(int row) const;
    // The block or row to change: the block is copied first while a
    // snapshot shares it.
    ListboxRowBlock& OwnBlock(size_t index);
    ListboxRow& OwnRow(int row);
    void Append(ListboxRow&& row);
    void CheckRow(int row) const;
    void CheckColumn(int column) const;
    void CheckCell(int row, int column) const;
    void Notify(Change change, int row = -1, int column = -1);

    int columnCount;
    std::vector<std::pair<int, Observer>> observers;
    int lastToken = 0;
    std::vector<std::shared_ptr<ListboxRowBlock>> blocks;
    int count = 0;
    // Apart from the rows: choosing a row copies no block.
    std::vector<unsigned char> selected;
    std::vector<ColumnSettings> columns;
    int lastIndex = -1;
    int sortedColumn = -1;
    int selectedCount = 0;
    quint64 revision = 0;
    std::optional<QString> replacedText;
    // Inside ChangeAllAtOnce: how deep, and whether the rows or the column
    // settings changed.
    int together = 0;
    bool rowsChangedTogether = false;
    bool columnsChangedTogether = false;
};

// The texts and check-box states of a list's rows as they were when the
// snapshot was taken: later changes of the list leave it as it is. It may
// be read on another thread while the list goes on changing on its own.
class ListboxSnapshot
{
public:
    ListboxSnapshot();
    ~ListboxSnapshot();
    ListboxSnapshot(const ListboxSnapshot&);
    ListboxSnapshot& operator=(const ListboxSnapshot&);

    int ListCount() const { return count; }
    int ColumnCount() const { return columnCount; }
    // Indexes out of range raise OutOfBoundsException.
    QString Cell(int row, int column) const;
    ListboxModel::CheckedStates CellState(int row, int column) const;

    // The rows lie in the blocks the list kept them in. A block's stamp is
    // new with every change of its rows, in any list: blocks of one stamp
    // hold the same rows, so that what was made of a block's rows can be
    // kept by its stamp and used again while the stamp comes back.
    int BlockCount() const;
    quint64 BlockStamp(int block) const;
    // The block's first row and its number of rows.
    std::pair<int, int> BlockRows(int block) const;

private:
    friend class ListboxModel;
    const ListboxRow& RowAt(int row, int column) const;
    const ListboxRowBlock& BlockAt(int block) const;

    std::vector<std::shared_ptr<const ListboxRowBlock>> blocks;
    int count = 0;
    int columnCount = 1;
};
