/*
 * Turns the register's table into comma-separated text and back. Nothing is quoted, so a value's
 * column is known by its place between the commas alone. Reading is split into steps, so that a
 * caller can test the text with HasRecordLine before ReadText touches the table.
 * RegisterModule::RecordsHeader links both directions: ReadText keeps the first line there and
 * Write puts it at the top of the next backup.
 */
#include "register/RegisterBackup.h"

#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
#include "framework/io/TextOutputStream.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

#include <algorithm>

namespace RegisterBackup {

namespace {

constexpr int FieldCount = 13;

// An amount typed as "1,234.50" is written "1 234.50"; with its comma it would push the balance
// and comments one field on.
QString Field(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return RegisterRow::CleanCellText(text);
}

} // namespace

void Write(const ListboxModel& table, const FolderItem& file)
{
    using namespace RegisterRow;
    TextOutputStream out = TextOutputStream::Create(file, TextEncoding::UTF8);
    QString text = RegisterModule::RecordsHeader + out.Delimiter();
    for (int r = 0; r < table.ListCount(); ++r) {
        QStringList fields;
        fields.reserve(FieldCount);
        for (int c : {CellDate, CellNumber, CellPayee, CellMemo})
            fields << Field(table.Cell(r, c));
        fields << (table.CellCheck(r, CellCleared) ? QStringLiteral("checked") : QString());
        for (int c : {CellAmount, CellBalance, CellComments})
            fields << Field(table.Cell(r, c));
        // Eight fields are filled, so five empty ones follow. The twelve commas this gives are
        // what HasRecordLine looks for.
        while (fields.size() < FieldCount)
            fields << QString();
        text += fields.join(QLatin1Char(','));
        text += out.Delimiter();
    }
    out.Write(text);
    out.Close();
}

QString FileText(const FolderItem& file)
{
    // As large as the largest register file.
    return QString::fromUtf8(TextFile::ReadBytes(file, qint64{256} * 1024 * 1024));
}

void ReadText(ListboxModel& table, const QString& text, bool replace)
{
    using namespace RegisterRow;
    const QStringList lines = TextFile::SplitLines(text);
    if (!lines.isEmpty())
        RegisterModule::RecordsHeader = lines.first();
    // The table that shows the rows hears of them once, not once a row.
    table.ChangeAllAtOnce([&] {
        if (replace)
            table.DeleteAllRows();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QStringList fields = lines[i].split(QLatin1Char(','));
            // A short line is filled up so that the indexes below exist; fields beyond the eighth
            // are ignored.
            while (fields.size() < 8)
                fields << QString();
            table.AddRow(
                QStringList{fields[0], fields[1], fields[2], fields[3], QString(), fields[5], fields[6], fields[7]});
            // The mark is set once the row exists, at the last index. Any text other than
            // "checked", in either case, leaves the row uncleared.
            if (fields[4].compare(QLatin1String("checked"), Qt::CaseInsensitive) == 0)
                table.SetCellCheck(table.ListCount() - 1, CellCleared, true);
        }
        if (table.ListCount() == 0)
            AppendOpeningRow(table, Opening::Bare);
    });
    SetRegisterColumns(table, 20);
    ModuleGlobals::CurrentCheckRow = table.ListCount();
    ModuleGlobals::LastQueuedRow = 0;
}

bool HasRecordLine(const QString& text)
{
    const QStringList lines = TextFile::SplitLines(text);
    // The header is skipped, but for an empty list the step is 0, as begin() + 1 would pass the
    // end.
    return std::any_of(lines.begin() + std::min<qsizetype>(1, lines.size()), lines.end(),
                       [](const QString& line) { return line.count(QLatin1Char(',')) == FieldCount - 1; });
}

} // namespace RegisterBackup
