/*
 * Drives the register window as a user would, with clicks, keys and menu handlers, and checks the
 * table, the print queue, the date picker, the suggestions and the saved preferences afterwards.
 * Most tests fill the table with known rows, show the window, edit or click, and compare the
 * cells. The table shows the register's own rows, so a change to a cell is a change to the
 * register. Balances come up to date later than the edit, through painting or a walk over the
 * rows, so tests wait for these before reading them. Replaced dialogs, keys and counters in the
 * fixture stand in for the user and the system.
 */
#include "framework/Native.h"
#include "RecordsTestSupport.h"

#include "register/DatePicker.h"
#include "app/DataFolder.h"
#include "framework/io/TextFile.h"
#include "register/RegisterModule.h"
#include "register/RunningBalance.h"

#include <QTemporaryDir>
#include "support/QueueLines.h"

using namespace RegisterRow;

namespace {

TEST_F(RecordsTest, TheWindowOpensWithItsTableSetUp)
{
    EXPECT_EQ(records->Title(), "Register");
    EXPECT_FALSE(records->Visible());
    EXPECT_EQ(table->ColumnCount(), 8);
    EXPECT_EQ(table->Width(), 896);
    EXPECT_FALSE(table->HasHeading());
    EXPECT_EQ(table->GridLinesVertical(), Listbox::GridThinSolid);
    EXPECT_EQ(table->GridLinesHorizontal(), Listbox::GridNone);
    // The shown columns take their share of the table's inside width (the
    // seven of them 101 per cent together); the comments column is hidden.
    const int inside = static_cast<QAbstractScrollArea*>(Native::Widget(*table))->viewport()->width();
    // Guards the percentages below: in a viewport of almost no width they would all round to about
    // 0 and prove little.
    ASSERT_GT(inside, 850);
    // Date to hidden comments, in column order. An inside width of 890, for instance, gives the
    // date 89 pixels and the payee 249, with one pixel allowed for rounding.
    const double percent[CellCount] = {10, 8, 28, 29, 3, 11, 12, 0};
    for (int column = 0; column < CellCount; ++column)
        EXPECT_NEAR(table->Column(column).WidthActual, percent[column] * inside / 100, 1) << column;
    EXPECT_EQ(table->Column(CellComments).WidthActual, 0);
    EXPECT_EQ(Records::Instance(), records);
    // The addresses are compared, not the contents: a copy with equal rows would fail, since edits
    // in it would never reach the register.
    EXPECT_EQ(&table->Model(), &CheckRegister::Current().Rows()) << "the table shows the register";
}

TEST_F(RecordsTest, AmountCellsAreFormattedWhenTheirEditingEnds)
{
    Fill(FiveRows);
    ShowWindow();
    // A missing sign becomes a plus, thousands commas go, and the cents are rounded to two places,
    // so 123456.7890 is stored as +123456.79. Text without a number becomes +.00 instead of being
    // refused.
    const struct { const char* typed; const char* stored; int beeps; } cases[] = {
        {"12.5", "+12.50", 0},
        {"-7", "-7.00", 0},
        {"abc", "+.00", 0},
        {"-1,234.56", "-1234.56", 0},
        {"123456.7890", "+123456.79", 1},
        {"1e5", "+1.00", 0}, // a letter ends the amount: never 100,000
        {"-2.5e2", "-2.50", 0},
    };
    for (const auto& c : cases) {
        // The fixture's counter adds up, so it starts again at 0 for each case.
        beeps = 0;
        Type(2, CellAmount, QString::fromLatin1(c.typed));
        EXPECT_EQ(table->Cell(2, CellAmount), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(beeps, c.beeps) << c.typed;
    }
}

TEST_F(RecordsTest, TabsAndLineBreaksTypedIntoACellBecomeBlanks)
{
    Fill(FiveRows);
    ShowWindow();
    table->EditCell(1, CellPayee);
    // The text is set directly because typed keys would not arrive as text: Tab moves the editing
    // on and Return ends it.
    table->ActiveCell()->SetText("Smith\tand\nSons");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(table->Cell(1, CellPayee), "Smith and Sons");
}

TEST_F(RecordsTest, TabMovesTheEditingOnAsItIsPressed)
{
    Fill(FiveRows);
    ShowWindow();
    // Each case gives the cell being edited and the cell that must be edited after one Tab. From
    // the balance the editing wraps to the date of the next row.
    const struct { int row, column; int nextRow, nextColumn; } cases[] = {
        {2, CellDate, 2, CellNumber},
        {2, CellPayee, 2, CellMemo},
        {2, CellMemo, 2, CellAmount},   // the cleared mark is skipped
        {2, CellAmount, 2, CellBalance},
        {2, CellBalance, 3, CellDate},
        {4, CellBalance, 4, CellBalance}, // the last row's balance goes nowhere
    };
    for (const auto& c : cases) {
        table->EditCell(c.row, c.column);
        keys->SetKey(48, true); // still held: the move does not wait for the release
        QTest::keyClick(Editor(), Qt::Key_Tab);
        EXPECT_EQ(table->EditRow(), c.nextRow) << c.row << "," << c.column;
        EXPECT_EQ(table->EditColumn(), c.nextColumn) << c.row << "," << c.column;
        keys->SetKey(48, false);
        // Closes the editor before the next case opens its own, so that no case builds on the cell
        // the last one reached.
        table->EndEditing();
    }
}

TEST_F(RecordsTest, ArrowKeysMoveTheEditingUpAndDownWithinTheRows)
{
    Fill(FiveRows);
    ShowWindow();
    table->EditCell(3, CellMemo);
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(table->EditRow(), 4);
    QTest::keyClick(Editor(), Qt::Key_Down); // the last row: nowhere to go
    EXPECT_EQ(table->EditRow(), 4);
    // The upper end is like the lower one: the editing stays in row 0 and does not wrap round to
    // the last row.
    table->EditCell(0, CellMemo);
    QTest::keyClick(Editor(), Qt::Key_Up);
    EXPECT_EQ(table->EditRow(), 0);
}

TEST_F(RecordsTest, AClickOnAClearedBoxTogglesItInAnyRow)
{
    Fill(FiveRows);
    ShowWindow();
    // The point lies 6 pixels into the column, on the box itself, and both clicks use it.
    const QPoint box = CellPoint(2, CellCleared, 6);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_TRUE(table->CellCheck(2, CellCleared));
    // The mark is kept apart from the cell's text, so toggling it opens no editor and leaves the
    // text empty.
    EXPECT_FALSE(table->IsEditing());
    EXPECT_TRUE(table->Cell(2, CellCleared).isEmpty());
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_FALSE(table->CellCheck(2, CellCleared));
}

TEST_F(RecordsTest, InsertRowAppendsOrInsertsDatedRows)
{
    table->DeleteAllRows();
    table->AddRow(OpeningRow(Opening::Loader));
    // With the opening row alone in the table the new row goes after it, not before it, and
    // becomes the selected one.
    records->InsertRow();
    ASSERT_EQ(table->ListCount(), 2);
    EXPECT_EQ(table->Cell(1, CellDate), "03/05/17");
    EXPECT_EQ(table->ListIndex(), 1);

    Fill(FiveRows);
    table->AddRow(QStringLiteral("03/06/17"));
    table->SetListIndex(3);
    records->InsertRow();
    ASSERT_EQ(table->ListCount(), 7);
    // Column -1 reads the whole row, its eight cells joined by seven tabs. The new row is dated
    // 03/03/17, not 03/04/17 like the Bank row it pushes down to 4.
    EXPECT_EQ(table->Cell(3, -1), QStringLiteral("03/03/17\t\t\t\t\t\t\t"));
    EXPECT_EQ(table->Cell(4, CellPayee), "Bank");
    EXPECT_EQ(table->ListIndex(), 3);
    EXPECT_EQ(table->LastIndex(), 3);

    table->SetListIndex(0);
    EXPECT_TRUE(records->_EditInsertRow_Action());
    // At the top there is no row above to take a date from, so all eight cells stay empty.
    EXPECT_EQ(table->Cell(0, -1), QString(7, QLatin1Char('\t')));
}

// The button and the Remove Row item (whose key is Ctrl+R) are one road:
// the row goes with its own queued check, whichever road is taken.
const struct RemovalRoad {
    const char* name;
    // Says whether the handler took the command. The button's road gives no answer of its own and
    // reports true, so only the menu item's answer means anything.
    bool (*remove)(Records&);
} RemovalRoads[] = {
    {"button", [](Records& r) { r.BvlRemoveRow_Action(); return true; }},
    {"menu item", [](Records& r) { return r.RunMenuHandler(QStringLiteral("EditRemoveRow")); }},
};

TEST_F(RecordsTest, RemovingARowTakesOnlyItsOwnQueuedCheck)
{
    QStringList rows{"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t"};
    // Rows 1 to 9 carry the numbers 101 to 109 and 20.00 each. Row 6 alone is a deposit.
    for (int r = 1; r < 10; ++r)
        rows << QStringLiteral("03/%1/17\t%2\tPayee %2\t\t\t%3\t\t").arg(r, 2, 10, QLatin1Char('0')).arg(100 + r)
                    .arg(r == 6 ? "+20.00" : "-20.00");
    // Builds the record that belongs to row r: the same number, date and payee as the row, and the
    // amount without its sign.
    const auto queued = [](int r) {
        return QueueRecord::FromLine(QStringList{"123456789", "123456789012", QString::number(100 + r),
                                                 QStringLiteral("03/%1/17").arg(r, 2, 10, QLatin1Char('0')),
                                                 QStringLiteral("Payee %1").arg(100 + r), "20.00", ""}.join('\t'));
    };
    const struct { const char* what; int removed; QList<QueueRecord> left; } cases[] = {
        {"the last row, queued", 9, {queued(7), queued(8)}},
        {"a queued row", 7, {queued(8), queued(9)}},
        {"a check not queued", 3, {queued(7), queued(8), queued(9)}},
        {"a deposit, which owns no queued check", 6, {queued(7), queued(8), queued(9)}},
    };
    for (const RemovalRoad& road : RemovalRoads) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(road.name) + ", " + c.what);
            Fill(rows);
            // The rows come without balances, so these are worked out first; the removal then has
            // old values to correct.
            RunningBalance::ComputeFrom(table->Model(), 1);
            ModuleGlobals::PrintQueue = {queued(7), queued(8), queued(9)};
            queueChanges = 0;
            table->SetListIndex(c.removed);
            EXPECT_TRUE(road.remove(*records));
            EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), QueueLines::Of(c.left));
            // One change is announced even when the removed row had no record and the queue stayed
            // as it was.
            EXPECT_EQ(queueChanges, 1) << "the badge is drawn again";
            EXPECT_EQ(table->ListCount(), 9);
            // The selection keeps its index and so lands on the row that moved up. Only after the
            // last row, 9, is removed does it fall back to 8.
            EXPECT_EQ(table->ListIndex(), std::min(c.removed, 8));
            // Removing row 7 brings Payee 108 up to index 7, hence 101 + 7. Removing row 9 selects
            // index 8, which is Payee 108 as well.
            EXPECT_EQ(table->Cell(std::min(c.removed, 8), CellPayee),
                      c.removed < 9 ? QStringLiteral("Payee %1").arg(101 + c.removed) : QStringLiteral("Payee 108"));
            ASSERT_TRUE(WaitForWalk());
            // Ten rows end at 1000 - 8 * 20 + 20 = 860. Without one check that is 880, without the
            // deposit 840.
            EXPECT_EQ(table->Cell(8, CellBalance), c.removed == 6 ? "+840.00" : "+880.00") << "the balances walked again";
        }
        // No row selected: nothing goes.
        Fill(rows);
        ModuleGlobals::PrintQueue = {queued(9)};
        table->SetListIndex(-1);
        road.remove(*records);
        EXPECT_EQ(table->ListCount(), 10) << road.name;
        EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1) << road.name;
    }
    table->SetListIndex(-1);
    EXPECT_FALSE(records->_EditRemoveRow_Action()) << "the menu item says it had nothing to remove";
}

