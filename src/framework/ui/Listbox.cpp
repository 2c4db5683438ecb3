/*
 * Joins a ListboxModel, which holds the rows and the selection, to a ListboxWidget, which lays
 * out, paints and edits them. The listbox watches the model, and each change it reports comes
 * through ModelChanged, which refreshes the widget and raises Change when the selection differs
 * from the last one seen. Settings such as headings, grid lines and scroll bars are kept here or
 * in the widget, and their setters refresh the view. The cell events call the program's handlers
 * when these are set.
 */
#include "framework/ui/Listbox.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/ui/ListboxColumnWidths.h"
#include "framework/ui/ListboxWidget.h"

#include <QPalette>
#include <QScrollBar>

#include <algorithm>

// Listbox ------------------------------------------------------------------

Listbox::Listbox(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new ListboxWidget(*this))
{
    // The viewport receives the mouse events in place of the outer widget, so it has to be named
    // as their source.
    AddEventSource(view()->viewport(), MouseEvents);
    WatchModel();
}

Listbox::~Listbox()
{
    // The watching callback holds this listbox's address, so it must be withdrawn before the
    // listbox goes.
    model->Unwatch(watching);
}

void Listbox::WatchModel()
{
    watching = model->Watch([this](ListboxModel::Change change, int row, int column) { ModelChanged(change, row, column); });
}

// Keeps only the address of rows, which must therefore stay alive until another model is shown or
// the listbox is destroyed.
void Listbox::ShowModel(ListboxModel& rows)
{
    if (&rows == model)
        return;
    // Ends the edit while the model it belongs to is still the current one.
    view()->EndEdit(false);
    model->Unwatch(watching);
    model = &rows;
    WatchModel();
    // The switch itself raises no Change; the next row or selection notice is compared with -1.
    lastSelection = -1;
    view()->RowsChanged();
    view()->UpdateScrollBars();
}

ListboxWidget* Listbox::view() const
{
    return static_cast<ListboxWidget*>(Native::Widget(*this));
}

void Listbox::ApplyFont()
{
    RectControl::ApplyFont();
    view()->viewport()->setFont(Font());
    view()->UpdateScrollBars();
}

void Listbox::ModelChanged(ListboxModel::Change change, int row, int column)
{
    // Cell and column changes return early because they don't lead to a selection check. Row
    // changes go on to it, since the selected index may shift with the rows.
    switch (change) {
    case ListboxModel::Change::Cell:
        view()->CellChanged(row, column);
        return;
    case ListboxModel::Change::RowInserted:
    case ListboxModel::Change::RowRemoved:
    case ListboxModel::Change::Rows:
        // An edit whose row no longer exists is ended before the view refreshes: with 4 rows left,
        // an edit in row 4 is past the end.
        if (view()->Editing() && view()->EditRow() >= model->ListCount())
            view()->EndEdit(false);
        view()->RowsChanged();
        break;
    case ListboxModel::Change::Columns:
        view()->UpdateScrollBars();
        view()->viewport()->update();
        view()->TellColumnWidths();
        return;
    case ListboxModel::Change::Selection:
        view()->viewport()->update();
        break;
    }
    const int selection = model->ListIndex();
    if (selection != lastSelection) {
        // Stored before the dispatch, so that a selection change made by the handler is compared
        // with the new value.
        lastSelection = selection;
        Dispatch([this] { Event_Change(); });
    }
}

void Listbox::RemoveRow(int row)
{
    // ModelChanged ends only edits past the end of the list. Removing row 2 of 5 during its edit
    // would otherwise leave the editor open on the row that moves up into its place.
    if (view()->Editing() && view()->EditRow() == row)
        view()->EndEdit(false);
    model->RemoveRow(row);
}

void Listbox::DeleteAllRows()
{
    view()->EndEdit(false);
    model->DeleteAllRows();
}

void Listbox::SetColumnWidths(const QString& value)
{
    // Setting the same text again does no work and reports no widths.
    if (value == columnWidths)
        return;
    columnWidths = value;
    view()->UpdateScrollBars();
    view()->viewport()->update();
    view()->TellColumnWidths();
}

Listbox::ColumnInfo Listbox::Column(int column) const
{
    // Unlike Heading, which returns an empty string for an unknown column, this throws.
    if (column < 0 || column >= ColumnCount())
        throw OutOfBoundsException(QStringLiteral("Listbox column %1 out of range").arg(column));
    return ColumnInfo{view()->ColumnWidths()[column]};
}

