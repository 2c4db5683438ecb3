/*
 * Checks a list box on two levels: the model that holds rows, cell texts, check states, selection
 * and column settings, and the control that paints and edits them. The model tests run without a
 * window, reading results through Cell and logging what Watch reports. The control tests share a
 * fixture whose SetUp builds one window with a 400 by 200 list of 20-pixel rows, so ten rows are
 * in view, and much of their arithmetic rests on those sizes. They drive the control through real
 * Qt mouse, key and paint events and record its hooks. Tests that depend on events show the window
 * and let it settle before they count anything.
 */
#include "framework/Native.h"
#include "framework/app/TestApplication.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/ListboxColumnWidths.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <atomic>
#include <functional>
#include <set>
#include <thread>

namespace {

// The model ----------------------------------------------------------------

TEST(ListboxModel, WholeRowAndWholeColumnForms)
{
    // Index -1 stands for the whole row or the whole column: a row is joined and split with tabs,
    // a column joined with line breaks.
    ListboxModel list(3);
    list.AddRow(QStringLiteral("a"));
    // Five pieces for three columns: the first three are stored and the last two dropped.
    list.SetCell(0, -1, QStringLiteral("x\ty\tz\textra\tpieces"));
    EXPECT_EQ(list.Cell(0, -1), "x\ty\tz");
    list.AddRow(QStringList{"1", "2"});
    // Fewer pieces than columns replace just the leading cells. "only" takes the place of "1", "2"
    // stays, and the third cell is still the empty one AddRow left when it was given two texts.
    list.SetCell(1, -1, QStringLiteral("only"));
    EXPECT_EQ(list.Cell(1, -1), "only\t2\t");
    EXPECT_EQ(list.Cell(-1, 1), "y\n2");
}

TEST(ListboxModel, CheckStateIsApartFromTheText)
{
    ListboxModel list(2);
    list.AddRow(QStringList{"a", "text"});
    list.SetCellCheck(0, 1, true);
    EXPECT_EQ(list.Cell(0, 1), "text");
    EXPECT_TRUE(list.CellCheck(0, 1));
    // The state has three values, while CellCheck answers yes or no: an indeterminate cell counts
    // as not checked there, so CellState is needed to tell it from an unchecked one.
    list.SetCellState(0, 1, ListboxModel::Indeterminate);
    EXPECT_FALSE(list.CellCheck(0, 1));
    EXPECT_EQ(list.CellState(0, 1), ListboxModel::Indeterminate);
}

TEST(ListboxModel, LastIndexIsTheRowLastAddedOrInserted)
{
    ListboxModel list(1);
    for (const char* text : {"a", "b", "c", "d"})
        list.AddRow(QString::fromLatin1(text));
    EXPECT_EQ(list.LastIndex(), 3);
    list.InsertRow(1, QStringLiteral("new"));
    EXPECT_EQ(list.LastIndex(), 1);
    EXPECT_EQ(list.Cell(-1, 0), "a\nnew\nb\nc\nd");
    // LastIndex follows the row, not the number: with row 0 gone, "new" moves from 1 to 0 and the
    // index moves with it.
    list.RemoveRow(0);
    EXPECT_EQ(list.LastIndex(), 0); // still the inserted row
    // An insert position past the end is no error but appends: four rows are left at this point,
    // so the row lands at index 4.
    list.InsertRow(99, QStringLiteral("end"));
    EXPECT_EQ(list.LastIndex(), 4);
    // This removes the very row LastIndex names. The index then falls to 3, the last row left, and
    // does not point past the end.
    list.RemoveRow(4);
    EXPECT_EQ(list.LastIndex(), 3);
    list.DeleteAllRows();
    EXPECT_EQ(list.LastIndex(), -1);
}

TEST(ListboxModel, IndexesOutOfRangeRaise)
{
    ListboxModel list(2);
    list.AddRow(QStringLiteral("a"));
    EXPECT_THROW(list.Cell(1, 0), OutOfBoundsException);
    EXPECT_THROW(list.Cell(0, 2), OutOfBoundsException);
    // -1 is a valid index, meaning the whole row or column, so -2 is the first negative index that
    // must raise.
    EXPECT_THROW(list.SetCell(-2, 0, "x"), OutOfBoundsException);
    EXPECT_THROW(list.RemoveRow(1), OutOfBoundsException);
    EXPECT_THROW(list.SetListIndex(1), OutOfBoundsException);
}

TEST(ListboxModel, WritingACellsOwnTextIsNoChange)
{
    ListboxModel list(2);
    list.AddRow(QStringList{"a", "b"});
    int changes = 0;
    // The counter goes up for a change of whatever kind, so a needless report from any of the
    // three writes below would show.
    list.Watch([&](ListboxModel::Change, int, int) { ++changes; });
    list.SetCell(0, 1, QStringLiteral("b"));
    // The whole-row form compares too: both pieces equal what the cells hold, so nothing is told.
    list.SetCell(0, -1, QStringLiteral("a\tb"));
    list.SetCellCheck(0, 0, false);
    EXPECT_EQ(changes, 0);
    list.SetCell(0, 1, QStringLiteral("c"));
    EXPECT_EQ(changes, 1);
}

// Each observer of a new text in a cell can read the text it replaced, a
// cell written by an observer as it is told included; after the telling
// there is none.
TEST(ListboxModel, ObserversOfACellsNewTextCanReadTheTextItReplaced)
{
    ListboxModel list(2);
    list.AddRow(QStringList{"a", "b"});
    QStringList told;
    list.Watch([&](ListboxModel::Change change, int row, int column) {
        if (change == ListboxModel::Change::Cell)
            told << QStringLiteral("%1,%2: %3 -> %4")
                        .arg(row)
                        .arg(column)
                        .arg(list.ReplacedText().value_or("none"), list.Cell(row, column));
        // The nested write happens while the outer change is still being told. It goes to column
        // 0, so this condition is false in the nested call and the recursion ends there.
        if (column == 1 && list.Cell(row, 1) == QLatin1String("c"))
            list.SetCell(row, 0, QStringLiteral("z"));
    });
    list.Watch([&](ListboxModel::Change, int row, int column) {
        // Changes that concern a whole row come with a negative column, which keeps the AddRow
        // further down out of this log.
        if (column >= 0)
            told << QStringLiteral("second %1,%2: %3").arg(row).arg(column).arg(list.ReplacedText().value_or("none"));
    });
    list.SetCell(0, 1, QStringLiteral("c"));
    // The nested change is told to both observers before the second one hears of the outer change.
    // That last entry still reads "b", so the replaced text must be kept per change and restored
    // after a nested one; a single overwritten value would give "a" here.
    EXPECT_EQ(told, (QStringList{"0,1: b -> c", "0,0: a -> z", "second 0,0: a", "second 0,1: b"}));
    EXPECT_FALSE(list.ReplacedText());
    told.clear();
    list.SetCellCheck(0, 0, true);
    // Telling this change runs the first observer's condition again, since column 1 still holds
    // "c". Its write of "z" meets a cell that already holds "z", so no further entry appears.
    list.SetCellType(0, 1, ListboxModel::TypeCheckbox);
    list.AddRow(QStringLiteral("new"));
    EXPECT_EQ(told, (QStringList{"0,0: none -> z", "second 0,0: none", "0,1: none -> c", "second 0,1: none"}))
        << "a check box's state and a cell's type replace no text";
}

TEST(ListboxModel, EveryObserverIsToldWhichRowCameOrWent)
{
    ListboxModel list(2);
    QStringList first;
    QStringList second;
    // Makes an observer that appends to the given list by reference, so that list must live as
    // long as the observer is registered.
    const auto log = [](QStringList& into) {
        return [&into](ListboxModel::Change change, int row, int) {
            // The names are looked up by the enum's numeric value, so their order must match the
            // order of ListboxModel::Change.
            const char* kinds[] = {"cell", "inserted", "removed", "rows", "selection", "columns"};
            into << QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(change)])).arg(row);
        };
    };
    const int one = list.Watch(log(first));
    list.Watch(log(second));
    list.AddRow(QStringLiteral("a"));
    list.AddRow(QStringList{"b", "c"});
    list.InsertRow(1, QStringLiteral("between"));
    list.RemoveRow(0);
    // The number Watch returned identifies the observer to take away. From here on the first log
    // stands still at four entries while the second goes on.
    list.Unwatch(one);
    list.SetCell(0, 1, QStringLiteral("x"));
    // Emptying the list is told once as "rows" with row -1, not as one removal for each row.
    list.DeleteAllRows();
    EXPECT_EQ(first, (QStringList{"inserted 0", "inserted 1", "inserted 1", "removed 0"}));
    EXPECT_EQ(second, (QStringList{"inserted 0", "inserted 1", "inserted 1", "removed 0", "cell 0", "rows -1"}));
}