// A queued check prints from what its row says: each edit of a queued
// row's date, number, payee, amount or memo reaches its record, and only its.
TEST_F(RecordsTest, AnEditOfAQueuedRowReachesItsQueuedCheck)
{
    // Fields in the order a queue line has them; the two leading ones are the same in each record
    // and play no part in the edits.
    const auto record = [](const char* number, const char* date, const char* payee, const char* amount,
                           const char* memo) {
        return QStringList{"123456789", "123456789012", number, date, payee, amount, memo}.join('\t');
    };
    const QString row1 = record("101", "03/02/17", "ACME", "250.00", "Rent");
    const QString row3 = record("103", "03/04/17", "Bank", "5.00", "Fees");
    // Each case edits one cell of row 1 and gives the record expected afterwards. An amount loses
    // its sign and gains a thousands comma on the way, so -1234.5 arrives as 1,234.50.
    const struct { int column; const char* typed; QString queued; } cases[] = {
        {CellDate, "03/12/17", record("101", "03/12/17", "ACME", "250.00", "Rent")},
        {CellNumber, "111", record("111", "03/02/17", "ACME", "250.00", "Rent")},
        {CellPayee, "Acme Inc", record("101", "03/02/17", "Acme Inc", "250.00", "Rent")},
        {CellMemo, "April rent", record("101", "03/02/17", "ACME", "250.00", "April rent")},
        {CellAmount, "-1234.5", record("101", "03/02/17", "ACME", "1,234.50", "Rent")},
    };
    Fill(FiveRows);
    ShowWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Fill(FiveRows);
        ModuleGlobals::PrintQueue = QueueLines::Records({row1, row3});
        queueChanges = 0;
        Type(1, c.column, QString::fromLatin1(c.typed));
        // The whole queue is compared, so the other record must be unchanged and the order kept.
        EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), (QStringList{c.queued, row3}));
        // At least one, because a single edit may announce the change more than once.
        EXPECT_GE(queueChanges, 1);
    }

    // One correction after another, as the check face writes its fields
    // into its row; a row not queued changes no record.
    Fill(FiveRows);
    ModuleGlobals::PrintQueue = QueueLines::Records({row1, row3});
    // A record is found by the row's number, date, payee and amount, so each edit has to reach it
    // before the next one comes. Had the new payee not been carried over, the amount typed next
    // would find no record to update.
    Type(3, CellPayee, "Bank Corp");
    Type(3, CellAmount, "-55");
    table->SetCell(3, CellDate, "03/14/17");
    Type(4, CellPayee, "Zed Ltd");
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue),
              (QStringList{row1, record("103", "03/14/17", "Bank Corp", "55.00", "Fees")}));
    // An amount emptied to be typed anew: the check keeps its amount until
    // the row has one again.
    table->SetCell(3, CellAmount, "-");
    EXPECT_EQ(ModuleGlobals::PrintQueue.value(1).check.cents, 5500);
    table->SetCell(3, CellAmount, "-6");
    EXPECT_EQ(ModuleGlobals::PrintQueue.value(1).check.cents, 600);

    // A row made a deposit is no check any more: its record leaves the queue.
    queueChanges = 0;
    // The sign alone decides: without a minus the row is a deposit, and only the record of row 1
    // stays queued.
    Type(3, CellAmount, "55");
    EXPECT_EQ(table->Cell(3, CellAmount), "+55.00");
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), QStringList{row1});
    EXPECT_GE(queueChanges, 1);
}

