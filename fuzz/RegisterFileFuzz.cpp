// The register file "<account>.csv": lines of TAB-separated cells, UTF-8
// (UTF-16 after its byte-order mark, MacRoman when the bytes are no valid
// UTF-8). Lines that hold a NUL, text in a cell beyond the eighth or
// comments that are no RTF are left out; when what is left reads
// as a register (a line of eight cells
// at least, or nothing at all) it loads one row per line (the opening row
// when there is none), each of the eight cells, the cleared mark checked
// exactly for a "1" and its text empty, without an alert when no line was
// left out, else after one alert and with the file as it was kept as its
// .bak; any other bytes load the opening row alone after one alert, and the
// file is remembered as unread (as a UTF-16 one is, to be kept as its .bak
// when it is written back in UTF-8). Writing the rows and
// reading them back gives the same rows, commas now U+201A as the file
// keeps them, and writing those gives the same bytes again. The running
// balance over whatever amounts the file holds is a signed amount of two
// decimals that reads back as the sum it stands for.
#include "FileFuzzSupport.h"
#include "FuzzCheck.h"

#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterFile.h"
#include "register/RegisterRow.h"
#include "register/RunningBalance.h"
#include "text/Check.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using namespace RegisterRow;

// Whether the file read as a register; `whole` when no line is left out,
// `utf16` when its bytes are UTF-16 after their byte-order mark.
bool Load(ListboxModel& table, const FolderItem& file, bool whole = true, bool utf16 = false)
{
    FileFuzz::CaughtAlerts().clear();
    const bool read = RegisterFile::Load(table, file);
    FUZZ_CHECK(FileFuzz::CaughtAlerts().size() == (read && whole ? 0 : 1));
    FUZZ_CHECK(UnreadFiles::Contains(file) == (!read || (utf16 && whole)));
    FUZZ_CHECK(table.ListCount() >= 1);
    FUZZ_CHECK(ModuleGlobals::CurrentCheckRow == table.ListCount());
    FUZZ_CHECK(table.ColumnCount() == CellCount);
    for (int r = 0; r < table.ListCount(); ++r) {
        FUZZ_CHECK(table.Cell(r, CellCleared).isEmpty());
        FUZZ_CHECK(table.CellState(r, CellCleared) != ListboxModel::Indeterminate);
    }
    return read;
}

// A line no register row can take: a NUL, a cell beyond the eighth that
// is not empty, or comments neither empty nor RTF.
bool Unreadable(const QString& line)
{
    if (UnreadFiles::HoldsBinary(line))
        return true;
    const QStringList cells = line.split(QLatin1Char('\t'));
    for (qsizetype c = CellCount; c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            return true;
    return cells.size() > CellComments && !cells[CellComments].isEmpty()
        && !cells[CellComments].trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString LowCommas(QString text)
{
    return text.replace(QLatin1Char(','), QChar(0x201A));
}

void CheckBalances(ListboxModel& table)
{
    static const QRegularExpression signedAmount(QStringLiteral("^[+-][0-9]*\\.[0-9][0-9]$"));
    RunningBalance::RecomputeForPaint(table, 0, CellBalance);
    RunningBalance::ComputeFrom(table, 0);
    for (int r = 1; r < table.ListCount(); ++r) {
        const double sum = Check::AmountValue(table.Cell(r - 1, CellBalance)) + Check::AmountValue(table.Cell(r, CellAmount));
        const QString balance = table.Cell(r, CellBalance);
        if (!std::isfinite(sum) || std::fabs(sum) >= 1e12)
            continue;
        FUZZ_CHECK(signedAmount.match(balance).hasMatch());
        FUZZ_CHECK(std::fabs(Check::AmountValue(balance) - sum) <= 0.005 + 1e-9 * std::fabs(sum));
    }
    for (int r = 0; r < table.ListCount(); ++r)
        RunningBalance::RecomputeForPaint(table, r, CellAmount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FolderItem file = FileFuzz::Scratch(QStringLiteral("Default.csv"));
    FileFuzz::PutBytes(file, bytes);

    ListboxModel table(CellCount);
    table.AddRow(QStringLiteral("left from before"));
    const std::optional<TextEncoding> utf16 = bytes.startsWith("\xFF\xFE") ? std::optional(TextEncoding::UTF16LE)
                                              : bytes.startsWith("\xFE\xFF") ? std::optional(TextEncoding::UTF16BE)
                                                                               : std::nullopt;
    const QString decoded = utf16 ? TextCodec::Decode(bytes, *utf16) : TextCodec::DecodeUTF8Else(bytes, TextEncoding::MacRoman);
    QString text;
    bool whole = true;
    for (qsizetype begin = 0; begin < decoded.size();) {
        const TextFile::LineSpan line = TextFile::LineAt(decoded, begin);
        const QString piece = decoded.mid(begin, line.next - begin);
        if (Unreadable(decoded.mid(begin, line.end - begin)))
            whole = false;
        else
            text += piece;
        begin = line.next;
    }
    const bool read = Load(table, file, whole, utf16.has_value());
    FUZZ_CHECK(read == ((whole && text.isEmpty()) || RegisterFile::HasRegisterLine(text)));
    const FolderItem kept(file.ShellPath() + QStringLiteral(".bak"));
    FUZZ_CHECK(kept.Exists() == (read && !whole));
    if (kept.Exists())
        FUZZ_CHECK(FileFuzz::GetBytes(kept) == bytes);
    // The next input writes this file afresh.
    UnreadFiles::Forget(file);
    QFile::remove(kept.ShellPath());

    const QStringList lines = read ? TextFile::SplitLines(text) : QStringList();
    if (lines.isEmpty()) {
        FUZZ_CHECK(table.ListCount() == 1);
        FUZZ_CHECK(table.Cell(0, CellMemo) == QLatin1String("Beginning balance"));
    } else {
        FUZZ_CHECK(table.ListCount() == lines.size());
        for (int r = 0; r < table.ListCount(); ++r) {
            const QStringList cells = lines[r].split(QLatin1Char('\t'));
            for (int c = 0; c < CellCount; ++c) {
                if (c != CellCleared)
                    FUZZ_CHECK(table.Cell(r, c) == (c < cells.size() ? cells[c] : QString()));
            }
            FUZZ_CHECK(table.CellCheck(r, CellCleared) == (cells.size() > CellCleared && cells[CellCleared] == QLatin1String("1")));
        }
    }

    const FolderItem copy = FileFuzz::Scratch(QStringLiteral("Copy.csv"));
    RegisterFile::Save(table, copy);
    const QByteArray written = FileFuzz::GetBytes(copy);
    ListboxModel back(CellCount);
    FUZZ_CHECK(Load(back, copy));
    FUZZ_CHECK(back.ListCount() == table.ListCount());
    for (int r = 0; r < table.ListCount(); ++r) {
        for (int c = 0; c < CellCount; ++c)
            FUZZ_CHECK(back.Cell(r, c) == LowCommas(table.Cell(r, c)));
        FUZZ_CHECK(back.CellCheck(r, CellCleared) == table.CellCheck(r, CellCleared));
    }

    RegisterFile::Save(back, copy);
    FUZZ_CHECK(FileFuzz::GetBytes(copy) == written);

    CheckBalances(back);
    return 0;
}
