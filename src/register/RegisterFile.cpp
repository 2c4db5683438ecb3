#include "register/RegisterFile.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/FileReplacement.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterRow.h"


namespace RegisterFile {

namespace {

// A register of more than a million rows is no register.
constexpr qint64 ReadLimit = 256 * 1024 * 1024;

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

// The file's bytes: the lines of `count` rows, row r's made by line(r).
template <class Line>
QByteArray Encode(int count, const Line& line)
{
    QString text;
    const QString end = EndOfLine();
    for (int r = 0; r < count; ++r) {
        text += line(r);
        text += end;
    }
    return text.toUtf8();
}

QByteArray EncodeRows(ListboxModel& table)
{
    return Encode(table.ListCount(), [&table](int r) { return RowLine(table, r); });
}

// The rows read replace the file at once, and the file as it was, with the
// lines left out, goes aside whole: said once, with the .bak it is in.
void KeepUnreadLines(ListboxModel& table, const FolderItem& file, const QList<int>& lines)
{
    UnreadFiles::Remember(file);
    FileReplacement out(file);
    if (out.Open() && out.Write(EncodeRows(table)) && out.Commit())
        Alerts::Show(UnreadLinesMessage(file, lines, out.KeptAside()));
    else
        Alerts::Show(UnreadLinesMessage(file, lines, FolderItem()) + QLatin1Char('\n') + out.FailureMessage());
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

std::function<QByteArray()> Contents(const ListboxModel& table)
{
    return [rows = CopyRows(table)] {
        return Encode(int(rows.cleared.size()), [&rows](int r) {
            return LineOf(rows.cells.constData() + qsizetype(r) * RegisterRow::CellCount, rows.cleared[size_t(r)]);
        });
    };
}

void Save(ListboxModel& table, const FolderItem& file)
{
    if (file.IsNull())
        return;
    // Straight from the rows: a copy of 20,000 rows costs more than the
    // lines made from them (its memory is new to the process each time).
    TextFile::WriteBytes(file, EncodeRows(table));
}

bool Load(ListboxModel& table, const FolderItem& file)
{
    TextFile::Readable reading;
    bool ok = true;
    if (!file.IsNull() && file.Exists()) {
        try {
            reading = ReadFile(file);
            const bool empty = reading.text.isEmpty() && reading.leftOut.isEmpty();
            if (!empty && !HasRegisterLine(reading.text))
                throw UnreadFiles::Damaged(file, QStringLiteral("a register"));
        } catch (const IOException& error) {
            // The file is remembered as unread: the next save sets it aside.
            ok = false;
            reading = TextFile::Readable();
            Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        }
    }
    LoadText(table, reading.text);
    if (!reading.leftOut.isEmpty())
        KeepUnreadLines(table, file, reading.leftOut);
    return ok;
}

void LoadText(ListboxModel& table, const QString& text)
{
    // The table that shows the rows hears of them once, not once a row.
    table.ChangeAllAtOnce([&] {
        table.DeleteAllRows();
        for (const QString& line : TextFile::SplitLines(text))
            AppendRowFromLine(table, line);
        if (table.ListCount() == 0)
            RegisterRow::AppendOpeningRow(table, RegisterRow::Opening::Loader);
    });
    RegisterRow::SetRegisterColumns(table, RegisterRow::RegisterPointInset);
    ModuleGlobals::CurrentCheckRow = table.ListCount();
    ModuleGlobals::LastQueuedRow = 0;
}

bool HasRegisterLine(const QString& text)
{
    // Walked in place, not split into lines: every load asks, and the first
    // line of a register already tells.
    for (qsizetype begin = 0; begin < text.size();) {
        const TextFile::LineSpan line = TextFile::LineAt(text, begin);
        if (QStringView(text).mid(begin, line.end - begin).count(u'\t') >= RegisterRow::CellCount - 1)
            return true;
        begin = line.next;
    }
    return false;
}

TextFile::Readable ReadFile(const FolderItem& file)
{
    return TextFile::WithoutBinaryLines(TextFile::ReadAllUTF8Else(file, TextEncoding::MacRoman, ReadLimit));
}

QString UnreadLinesMessage(const FolderItem& file, const QList<int>& lines, const FolderItem& keptAs)
{
    const QString which = Alerts::LineNumbers(lines);
    if (keptAs.IsNull())
        return Messages::RegisterLinesLeftOut().arg(file.ShellPath(), which);
    return Messages::RegisterLinesKeptAside().arg(file.ShellPath(), which, keptAs.Name());
}

} // namespace RegisterFile