TEST_F(RecordsTest, RemovingTheOnlyRowLeavesAnOpeningRow)
{
    for (const RemovalRoad& road : RemovalRoads) {
        Fill({"x\t\t\tonly\t\t5\t5\t"});
        table->SetListIndex(0);
        road.remove(*records);
        // The table is never left empty by a removal. Nothing of the old row survives; the fresh
        // one has a date, its label and zero amounts.
        EXPECT_EQ(table->Cell(0, -1), QStringLiteral("03/05/17\t\t\tBeginning balance\t\t0.00\t0.00\t")) << road.name;
    }
}

TEST_F(RecordsTest, TheWalkBringsEveryBalanceUpToDateAfterAnAmountIsCommitted)
{
    QStringList rows{"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t"};
    for (int r = 1; r < 100; ++r)
        rows << "03/02/17\t\tP\t\t\t-1.00\t\t";
    Fill(rows);
    RunningBalance::ComputeFrom(table->Model(), 1);
    ShowWindow();
    // Row 2 still stands at 1000 - 2 = 998. Row 3 then falls to 998 - 101 = 897, and the 96 rows
    // after it take 1.00 each, which makes 801 in row 99.
    Type(3, CellAmount, "-101");
    ASSERT_TRUE(WaitForWalk());
    EXPECT_EQ(table->Cell(2, CellBalance), QString("+998.00"));
    EXPECT_EQ(table->Cell(3, CellBalance), QString("+897.00"));
    EXPECT_EQ(table->Cell(99, CellBalance), QString("+801.00"));

    // The opening balance commits a walk too, even with two rows.
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t0.00\t", "03/02/17\t\tP\t\t\t-1.00\t\t"});
    // Row 0 has no row above it, so its balance is typed rather than computed, and the rows below
    // must follow it: 50 - 1 = 49.
    Type(0, CellBalance, "50");
    ASSERT_TRUE(WaitForWalk());
    EXPECT_EQ(table->Cell(1, CellBalance), "+49.00");
}