TEST(ListboxModel, ChangesMadeAllAtOnceAreToldOnce)
{
    ListboxModel list(2);
    list.AddRow(QStringLiteral("kept"));
    QStringList told;
    list.Watch([&](ListboxModel::Change change, int, int) {
        const char* kinds[] = {"cell", "inserted", "removed", "rows", "selection", "columns"};
        told << QLatin1String(kinds[int(change)]);
    });
    // Taken before the cases and compared after them: the revision must have grown, even though
    // the changes were told in bundles.
    const quint64 revision = list.Revision();
    // The cases run in order on the same list, so each starts from the rows the previous one left;
    // the counts checked after the loop depend on that order.
    const struct {
        const char* what;
        std::function<void()> change;
        QStringList told;
    } cases[] = {
        {"rows emptied and filled, cells written, one selected",
         [&] {
             list.DeleteAllRows();
             for (int r = 0; r < 100; ++r)
                 list.AddRow(QStringList{QString::number(r), "x"});
             list.SetCellCheck(5, 1, true);
             list.SetListIndex(3);
         },
         {"rows"}},
        {"a change inside another is told with it",
         [&] { list.ChangeAllAtOnce([&] { list.RemoveRow(0); }); list.AddRow(QStringLiteral("end")); }, {"rows"}},
        {"column settings are told as such", [&] { list.SetColumnType(1, ListboxModel::TypeCheckbox); }, {"columns"}},
        {"nothing changed, nothing told", [&] { list.SetCell(0, 0, list.Cell(0, 0)); }, {}},
    };
    for (const auto& c : cases) {
        told.clear();
        // However many changes the function makes, observers hear of them when the outermost call
        // ends: hundreds of row and cell changes become one "rows", column settings alone become
        // "columns", and a write of equal text gives no report.
        list.ChangeAllAtOnce(c.change);
        EXPECT_EQ(told, c.told) << c.what;
    }
    EXPECT_GT(list.Revision(), revision);
    // The first case leaves 100 rows; the second removes one and adds one.
    EXPECT_EQ(list.ListCount(), 100);
    // Row 3 was selected in the first case. Removing row 0 in the second shifts it to 2, so the
    // selection stays with its row inside a bundle too.
    EXPECT_EQ(list.ListIndex(), 2);

    told.clear();
    // The row is added before Cell raises, and it stays added. The exception must reach the
    // caller, yet the bundle still has to be closed on the way out, or later changes would be held
    // back for good.
    EXPECT_THROW(list.ChangeAllAtOnce([&] {
        list.AddRow(QStringLiteral("before the failure"));
        list.Cell(500, 0);
    }),
                 OutOfBoundsException);
    EXPECT_EQ(told, QStringList{"rows"}) << "what changed before a failure is told";
    list.AddRow(QStringLiteral("after"));
    EXPECT_EQ(told, (QStringList{"rows", "inserted"})) << "and changes are told one by one again";
}

