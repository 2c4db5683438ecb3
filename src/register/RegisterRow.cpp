#include "register/RegisterRow.h"

#include "app/PreferredText.h"
#include "framework/ui/ListboxModel.h"
#include "text/Check.h"

#include <algorithm>
#include <cmath>

namespace RegisterRow {

QString CleanCellText(const QString& text)
{
    QString clean = text;
    for (QChar& ch : clean) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    }
    return clean;
}

CheckFields CheckFields::Of(const Check& check, const QString& commentsRTF)
{
    return {check.date, check.number, check.payee, check.memo, check.AmountText(), commentsRTF};
}

void AppendCheck(ListboxModel& table, const CheckFields& check)
{
    table.AddRow(QStringList{CleanCellText(check.date), CleanCellText(check.number), CleanCellText(check.payee),
                             CleanCellText(check.memo), QString(), QLatin1Char('-') + CleanCellText(check.amount),
                             QString(), CleanCellText(check.commentsRTF)});
}

QStringList OpeningRow(Opening kind)
{
    QStringList cells(CellCount);
    cells[CellMemo] = QStringLiteral("Beginning balance");
    switch (kind) {
    case Opening::Loader:
        cells[CellDate] = ModuleGlobals::FormatDate();
        cells[CellAmount] = cells[CellBalance] = QStringLiteral("0.00");
        break;
    case Opening::StartUp:
        cells[CellDate] = ModuleGlobals::TodayShortDate();
        cells[CellMemo] = QStringLiteral("Beginning Balance");
        break;
    case Opening::RemoveButton:
        cells[CellDate] = ModuleGlobals::TodayShortDate();
        cells[CellAmount] = cells[CellBalance] = QStringLiteral("0.00");
        break;
    case Opening::Bare:
        cells[CellDate] = ModuleGlobals::TodayShortDate();
        break;
    }
    return cells;
}

void AppendOpeningRow(ListboxModel& table, Opening kind)
{
    table.AddRow(OpeningRow(kind));
}

void ScalePointInset(ListboxModel& table, double scale)
{
    for (int c : {CellAmount, CellBalance})
        table.SetColumnAlignmentOffset(c, -int(std::lround(RegisterPointInset * scale)));
}

qint64 HighestCheckNumber(const ListboxModel& table)
{
    qint64 highest = 0;
    Check check;
    for (int r = 0; r < table.ListCount(); ++r) {
        check.number = table.Cell(r, CellNumber);
        highest = std::max(highest, check.NumberValue());
    }
    return highest;
}

QList<qint64> HeldCheckNumbers(const ListboxModel& table, qint64 first, qint64 last)
{
    QList<qint64> held;
    Check check;
    for (int r = 0; r < table.ListCount(); ++r) {
        check.number = table.Cell(r, CellNumber);
        const qint64 number = check.NumberValue();
        // An empty number cell (a deposit, the opening row) reads as 0: no check.
        if (number > 0 && number >= first && number <= last)
            held << number;
    }
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    return held;
}

void SetRegisterColumns(ListboxModel& table, int pointInset)
{
    for (int c : {CellDate, CellNumber, CellPayee, CellMemo, CellAmount, CellBalance})
        table.SetColumnType(c, ListboxModel::TypeEditableTextField);
    table.SetColumnType(CellCleared, ListboxModel::TypeCheckbox);
    for (int c : {CellAmount, CellBalance}) {
        table.SetColumnAlignment(c, ListboxModel::AlignDecimal);
        table.SetColumnAlignmentOffset(c, -pointInset);
    }
}

} // namespace RegisterRow
