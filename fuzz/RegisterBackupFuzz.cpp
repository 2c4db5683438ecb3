// The comma-separated backup of the register: UTF-8, a header line, then
// one row a line. Importing any bytes succeeds without an alert; the first
// line becomes the header and the register is replaced; every further line gives one row of eight cells,
// the first eight fields, cleared exactly for "checked" in the fifth.
// Writing the rows and importing them again gives the same header and rows
// (a TAB in a cell now a blank, as the writer makes it), and writing those
// gives the same bytes again.
#include "FileFuzzSupport.h"
#include "FuzzCheck.h"

#include "app/ModuleGlobals.h"
#include "framework/io/TextFile.h"
#include "framework/ui/ListboxModel.h"
#include "register/RegisterBackup.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

namespace {

using namespace RegisterRow;

void Import(ListboxModel& table, const FolderItem& file)
{
    FileFuzz::CaughtAlerts().clear();
    RegisterBackup::ReadText(table, RegisterBackup::FileText(file), true);
    FUZZ_CHECK(FileFuzz::CaughtAlerts().isEmpty());
    FUZZ_CHECK(table.ListCount() >= 1);
    FUZZ_CHECK(ModuleGlobals::CurrentCheckRow == table.ListCount());
    FUZZ_CHECK(table.ColumnCount() == CellCount);
    for (int r = 0; r < table.ListCount(); ++r)
        FUZZ_CHECK(table.Cell(r, CellCleared).isEmpty());
}

QString Blanked(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FolderItem file = FileFuzz::Scratch(QStringLiteral("import.csv"));
    FileFuzz::PutBytes(file, bytes);

    const QString before = QStringLiteral("header of an earlier import");
    RegisterModule::RecordsHeader = before;
    ListboxModel table(CellCount);
    table.AddRow(QStringLiteral("left from before"));
    Import(table, file);

    const QStringList lines = TextFile::SplitLines(QString::fromUtf8(bytes));
    FUZZ_CHECK(RegisterModule::RecordsHeader == (lines.isEmpty() ? before : lines.first()));
    if (lines.size() <= 1) {
        FUZZ_CHECK(table.ListCount() == 1);
        FUZZ_CHECK(table.Cell(0, CellMemo) == QLatin1String("Beginning balance"));
    } else {
        FUZZ_CHECK(table.ListCount() == lines.size() - 1);
        for (int r = 0; r < table.ListCount(); ++r) {
            const QStringList fields = lines[r + 1].split(QLatin1Char(','));
            for (int c = 0; c < CellCount; ++c) {
                if (c != CellCleared)
                    FUZZ_CHECK(table.Cell(r, c) == (c < fields.size() ? fields[c] : QString()));
            }
            FUZZ_CHECK(table.CellCheck(r, CellCleared)
                       == (fields.size() > CellCleared && fields[CellCleared].toLower() == QLatin1String("checked")));
        }
    }

    const QString header = RegisterModule::RecordsHeader;
    const FolderItem copy = FileFuzz::Scratch(QStringLiteral("backup.csv"));
    RegisterBackup::Write(table, copy);
    const QByteArray written = FileFuzz::GetBytes(copy);
    RegisterModule::RecordsHeader.clear();
    ListboxModel back(CellCount);
    Import(back, copy);
    FUZZ_CHECK(RegisterModule::RecordsHeader == header);
    FUZZ_CHECK(back.ListCount() == table.ListCount());
    for (int r = 0; r < table.ListCount(); ++r) {
        for (int c = 0; c < CellCount; ++c)
            FUZZ_CHECK(back.Cell(r, c) == Blanked(table.Cell(r, c)));
        FUZZ_CHECK(back.CellCheck(r, CellCleared) == table.CellCheck(r, CellCleared));
    }

    RegisterBackup::Write(back, copy);
    FUZZ_CHECK(FileFuzz::GetBytes(copy) == written);
    return 0;
}