TEST(ListboxModel, ASnapshotKeepsTheRowsAsTheyWereWhileTheListChanges)
{
    // Enough rows for several blocks, so that changes cross their edges.
    ListboxModel list(2);
    for (int r = 0; r < 1000; ++r)
        list.AddRow(QStringList{QString::number(r), QStringLiteral("x")});
    list.SetCellCheck(600, 1, true);
    const ListboxSnapshot before = list.Snapshot();

    // The changes cover each way a row can be touched: a text, a check state, an insertion in the
    // middle, a removal and an append. None may show through in the snapshot.
    list.SetCell(0, 0, QStringLiteral("changed"));
    list.SetCellCheck(600, 1, false);
    list.InsertRow(300, QStringLiteral("inserted"));
    // After the insertion at 300, index 800 holds the row that began as 799. Removing it puts the
    // row that began as 800 back at 800.
    list.RemoveRow(800);
    list.AddRow(QStringLiteral("added"));
    EXPECT_EQ(before.ListCount(), 1000);
    for (int r = 0; r < 1000; ++r)
        ASSERT_EQ(before.Cell(r, 0), QString::number(r)) << r;
    EXPECT_EQ(before.CellState(600, 1), ListboxModel::Checked);
    // The snapshot checks indexes against its own 1000 rows, although the list itself has 1001 by
    // now and would accept index 1000.
    EXPECT_THROW(before.Cell(1000, 0), OutOfBoundsException);

    // The list has every change, each row where it belongs.
    ASSERT_EQ(list.ListCount(), 1001);
    EXPECT_EQ(list.Cell(0, 0), "changed");
    EXPECT_EQ(list.Cell(299, 0), "299");
    EXPECT_EQ(list.Cell(300, 0), "inserted");
    EXPECT_EQ(list.Cell(301, 0), "300");
    EXPECT_EQ(list.Cell(799, 0), "798");
    EXPECT_EQ(list.Cell(800, 0), "800") << "799 was removed";
    EXPECT_EQ(list.Cell(1000, 0), "added");
    // The row that began as 600 was unchecked before the insertion and stands at 601 now; the
    // snapshot still reports it as checked.
    EXPECT_FALSE(list.CellCheck(601, 1));
    // Emptying the list must not take away the rows the snapshot still reads.
    list.DeleteAllRows();
    EXPECT_EQ(before.Cell(999, 0), "999");
}

TEST(ListboxModel, ASnapshotIsReadOnAnotherThreadWhileTheListChanges)
{
    ListboxModel list(1);
    for (int r = 0; r < 5000; ++r)
        list.AddRow(QString::number(r));
    // In round n the cells of row r read r + n when the snapshot is taken, and the loop below
    // rewrites them to r + n + 1, which is what the next round's snapshot expects. Row 7 reads 9
    // in round 2 and is changed to 10 meanwhile.
    for (int round = 0; round < 20; ++round) {
        const ListboxSnapshot snapshot = list.Snapshot();
        // The reader gathers its findings in one flag, so a bad round gives one failure and not
        // thousands.
        std::atomic<bool> whole{true};
        std::thread reader([&] {
            for (int r = 0; r < snapshot.ListCount(); ++r)
                whole = whole && snapshot.Cell(r, 0) == QString::number(r + round);
        });
        for (int r = 0; r < list.ListCount(); ++r)
            list.SetCell(r, 0, QString::number(r + round + 1));
        // The thread holds references to the snapshot and the flag, both local to this round, so
        // it must end before the round does; the flag is read after that.
        reader.join();
        EXPECT_TRUE(whole) << round;
    }
}

