// The print-queue window: its list is a copy of the queue; OK writes the
// list back, Cancel and Command-W leave the queue as it was.
#include "framework/Native.h"
#include "PrintWorkflowTestSupport.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/ListboxColumnWidths.h"
#include "framework/ui/PushButton.h"
#include "print/WindowPrintQueue.h"
#include "support/QueueLines.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A queue line holds seven tab-separated fields: two leading ones the window keeps hidden, then
// number, date, payee, amount and memo. The list shows them in another order, so A's "1" is field
// 2 but cell 3, and its "10.00" is field 5 but cell 6.
const QString A = QStringLiteral("r\ta\t1\t01/01/2026\tAnn\t10.00\tRent");
const QString B = QStringLiteral("r\ta\t2\t01/02/2026\tBob\t20.00\tFood");
// The memo is empty but its tab is still there, so writing the line back must keep the trailing
// empty field for it to compare equal.
const QString C = QStringLiteral("r\ta\t3\t01/03/2026\tCy\t30.00\t");

class WindowPrintQueueTest : public PrintWorkflowTest
{
protected:
    // Opens the window from the menu and acts while it is shown.
    void Manage(WindowLayoutEditor* main, std::function<void(WindowPrintQueue&)> act)
    {
        // The timer is set before the menu handler runs, because the handler returns only once the
        // window has closed; the event loop running meanwhile fires it. Each act must therefore
        // close the window itself, and the queue can be checked as soon as Manage returns.
        QTimer::singleShot(0, [act] {
            WindowPrintQueue* window = WindowPrintQueue::Instance();
            ASSERT_TRUE(window->Visible());
            act(*window);
        });
        ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("WindowManagePrintQueue")));
    }
};

// The first opening changes nothing, so it proves that the reordered columns are mapped back to
// the record's field order; the second proves that a removed row is the one missing.
TEST_F(WindowPrintQueueTest, ListsTheQueueAndOKWritesItBackInRecordOrder)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::PrintQueue = QueueLines::Records({A, B, C});
    Manage(main, [](WindowPrintQueue& w) {
        Listbox& list = *w.PrintList;
        ASSERT_EQ(list.ListCount(), 3);
        EXPECT_EQ(list.Cell(0, 2), "01/01/2026") << "the date before the number";
        EXPECT_EQ(list.Cell(0, 3), "1");
        EXPECT_EQ(list.Cell(0, 5), "Rent") << "the memo before the amount";
        EXPECT_EQ(list.Cell(0, 6), "10.00");
        EXPECT_EQ(list.ColumnCount(), 7);
        w.PbOK->Push();
    });
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{A, B, C})) << "unchanged";

    Manage(main, [](WindowPrintQueue& w) {
        w.PbRemove->Push(); // nothing selected: nothing goes
        EXPECT_EQ(w.PrintList->ListCount(), 3);
        // Rows count from 0, so index 1 is B, and A and C are left in their order.
        w.PrintList->SetListIndex(1);
        w.PbRemove->Push();
        EXPECT_EQ(w.PrintList->ListCount(), 2);
        w.PbOK->Push();
    });
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{A, C}));
}

TEST_F(WindowPrintQueueTest, ColumnsAreHeadedAndShowTheirLongestTextWhole)
{
    WindowLayoutEditor* main = StartMain();
    // The six-digit number and the amount in the millions are the long texts that the number and
    // amount columns have to make room for.
    ModuleGlobals::PrintQueue = QueueLines::Records({A, "r\ta\t123456\t12/31/2026\tA payee\t1,234,567.89\tA memo"});
    Manage(main, [](WindowPrintQueue& w) {
        Listbox& list = *w.PrintList;
        EXPECT_TRUE(list.HasHeading());
        const QStringList headings{"Date", "No.", "To", "For", "Amount"};
        for (int column = 2; column < 7; ++column)
            EXPECT_EQ(list.Heading(column), headings[column - 2]);
        // The picture is never drawn on; it only lends its Graphics for measuring text in the font
        // and size set here.
        Picture measure(1, 1);
        measure.Graphics().SetTextFont(QStringLiteral("System"));
        measure.Graphics().SetTextSize(18);
        const std::vector<int> widths = ListboxColumnWidths::Actual(list.ColumnWidths(), 7, list.Width());
        EXPECT_EQ(widths[0] + widths[1], 0) << "routing and account stay hidden";
        // Date, number and amount must fit whole. Payee and memo, columns 4 and 5, are left out
        // because they may be cut. A text 80 wide needs a column wider than 86.
        for (int column : {2, 3, 6})
            for (int row = 0; row < list.ListCount(); ++row)
                EXPECT_GT(widths[size_t(column)], measure.Graphics().StringWidth(list.Cell(row, column)) + 6)
                    << "column " << column << " row " << row;
        // Integer arithmetic rounds the share down: a list 605 wide asks for at least 66.
        EXPECT_GE(widths[6], list.Width() * 11 / 100) << "never narrower than designed";
        EXPECT_GT(widths[4], 100) << "the payee keeps room";
        w.PbCancel->Push();
    });
}