// A deposit typed into a new last row, Tab into its balance and OK: the
// balance the painting brought up to date stays, not the one the balance's
// editor opened with before it (a check committed afterwards took its
// balance from it, 500 short, and so did every check after it on the disk).
TEST_F(RecordsTest, ACellLeftAsItOpenedKeepsWhatChangedUnderItsEditor)
{
    Fill(FiveRows);
    ShowWindow();
    records->InsertRow();
    ASSERT_EQ(table->ListCount(), 6);
    // Lets the new row be drawn before its amount is opened for editing.
    Flush();
    table->EditCell(5, CellAmount);
    QTest::keyClicks(Editor(), "+500");
    keys->SetKey(48, true);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    keys->SetKey(48, false);
    // The rest of the test depends on the balance's editor being open while the balance beneath it
    // changes.
    ASSERT_EQ(table->EditColumn(), CellBalance);
    Flush();
    ASSERT_TRUE(WaitForWalk());
    const QString balance = table->Cell(5, CellBalance);
    // The five rows end at 844.00, and the deposit of 500 brings the new row to 1344.00.
    EXPECT_TRUE(balance.endsWith("1344.00")) << qPrintable(balance) << ", with the deposit";
    EXPECT_NE(Editor()->text(), balance) << "the editor opened before it";
    // OK ends the editing. An editor whose text was not touched must not write its outdated text
    // back over the cell.
    records->PbOK_Action();
    EXPECT_EQ(table->Cell(5, CellBalance), balance);

    // What the user types into a balance is kept, in a balance's form.
    records->Show();
    Flush();
    Type(5, CellBalance, "12");
    EXPECT_EQ(table->Cell(5, CellBalance), "+12.00");
}

