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

#include <QStringEncoder>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace RegisterFile {

namespace {

// A register of more than a million rows is no register.
constexpr qint64 ReadLimit = qint64{256} * 1024 * 1024;

// The file's bytes, written straight into UTF-8 as they are made, after
// what the bytes given hold: each row's cells joined by TAB, cell 4 "1" or
// "0", a TAB or line end in a cell written as a blank (it would split the
// row) and every "," as U+201A.
class Encoder
{
public:
    Encoder(QByteArray& bytes, qsizetype expected) : bytes(bytes), used(bytes.size())
    {
        bytes.resize(used + expected);
    }
    ~Encoder() { bytes.truncate(used); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void AppendCell(QStringView text)
    {
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c != u'\t' && c != u'\r' && c != u'\n' && c != u',')
                continue;
            Append(text.mid(from, i - from));
            Append(c == u',' ? QByteArrayView("\xE2\x80\x9A") : QByteArrayView(" "));
            from = i + 1;
        }
        Append(text.mid(from));
    }
    void Append(QByteArrayView raw)
    {
        Reserve(raw.size());
        std::copy(raw.begin(), raw.end(), bytes.data() + used);
        used += raw.size();
    }

private:
    void Append(QStringView text)
    {
        Reserve(utf8.requiredSpace(text.size()));
        used = utf8.appendToBuffer(bytes.data() + used, text) - bytes.data();
    }
    void Reserve(qsizetype more)
    {
        if (used + more > bytes.size())
            bytes.resize(std::max(bytes.size() * 2, used + more));
    }

    QByteArray& bytes;
    qsizetype used = 0;
    QStringEncoder utf8{QStringEncoder::Utf8};
};

// The rows' bytes, after what the bytes given hold.
void EncodeRowRange(const ListboxSnapshot& rows, int first, int count, QByteArray& bytes)
{
    const QByteArray end = EndOfLine().toUtf8();
    // About what a register's line holds, so that the bytes seldom grow.
    Encoder out(bytes, qsizetype(count) * 80);
    for (int r = first; r < first + count; ++r) {
        for (int c = 0; c < RegisterRow::CellCount; ++c) {
            if (c > 0)
                out.Append("\t");
            if (c == RegisterRow::CellCleared)
                out.Append(rows.CellState(r, c) == ListboxModel::Checked ? "1" : "0");
            else
                out.AppendCell(rows.Cell(r, c));
        }
        out.Append(end);
    }
}

// The file's bytes as the rows were encoded last, with where each block's
// bytes end and the block's stamp: a commit changes a block or two of a
// long register, and only those are encoded again. A row inserted or
// removed changes every block after it, so a block unchanged is found at
// its own index. The bytes kept are the bytes written: a write shares them
// and the next encoding changes them in place once the write is done, so a
// long register is held once, not once more for each write.
class EncodedBlocks
{
public:
    QByteArray Encode(const ListboxSnapshot& rows)
    {
        std::lock_guard lock(mutex);
        const size_t count = size_t(rows.BlockCount());
        std::vector<quint64> stamps(count);
        for (size_t b = 0; b < count; ++b)
            stamps[b] = rows.BlockStamp(int(b));
        const auto unchanged = [&](size_t b) { return b < kept.size() && kept[b].stamp == stamps[b]; };
        size_t first = 0;
        while (first < count && unchanged(first))
            ++first;
        // The blocks after the first change that stay, as they were.
        const qsizetype cut = first == 0 ? 0 : kept[first - 1].end;
        const QByteArray after = bytes.mid(cut);
        bytes.truncate(cut);
        std::vector<Block> blocks(kept.begin(), kept.begin() + qsizetype(first));
        blocks.reserve(count);
        for (size_t b = first; b < count; ++b) {
            if (unchanged(b)) {
                bytes += QByteArrayView(after).sliced(Start(b) - cut, kept[b].end - Start(b));
            } else {
                const auto [from, rowCount] = rows.BlockRows(int(b));
                EncodeRowRange(rows, from, rowCount, bytes);
            }
            blocks.push_back({stamps[b], bytes.size()});
        }
        kept = std::move(blocks);
        return bytes;
    }

private:
    struct Block {
        quint64 stamp = 0;
        qsizetype end = 0; // where its bytes end
    };
    qsizetype Start(size_t block) const { return block == 0 ? 0 : kept[block - 1].end; }