// A payee or memo too long for its cell is cut after a whole letter and
// ends in an ellipsis; the pointer over it shows the whole text.
TEST_F(WindowPrintQueueTest, ALongPayeeOrMemoEndsInAnEllipsisAndShowsWholeUnderThePointer)
{
    WindowLayoutEditor* main = StartMain();
    const QString payee = QStringLiteral("The Northern Consolidated Water and Electricity Company of Greater Springfield");
    const QString memo = QStringLiteral("Quarterly service charges for the main office and both warehouses, with arrears");
    // Row 0 holds the short texts and row 1 the long ones, so each column is tried both ways.
    ModuleGlobals::PrintQueue = QueueLines::Records({A, "r\ta\t2\t01/02/2026\t" + payee + "\t20.00\t" + memo});
    Manage(main, [&](WindowPrintQueue& w) {
        Listbox& list = *w.PrintList;
        // Finds a point over a cell by asking the list itself about a grid of points, so no row
        // height or column offset is assumed here. A cell that no grid point hits gives (-1, -1).
        const auto pointAt = [&](int row, int column) {
            for (int y = 0; y < list.Height(); y += 2)
                for (int x = 0; x < list.Width(); x += 4)
                    if (list.RowFromXY(x, y) == row && list.ColumnFromXY(x, y) == column)
                        return QPoint(x, y);
            return QPoint(-1, -1);
        };
        for (int column : {4, 5}) {
            SCOPED_TRACE(column);
            // The picture takes the column's real width, since that decides whether a text has to
            // be cut.
            const int width = list.Column(column).WidthActual;
            Picture cell(width, 24, 32);
            Graphics& g = cell.Graphics();
            g.SetTextFont(list.TextFont());
            g.SetTextSize(list.TextSize());
            // False means the handler leaves the text to the list's own drawing; true, as for the
            // long row, means it has drawn the text itself.
            EXPECT_FALSE(w.PrintList_CellTextPaint(g, 0, column, 3, 18)) << "a short text draws as it is";
            ASSERT_TRUE(w.PrintList_CellTextPaint(g, 1, column, 3, 18));
            int inkAtTheEdge = 0, ink = 0;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < width; ++x)
                    if (cell.RGBSurface().Pixel(x, y).Red < 128) {
                        ++ink;
                        // Counts dark pixels in the last three columns: in a cell 100 wide, x from
                        // 97 to 99.
                        inkAtTheEdge += x >= width - 3;
                    }
            // Without this, a cell left blank would pass the edge check below.
            EXPECT_GT(ink, 0);
            EXPECT_EQ(inkAtTheEdge, 0) << "the text ends before the cell's edge";

            const QPoint onLong = pointAt(1, column), onShort = pointAt(0, column);
            ASSERT_GE(onLong.x(), 0);
            w.PrintList_MouseMove(onLong.x(), onLong.y());
            EXPECT_EQ(list.HelpTag(), list.Cell(1, column));
            // The long row comes first, so its tag is already set and this move has to clear it.
            w.PrintList_MouseMove(onShort.x(), onShort.y());
            EXPECT_EQ(list.HelpTag(), QString()) << "a text shown whole needs no tag";
        }
        w.PbCancel->Push();
    });
}

