/*
 * Shows a Listbox in a scroll area: it measures rows and columns, paints the cells, turns clicks
 * and keys into selection and check marks, and edits a cell in place. Texts, states and settings
 * are read from the owner whenever they are needed. The vertical scroll bar counts rows, the
 * horizontal one pixels, mirrored in scrollX. At most one editor is open, and editor, editRow and
 * editColumn are set and cleared together. Handlers run through the owner's Dispatch and
 * DispatchBool may change the list or end the editing, so code after such a call checks again what
 * it relies on.
 */
#include "framework/ui/ListboxWidget.h"
#include "framework/Native.h"

#include "framework/app/KeyCodes.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/ListboxColumnWidths.h"
#include "framework/ui/Window.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Pixels between a cell's edge and its text or check box.
constexpr int TextInset = 3;

// The types whose editor a click or Tab opens; EditCell itself refuses only check boxes.
bool Editable(int type)
{
    return type == ListboxModel::TypeEditableTextField || type == ListboxModel::TypeEditableTextArea;
}

int CheckBoxSize(int rowHeight)
{
    // Leaves 2 pixels above and below within the limits: a row 14 high gets a box of 10, one of 20
    // a box of 12, one of 8 a box of 6.
    return std::max(6, std::min(12, rowHeight - 4));
}

} // namespace

ListboxWidget::ListboxWidget(Listbox& owner) : owner(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    // The horizontal bar is never shown, but its range and value still drive the sideways
    // scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent fills the region it is asked for itself.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
}

ListboxWidget::~ListboxWidget()
{
    // What the editor sends while it is torn down, such as a loss of focus, must no longer reach
    // eventFilter, which would end the edit and raise the owner's events.
    if (editor)
        editor->removeEventFilter(this);
}

void ListboxWidget::Layout() const
{
    // A list in a hidden window has its resize pending; lay the viewport
    // out now so that rows and columns can be measured before it is shown.
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return;
    auto* self = const_cast<ListboxWidget*>(this);
    // Cleared before the event goes out, so that a measurement made while it is handled finds
    // nothing pending and does not send it again.
    self->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(size(), size());
    QCoreApplication::sendEvent(self, &resize);
}

// The owner's height when it is above 0, else one from the widget's font: ascent 12 and descent 3
// give 21.
int ListboxWidget::RowHeight() const
{
    if (owner.DefaultRowHeight() > 0)
        return owner.DefaultRowHeight();
    const QFontMetrics metrics(font());
    return metrics.ascent() + metrics.descent() + 6;
}

int ListboxWidget::HeaderHeight() const
{
    return owner.HasHeading() ? RowHeight() : 0;
}

// Worked out afresh at each call, since the widths depend on the viewport's width; callers that
// need several take the vector once.
std::vector<int> ListboxWidget::ColumnWidths() const
{
    Layout();
    return ListboxColumnWidths::Actual(owner.ColumnWidths(), owner.ColumnCount(), viewport()->width());
}

// Counted from the left of the first column, without the scrolling, which CellRect takes off.
// Widths 50, 80 and 30 put column 2 at 130; a column past the end gives the total width.
int ListboxWidget::ColumnLeft(int column) const
{
    const std::vector<int> widths = ColumnWidths();
    int left = 0;
    for (int c = 0; c < column && c < int(widths.size()); ++c)
        left += widths[c];
    return left;
}

// Whole rows only: a viewport 205 high with a heading of 20 and rows of 20 gives 9, though part of
// a tenth shows.
int ListboxWidget::VisibleRows() const
{
    Layout();
    return std::max(0, (viewport()->height() - HeaderHeight()) / RowHeight());
}

int ListboxWidget::FirstRow() const
{
    // After rows went, the bar may still stand past its new end; bringing its range up to date
    // first pulls the value back.
    EnsureScrollBars();
    return verticalScrollBar()->value();
}

void ListboxWidget::RowsChanged()
{
    // Only the first of a run of changes posts a timer; the later ones find the flag set. Whoever
    // asks for FirstRow before it fires gets the update at once, and the timer then finds nothing
    // to do.
    if (!scrollBarsStale)
        QTimer::singleShot(0, this, [this] { EnsureScrollBars(); });
    scrollBarsStale = true;
    viewport()->update();
}