    std::mutex mutex;
    QByteArray bytes;
    std::vector<Block> kept;
};

QByteArray Encode(const ListboxSnapshot& rows)
{
    static EncodedBlocks encoded;
    return encoded.Encode(rows);
}

QByteArray EncodeRows(const ListboxModel& table)
{
    return Encode(table.Snapshot());
}

// Whether a line's cells hold what no register row puts there: text
// beyond the eighth cell, or comments that are no RTF. A TAB typed into a
// cell has split it, and read as a row the line would put its memo in the
// cleared mark, its amount in the balance and its balance in the comments,
// to be written back so (a cleared mark of any other text than "1" reads as
// unchecked, as it always has). Empty cells beyond the eighth (a TAB at
// the end, the thirteen cells of a row of another version) hold nothing to
// lose.
bool SplitByATab(QStringView line)
{
    int cell = 0;
    for (const QStringView text : line.tokenize(u'\t')) {
        if (text.isEmpty()) {
            ++cell;
            continue;
        }
        if (cell >= RegisterRow::CellCount)
            return true;
        if (cell == RegisterRow::CellComments && !text.trimmed().startsWith(u"{\\rtf"))
            return true;
        ++cell;
    }
    return false;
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

void AppendRowFromLine(ListboxModel& table, QStringView line)
{
    // The cells as they lie in the line: the row packs them, and a long
    // register's load makes no string of its own for each.
    QList<QStringView> cells = line.split(u'\t');
    const bool cleared = cells.size() > RegisterRow::CellCleared && cells[RegisterRow::CellCleared] == u"1";
    if (cells.size() > RegisterRow::CellCleared)
        cells[RegisterRow::CellCleared] = QStringView();
    table.AddRowOfCells(cells);
    if (cleared)
        table.SetCellCheck(table.ListCount() - 1, RegisterRow::CellCleared, true);
}

std::function<QByteArray()> Contents(const ListboxModel& table)
{
    return [rows = table.Snapshot()] { return Encode(rows); };
}

void Save(ListboxModel& table, const FolderItem& file)
{
    if (file.IsNull())
        return;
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
        for (qsizetype begin = 0; begin < text.size();) {
            const TextFile::LineSpan line = TextFile::LineAt(text, begin);
            AppendRowFromLine(table, QStringView(text).mid(begin, line.end - begin));
            begin = line.next;
        }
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
    const QByteArray bytes = TextFile::ReadBytes(file, ReadLimit);
    QString text;
    if (const std::optional<TextEncoding> utf16 = TextCodec::MarkedUTF16(bytes)) {
        // A register saved as "Unicode text" by a spreadsheet. It is written
        // back in UTF-8, as every register is: the file as it is goes aside
        // as its .bak first.
        text = TextCodec::Decode(bytes, *utf16);
        UnreadFiles::Remember(file);
    } else {
        text = TextCodec::DecodeUTF8Else(bytes, TextEncoding::MacRoman);
    }
    return TextFile::WithoutBinaryLines(text, SplitByATab);
}

QString UnreadLinesMessage(const FolderItem& file, const QList<int>& lines, const FolderItem& keptAs)
{
    const QString which = Alerts::LineNumbers(lines);
    if (keptAs.IsNull())
        return Messages::RegisterLinesLeftOut().arg(file.ShellPath(), which);
    return Messages::RegisterLinesKeptAside().arg(file.ShellPath(), which, keptAs.Name());
}

} // namespace RegisterFile