TEST_F(RecordsTest, PaintingShowsCurrentBalances)
{
    Fill(FiveRows);
    // Grabbing the viewport forces a paint without showing the window, and it is this drawing that
    // fills in the balances.
    Viewport()->grab();
    EXPECT_EQ(table->Cell(0, CellBalance), "+1000.00");
    EXPECT_EQ(table->Cell(1, CellBalance), "+750.00");
    EXPECT_EQ(table->Cell(2, CellBalance), "+850.00"); // a deposit's too
    EXPECT_EQ(table->Cell(4, CellBalance), "+844.00");
}

TEST_F(RecordsTest, SuggestionsAppearAfterAPauseInTheTyping)
{
    Fill(FiveRows);
    ShowWindow();
    table->EditCell(4, CellPayee);
    // The typed letters replace the payee already in the cell instead of being added to it.
    Editor()->selectAll();
    QTest::keyClicks(Editor(), "ac");
    Wait(250);
    EXPECT_FALSE(records->MiniMenu1->Visible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return records->MiniMenu1->Visible(); }, 5000));
    // Row -1 reads the whole column, one entry per line. Lower case letters find both spellings,
    // so case does not matter.
    EXPECT_EQ(records->MiniMenu1->Cell(-1, 0), "ACME\nAcme Corp");
    // Two entries need two row heights with 2 pixels added to each, but the list is never lower
    // than 43.
    EXPECT_EQ(records->MiniMenu1->Height(), std::max(43, 2 * (records->MiniMenu1->RowHeight() + 2)));
    EXPECT_EQ(records->MiniMenu1->Left(), table->Left() + table->ColumnLeft(CellPayee));
    EXPECT_EQ(records->MiniMenu1->Width(), table->Column(CellPayee).WidthActual);

    // A click on an entry puts it into the edited cell.
    QWidget* list = static_cast<QAbstractScrollArea*>(Native::Widget(*records->MiniMenu1))->viewport();
    // Five pixels past the first row's height falls on the second entry.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, records->MiniMenu1->RowHeight() + 5));
    EXPECT_FALSE(records->MiniMenu1->Visible());
    // The entry was put into the open editor; ending the editing stores it in the cell.
    table->EndEditing();
    EXPECT_EQ(table->Cell(4, CellPayee), "Acme Corp");
}