void ListboxWidget::EnsureScrollBars() const
{
    if (scrollBarsStale)
        const_cast<ListboxWidget*>(this)->UpdateScrollBars();
}

void ListboxWidget::SetScrollX(int pixels)
{
    int total = 0;
    for (int w : ColumnWidths())
        total += w;
    // Columns of 500 in a viewport of 300 allow 0 to 200; columns that all fit allow only 0.
    pixels = std::clamp(pixels, 0, std::max(0, total - viewport()->width()));
    if (pixels == scrollX)
        return;
    // Stored before the bar is moved: setValue leads to scrollContentsBy, which takes scrollX from
    // the bar again.
    scrollX = pixels;
    if (horizontalScrollBar()->value() != pixels)
        horizontalScrollBar()->setValue(pixels);
    PlaceEditor();
    viewport()->update();
}

int ListboxWidget::RowAt(int viewportY) const
{
    Layout();
    if (viewportY < HeaderHeight() || viewportY >= viewport()->height())
        return -1;
    // With a heading of 20, rows of 20 and first row 5, y = 65 gives 5 + 45 / 20 = 7. The empty
    // space below the last row gives -1, as the heading does.
    const int row = FirstRow() + (viewportY - HeaderHeight()) / RowHeight();
    return row < owner.ListCount() ? row : -1;
}

int ListboxWidget::ColumnAt(int viewportX) const
{
    Layout();
    if (viewportX < 0 || viewportX >= viewport()->width())
        return -1;
    const int x = viewportX + scrollX;
    int left = 0;
    const std::vector<int> widths = ColumnWidths();
    for (int c = 0; c < int(widths.size()); ++c) {
        // The left edge belongs to the column and the right one to the next, so a column of width
        // 0 is never hit.
        if (x >= left && x < left + widths[c])
            return c;
        left += widths[c];
    }
    return -1;
}

// The cell's place in the viewport, not cut to it: a row above the first lies above the heading's
// lower edge. A negative column gives the whole row, and one past the last a rectangle of width 0.
QRect ListboxWidget::CellRect(int row, int column) const
{
    const std::vector<int> widths = ColumnWidths();
    const int y = HeaderHeight() + (row - FirstRow()) * RowHeight();
    if (column < 0)
        return QRect(0, y, viewport()->width(), RowHeight());
    return QRect(ColumnLeft(column) - scrollX, y, column < int(widths.size()) ? widths[column] : 0, RowHeight());
}