// The rows keep their texts packed: whatever a cell is given comes back
// exactly, through every change of its row, its neighbours and its columns.
TEST(ListboxModel, EveryTextComesBackExactlyThroughEveryChangeOfItsRow)
{
    QString varied;
    for (int i = 0; varied.size() < 70000; ++i)
        varied += QString::number(i) + QString::fromUtf8(" é€🙂 ");
    // Texts that a conversion to a packed form could easily harm: lone surrogates, which have no
    // valid UTF-8 form, a leading byte order mark, which a decoder may drop, and a null character,
    // kept by the explicit length 10 (3 + 1 + 6).
    const QString texts[] = {
        QString(),
        QStringLiteral("plain"),
        varied, // past what 16 bits count in UTF-8
        QString::fromUtf8("Łukasz Żółć, Ωμέγα €5 🙂"),
        QString(QChar(0xD800)) + "lone high",
        "lone low " + QString(QChar(0xDC00)),
        QString(QChar(0xFEFF)) + "marked",
        QString::fromUtf16(u"nul\0inside", 10),
        QStringLiteral("two\tpieces\r\nand lines"),
        QStringLiteral("{\\rtf1\\ansi {\\fonttbl{\\f0 Helvetica;}}\\f0 Merci \\'e9t\\'e9\\par {\\b two}}"),
    };
    for (const QString& text : texts) {
        // Each text is tried in each column, so it is stored at the start, in the middle and at
        // the end of a row.
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(text.left(20).toStdString() + " in cell " + std::to_string(column));
            ListboxModel list(4);
            QStringList cells{"a", "b\u00e9", "c", "d"};
            cells[column] = text;
            // The QStringList form takes each text as one cell: a tab inside a text does not split
            // it, unlike in a write to column -1.
            list.AddRow(cells);
            list.SetCellCheck(0, column, true);
            list.SetCellType(0, column, ListboxModel::TypeCheckbox);
            EXPECT_EQ(list.Cell(0, column), text);
            EXPECT_EQ(list.Cell(0, -1), cells.join('\t'));

            // A neighbour changes, in every form a neighbour takes.
            const int other = (column + 1) % 4;
            // The neighbour goes through short, empty and very long texts in turn, so the row's
            // storage has to grow and shrink around the cell being watched.
            for (const QString& neighbour : texts) {
                list.SetCell(0, other, neighbour);
                ASSERT_EQ(list.Cell(0, column), text);
                ASSERT_EQ(list.Cell(0, other), neighbour);
            }
            // The loop leaves the last of the texts in the neighbour; the expected row is brought
            // up to date for the whole-row comparison at the end.
            cells[other] = std::end(texts)[-1];
            EXPECT_TRUE(list.CellCheck(0, column));
            EXPECT_EQ(list.CellType(0, column), ListboxModel::TypeCheckbox);
            EXPECT_FALSE(list.CellCheck(0, other));

            const ListboxSnapshot snapshot = list.Snapshot();
            // Widening to six columns and narrowing back to four must drop the new cells without
            // disturbing the first four, their check states or their types.
            list.SetColumnCount(6);
            list.SetCell(0, 5, QStringLiteral("new"));
            list.SetColumnCount(4);
            // A single string goes whole into column 0, tabs included, and pushes the row under
            // test down to index 1.
            list.InsertRow(0, text);
            EXPECT_EQ(list.Cell(1, column), text);
            EXPECT_EQ(list.Cell(0, 0), text);
            EXPECT_TRUE(list.CellCheck(1, column));
            EXPECT_EQ(list.CellType(1, column), ListboxModel::TypeCheckbox);
            EXPECT_EQ(snapshot.Cell(0, column), text);
            // Two pieces for four columns: cells 0 and 1 are replaced, and cells 2 and 3 must come
            // back unchanged, whatever text they hold.
            list.SetCell(1, -1, QStringLiteral("x\ty"));
            cells[0] = QStringLiteral("x");
            cells[1] = QStringLiteral("y");
            EXPECT_EQ(list.Cell(1, -1), cells.join('\t'));
        }
    }
}

TEST(ListboxModel, SelectionAndSort)
{
    ListboxModel list(2);
    for (const char* text : {"pear", "Apple", "banana"})
        list.AddRow(QStringList{text, QString::number(list.ListCount())});
    EXPECT_EQ(list.ListIndex(), -1);
    list.SetSelected(2, true);
    list.SetSelected(1, true); // single selection: the new row replaces the old
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.SelectedCount(), 1);
    list.SetSortedColumn(0);
    // "Apple" was selected at index 1 and sorts to index 0; the selection has to name the same row
    // afterwards.
    list.Sort();
    EXPECT_EQ(list.Cell(-1, 0), "Apple\nbanana\npear");
    EXPECT_TRUE(list.Selected(0)); // the selection moves with its row
}

TEST(ListboxColumnWidths, PercentPixelsAndShares)
{
    using ListboxColumnWidths::Actual;
    // Percentages are cut down to whole pixels, not rounded: 10% of 896 is 89.6 and gives 89, 29%
    // is 259.84 and gives 259. Thirteen entries are given for eight columns, and the surplus is
    // ignored.
    EXPECT_EQ(Actual("10%,8%,28%,29%,3%,11%,12%,0,0,0,0,0,0", 8, 896),
              (std::vector<int>{89, 71, 250, 259, 26, 98, 107, 0}));
    // Fixed pixels are taken off first, and the stars share the rest: 400 - 100 = 300 in three
    // shares of 100, so "*" gets 100 and "2*" gets 200.
    EXPECT_EQ(Actual("100,*,2*", 3, 400), (std::vector<int>{100, 100, 200}));
    // Columns without an entry share what is left equally: four get 25 each of 100, and in the
    // next line the second column gets the 50 left over.
    EXPECT_EQ(Actual("", 4, 100), (std::vector<int>{25, 25, 25, 25}));
    EXPECT_EQ(Actual("50", 2, 100), (std::vector<int>{50, 50}));
}

// The control ----------------------------------------------------------------

class ListboxTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before a window is created.
        ApplicationTest::SetUp();
        window = Window::Create<Window>();
        window->SetWidth(500);
        window->SetHeight(300);
        list = new Listbox(window, QStringLiteral("Record"));
        list->SetBounds(10, 10, 400, 200);
        list->SetColumnCount(3);
        list->SetColumnWidths(QStringLiteral("40%,20%,40%"));
        list->SetDefaultRowHeight(20);
        // Without a border the rows have the full 200 pixels of height, which is exactly ten rows
        // of 20; the tests that count rows in view rely on it.
        list->SetHasBorder(false);
        list->SetTextSize(12);
    }
    // Cells are painted, clicked and edited on the scroll area's viewport, so grabs, mouse events
    // and searches for an editor go there and not to the outer widget.
    QWidget* Viewport() const { return static_cast<QAbstractScrollArea*>(Native::Widget(*list))->viewport(); }
    QPoint CellCenter(int row, int column) const
    {
        // The result is in viewport coordinates, so the scroll position is taken off the row.
        // Unscrolled and without a scroll bar, columns 0 and 1 are 160 and 80 pixels wide, and
        // cell (0, 1) has its centre at x = 160 + 40 = 200, y = 10.
        int x = list->ColumnLeft(column) + list->Column(column).WidthActual / 2;
        return QPoint(x, (row - list->ScrollPosition()) * list->RowHeight() + list->RowHeight() / 2);
    }
    // Grabbing renders the whole viewport at once, even if the window was never shown. That suits
    // tests of what a full paint does, but not those that ask which region gets repainted.
    void Paint() { Viewport()->grab(); }
    void ShowAndSettle()
    {
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*window)));
        // Lets the paints that showing the window brings about finish, so that they don't mix with
        // what a test records afterwards.
        Flush();
    }
    // Gives null while there is no line edit, and also for a multi-line cell, whose editor is a
    // QPlainTextEdit. The tests look it up afresh each time, since an editor lasts no longer than
    // its editing.
    QLineEdit* Editor() const { return Viewport()->findChild<QLineEdit*>(); }

    Window* window = nullptr;
    Listbox* list = nullptr;
};