TEST_F(RecordsTest, NoSuggestionsWhenTheyAreSwitchedOff)
{
    ModuleGlobals::Prefs->Value("SuggestContent", "False");
    Fill(FiveRows);
    ShowWindow();
    table->EditCell(4, CellPayee);
    QTest::keyClicks(Editor(), "ac");
    // Long past the 250 milliseconds after which the list is still hidden in the test above, so a
    // list that was merely late would have time to show.
    Wait(650);
    EXPECT_FALSE(records->MiniMenu1->Visible());
}

TEST_F(RecordsTest, TheDatePickerWritesThePickedDayIntoTheDateCell)
{
    Fill(FiveRows);
    ShowWindow();
    const int w = table->Column(CellDate).WidthActual;
    // Three pixels from the right edge of the date cell is where its picker mark sits; a click
    // further left would only edit the date.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(2, CellDate, w - 3));
    DatePicker* picker = records->DatePick;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isRecords);
    EXPECT_EQ(picker->Row, 2);
    // Row 0 of the picker holds the head and row 1 the first week, from Sunday. 1 March 2017 is a
    // Wednesday, so it stands in column 3 after the last days of February.
    EXPECT_EQ(picker->Listbox1->Cell(1, 0), "26"); // March 2017 starts on 26 February
    EXPECT_EQ(picker->Listbox1->Cell(1, 3), "1");

    // A click on the head row picks nothing and keeps the picker.
    QWidget* days = static_cast<QAbstractScrollArea*>(Native::Widget(*picker->Listbox1))->viewport();
    const int rowHeight = picker->Listbox1->RowHeight();
    const int columnWidth = picker->Listbox1->Column(0).WidthActual;
    QTest::mouseClick(days, Qt::LeftButton, Qt::NoModifier, QPoint(columnWidth * 2 + 5, rowHeight / 2));
    EXPECT_EQ(records->DatePick, picker);

    // 15 March 2017 is a Wednesday in the third week row.
    QTest::mouseClick(days, Qt::LeftButton, Qt::NoModifier, QPoint(columnWidth * 3 + 5, rowHeight * 3 + rowHeight / 2));
    EXPECT_EQ(table->Cell(2, CellDate), "03/15/17");
    // The date cell is opened for editing again a little after the pick, not during the click.
    Wait(200);
    EXPECT_TRUE(table->IsEditing());
    EXPECT_EQ(table->EditRow(), 2);
    EXPECT_EQ(table->EditColumn(), CellDate);
    table->EndEditing();
    EXPECT_EQ(table->Cell(2, CellDate), "03/15/17"); // the cell's editor kept the picked date
}

TEST_F(RecordsTest, APressBelowTheLastRowOpensNoDatePicker)
{
    Fill({FiveRows.first()});
    ShowWindow();
    const int w = table->Column(CellDate).WidthActual;
    // Only row 0 exists, so a point at the height of row 3 lies in the empty part of the table.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(3, CellDate, w - 3));
    EXPECT_EQ(records->DatePick, nullptr);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(0, CellDate, w - 3));
    EXPECT_NE(records->DatePick, nullptr);
    EXPECT_FALSE(table->IsEditing()); // the opening row does not enter editing
}

TEST_F(RecordsTest, ClosingHidesTheWindowAndKeepsItsGeometry)
{
    Fill(FiveRows);
    ShowWindow();
    // Close reports false because the window was hidden, not destroyed; the instance and its rows
    // stay as they were.
    EXPECT_FALSE(records->Close());
    EXPECT_FALSE(records->Visible());
    EXPECT_EQ(Records::Instance(), records);
    EXPECT_EQ(table->ListCount(), 5);
    EXPECT_TRUE(ModuleGlobals::Prefs->HasKey("Records.top"));
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Records.Width"), QString::number(records->Width()));
    // Even a hidden window is kept until the application quits.
    EXPECT_FALSE(records->Close());
    EXPECT_EQ(Records::Instance(), records);
}