void ListboxWidget::UpdateScrollBars()
{
    // Cleared first, because the calls below can lead back to FirstRow (setRange may move the
    // value, and scrollContentsBy then places the editor), which would otherwise start this again.
    scrollBarsStale = false;
    const int visible = VisibleRows();
    // The value is the first row shown: 100 rows with 9 visible scroll from 0 to 91, where rows 91
    // to 99 fill the view.
    verticalScrollBar()->setRange(0, std::max(0, owner.ListCount() - visible));
    verticalScrollBar()->setPageStep(std::max(1, visible));
    int total = 0;
    for (int w : ColumnWidths())
        total += w;
    horizontalScrollBar()->setRange(0, std::max(0, total - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    if (scrollX > horizontalScrollBar()->maximum())
        SetScrollX(horizontalScrollBar()->maximum());
}

void ListboxWidget::CellChanged(int row, int column)
{
    // A cell out of view leaves an empty region, so that nothing is repainted for it.
    QRegion dirty = QRegion(CellRect(row, column)).intersected(viewport()->rect());
    if (painting) {
        // The cell being painted is drawn as it holds now; one this pass has
        // yet to reach is drawn as it is then, where the pass reaches.
        if (row == paintRow && column == paintColumn)
            return;
        if (row > paintRow || (row == paintRow && column > paintColumn))
            dirty -= paintRegion;
        // Kept until the pass is over, when paintEvent asks for it. While row 4 is painted, a
        // write to row 2 adds that cell in full, while one to row 6 adds only what lies outside
        // the region being painted.
        repaintAfter += dirty;
        return;
    }
    viewport()->update(dirty);
}

void ListboxWidget::TellColumnWidths()
{
    std::vector<int> widths = ColumnWidths();
    if (widths == toldWidths)
        return;
    // Remembered before the event is raised: a handler that leads back here with the same widths
    // raises no second event.
    toldWidths = std::move(widths);
    owner.Dispatch([this] { owner.Event_ColumnWidthsChange(); });
}

// Painting -----------------------------------------------------------------

void ListboxWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    // Kept in a member because CellChanged compares against it when a handler writes a cell during
    // the pass.
    paintRegion = event->region();
    for (const QRect& rect : paintRegion)
        painter.fillRect(rect, Qt::white);
    Graphics g(painter, width, height);

    const std::vector<int> widths = ColumnWidths();
    const int rowHeight = RowHeight();
    const int top = HeaderHeight();
    const int first = FirstRow();
    // The row positions the region reaches, of those in view.
    const QRect asked = paintRegion.boundingRect();
    // Rounded up, so that a row cut off at the bottom is painted too: 185 pixels below the heading
    // and rows of 20 give 10 positions.
    const int positions = (height - top + rowHeight - 1) / rowHeight;
    // With a heading and rows of 20, a region from y = 65 to 104 gives from = 2 and to = 5, that
    // is positions 2, 3 and 4.
    const int from = std::max(0, (asked.top() - top) / rowHeight);
    const int to = std::min(positions, (asked.bottom() - top) / rowHeight + 1);

    painting = true;
    repaintAfter = QRegion();
    // Runs on past the last row, so that the background handler can paint the empty space as well.
    for (int i = from; i < to; ++i) {
        const int row = first + i;
        const int y = top + i * rowHeight;
        int x = -scrollX;
        for (int c = 0; c < int(widths.size()); ++c) {
            const int w = widths[c];
            // Cells the region does not touch are passed over, and their handlers are not called.
            if (w > 0 && x < width && x + w > 0 && paintRegion.intersects(QRect(x, y, w, rowHeight))) {
                paintRow = row;
                paintColumn = c;
                PaintCell(g, row, c, x, y, w, rowHeight);
            }
            x += w;
        }
    }
    painting = false;
    paintRow = paintColumn = -1;

    // Over the cells, so that no background covers the lines; the heading comes last and covers
    // the part of the vertical lines that runs through it.
    PaintGrid(painter, widths);
    if (owner.HasHeading() && paintRegion.intersects(QRect(0, 0, width, top)))
        PaintHeading(g, widths);
    // Asked for only after `painting` is off, as a new paint event of its own.
    if (!repaintAfter.isEmpty())
        viewport()->update(repaintAfter);
    repaintAfter = QRegion();
}

// The order is fixed: the background handler, the selection's highlight, then the check box or
// text with its own handler. A text handler that returns true has drawn the content itself.
void ListboxWidget::PaintCell(Graphics& g, int row, int column, int x, int y, int width, int height)
{
    const auto setFont = [this](Graphics& cell) {
        cell.SetTextFont(owner.TextFont());
        cell.SetTextSize(owner.TextSize());
        cell.SetBold(owner.Bold());
        cell.SetItalic(owner.Italic());
        cell.SetUnderline(owner.Underline());
    };
    const std::unique_ptr<Graphics> background = g.Clip(x, y, width, height);
    setFont(*background);
    // Raised also for rows past the end. A handler that returns true replaces the highlight, and
    // the text then keeps its normal colour even in a selected row.
    const bool drawn = owner.DispatchBool(
        [&] { return owner.Event_CellBackgroundPaint(*background, row, column); });
    // Comes after the background event: an empty position ends here, and so does a row the handler
    // has just removed.
    if (row >= owner.ListCount())
        return;
    const bool highlighted = !drawn && owner.Selected(row);
    if (highlighted)
        background->SetForeColor(Color::FromQColor(palette().color(QPalette::Highlight)));
    if (highlighted)
        background->FillRect(0, 0, width, height);

    // Clipped and given its font again, so that the text starts from the list's settings whatever
    // the background handler has set.
    const std::unique_ptr<Graphics> text = g.Clip(x, y, width, height);
    setFont(*text);
    text->SetForeColor(highlighted ? Color::FromQColor(palette().color(QPalette::HighlightedText)) : Color());
    const int type = owner.Model().EffectiveType(row, column);
    const ListboxModel::Alignments alignment = owner.ColumnAlignment(column);
    const int offset = owner.ColumnAlignmentOffset(column);
    // Centres the line: height 21, text height 15 and ascent 12 give 3 + 12 = 15.
    const int baseline = int((height - text->TextHeight()) / 2 + text->TextAscent());

    const auto textX = [&](const QString& s) {
        switch (alignment) {
        case ListboxModel::AlignCenter:
            return int((width - text->StringWidth(s)) / 2) + offset;
        case ListboxModel::AlignRight:
            return int(width - TextInset - text->StringWidth(s)) + offset;
        case ListboxModel::AlignDecimal: {
            // Only the part before the point is measured, and a text without a point ends where
            // the point would stand. Width 80, offset -20 and "12" 14 pixels wide give x = 46, so
            // the points line up at 60.
            const qsizetype point = s.indexOf(QLatin1Char('.'));
            return int(width + offset - text->StringWidth(point < 0 ? s : s.left(point)));
        }
        default:
            return TextInset + offset;
        }
    };

    if (type == ListboxModel::TypeCheckbox) {
        if (owner.DispatchBool([&] { return owner.Event_CellTextPaint(*text, row, column, TextInset, baseline); }))
            return;
        const int box = CheckBoxSize(height);
        // Only centring moves the box; with any other alignment it stands at the left inset.
        // mousePressEvent works out the same place for its hit test, so the two must change
        // together.
        const int bx = alignment == ListboxModel::AlignCenter ? (width - box) / 2 : TextInset;
        const int by = (height - box) / 2;
        const int half = box / 2; // the marks stand on whole pixels
        text->SetForeColor(Color::RGB(255, 255, 255));
        text->FillRect(bx, by, box, box);
        text->SetForeColor(Color::RGB(110, 110, 110));
        text->DrawRect(bx, by, box, box);
        text->SetForeColor(Color());
        text->SetPenWidth(2);
        text->SetPenHeight(2);
        const ListboxModel::CheckedStates state = owner.CellState(row, column);
        // In a box of 12 at 0, 0 the tick runs from (2, 6) to (5, 8) and up to (8, 2).
        if (state == ListboxModel::Checked) {
            text->DrawLine(bx + 2, by + half, bx + half - 1, by + box - 4);
            text->DrawLine(bx + half - 1, by + box - 4, bx + box - 4, by + 2);
        } else if (state == ListboxModel::Indeterminate) {
            text->DrawLine(bx + 3, by + half - 1, bx + box - 5, by + half - 1);
        }
        return;
    }
    // Text placed right of the inset (centred, right or decimal aligned) is
    // never cut on the left, where an amount's sign stands: it moves right
    // and, wider than the cell, is drawn smaller until it fits whole.
    const double fullSize = text->CurrentFont().Size();
    const auto place = [&](const QString& s) {
        // Back to full size first: this runs once before the text handler and once after it, and
        // the earlier call may have made the text smaller.
        text->SetTextSize(fullSize);
        if (alignment == ListboxModel::AlignDefault || alignment == ListboxModel::AlignLeft)
            return textX(s);
        const double room = width - 2 * TextInset;
        const double needed = text->StringWidth(s);
        // A cell 80 wide has room for 74, so a text needing 148 at size 12 is drawn at 6.
        if (needed > room && room > 0)
            text->SetTextSize(fullSize * room / needed);
        // The smaller size may still come out a little wider than the room; the inner max keeps
        // the upper limit from falling below the lower one, which clamp requires.
        return std::clamp(textX(s), TextInset, std::max(TextInset, int(width - TextInset - text->StringWidth(s))));
    };
    // Placed before the handler is called, so that one drawing at defaultX finds the fitted size
    // already set.
    const int defaultX = place(owner.Cell(row, column));
    if (owner.DispatchBool([&] { return owner.Event_CellTextPaint(*text, row, column, defaultX, baseline); }))
        return;
    // The open editor stands over this cell, so its text is not drawn beneath; both paint events
    // have been raised all the same.
    if (editor && row == editRow && column == editColumn)
        return;
    // The handler may have rewritten the cell: draw what it holds now.
    const QString shown = owner.Cell(row, column);
    const int shownX = place(shown);
    text->DrawString(shown, shownX, baseline);
}

void ListboxWidget::PaintGrid(QPainter& painter, const std::vector<int>& widths)
{
    const int height = viewport()->height();
    // Horizontal lines stop at the last row, or one past the whole rows in view, which takes in a
    // row cut off at the bottom. Vertical lines run the full height.
    const int rows = std::min(owner.ListCount() - FirstRow(), VisibleRows() + 1);
    const QColor line(200, 200, 200);
    const auto penFor = [&](int kind) {
        QPen pen(line, kind == Listbox::GridThickSolid ? 2 : 1);
        if (kind == Listbox::GridThinDotted)
            pen.setStyle(Qt::DotLine);
        return pen;
    };
    if (owner.GridLinesVertical() != Listbox::GridNone) {
        painter.setPen(penFor(owner.GridLinesVertical()));
        int x = -scrollX;
        for (int c = 0; c + 1 < int(widths.size()); ++c) {
            x += widths[c];
            // Leaves out the line before a last column of width 0: widths 50, 80 and 0 draw one at
            // 50 but none at 130.
            if (widths[c + 1] > 0 || c + 2 < int(widths.size()))
                painter.drawLine(x, 0, x, height);
        }
    }
    if (owner.GridLinesHorizontal() != Listbox::GridNone) {
        painter.setPen(penFor(owner.GridLinesHorizontal()));
        for (int i = 1; i <= rows; ++i) {
            // On the row's own last pixel: with a heading and rows of 20 the first line lies at y
            // = 39.
            const int y = HeaderHeight() + i * RowHeight() - 1;
            painter.drawLine(0, y, viewport()->width(), y);
        }
    }
}

void ListboxWidget::PaintHeading(Graphics& g, const std::vector<int>& widths)
{
    const int height = HeaderHeight();
    g.SetForeColor(Color::RGB(236, 236, 236));
    g.FillRect(0, 0, viewport()->width(), height);
    g.SetForeColor(Color::RGB(190, 190, 190));
    g.DrawLine(0, height - 1, viewport()->width(), height - 1);
    // The captions move sideways with their columns, while the bar behind them spans the viewport
    // and never scrolls.
    int x = -scrollX;
    for (int c = 0; c < int(widths.size()); ++c) {
        if (widths[c] > 0) {
            const std::unique_ptr<Graphics> cell = g.Clip(x, 0, widths[c], height);
            cell->SetTextFont(owner.TextFont());
            cell->SetTextSize(owner.TextSize());
            // Headings are bold whatever the list's own setting; font and size follow the list.
            cell->SetBold(true);
            cell->SetForeColor(Color());
            cell->DrawString(owner.Heading(c), TextInset,
                             int((height - cell->TextHeight()) / 2 + cell->TextAscent()));
        }
        x += widths[c];
    }
}

void ListboxWidget::resizeEvent(QResizeEvent* event)
{
    // The viewport's new size: the scroll area's own, or less the scroll
    // bar that came.
    QAbstractScrollArea::resizeEvent(event);
    // The bars come before the editor, whose place depends on both scroll positions. The widths
    // event goes last, as its handler may measure or change the list.
    UpdateScrollBars();
    PlaceEditor();
    TellColumnWidths();
}

void ListboxWidget::scrollContentsBy(int, int)
{
    // The distances passed in are ignored: the vertical one counts rows, not pixels, and the
    // heading must stay where it is, so the whole viewport is painted again.
    scrollX = horizontalScrollBar()->value();
    PlaceEditor();
    viewport()->update();
}

// Mouse ----------------------------------------------------------------------

void ListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at.y());
    const int column = ColumnAt(at.x());
    // A click into another cell stores the open edit before anything else happens; a click into
    // the same cell leaves it open.
    if (editor && (row != editRow || column != editColumn))
        EndEdit(true);
    if (row < 0 || column < 0) {
        // A click below the last row clears the selection unless the list requires one; a click on
        // the heading or right of the last column does not.
        if (row < 0 && at.y() >= HeaderHeight() && owner.ListIndex() >= 0 && !owner.RequiresSelection)
            owner.SetListIndex(-1);
        return;
    }
    const QRect cell = CellRect(row, column);
    const int cx = at.x() - cell.left();
    const int cy = at.y() - cell.top();
    // Read before the click changes anything: the first click on a row only selects it, and a
    // click on a row already selected opens the editor.
    const bool wasSelected = owner.Selected(row);
    // A handler that returns true has dealt with the click, and neither check box, selection nor
    // editor follows.
    if (owner.DispatchBool([&] { return owner.Event_CellClick(row, column, cx, cy); }))
        return;
    if (row >= owner.ListCount())
        return; // the handler removed the row
    // Read after the handler, which may have changed the cell's type.
    const int type = owner.Model().EffectiveType(row, column);
    if (type == ListboxModel::TypeCheckbox) {
        const int box = CheckBoxSize(cell.height());
        const int bx = owner.ColumnAlignment(column) == ListboxModel::AlignCenter ? (cell.width() - box) / 2 : TextInset;
        // Three pixels beside the box count as well, at whatever height in the row: a box of 12 at
        // 3 takes clicks from 0 to 18.
        if (cx >= bx - 3 && cx <= bx + box + 3) {
            owner.SetCellCheck(row, column, !owner.CellCheck(row, column));
            owner.Dispatch([&] { owner.Event_CellAction(row, column); });
        }
    }
    // Asked again because a CellAction handler may have removed the row.
    if (row < owner.ListCount() && !owner.Selected(row))
        owner.SetSelected(row, true);
    if (Editable(type) && wasSelected && !(editor && editRow == row && editColumn == column))
        EditCell(row, column);
}

void ListboxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at.y());
    const int column = ColumnAt(at.x());
    // The press that began the double click may already have opened this cell's editor, which is
    // then left alone. Unlike a single click, a double click edits in an unselected row too.
    if (row < 0 || column < 0 || (editor && editRow == row && editColumn == column))
        return;
    if (Editable(owner.Model().EffectiveType(row, column)))
        EditCell(row, column);
}

// Editing --------------------------------------------------------------------

void ListboxWidget::EditCell(int row, int column)
{
    // OutOfBoundsException for a cell that does not exist; a check box has
    // no text to edit.
    if (owner.Model().EffectiveType(row, column) == ListboxModel::TypeCheckbox)
        return;
    // The edit under way is stored, and its events raised, before the new one takes over the
    // members.
    if (editor)
        EndEdit(true);
    // Scrolls only as far as needed: with 9 rows visible from 0, row 12 moves the first row to 4,
    // so that it comes last in view.
    if (row < FirstRow())
        verticalScrollBar()->setValue(row);
    else if (VisibleRows() > 0 && row >= FirstRow() + VisibleRows())
        verticalScrollBar()->setValue(row - VisibleRows() + 1);

    editRow = row;
    editColumn = column;
    textBeforeEdit = owner.Cell(row, column);
    active = std::make_unique<ListboxActiveCell>(
        viewport(), owner.Model().EffectiveType(row, column) == ListboxModel::TypeEditableTextArea, textBeforeEdit);
    editor = Native::Widget(*active);
    editor->setFont(font());
    editor->installEventFilter(this);
    // The callback remembers the editor it was made for, so that a late call from one already
    // closed is not reported for the cell edited now.
    active->OnTextChanged([this, edited = editor] {
        if (edited == editor)
            owner.Dispatch([this] { owner.Event_CellTextChange(editRow, editColumn); });
    });
    PlaceEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // All selected, so that typing replaces the old text.
    active->SelectAll();
    viewport()->update(CellRect(row, column));
    // Raised last, with the editor fully open, since the handler may itself end the edit or move
    // it on.
    owner.Dispatch([this, row, column] { owner.Event_CellGotFocus(row, column); });
}