int Listbox::ColumnLeft(int column) const
{
    return view()->ColumnLeft(column);
}

void Listbox::SetHasHeading(bool value)
{
    hasHeading = value;
    view()->UpdateScrollBars();
    view()->viewport()->update();
}

QString Listbox::Heading(int column) const
{
    return column >= 0 && column < int(headings.size()) ? headings[column] : QString();
}

void Listbox::SetHeading(int column, const QString& text)
{
    if (column == -1) {
        // All headings at once, TAB-separated.
        const QStringList pieces = text.split(QLatin1Char('\t'));
        // Replaces the whole list, so headings beyond the pieces given are dropped.
        headings.assign(pieces.begin(), pieces.end());
    } else {
        if (column < 0)
            throw OutOfBoundsException(QStringLiteral("Listbox heading %1 out of range").arg(column));
        // Grows the list to reach the column, leaving the ones between empty: setting heading 3
        // first creates empty headings 0 to 2.
        if (column >= int(headings.size()))
            headings.resize(column + 1);
        headings[column] = text;
    }
    view()->viewport()->update();
}

void Listbox::SetGridLinesHorizontal(int value)
{
    gridHorizontal = value;
    view()->viewport()->update();
}

void Listbox::SetGridLinesVertical(int value)
{
    gridVertical = value;
    view()->viewport()->update();
}

bool Listbox::HasBorder() const
{
    return view()->frameShape() != QFrame::NoFrame;
}

void Listbox::SetHasBorder(bool value)
{
    // A one-pixel grey line, so that the columns start one pixel in.
    view()->setFrameShape(value ? QFrame::Box : QFrame::NoFrame);
    // A plain frame is drawn in the palette's WindowText colour, which is why the grey is set
    // there.
    view()->setFrameShadow(QFrame::Plain);
    view()->setLineWidth(1);
    QPalette palette = view()->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 160, 160));
    view()->setPalette(palette);
}

bool Listbox::AcceptFocus() const
{
    return view()->focusPolicy() != Qt::NoFocus;
}