TEST_F(ListboxTest, PaintsOnlyTheRowPositionsInView)
{
    for (int r = 0; r < 20000; ++r)
        list->AddRow(QStringList{QString::number(r), "x", "y"});
    std::set<int> backgroundRows;
    std::set<int> textRows;
    list->OnCellBackgroundPaint = [&](Graphics&, int row, int) { backgroundRows.insert(row); return false; };
    list->OnCellTextPaint = [&](Graphics&, int row, int, int, int) { textRows.insert(row); return false; };
    list->SetScrollPosition(15000);
    Paint();
    EXPECT_EQ(*backgroundRows.begin(), 15000);
    // Painting must depend on the view, not on the 20000 rows: positions 15000 to 15009 are the
    // whole of it.
    EXPECT_EQ(backgroundRows.size(), 10u); // 200 pixels of 20-pixel rows
    EXPECT_EQ(textRows, backgroundRows);
    EXPECT_EQ(list->ScrollPosition(), 15000);
}

// A change of one cell, or a window uncovering part of the list, paints
// the cells under it alone: a list repainting every row in view for each
// of them keeps a core busy (the register's heading, laid over the list's
// top edge, is redrawn whenever the list is).
TEST_F(ListboxTest, PaintsOnlyTheCellsOfTheRegionItIsAskedTo)
{
    for (int r = 0; r < 30; ++r)
        list->AddRow(QStringList{QString::number(r), "x", "y"});
    std::set<std::pair<int, int>> backgrounds;
    std::set<std::pair<int, int>> texts;
    list->OnCellBackgroundPaint = [&](Graphics&, int row, int column) {
        backgrounds.insert({row, column});
        return false;
    };
    list->OnCellTextPaint = [&](Graphics&, int row, int column, int, int) {
        texts.insert({row, column});
        return false;
    };
    ShowAndSettle();
    // Scrolling repaints the view, so it is flushed before the first case. With the list at 10,
    // position 2 of the view is row 12 and position 3 is row 13, which is where the expected rows
    // below come from.
    list->SetScrollPosition(10);
    Flush();
    using Cells = std::set<std::pair<int, int>>;
    struct Case
    {
        const char* what;
        std::function<void()> ask;
        Cells painted;
    };
    const Case cases[] = {
        {"one cell written", [&] { list->SetCell(13, 1, QStringLiteral("changed")); }, Cells{{13, 1}}},
        {"one cell invalidated", [&] { list->InvalidateCell(12, 2); }, Cells{{12, 2}}},
        // 20-pixel rows, columns 40%, 20% and 40% of the inside width (less
        // the scroll bar's): y 45-64 lies in rows 2 and 3 of the view,
        // x 150-169 in columns 0 and 1.
        {"a strip across two rows and two columns", [&] { Viewport()->update(QRect(150, 45, 20, 20)); },
         Cells{{12, 0}, {12, 1}, {13, 0}, {13, 1}}},
        {"a whole row", [&] { list->InvalidateCell(15, -1); }, Cells{{15, 0}, {15, 1}, {15, 2}}},
    };
    for (const Case& c : cases) {
        backgrounds.clear();
        texts.clear();
        // The request is followed by Flush and not by Paint: a grab would draw each cell in view
        // and hide whether the update region was kept small.
        c.ask();
        Flush();
        EXPECT_EQ(backgrounds, c.painted) << c.what;
        EXPECT_EQ(texts, c.painted) << c.what;
    }
}

// The columns' widths follow the list's inside width, which narrows when
// the vertical scroll bar comes: whoever draws over the columns is told.
TEST_F(ListboxTest, ColumnWidthsChangeIsRaisedWhenTheColumnsMove)
{
    list->AddRow(QStringLiteral("one"));
    ShowAndSettle();
    int told = 0;
    std::vector<int> widths;
    list->OnColumnWidthsChange = [&] {
        ++told;
        widths = {list->Column(0).WidthActual, list->Column(1).WidthActual, list->Column(2).WidthActual};
    };
    const int before = list->Column(0).WidthActual;
    list->SetCell(0, 0, QStringLiteral("two"));
    Flush();
    EXPECT_EQ(told, 0) << "a cell's text moves no column";
    // With 31 rows of 20 pixels in a height of 200 the vertical bar must appear, and the
    // percentage widths are worked out anew from the narrower inside.
    for (int r = 0; r < 30; ++r)
        list->AddRow(QString::number(r));
    Flush();
    // Must hold before going on: the widths vector is empty until the handler has run once, and
    // the next line reads its first element.
    ASSERT_GE(told, 1) << "the scroll bar took its room";
    EXPECT_LT(widths[0], before);
    // What the handler read is equal to the final width, so the event is raised after the new
    // widths are in place.
    EXPECT_EQ(widths[0], list->Column(0).WidthActual);
    told = 0;
    list->SetColumnWidths(QStringLiteral("20%,40%,40%"));
    Flush();
    EXPECT_GE(told, 1);
    EXPECT_EQ(widths[1], list->Column(1).WidthActual);
}

