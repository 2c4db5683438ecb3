#include "register/RegisterFile.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
#include "framework/io/TextFile.h"
#include "framework/io/TextOutputStream.h"
#include "framework/io/UnreadFiles.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"

#include <algorithm>

namespace RegisterFile {

namespace {

// A register of more than a million rows is no register.
constexpr qint64 ReadLimit = 256 * 1024 * 1024;

} // namespace

QString RowLine(const ListboxModel& table, int row)
{
    QStringList cells;
    cells.reserve(RegisterRow::CellCount);
    for (int c = 0; c < RegisterRow::CellCount; ++c) {
        if (c == RegisterRow::CellCleared)
            cells << QString::number(int(table.CellState(row, c)));
        else
            cells << RegisterRow::CleanCellText(table.Cell(row, c));
    }
    QString line = cells.join(QLatin1Char('\t'));
    line.replace(QLatin1Char(','), QChar(0x201A));
    return line;
}

void AppendRowFromLine(ListboxModel& table, const QString& line)
{
    QStringList cells = line.split(QLatin1Char('\t'));
    const bool cleared = cells.size() > RegisterRow::CellCleared && cells[RegisterRow::CellCleared] == QLatin1String("1");
    if (cells.size() > RegisterRow::CellCleared)
        cells[RegisterRow::CellCleared].clear();
    table.AddRow(cells);
    if (cleared)
        table.SetCellCheck(table.ListCount() - 1, RegisterRow::CellCleared, true);
}

void Save(ListboxModel& table, const FolderItem& file)
{
    if (file.IsNull())
        return;
    TextOutputStream out = TextOutputStream::Create(file, TextEncoding::UTF8);
    QString text;
    for (int r = 0; r < table.ListCount(); ++r) {
        text += RowLine(table, r);
        text += out.Delimiter();
    }
    out.Write(text);
    out.Close();
}

bool Load(ListboxModel& table, const FolderItem& file)
{
    QString text;
    bool ok = true;
    if (!file.IsNull() && file.Exists()) {
        try {
            text = FileText(file);
        } catch (const IOException& error) {
            // The file is remembered as unread: the next save sets it aside.
            ok = false;
            Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        }
    }
    LoadText(table, text);
    return ok;
}

void LoadText(ListboxModel& table, const QString& text)
{
    table.DeleteAllRows();
    for (const QString& line : TextFile::SplitLines(text))
        AppendRowFromLine(table, line);
    if (table.ListCount() == 0)
        RegisterRow::AppendOpeningRow(table, RegisterRow::Opening::Loader);
    RegisterRow::SetRegisterColumns(table, RegisterRow::RegisterPointInset);
    ModuleGlobals::CurrentCheckRow = table.ListCount();
    ModuleGlobals::LastQueuedRow = 0;
}

bool HasRegisterLine(const QString& text)
{
    const QStringList lines = TextFile::SplitLines(text);
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return line.count(QLatin1Char('\t')) >= RegisterRow::CellCount - 1; });
}

QString FileText(const FolderItem& file)
{
    const QString text = TextFile::ReadAllUTF8Else(file, TextEncoding::MacRoman, ReadLimit);
    if (UnreadFiles::HoldsBinary(text) || (!text.isEmpty() && !HasRegisterLine(text)))
        throw UnreadFiles::Damaged(file, QStringLiteral("a register"));
    return text;
}

} // namespace RegisterFile