void Listbox::SetAcceptFocus(bool value)
{
    // The focus policy is the only record of this setting; StrongFocus takes the focus by Tab and
    // by click.
    view()->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void Listbox::SetScrollBarVertical(bool value)
{
    scrollBarVertical = value;
    ApplyScrollBarPolicies();
}

void Listbox::SetScrollBarHorizontal(bool value)
{
    scrollBarHorizontal = value;
    ApplyScrollBarPolicies();
}

void Listbox::SetAutoHideScrollbars(bool value)
{
    autoHideScrollbars = value;
    ApplyScrollBarPolicies();
}

void Listbox::ApplyScrollBarPolicies()
{
    const auto policy = [this](bool allowed) {
        // A bar that is switched off stays off whatever autoHideScrollbars says; that flag only
        // chooses between showing an allowed bar when needed and showing it at all times.
        if (!allowed)
            return Qt::ScrollBarAlwaysOff;
        return autoHideScrollbars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    view()->setVerticalScrollBarPolicy(policy(scrollBarVertical));
    view()->setHorizontalScrollBarPolicy(policy(scrollBarHorizontal));
}

void Listbox::SetDefaultRowHeight(int value)
{
    defaultRowHeight = value;
    view()->UpdateScrollBars();
    view()->viewport()->update();
}

int Listbox::RowHeight() const
{
    return view()->RowHeight();
}

int Listbox::ScrollPosition() const
{
    return view()->FirstRow();
}

void Listbox::SetScrollPosition(int row)
{
    // The scroll bar clamps a value to its current range, so the range must be brought up to date
    // first. After rows were added, an old maximum of 0 would turn row 5 into 0.
    view()->Layout();
    view()->UpdateScrollBars();
    view()->verticalScrollBar()->setValue(row);
}

int Listbox::ScrollPositionX() const
{
    return view()->ScrollX();
}

void Listbox::SetScrollPositionX(int pixels)
{
    view()->SetScrollX(pixels);
}

int Listbox::VisibleRowCount() const
{
    return view()->VisibleRows();
}

int Listbox::RowFromXY(int x, int y) const
{
    view()->Layout();
    // The point is relative to the control, while RowAt counts from the viewport, which can start
    // further in because of the border.
    const QPoint at = view()->viewport()->mapFrom(view(), QPoint(x, y));
    // A point beside the viewport, such as one on the vertical scroll bar, belongs to no row.
    if (at.x() < 0 || at.x() >= view()->viewport()->width())
        return -1;
    return view()->RowAt(at.y());
}

int Listbox::ColumnFromXY(int x, int y) const
{
    view()->Layout();
    const QPoint at = view()->viewport()->mapFrom(view(), QPoint(x, y));
    // The counterpart of the check in RowFromXY: here the height is tested, and ColumnAt judges
    // the horizontal position.
    if (at.y() < 0 || at.y() >= view()->viewport()->height())
        return -1;
    return view()->ColumnAt(at.x());
}

void Listbox::EditCell(int row, int column)
{
    view()->EditCell(row, column);
}

ListboxActiveCell* Listbox::ActiveCell()
{
    return view()->Active();
}

bool Listbox::IsEditing() const
{
    return view()->Editing();
}

int Listbox::EditRow() const
{
    return view()->EditRow();
}

int Listbox::EditColumn() const
{
    return view()->EditColumn();
}

void Listbox::EndEditing()
{
    // Passes true, where the paths that remove rows or switch the model pass false.
    view()->EndEdit(true);
}

// A negative index stands for all: two of them repaint the whole viewport, and a negative row
// alone repaints the column.
void Listbox::InvalidateCell(int row, int column)
{
    if (row < 0 && column < 0) {
        view()->viewport()->update();
        return;
    }
    if (row < 0) {
        // The first visible row only lends the column's left edge and width; the strip covers the
        // viewport's full height.
        const QRect cell = view()->CellRect(view()->FirstRow(), column);
        view()->viewport()->update(QRect(cell.left(), 0, cell.width(), view()->viewport()->height()));
        return;
    }
    view()->CellChanged(row, column);
}

bool Listbox::Event_CellBackgroundPaint(Graphics& g, int row, int column)
{
    // With no handler set the answer is False, as for the other cell events that return a result.
    return OnCellBackgroundPaint && OnCellBackgroundPaint(g, row, column);
}

bool Listbox::Event_CellTextPaint(Graphics& g, int row, int column, int x, int y)
{
    return OnCellTextPaint && OnCellTextPaint(g, row, column, x, y);
}

bool Listbox::Event_CellClick(int row, int column, int x, int y)
{
    return OnCellClick && OnCellClick(row, column, x, y);
}

void Listbox::Event_CellGotFocus(int row, int column)
{
    if (OnCellGotFocus)
        OnCellGotFocus(row, column);
}

void Listbox::Event_CellLostFocus(int row, int column)
{
    if (OnCellLostFocus)
        OnCellLostFocus(row, column);
}

bool Listbox::Event_CellKeyDown(int row, int column, const QString& key)
{
    return OnCellKeyDown && OnCellKeyDown(row, column, key);
}

void Listbox::Event_CellTextChange(int row, int column)
{
    if (OnCellTextChange)
        OnCellTextChange(row, column);
}

void Listbox::Event_CellAction(int row, int column)
{
    if (OnCellAction)
        OnCellAction(row, column);
}

void Listbox::Event_Change()
{
    if (OnChange)
        OnChange();
}

void Listbox::Event_ColumnWidthsChange()
{
    if (OnColumnWidthsChange)
        OnColumnWidthsChange();
}

bool Listbox::Event_KeyDown(const QString& key)
{
    // The inherited handling comes first, and a key it consumes doesn't move the selection.
    if (RectControl::Event_KeyDown(key))
        return true;
    if (key.size() != 1 || ListCount() == 0)
        return false;
    const int code = key.at(0).unicode();
    if (code != 30 && code != 31)
        return false;
    const int current = ListIndex();
    // Code 31 moves one row down and 30 one up, held within the list. With nothing selected (-1),
    // both select row 0.
    const int next = code == 31 ? std::min(ListCount() - 1, current + 1) : std::max(0, current - 1);
    SetListIndex(next);
    // Scrolls just far enough to show the row: with 5 rows visible from row 0, moving to row 5
    // scrolls to row 1.
    if (next < ScrollPosition())
        SetScrollPosition(next);
    else if (next >= ScrollPosition() + VisibleRowCount())
        SetScrollPosition(next - VisibleRowCount() + 1);
    // The key is consumed even at either end of the list, where the selection stays.
    return true;
}
