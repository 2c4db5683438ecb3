/*
 * Checks that a row's balance is the one in the row above plus its own signed amount, whichever
 * path computes it. The first two tests call RunningBalance on a plain table, by a walk and by
 * painting single cells. The other two drive RegisterModule on the current register, where a timer
 * does the walking and a read or a commit can finish it early. Each result is stored in the
 * balance column and read back for the next row, so a stale balance carries downwards.
 */
#include "RegisterTestSupport.h"

#include "framework/core/Timer.h"
#include "register/RunningBalance.h"

using namespace RegisterRow;

TEST_F(RegisterTest, WalkWritesSignedBalancesFromTheRowAbove)
{
    Row(table, "\t\t\t\t\t\t+1000.00\t");
    Row(table, "\t\t\t\t\t-250.00\t\t");
    Row(table, "\t\t\t\t\t+100.00\t\t");
    // The low quotation mark U+201A counts as a thousands separator: 850 - 1234 = -384.
    Row(table, QString::fromUtf8("\t\t\t\t\t-1\u201A234.00\t\t"));
    // Text that is no number adds nothing, so the balance above is carried on.
    Row(table, "\t\t\t\t\tabc\t\t");
    RunningBalance::ComputeFrom(table, 1);
    EXPECT_EQ(table.Cell(1, CellBalance), "+750.00");
    EXPECT_EQ(table.Cell(2, CellBalance), "+850.00");
    EXPECT_EQ(table.Cell(3, CellBalance), "-384.00");
    EXPECT_EQ(table.Cell(4, CellBalance), "-384.00");
    // Row 0 has no row above to start from, and row 5 is past the end.
    EXPECT_FALSE(RunningBalance::ComputeRow(table, 0));
    EXPECT_FALSE(RunningBalance::ComputeRow(table, 5));
}

// Painting writes a balance as the walk does: a deposit's balance keeps
// its sign, so that one column never shows +471.71 beside 872.71.
TEST_F(RegisterTest, PaintingWritesEveryBalanceWithItsSign)
{
    Row(table, "\t\t\t\t\t\t1000\t");
    Row(table, "\t\t\t\t\t-250.00\t\t");
    Row(table, "\t\t\t\t\t+100.00\t\t");
    Row(table, "\t\t\t\t\t-900.00\t\t");
    RunningBalance::RecomputeForPaint(table, 0, CellBalance);
    EXPECT_EQ(table.Cell(0, CellBalance), "+1000.00");
    // Top down, since each row reads the balance just written above it.
    for (int row = 1; row <= 3; ++row)
        RunningBalance::RecomputeForPaint(table, row, CellAmount);
    EXPECT_EQ(table.Cell(1, CellBalance), "+750.00");
    EXPECT_EQ(table.Cell(2, CellBalance), "+850.00") << "after a deposit";
    EXPECT_EQ(table.Cell(3, CellBalance), "-50.00");
    // Other cells recompute nothing.
    table.SetCell(2, CellBalance, "x");
    RunningBalance::RecomputeForPaint(table, 2, CellPayee);
    RunningBalance::RecomputeForPaint(table, 2, CellBalance);
    EXPECT_EQ(table.Cell(2, CellBalance), "x");
}

TEST_F(CheckRegisterTest, TheWalkRunsARowATickFromTheRowItIsAskedFor)
{
    QStringList lines{"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t"};
    for (int r = 1; r < 40; ++r)
        lines << "03/02/17\t\tP\t\t\t-1.00\t\t";
    Fill(lines);
    RegisterModule::StartBalanceWalk(30);
    ASSERT_TRUE(RegisterModule::BalanceTimer);
    EXPECT_EQ(RegisterModule::BalanceTimer->Period(), 5);
    ASSERT_TRUE(WaitForWalk());
    EXPECT_EQ(rows.Cell(29, CellBalance), "") << "rows above the start are left alone";
    // The blank balance in row 29 counts as zero, so ten rows of -1.00 end at -10.00.
    EXPECT_EQ(rows.Cell(30, CellBalance), "-1.00");
    EXPECT_EQ(rows.Cell(39, CellBalance), "-10.00");

    // A request in the last row starts nothing: painting settles that row.
    RegisterModule::RequestBalanceWalk(39);
    EXPECT_FALSE(RegisterModule::BalanceWalkRunning());
    // A walk under way runs to its end at once when the register is read.
    RegisterModule::StartBalanceWalk(1);
    // No events are processed since the start, so the timer cannot have finished the walk.
    ASSERT_TRUE(RegisterModule::BalanceWalkRunning());
    CheckRegister::Current().Settled();
    EXPECT_FALSE(RegisterModule::BalanceWalkRunning());
    // 1000 less 39 rows of 1.00.
    EXPECT_EQ(rows.Cell(39, CellBalance), "+961.00");
}

TEST_F(CheckRegisterTest, ACheckCommittedFromTheFaceTakesItsBalanceAtOnce)
{
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t", "03/02/17\t101\tACME\tRent\t\t-250.00\t+750.00\t"});
    RegisterModule::AddCheckToRegister({"03/06/2017", "105", "Smith, John", "Rent", "1,000.00", ""});
    ASSERT_EQ(rows.ListCount(), 3);
    EXPECT_EQ(rows.Cell(2, -1), "03/06/2017\t105\tSmith, John\tRent\t\t-1,000.00\t-250.00\t");
    EXPECT_FALSE(RegisterModule::BalanceWalkRunning());

    // A walk under way from an edited row runs to its end first.
    rows.SetCell(1, CellAmount, "-50.00");
    // Row 1 becomes 950 and row 2 -50; appended to the stale -250.00, the new check would show
    // -260.00.
    RegisterModule::StartBalanceWalk(1);
    RegisterModule::AddCheckToRegister({"03/07/2017", "106", "Ann", "Gift", "10.00", ""});
    EXPECT_EQ(rows.Cell(2, CellBalance), "-50.00");
    EXPECT_EQ(rows.Cell(3, CellBalance), "-60.00");
}
