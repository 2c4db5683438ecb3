#pragma once
// One register row: eight cells of text, row 0 being the opening row.
// Cell 4 is the cleared mark, a check box whose text stays empty.
#include <QString>
#include <QStringList>

class ListboxModel;
struct Check;

namespace RegisterRow {

enum Cells {
    CellDate = 0,
    CellNumber = 1,
    CellPayee = 2,
    CellMemo = 3,
    CellCleared = 4,
    CellAmount = 5,
    CellBalance = 6,
    CellComments = 7,
};
constexpr int CellCount = 8;

// TAB, CR and LF would split a row in the register file: they become blanks.
QString CleanCellText(const QString& text);

// The texts of the check a check face commits to the register.
struct CheckFields {
    QString date;
    QString number;
    QString payee;
    QString memo;
    QString amount;       // as the amount field shows it, "1,234.56"
    QString commentsRTF;  // the personal check's comments, empty for a standard check

    // The texts of a check value, its amount as its field shows it once left.
    static CheckFields Of(const Check& check, const QString& commentsRTF);
};

// Appends the check as the new last row: cell 5 is "-" and the amount
// text, the balance is left empty and the cleared mark unchecked.
void AppendCheck(ListboxModel& table, const CheckFields& check);

// The highest check number the register holds (a number cell's value as
// a check's number reads it); 0 when it holds none.
qint64 HighestCheckNumber(const ListboxModel& table);
// The check numbers from first to last that the register holds (from 1,
// read as HighestCheckNumber reads them), in order and each once.
QList<qint64> HeldCheckNumbers(const ListboxModel& table, qint64 first, qint64 last);

// The opening rows that different commands add to an empty register.
enum class Opening {
    Loader,          // register-file loader: today in full, "0.00" amount and balance
    StartUp,         // no register file could be named: "Beginning Balance", all else empty
    RemoveButton,    // Remove Row (button, menu, key), account switch: short date, "0.00" amount and balance
    Bare,            // comma-separated import: short date, empty amounts
};
QStringList OpeningRow(Opening kind);
void AppendOpeningRow(ListboxModel& table, Opening kind);

// The column kinds of a loaded register: text cells editable on one line,
// cell 4 a check box, cells 5 and 6 aligned on their point, `pointInset`
// pixels in from the right edge.
void SetRegisterColumns(ListboxModel& table, int pointInset);
// The register window's point inset at its table's design text size.
constexpr int RegisterPointInset = 40;
// Sets the amounts' point inset of a table whose text is drawn at `scale`
// times its design size, so that the cents keep their room.
void ScalePointInset(ListboxModel& table, double scale);

} // namespace RegisterRow