TEST_F(ListboxTest, EmptyPositionsBelowTheLastRowGetABackgroundButNoText)
{
    list->AddRow(QStringLiteral("only"));
    std::set<int> backgroundRows;
    std::set<int> textRows;
    list->OnCellBackgroundPaint = [&](Graphics&, int row, int) { backgroundRows.insert(row); return true; };
    list->OnCellTextPaint = [&](Graphics&, int row, int, int, int) { textRows.insert(row); return false; };
    Paint();
    // The background hook is called for positions 1 to 9 although the list has one row. A handler
    // must therefore compare the row with ListCount before it reads a cell.
    EXPECT_EQ(backgroundRows, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(textRows, std::set<int>{0});
}

TEST_F(ListboxTest, CellsWrittenWhilePaintingStartNoRepaintLoop)
{
    for (int r = 0; r < 5; ++r)
        list->AddRow(QStringList{QString::number(r), "", ""});
    int paints = 0;
    list->OnCellBackgroundPaint = [&](Graphics&, int row, int column) {
        // Counts passes over the view by its top left cell, not the cells painted.
        if (row == 0 && column == 0)
            ++paints;
        return false;
    };
    // Like the register's balances: painting column 1 writes column 2 of
    // its row, and column 0 rewrites itself.
    list->OnCellTextPaint = [&](Graphics&, int row, int column, int, int) {
        if (row < list->ListCount() && column == 1)
            list->SetCell(row, 2, QStringLiteral("balance %1").arg(row));
        // The first write changes the text; later ones write the same text again, which is no
        // change and so asks for no new paint.
        if (row < list->ListCount() && column == 0)
            list->SetCell(row, 0, QStringLiteral("row %1").arg(row));
        return false;
    };
    ShowAndSettle();
    const int afterShow = paints;
    ASSERT_GE(afterShow, 1);
    // Running the event loop for a while gives a repaint asked for during painting the chance to
    // arrive; a loop would push the count above the one noted.
    for (int i = 0; i < 10; ++i)
        QTest::qWait(10);
    EXPECT_EQ(paints, afterShow);
    EXPECT_EQ(list->Cell(4, 2), "balance 4");
}

TEST_F(ListboxTest, DecimalAlignmentPutsThePointAtTheOffsetFromTheRightEdge)
{
    list->AddRow(QStringList{"", "", "+123.45"});
    list->SetColumnAlignment(2, ListboxModel::AlignDecimal);
    list->SetColumnAlignmentOffset(2, -40);
    int textX = -1;
    double intWidth = 0;
    list->OnCellTextPaint = [&](Graphics& g, int row, int column, int x, int) {
        if (row == 0 && column == 2) {
            textX = x;
            // Measured inside the hook, where the Graphics carries the font the cell is drawn
            // with. The width of "+123" is the distance from the start of the text to its decimal
            // point.
            intWidth = g.StringWidth(QStringLiteral("+123"));
        }
        return false;
    };
    Paint();
    // The offset -40 counts from the right edge: in a column 160 pixels wide the point belongs at
    // x = 120. One pixel of tolerance is left because x is a whole number and the text width is
    // not.
    EXPECT_NEAR(textX + intWidth, list->Column(2).WidthActual - 40, 1.0);
}

// A narrow column (a register shrunk with its window) must still show an
// amount's sign: text aligned away from the left edge is never cut there.
TEST_F(ListboxTest, AlignedTextTooWideForItsColumnShrinksAndKeepsItsLeftEdge)
{
    // An offset of -40 in a column 52 pixels wide leaves 12 pixels before the decimal point, too
    // few for "-1,234" at size 12, so that case forces the text to give way.
    list->SetColumnWidths(QStringLiteral("300,52,48"));
    const QString amount = QStringLiteral("-1,234.56");
    list->AddRow(QStringList{"", amount, "-1234.56"});
    list->AddRow(QStringList{"", "-5.00", "+.00"});
    struct Case
    {
        ListboxModel::Alignments alignment;
        int offset;
    };
    for (const Case c : {Case{ListboxModel::AlignDecimal, -40}, Case{ListboxModel::AlignRight, 0},
                         Case{ListboxModel::AlignCenter, 0}, Case{ListboxModel::AlignDecimal, -10}}) {
        for (int column : {1, 2}) {
            list->SetColumnAlignment(column, c.alignment);
            list->SetColumnAlignmentOffset(column, c.offset);
        }
        int drawn = 0;
        list->OnCellTextPaint = [&](Graphics& g, int row, int column, int x, int) {
            if (row >= list->ListCount() || column == 0)
                return false;
            ++drawn;
            const QString text = list->Cell(row, column);
            const int width = list->Column(column).WidthActual;
            EXPECT_GE(x, 0) << text.toStdString() << " alignment " << c.alignment;
            // x counts from the column's left edge, so start plus measured width must stay within
            // the column; the half pixel allows for fractional text widths.
            EXPECT_LE(x + g.StringWidth(text), width + 0.5) << text.toStdString() << " alignment " << c.alignment;
            EXPECT_LE(g.TextSize(), 12.0);
            // Picks out "-5.00" and "+.00", which have room enough: shrinking is for texts that
            // don't fit, not for the whole column.
            if (text.size() <= 5) {
                EXPECT_DOUBLE_EQ(g.TextSize(), 12.0) << text.toStdString() << " fits at its own size";
            }
            return false;
        };
        Paint();
        // Two rows in two columns make four texts. The count guards against a hook that was never
        // called, in which case the checks inside it would pass unseen.
        EXPECT_EQ(drawn, 4);
    }
}

TEST_F(ListboxTest, HitTestingAndScrolling)
{
    for (int r = 0; r < 30; ++r)
        list->AddRow(QString::number(r));
    // y = 45 divided by rows of 20 pixels gives position 2, and the list is not scrolled yet.
    EXPECT_EQ(list->RowFromXY(5, 45), 2);
    EXPECT_EQ(list->ColumnFromXY(5, 45), 0);
    // 170 and 250 lie beyond the column edges at 160 and 240 of the full width, and stay in the
    // same columns if a scroll bar narrows the list a little.
    EXPECT_EQ(list->ColumnFromXY(170, 45), 1);
    EXPECT_EQ(list->ColumnFromXY(250, 45), 2);
    list->SetScrollPosition(25); // clamped: 30 rows, 10 in view
    EXPECT_EQ(list->ScrollPosition(), 20);
    EXPECT_EQ(list->RowFromXY(5, 5), 20);
    list->DeleteAllRows();
    list->AddRow(QStringLiteral("one"));
    // y = 25 is position 1, but after the refill the list has just row 0; a place without a row
    // gives -1, not a row number out of range.
    EXPECT_EQ(list->RowFromXY(5, 25), -1); // below the last row
}

TEST_F(ListboxTest, AListShowsRowsKeptElsewhereWhichOutliveIt)
{
    ListboxModel kept(3);
    kept.AddRow(QStringList{"kept", "b", "c"});
    // The column type belongs to the model, so the list can edit this column without a setting of
    // its own.
    kept.SetColumnType(1, ListboxModel::TypeEditableTextField);
    list->AddRow(QStringLiteral("own"));
    std::set<QString> painted;
    list->OnCellTextPaint = [&](Graphics&, int row, int column, int, int) {
        painted.insert(list->Cell(row, column));
        return false;
    };
    // From here the list's own functions, such as ListCount and Cell, answer for the shown model;
    // the row "own" is neither counted nor painted.
    list->ShowModel(kept);
    ShowAndSettle();
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_TRUE(painted.count("kept"));
    EXPECT_FALSE(painted.count("own"));

    // An edit in the list is stored in the rows kept elsewhere, and rows
    // added there show in the list.
    list->EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), QStringLiteral("typed"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(kept.Cell(0, 1), "typed");
    kept.AddRow(QStringLiteral("added"));
    painted.clear();
    Paint();
    EXPECT_TRUE(painted.count("added"));

    // The rows go on once the list is gone.
    window->CloseNow();
    Flush();
    kept.AddRow(QStringLiteral("after"));
    EXPECT_EQ(kept.ListCount(), 3);
}

TEST_F(ListboxTest, EditingAClickedCellStoresTheTextOnReturn)
{
    list->AddRow(QStringList{"a", "b", "c"});
    list->SetColumnType(1, ListboxModel::TypeEditableTextField);
    QStringList log;
    list->OnCellGotFocus = [&](int r, int c) { log << QStringLiteral("focus %1,%2").arg(r).arg(c); };
    list->OnCellTextChange = [&](int, int) { log << "change " + list->ActiveCell()->Text(); };
    // The handler reads the cell itself, not the editor, so the entry "action 0,1 xy" shows that
    // the text is stored before the action is raised.
    list->OnCellAction = [&](int r, int c) { log << QStringLiteral("action %1,%2 ").arg(r).arg(c) + list->Cell(r, c); };
    ShowAndSettle();

    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 1));
    EXPECT_TRUE(list->Selected(0));
    EXPECT_FALSE(list->IsEditing()); // the first click selects the row
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 1));
    ASSERT_TRUE(list->IsEditing());
    ASSERT_NE(Editor(), nullptr);
    // Typing replaces the old "b" and is not added to it: an editor starts with its whole text
    // selected.
    QTest::keyClicks(Editor(), QStringLiteral("xy"));
    EXPECT_EQ(list->Cell(0, 1), "b"); // stored only when the editing ends
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(list->Cell(0, 1), "xy");
    EXPECT_EQ(log, (QStringList{"focus 0,1", "change x", "change xy", "action 0,1 xy"}));
}