// Amounts stand right-aligned, whole and clear of the column's edge (the
// list's frame beside the last column), short and long alike.
TEST_F(WindowPrintQueueTest, AmountsStandRightAlignedWholeAndClearOfTheColumnsEdge)
{
    WindowLayoutEditor* main = StartMain();
    const QStringList amounts{"10.00", "1,234,567.89", "987,654,321.00"};
    QStringList lines;
    for (const QString& amount : amounts)
        lines << "r\ta\t1\t01/01/2026\tAnn\t" + amount + "\tRent";
    ModuleGlobals::PrintQueue = QueueLines::Records(lines);
    Manage(main, [&](WindowPrintQueue& w) {
        Listbox& list = *w.PrintList;
        QWidget* widget = Native::Widget(list);
        // The grab below needs the window laid out and shown. Its pixel positions are then used
        // directly as the list's own coordinates.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
        const QImage shown = widget->grab().toImage();
        Picture measure(1, 1);
        measure.Graphics().SetTextFont(list.TextFont());
        measure.Graphics().SetTextSize(list.TextSize());
        for (int row = 0; row < amounts.size(); ++row) {
            SCOPED_TRACE(amounts[row].toStdString());
            // The left bounds start past the image and the right ones before it, so the first
            // matching pixel replaces both; inkRight still at -1 means no ink was found.
            int cellLeft = shown.width(), cellRight = -1, inkLeft = shown.width(), inkRight = -1;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    if (list.RowFromXY(x, y) != row || list.ColumnFromXY(x, y) != 6)
                        continue;
                    cellLeft = std::min(cellLeft, x);
                    cellRight = std::max(cellRight, x);
                    // The pale shading of even rows has a red value of 0xF3, far above 128, so
                    // only the text counts as ink.
                    if (qRed(shown.pixel(x, y)) < 128) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
                }
            ASSERT_GE(inkRight, 0) << "the amount shows";
            EXPECT_GE(cellRight - inkRight, 7) << "a gap to the column's edge";
            EXPECT_LE(cellRight - inkRight, 12) << "right-aligned";
            EXPECT_GE(inkLeft - cellLeft, 2) << "not cut on the left";
            // The ink may be slightly narrower than the measured width, which includes space
            // around the glyphs: for a width of 100, inkRight - inkLeft must be at least 93.
            EXPECT_GE(inkRight - inkLeft + 2, measure.Graphics().StringWidth(amounts[row]) * 0.95)
                << "drawn whole at the list's size, not cut or shrunk";
        }
        w.PbCancel->Push();
    });
}

TEST_F(WindowPrintQueueTest, CancelAndCommandWLeaveTheQueueAsItWas)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::PrintQueue = QueueLines::Records({A, B});
    Manage(main, [](WindowPrintQueue& w) {
        w.PbDeleteAll->Push();
        EXPECT_EQ(w.PrintList->ListCount(), 0);
        w.PbCancel->Push();
    });
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{A, B}));
    Manage(main, [this](WindowPrintQueue& w) {
        w.PbDeleteAll->Push();
        // The fixture's input state must report Command as held as well as the key event carrying
        // the modifier; it is reset afterwards so that the next window opens without it.
        input->command = true;
        QTest::keyClick(Native::Widget(*w.PbOK), Qt::Key_W, Qt::ControlModifier);
        input->command = false;
    });
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{A, B}));
    // The same deletion confirmed with OK does empty the queue, so the two results above come from
    // the way the window was closed.
    Manage(main, [](WindowPrintQueue& w) {
        w.PbDeleteAll->Push();
        w.PbOK->Push();
    });
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
}

// A line that is no record shows as a row and stays in its place, unread.
TEST_F(WindowPrintQueueTest, EveryRecordKeepsItsPlaceAndALineThatIsNoRecordStaysAsItWas)
{
    WindowLayoutEditor* main = StartMain();
    // The first line stops after its number and the second has no tabs at all; A is there to be
    // removed, so that OK writes back a changed list.
    ModuleGlobals::PrintQueue = QueueLines::Records({"r\ta\t9", "no record", A});
    Manage(main, [](WindowPrintQueue& w) {
        ASSERT_EQ(w.PrintList->ListCount(), 3);
        EXPECT_EQ(w.PrintList->Cell(0, 3), "9");
        EXPECT_TRUE(w.PrintList->Cell(0, 6).isEmpty());
        w.PrintList->SetListIndex(2);
        w.PbRemove->Push();
        w.PbOK->Push();
    });
    // The short record comes back filled out to seven fields, hence four more tabs, while the line
    // that is no record gains none.
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{"r\ta\t9\t\t\t\t", "no record"}));
}

TEST_F(WindowPrintQueueTest, EvenRowsAreShadedAndTheSelectionStillShows)
{
    WindowLayoutEditor* main = StartMain();
    Manage(main, [](WindowPrintQueue& w) {
        // The paint handler is called directly with row numbers, so the test puts no records in
        // the queue.
        for (int row : {0, 1, 2, 4}) {
            Picture cell(20, 10, 32);
            // The handler fills the background yet returns false, leaving the list to go on with
            // its own painting, such as the selection.
            EXPECT_FALSE(w.PrintList_CellBackgroundPaint(cell.Graphics(), row, 3));
            const Color expected = row % 2 == 0 ? Color::RGB(0xF3, 0xF6, 0xFA) : Color::RGB(255, 255, 255);
            EXPECT_EQ(cell.RGBSurface().Pixel(10, 5), expected) << row;
        }
        w.PbCancel->Push();
    });
}

} // namespace
