#pragma once
// A register of 20,000 rows of checks and deposits, some cleared, for the
// benchmarks of the register's files (or of as many rows as asked).
#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"

#include <QString>
#include <QStringList>

namespace RegisterRows {

constexpr int Rows = 20000;

inline void Fill(ListboxModel& table, int rows = Rows)
{
    table.AddRow(RegisterRow::OpeningRow(RegisterRow::Opening::Bare));
    table.SetCell(0, RegisterRow::CellBalance, QStringLiteral("+10000.00"));
    for (int r = 1; r < rows; ++r) {
        table.AddRow(QStringList{QStringLiteral("03/%1/17").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                                 QString::number(1000 + r), QStringLiteral("Payee, number %1").arg(r % 300),
                                 QStringLiteral("Memo for entry %1").arg(r), QString(),
                                 r % 5 ? QStringLiteral("-1,%1.25").arg(r % 900 + 100) : QStringLiteral("+2500.00"),
                                 QString(), QString()});
        table.SetCellCheck(r, RegisterRow::CellCleared, r % 3 == 0);
    }
}

} // namespace RegisterRows