TEST_F(ListboxTest, EscapeKeepsTheOldTextAndCellKeyDownCanConsumeKeys)
{
    list->AddRow(QStringList{"a", "b", "c"});
    list->SetColumnType(0, ListboxModel::TypeEditableTextField);
    QStringList keys;
    list->OnCellKeyDown = [&](int, int, const QString& key) {
        keys << QString::number(key.at(0).unicode());
        // Returning true consumes the key: "z" is reported to the handler but never reaches the
        // editor, which holds just "q".
        return key == QStringLiteral("z");
    };
    int actions = 0;
    list->OnCellAction = [&](int, int) { ++actions; };
    ShowAndSettle();
    list->EditCell(0, 0);
    QTest::keyClicks(Editor(), QStringLiteral("qz"));
    EXPECT_EQ(list->ActiveCell()->Text(), "q");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(list->Cell(0, 0), "a");
    EXPECT_EQ(actions, 0);
    // The codes of "q", "z" and Escape. Escape passes through the handler as well before it ends
    // the editing.
    EXPECT_EQ(keys, (QStringList{"113", "122", "27"}));
}

TEST_F(ListboxTest, TabStoresAndMovesToTheNextEditableCell)
{
    list->AddRow(QStringList{"a", "b", "c"});
    list->SetColumnType(0, ListboxModel::TypeEditableTextField);
    list->SetColumnType(2, ListboxModel::TypeEditableTextField);
    ShowAndSettle();
    list->EditCell(0, 0);
    QTest::keyClicks(Editor(), QStringLiteral("new"));
    // Column 1 is not editable, so the editor goes from column 0 straight to column 2, and the
    // text typed in column 0 is stored on the way.
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(list->Cell(0, 0), "new");
    EXPECT_TRUE(list->IsEditing());
    EXPECT_EQ(list->EditColumn(), 2);
}