void ListboxWidget::EndEdit(bool store)
{
    if (!editor)
        return;
    QWidget* const ended = editor;
    const int row = editRow;
    const int column = editColumn;
    // Asked before the editor is hidden, which takes the focus from it; the text too is read
    // before `active` goes.
    const bool hadFocus = ended->hasFocus();
    const QString text = active->Text();
    const QString before = textBeforeEdit;
    // Cleared before anything that can raise an event: hiding the editor or moving the focus may
    // lead back here, and that call then finds no editor and returns.
    editor = nullptr;
    active.reset();
    editRow = editColumn = -1;
    ended->removeEventFilter(this);
    ended->hide();
    // Out of the list at once: only the live editor is a child of the viewport.
    ended->setParent(nullptr);
    // Deleted later, because this may run inside the editor's own key or focus event, which still
    // has to finish.
    ended->deleteLater();
    // The list takes the focus back only from an editor that still had it, not from another widget
    // the user has moved to.
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    // The row or column may have gone while the editor was open; its text is then dropped and no
    // event is raised.
    const bool exists = row < owner.ListCount() && column < owner.ColumnCount();
    if (exists)
        viewport()->update(CellRect(row, column));
    if (!exists)
        return;
    // An editor left as it opened writes nothing back: the cell may have
    // changed under it meanwhile (a balance brought up to date), and the
    // text it opened with is no longer the cell's.
    if (store && text != before)
        owner.SetCell(row, column, text);
    // Raised whether the text was stored or given up. CellAction follows only when storing was
    // asked for, also when the text is the same.
    owner.Dispatch([&] { owner.Event_CellLostFocus(row, column); });
    if (store)
        owner.Dispatch([&] { owner.Event_CellAction(row, column); });
}

