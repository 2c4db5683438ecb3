#include "register/RunningBalance.h"

#include "framework/ui/ListboxModel.h"
#include "register/AmountText.h"
#include "register/RegisterRow.h"
#include "text/Check.h"

#include <algorithm>

namespace RunningBalance {

using namespace RegisterRow;

bool ComputeRow(ListboxModel& table, int row)
{
    if (row < 1 || row > table.ListCount() - 1)
        return false;
    const double balance =
        Check::AmountValue(table.Cell(row - 1, CellBalance)) + Check::AmountValue(table.Cell(row, CellAmount));
    table.SetCell(row, CellBalance, AmountText::Signed(balance));
    return true;
}

void ComputeFrom(ListboxModel& table, int from)
{
    for (int r = std::max(from, 1); r < table.ListCount(); ++r)
        ComputeRow(table, r);
}

void RecomputeForPaint(ListboxModel& table, int row, int column)
{
    if (column == CellAmount && row >= 1) {
        ComputeRow(table, row);
    } else if (column == CellBalance && row == 0) {
        table.SetCell(0, CellBalance, AmountText::Signed(Check::AmountValue(table.Cell(0, CellBalance))));
    }
}

} // namespace RunningBalance