TEST_F(ListboxTest, AMultiLineCellTakesLineBreaksWithShiftReturn)
{
    list->AddRow(QStringList{"a", "b", "c"});
    list->SetColumnType(2, ListboxModel::TypeEditableTextArea);
    ShowAndSettle();
    list->EditCell(0, 2);
    // A text area cell is edited in a QPlainTextEdit, which the fixture's Editor would not find.
    auto* area = Viewport()->findChild<QPlainTextEdit*>();
    ASSERT_NE(area, nullptr);
    QTest::keyClicks(area, QStringLiteral("one"));
    // Shift keeps Return inside the editor as a line break; the plain Return further down stores
    // the text and ends the editing.
    QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(area, QStringLiteral("two"));
    EXPECT_EQ(list->ActiveCell()->Text(), "one\ntwo");
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(list->Cell(0, 2), "one\ntwo");
}

TEST_F(ListboxTest, ClickingACheckBoxTogglesItsStateOnly)
{
    list->AddRow(QStringList{"a", "", "c"});
    list->SetColumnType(1, ListboxModel::TypeCheckbox);
    int actions = 0;
    list->OnCellAction = [&](int row, int column) { actions += row == 0 && column == 1; };
    ShowAndSettle();
    // Eight pixels in from the column's left edge and halfway down row 0, a spot on the box
    // itself.
    const QPoint box(list->ColumnLeft(1) + 8, 10);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, box);
    // One click is enough here, without a first click to select the row as an editable text needs.
    EXPECT_TRUE(list->CellCheck(0, 1));
    EXPECT_TRUE(list->Cell(0, 1).isEmpty());
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_FALSE(list->CellCheck(0, 1));
    EXPECT_EQ(actions, 2);
    // A check box has no text editor, so asking for one in an existing cell does nothing, whereas
    // a row that does not exist raises.
    list->EditCell(0, 1);
    EXPECT_FALSE(list->IsEditing());
    EXPECT_THROW(list->EditCell(1, 1), OutOfBoundsException);
}

TEST_F(ListboxTest, CellClickReturningTrueStopsTheDefaultHandling)
{
    list->AddRow(QStringList{"a", "b", "c"});
    list->SetColumnType(0, ListboxModel::TypeEditableTextField);
    list->OnCellClick = [](int, int, int, int) { return true; };
    ShowAndSettle();
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(0, 0));
    // The default handling of a click is what selects the row, so consuming the click leaves the
    // list without a selection.
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(ListboxTest, ArrowKeysMoveTheSelectionAndRaiseChange)
{
    for (int r = 0; r < 3; ++r)
        list->AddRow(QString::number(r));
    int changes = 0;
    list->OnChange = [&] { ++changes; };
    ShowAndSettle();
    list->SetFocus();
    // With nothing selected, the first Down goes from -1 to row 0 and the second to row 1.
    // Together with the Up back to row 0 that makes three changes.
    QTest::keyClick(Native::Widget(*list), Qt::Key_Down);
    QTest::keyClick(Native::Widget(*list), Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 1);
    QTest::keyClick(Native::Widget(*list), Qt::Key_Up);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(changes, 3);
}

TEST_F(ListboxTest, AClickBelowTheRowsKeepsTheSelectionWhenOneIsRequired)
{
    for (int r = 0; r < 3; ++r)
        list->AddRow(QString::number(r));
    ShowAndSettle();
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        list->RequiresSelection = required;
        list->SetListIndex(1);
        // y = 150 is position 7, well below the three rows, so the click hits no row and would
        // normally clear the selection.
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
        EXPECT_EQ(list->ListIndex(), required ? 1 : -1);
    }
    // RequiresSelection is still true from the last round: it holds back the user's click, not a
    // call from the program.
    list->SetListIndex(-1);
    EXPECT_EQ(list->ListIndex(), -1) << "code may still clear it";
}

TEST_F(ListboxTest, ScrollBarsHideWhileThereIsNothingToScrollUnlessAskedToStay)
{
    auto* area = static_cast<QAbstractScrollArea*>(Native::Widget(*list));
    list->AddRow(QStringLiteral("one"));
    ShowAndSettle();
    EXPECT_TRUE(list->AutoHideScrollbars());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "one row: nothing to scroll";
    // With hiding turned off, a bar that is allowed shows even with nothing to scroll. The
    // vertical one is allowed from the start, the horizontal one not until SetScrollBarHorizontal.
    list->SetAutoHideScrollbars(false);
    Flush();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "a bar that is not allowed stays hidden";
    list->SetScrollBarHorizontal(true);
    Flush();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    list->SetAutoHideScrollbars(true);
    for (int r = 0; r < 30; ++r)
        list->AddRow(QString::number(r));
    Flush();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << "rows to scroll";
    // The horizontal bar is still allowed, but the columns are percentages that add up to the
    // inside width, so there is nothing to scroll sideways and it hides again.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

} // namespace