void ListboxWidget::PlaceEditor()
{
    if (!editor)
        return;
    const QRect cell = CellRect(editRow, editColumn);
    // Leaves a pixel free at the top, right and bottom: a cell of 100 by 20 gets an editor of 99
    // by 18.
    editor->setGeometry(cell.adjusted(0, 1, -1, -1));
    // Decided anew at each call: the editor hides while its row lies above the first row or below
    // the viewport.
    editor->setVisible(editRow >= FirstRow() && cell.top() < viewport()->height());
}

bool ListboxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor)
        return QAbstractScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        return EditorKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A window switch or a popup is no end of the editing.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            EndEdit(true);
    }
    // The editor still gets the event, also a loss of focus that has just ended the edit.
    return false;
}

bool ListboxWidget::EditorKey(QKeyEvent* event)
{
    const QString key = KeyCodes::FrameworkKey(*event);
    if (key.isEmpty())
        return false;
    // Copied, because the handler may move the edit on and EndEdit sets the members to -1, while
    // Tab still needs the old place.
    const int row = editRow;
    const int column = editColumn;
    if (owner.DispatchBool([&] { return owner.Event_CellKeyDown(row, column, key); }))
        return true;
    if (!editor || editRow != row || editColumn != column)
        return true; // the handler moved the editing on
    // 3 and 13 store and close, 27 closes without storing, and 9 stores and goes on to the next
    // editable cell. Any other key is left to the editor.
    switch (key.at(0).unicode()) {
    case 3:
    case 13:
        if (active->MultiLine() && (event->modifiers() & Qt::ShiftModifier))
            return false; // a line break inside the cell
        EndEdit(true);
        return true;
    case 27:
        EndEdit(false);
        return true;
    case 9:
        EndEdit(true);
        EditNextCell(row, column);
        return true;
    default:
        return false;
    }
}

void ListboxWidget::EditNextCell(int row, int column)
{
    // The handlers run by EndEdit may have removed the row. The search stays within it: with no
    // editable cell further right, no editor opens.
    if (row >= owner.ListCount())
        return;
    for (int c = column + 1; c < owner.ColumnCount(); ++c) {
        if (Editable(owner.Model().EffectiveType(row, c))) {
            EditCell(row, c);
            return;
        }
    }
}

// True tells Qt that the move of focus has been dealt with, so it stays in the editor; with none
// open, Tab leaves the list as usual.
bool ListboxWidget::focusNextPrevChild(bool next)
{
    // Tab inside the editor is the list's own business.
    if (editor)
        return true;
    return QAbstractScrollArea::focusNextPrevChild(next);
}