TEST_F(RecordsTest, CommandWHidesTheWindowInEitherCase)
{
    for (const char* key : {"W", "w"}) {
        // The previous round hid the window, so it is shown again for each letter.
        ShowWindow();
        keys->command = false;
        // Without the command key the letter is left unhandled, so it can still be typed as text.
        EXPECT_FALSE(records->Event_KeyDown(QString::fromLatin1(key)));
        EXPECT_TRUE(records->Visible());
        keys->command = true;
        EXPECT_TRUE(records->Event_KeyDown(QString::fromLatin1(key)));
        EXPECT_FALSE(records->Visible()) << key;
        EXPECT_EQ(Records::Instance(), records);
    }
}

TEST_F(RecordsTest, ComingToTheFrontShowsTheEndOfALongRegister)
{
    QStringList rows;
    for (int r = 0; r < 100; ++r)
        rows << QStringLiteral("03/02/17\t%1\t\t\t\t\t\t").arg(r);
    Fill(rows);
    // Starts from the top, so that the end can only come into view through the activation.
    table->SetScrollPosition(0);
    records->Event_Activate();
    EXPECT_GE(table->ScrollPosition() + table->VisibleRowCount(), 100); // the last row is in view
    // Shows that the table really scrolled; a window tall enough for all the rows would satisfy
    // the line above by itself.
    EXPECT_GT(table->ScrollPosition(), 80);
}

TEST_F(RecordsTest, TheWindowOpensWhereItsPreferencesSayWhateverTheirCase)
{
    // Close lets the window go only when the application is quitting for good. The answer is set
    // back to false after the flush, so the reopened window is hidden on closing as usual.
    RegisterServices::QuitForGood = [] { return true; };
    records->Close();
    Flush();
    RegisterServices::QuitForGood = [] { return false; };
    // These values are written after the close, because closing saves the window's own geometry
    // and would overwrite them.
    ModuleGlobals::Prefs->Value("records.left", "123");
    ModuleGlobals::Prefs->Value("RECORDS.TOP", "77.9");
    ModuleGlobals::Prefs->Value("Records.Width", "900");
    Records* reopened = Records::Instance();
    EXPECT_EQ(reopened->Left(), 123);
    // The fraction is cut off, not rounded: 77.9 gives 77.
    EXPECT_EQ(reopened->Top(), 77);
    EXPECT_EQ(reopened->Width(), 900);
    EXPECT_EQ(reopened->Height(), 442);
}

TEST_F(RecordsTest, LoadRecordsOffersRegisterFilesAndReplacesTheRegister)
{
    // No file has been queued for the replaced dialog yet, so this first call is cancelled, but
    // the filters it offered are recorded.
    EXPECT_FALSE(records->_FileLoadRecords_Action());
    ASSERT_EQ(dialogs->filters.size(), 1);
    const QList<FileType>& offered = dialogs->filters.first();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[0].Extensions.contains(".tsv"));
    EXPECT_TRUE(offered[0].Extensions.contains(".csv"));
    EXPECT_EQ(offered[1].Name, "All files");

    QTemporaryDir dir;
    const FolderItem file(dir.filePath("old.tsv"));
    TextFile::WriteAll(file, "a\tb\t\t\t0\t\t\t\n", TextEncoding::MacRoman);
    dialogs->files << file;
    // The five rows are there to be replaced: a load that added to them would leave six.
    Fill(FiveRows);
    EXPECT_TRUE(records->_FileLoadRecords_Action());
    EXPECT_EQ(table->ListCount(), 1);
    EXPECT_EQ(table->Cell(0, 1), "b");
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
}

TEST_F(RecordsTest, BackUpRecordsWritesTheRegisterFileFormatWhereTheUserSays)
{
    Fill(FiveRows);
    // Cancelling still counts as handled here, unlike loading, which returns false when no file is
    // chosen.
    EXPECT_TRUE(records->_FileBackupRecords_Action()); // cancelled: nothing written
    EXPECT_EQ(dialogs->suggestedNames, QStringList{"VellumarFile.csv"});
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("copy.csv"));
    dialogs->files << file;
    EXPECT_TRUE(records->_FileBackupRecords_Action());
    // One line for each of the five rows, with no heading line added.
    EXPECT_EQ(TextFile::SplitLines(TextFile::ReadAll(file, TextEncoding::MacRoman)).size(), 5);
}

} // namespace
