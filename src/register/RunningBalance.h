#pragma once
// The running balance: every row's balance (cell 6) is the balance of the
// row above plus the row's signed amount (cell 5); row 0's balance is the
// opening balance the user types.
class ListboxModel;
class Timer;

namespace RunningBalance {

// One step of the walk: row r's balance from row r - 1, always signed.
// Rows outside 1 to the last row are left alone; false then.
bool ComputeRow(ListboxModel& table, int row);

// The whole walk at once, from row `from` to the last row.
void ComputeFrom(ListboxModel& table, int from);

// What painting a cell recomputes first: the amount cell of a row from 1
// on writes that row's balance as the walk writes it; the balance cell of
// row 0 rewrites the opening balance signed. Every balance carries its
// sign, whoever wrote it last.
void RecomputeForPaint(ListboxModel& table, int row, int column);

} // namespace RunningBalance
