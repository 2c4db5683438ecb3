#pragma once
// The framework's list control: rows of cells drawn by the list itself,
// only the rows in view, so that long lists stay smooth.
//
// The rows live in a ListboxModel (Model()); the list's own Cell, AddRow ...
// forward to it. The model is the list's own, or one kept elsewhere that
// the list shows (ShowModel): rows that outlive the window. Painting asks the program first: CellBackgroundPaint for
// every visible row position (also the empty ones below the last row;
// True skips the default background and selection highlight), then
// CellTextPaint for each cell of an existing row (True skips the default
// text; the surface's colour and style are those the text is drawn with).
// Only the cells under the region Qt asks for are painted: one cell
// written paints that cell.
// A cell written while it is being painted, or before it is painted in the
// same pass, is drawn in that pass without asking for another.
//
// Editing: an editable cell enters editing on a click in its already
// selected row, a double click, or EditCell. CellGotFocus fires when it
// does, CellKeyDown for each key (True consumes it), CellTextChange for
// each change of the edited text (ActiveCell), and CellAction once the
// text is stored: Return, a click elsewhere or the focus leaving end the
// editing and store the text; Escape ends it and keeps the old text. Tab
// stores the text and moves to the next editable cell of the row. A
// multi-line cell (TypeEditableTextArea) wraps its text and takes a line
// break with Shift-Return. A click on a check box toggles it and raises
// CellAction.
#include "framework/ui/Control.h"
#include "framework/ui/ListboxActiveCell.h"
#include "framework/ui/ListboxModel.h"

#include <QVariant>

#include <vector>

class ListboxWidget;

class Listbox : public RectControl
{
public:
    using ColumnTypes = ListboxModel::ColumnTypes;
    using Alignments = ListboxModel::Alignments;
    using CheckedStates = ListboxModel::CheckedStates;
    static constexpr int TypeDefault = ListboxModel::TypeDefault;
    static constexpr int TypeNormal = ListboxModel::TypeNormal;
    static constexpr int TypeCheckbox = ListboxModel::TypeCheckbox;
    static constexpr int TypeEditable = ListboxModel::TypeEditable;
    static constexpr int TypeEditableTextField = ListboxModel::TypeEditableTextField;
    static constexpr int TypeEditableTextArea = ListboxModel::TypeEditableTextArea;

    struct ColumnInfo {
        int WidthActual = 0;
    };

    Listbox(::Window* host, const QString& name, int index = NoIndex);
    ~Listbox() override;
    QString typeName() const override { return QStringLiteral("Listbox"); }

    ListboxModel& Model() { return *model; }
    const ListboxModel& Model() const { return *model; }
    // The list shows these rows from now on, in place of its own; they
    // must outlive the list (or another call).
    void ShowModel(ListboxModel& rows);

    // Rows and cells (see ListboxModel).
    int ColumnCount() const { return model->ColumnCount(); }
    void SetColumnCount(int value) { model->SetColumnCount(value); }
    int ListCount() const { return model->ListCount(); }
    int LastIndex() const { return model->LastIndex(); }
    QString Cell(int row, int column) const { return model->Cell(row, column); }
    void SetCell(int row, int column, const QString& text) { model->SetCell(row, column, text); }
    bool CellCheck(int row, int column) const { return model->CellCheck(row, column); }
    void SetCellCheck(int row, int column, bool value) { model->SetCellCheck(row, column, value); }
    CheckedStates CellState(int row, int column) const { return model->CellState(row, column); }
    void SetCellState(int row, int column, CheckedStates value) { model->SetCellState(row, column, value); }
    int CellType(int row, int column) const { return model->CellType(row, column); }
    void SetCellType(int row, int column, int type) { model->SetCellType(row, column, type); }
    int ColumnType(int column) const { return model->ColumnType(column); }
    void SetColumnType(int column, int type) { model->SetColumnType(column, type); }
    Alignments ColumnAlignment(int column) const { return model->ColumnAlignment(column); }
    void SetColumnAlignment(int column, Alignments value) { model->SetColumnAlignment(column, value); }
    int ColumnAlignmentOffset(int column) const { return model->ColumnAlignmentOffset(column); }
    void SetColumnAlignmentOffset(int column, int value) { model->SetColumnAlignmentOffset(column, value); }
    QVariant RowTag(int row) const { return model->RowTag(row); }
    void SetRowTag(int row, const QVariant& tag) { model->SetRowTag(row, tag); }
    void AddRow(const QString& text = QString()) { model->AddRow(text); }
    void AddRow(const QStringList& cells) { model->AddRow(cells); }
    void InsertRow(int row, const QString& text = QString()) { model->InsertRow(row, text); }
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListIndex() const { return model->ListIndex(); }
    void SetListIndex(int row) { model->SetListIndex(row); }
    bool Selected(int row) const { return model->Selected(row); }
    void SetSelected(int row, bool value) { model->SetSelected(row, value); }
    int SortedColumn() const { return model->SortedColumn(); }
    void SetSortedColumn(int column) { model->SetSortedColumn(column); }
    void Sort() { model->Sort(); }

