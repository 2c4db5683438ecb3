#include "RegisterTestSupport.h"

#include "register/RunningBalance.h"

using namespace RegisterRow;

TEST_F(RegisterTest, WalkWritesSignedBalancesFromTheRowAbove)
{
    Row(table, "\t\t\t\t\t\t+1000.00\t");
    Row(table, "\t\t\t\t\t-250.00\t\t");
    Row(table, "\t\t\t\t\t+100.00\t\t");
    Row(table, QString::fromUtf8("\t\t\t\t\t-1\u201A234.00\t\t"));
    Row(table, "\t\t\t\t\tabc\t\t");
    RunningBalance::ComputeFrom(table, 1);
    EXPECT_EQ(table.Cell(1, CellBalance), "+750.00");
    EXPECT_EQ(table.Cell(2, CellBalance), "+850.00");
    EXPECT_EQ(table.Cell(3, CellBalance), "-384.00");
    EXPECT_EQ(table.Cell(4, CellBalance), "-384.00");
    EXPECT_FALSE(RunningBalance::ComputeRow(table, 0));
    EXPECT_FALSE(RunningBalance::ComputeRow(table, 5));
}

TEST_F(RegisterTest, PaintingSignsOnlyNegativeAmountsAndTheOpeningBalance)
{
    Row(table, "\t\t\t\t\t\t1000\t");
    Row(table, "\t\t\t\t\t-250.00\t\t");
    Row(table, "\t\t\t\t\t+100.00\t\t");
    RunningBalance::RecomputeForPaint(table, 0, CellBalance);
    EXPECT_EQ(table.Cell(0, CellBalance), "+1000.00");
    RunningBalance::RecomputeForPaint(table, 1, CellAmount);
    RunningBalance::RecomputeForPaint(table, 2, CellAmount);
    EXPECT_EQ(table.Cell(1, CellBalance), "+750.00");
    EXPECT_EQ(table.Cell(2, CellBalance), "850.00");
    // Other cells recompute nothing.
    RunningBalance::RecomputeForPaint(table, 2, CellPayee);
    RunningBalance::RecomputeForPaint(table, 1, CellBalance);
    EXPECT_EQ(table.Cell(2, CellBalance), "850.00");
}
