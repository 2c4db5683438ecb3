#pragma once
// The widget behind a Listbox: a scroll area whose viewport paints only
// the rows in view, with the framework's Graphics, and hosts the editor of
// the cell being edited. The vertical scroll bar counts rows.
#include <QAbstractScrollArea>
#include <QRegion>

#include <memory>
#include <vector>

class Listbox;
class ListboxActiveCell;

class ListboxWidget final : public QAbstractScrollArea
{
public:
    explicit ListboxWidget(Listbox& owner);
    ~ListboxWidget() override;

    void Layout() const;
    int RowHeight() const;
    int HeaderHeight() const;
    std::vector<int> ColumnWidths() const;
    int ColumnLeft(int column) const;
    int VisibleRows() const;
    int FirstRow() const;
    int ScrollX() const { return scrollX; }
    void SetScrollX(int pixels);
    // Row and column under a point of the viewport; -1 for none.
    int RowAt(int viewportY) const;
    int ColumnAt(int viewportX) const;
    QRect CellRect(int row, int column) const;

    void UpdateScrollBars();
    // The rows changed: the scroll range follows when it is next needed.
    void RowsChanged();
    // A cell's text, check state or type changed (column -1: the whole row).
    void CellChanged(int row, int column);
    // Raises the owner's ColumnWidthsChange when the columns' widths are
    // no longer those it was last told.
    void TellColumnWidths();

    // Editing.
    void EditCell(int row, int column);
    void EndEdit(bool store);
    bool Editing() const { return editor != nullptr; }
    int EditRow() const { return editRow; }
    int EditColumn() const { return editColumn; }
    ListboxActiveCell* Active() const { return active.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void PaintCell(class Graphics& g, int row, int column, int x, int y, int width, int height);
    void PaintHeading(class Graphics& g, const std::vector<int>& widths);
    void PaintGrid(class QPainter& painter, const std::vector<int>& widths);
    void PlaceEditor();
    bool EditorKey(class QKeyEvent* event);
    void EditNextCell(int row, int column);

    void EnsureScrollBars() const;

    Listbox& owner;
    int scrollX = 0;
    bool scrollBarsStale = false;

    QWidget* editor = nullptr;
    std::unique_ptr<ListboxActiveCell> active;
    int editRow = -1;
    int editColumn = -1;
    QString textBeforeEdit;

    std::vector<int> toldWidths;

    // While painting: the region asked for, the cell being painted, and
    // what changed that this pass does not draw (drawn by one more pass).
    bool painting = false;
    QRegion paintRegion;
    int paintRow = -1;
    int paintColumn = -1;
    QRegion repaintAfter;
};