    // Columns: the width list and the widths it gives at the list's size.
    QString ColumnWidths() const { return columnWidths; }
    void SetColumnWidths(const QString& value);
    ColumnInfo Column(int column) const;
    // The left edge of a column, in list coordinates before sideways scrolling.
    int ColumnLeft(int column) const;

    // Headings.
    bool HasHeading() const { return hasHeading; }
    void SetHasHeading(bool value);
    QString Heading(int column) const;
    void SetHeading(int column, const QString& text);

    // Look.
    enum GridLines { GridNone = 0, GridThinDotted = 1, GridThinSolid = 2, GridThickSolid = 3 };
    int GridLinesHorizontal() const { return gridHorizontal; }
    void SetGridLinesHorizontal(int value);
    int GridLinesVertical() const { return gridVertical; }
    void SetGridLinesVertical(int value);
    bool HasBorder() const;
    void SetHasBorder(bool value);
    bool ScrollBarVertical() const { return scrollBarVertical; }
    void SetScrollBarVertical(bool value);
    bool ScrollBarHorizontal() const { return scrollBarHorizontal; }
    void SetScrollBarHorizontal(bool value);
    // The scroll bars the two properties above allow show only while there
    // is something to scroll (True, the default), or always.
    bool AutoHideScrollbars() const { return autoHideScrollbars; }
    void SetAutoHideScrollbars(bool value);
    // The user cannot take the selection away by a click below the rows
    // (code still can, through ListIndex -1).
    bool RequiresSelection = false;
    bool UseFocusRing = true; // accepted and ignored: the style draws focus
    // A list that takes no focus leaves it where it is when clicked (a
    // suggestion list under an entry).
    bool AcceptFocus() const;
    void SetAcceptFocus(bool value);

    // Rows: DefaultRowHeight -1 follows the font.
    int DefaultRowHeight() const { return defaultRowHeight; }
    void SetDefaultRowHeight(int value);
    int RowHeight() const;

    // Scrolling: the first row in view, and the sideways offset in pixels.
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    int ScrollPositionX() const;
    void SetScrollPositionX(int pixels);
    // Rows that fit in the list's height.
    int VisibleRowCount() const;

    // Hit-testing in list coordinates: -1 outside any row or column.
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    // Editing (a check-box cell has no text to edit: EditCell leaves it).
    void EditCell(int row, int column);
    // The editor of the cell being edited, or nullptr.
    ListboxActiveCell* ActiveCell();
    bool IsEditing() const;
    int EditRow() const;
    int EditColumn() const;
    // Stores the edited text and ends the editing (CellAction follows).
    void EndEditing();

    void InvalidateCell(int row, int column);

    // Events.
    virtual bool Event_CellBackgroundPaint(Graphics& g, int row, int column);
    virtual bool Event_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    virtual bool Event_CellClick(int row, int column, int x, int y);
    virtual void Event_CellGotFocus(int row, int column);
    virtual void Event_CellLostFocus(int row, int column);
    virtual bool Event_CellKeyDown(int row, int column, const QString& key);
    virtual void Event_CellTextChange(int row, int column);
    virtual void Event_CellAction(int row, int column);
    virtual void Event_Change();
    // The columns' actual widths changed (the width list, or the list's
    // inside width, which the vertical scroll bar narrows as it comes).
    virtual void Event_ColumnWidthsChange();
    std::function<bool(Graphics&, int, int)> OnCellBackgroundPaint;
    std::function<bool(Graphics&, int, int, int, int)> OnCellTextPaint;
    std::function<bool(int, int, int, int)> OnCellClick;
    std::function<void(int, int)> OnCellGotFocus;
    std::function<void(int, int)> OnCellLostFocus;
    std::function<bool(int, int, const QString&)> OnCellKeyDown;
    std::function<void(int, int)> OnCellTextChange;
    std::function<void(int, int)> OnCellAction;
    std::function<void()> OnChange;
    std::function<void()> OnColumnWidthsChange;

    // Default key handling: up and down move the selection.
    bool Event_KeyDown(const QString& key) override;

protected:
    void ApplyFont() override;

private:
    friend class ListboxWidget;
    ListboxWidget* view() const;
    void ApplyScrollBarPolicies();
    void WatchModel();
    void ModelChanged(ListboxModel::Change change, int row, int column);

    ListboxModel ownModel;
    ListboxModel* model = &ownModel;
    int watching = 0;
    QString columnWidths;
    std::vector<QString> headings;
    bool hasHeading = false;
    int gridHorizontal = GridNone;
    int gridVertical = GridNone;
    bool scrollBarVertical = true;
    bool scrollBarHorizontal = false;
    bool autoHideScrollbars = true;
    int defaultRowHeight = -1;
    int lastSelection = -1;
};
