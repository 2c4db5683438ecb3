#include "register/RegisterFile.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
#include "framework/io/TextFile.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"

#include <QSet>

#include <algorithm>

namespace RegisterFile {

namespace {

QSet<QString>& FailedReads()
{
    static QSet<QString> failed;
    return failed;
}

std::function<QByteArray(const FolderItem&)>& ByteReader()
{
    static std::function<QByteArray(const FolderItem&)> reader;
    return reader;
}

QByteArray ReadBytes(const FolderItem& file)
{
    return ByteReader() ? ByteReader()(file) : TextFile::ReadBytes(file);
}

void KeepBackupOfUnreadFile(const FolderItem& file)
{
    if (!FailedReads().contains(file.ShellPath()))
        return;
    if (file.Exists()) {
        const FolderItem backup(file.ShellPath() + QStringLiteral(".bak"));
        if (!file.CopyFileTo(backup))
            throw IOException(QStringLiteral("Cannot keep a copy of the unread register file ") + file.ShellPath());
    }
    FailedReads().remove(file.ShellPath());
}

// A row's line from its cell texts and its cleared state.
QString LineOf(const QString* cells, ListboxModel::CheckedStates cleared)
{
    QString line;
    for (int c = 0; c < RegisterRow::CellCount; ++c) {
        if (c > 0)
            line += QLatin1Char('\t');
        line += c == RegisterRow::CellCleared ? QString::number(int(cleared)) : RegisterRow::CleanCellText(cells[c]);
    }
    line.replace(QLatin1Char(','), QChar(0x201A));
    return line;
}

// The rows' texts, eight a row, and their cleared states: all that the
// file is made of, copied cheaply (the texts are shared, not copied).
struct Rows
{
    QStringList cells;
    std::vector<ListboxModel::CheckedStates> cleared;
};

Rows CopyRows(const ListboxModel& table)
{
    Rows rows;
    const int count = table.ListCount();
    rows.cells.reserve(qsizetype(count) * RegisterRow::CellCount);
    rows.cleared.reserve(size_t(count));
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < RegisterRow::CellCount; ++c)
            rows.cells << (c == RegisterRow::CellCleared ? QString() : table.Cell(r, c));
        rows.cleared.push_back(table.CellState(r, RegisterRow::CellCleared));
    }
    return rows;
}

QByteArray Encode(const Rows& rows)
{
    QString text;
    const QString end = EndOfLine();
    for (size_t r = 0; r < rows.cleared.size(); ++r) {
        text += LineOf(rows.cells.constData() + qsizetype(r) * RegisterRow::CellCount, rows.cleared[r]);
        text += end;
    }
    return TextCodec::Encode(text, TextEncoding::MacRoman);
}

} // namespace

QString RowLine(const ListboxModel& table, int row)
{
    QString cells[RegisterRow::CellCount];
    for (int c = 0; c < RegisterRow::CellCount; ++c)
        if (c != RegisterRow::CellCleared)
            cells[c] = table.Cell(row, c);
    return LineOf(cells, table.CellState(row, RegisterRow::CellCleared));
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

std::function<QByteArray()> Contents(const ListboxModel& table, const FolderItem& file)
{
    KeepBackupOfUnreadFile(file);
    return [rows = CopyRows(table)] { return Encode(rows); };
}

void Save(ListboxModel& table, const FolderItem& file)
{
    if (file.IsNull())
        return;
    TextFile::WriteBytes(file, Contents(table, file)());
}

bool Load(ListboxModel& table, const FolderItem& file)
{
    QString text;
    bool ok = true;
    if (!file.IsNull() && file.Exists()) {
        try {
            text = TextCodec::Decode(ReadBytes(file), TextEncoding::MacRoman);
            FailedReads().remove(file.ShellPath());
        } catch (const IOException&) {
            ok = false;
            FailedReads().insert(file.ShellPath());
            Alerts::Show(Alerts::ErrorAccessingFile);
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

bool ReadFailed(const FolderItem& file)
{
    return FailedReads().contains(file.ShellPath());
}

void SetByteReader(std::function<QByteArray(const FolderItem&)> reader)
{
    ByteReader() = std::move(reader);
}

} // namespace RegisterFile
