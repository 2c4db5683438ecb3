// Load Records replaces the whole register (it restores a backup), but
// never from a file that is not a register, and never without a way back:
// the register as it was is kept as "<account>.csv.bak" before the table
// changes. Both windows' commands (the register file and the
// comma-separated backup) go through the same function.
#include "RegisterTestSupport.h"

#include "app/DataFolder.h"
#include "framework/io/TextFile.h"
#include "register/RegisterBackup.h"
#include "register/RegisterFile.h"
#include "register/RegisterModule.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

using namespace RegisterRow;
using RegisterModule::RecordsForm;

namespace {

const QStringList ThreeRows{
    "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t",
    "03/02/17\t101\tACME\tRent\t\t-250.00\t+750.00\t",
    "03/03/17\t102\tBank\tFees\t\t-5.00\t+745.00\t",
};

// What the register file holds for the three rows.
const QString ThreeRowsFile = "03/01/17\t\t\tBeginning balance\t0\t0.00\t+1000.00\t\n"
                              "03/02/17\t101\tACME\tRent\t0\t-250.00\t+750.00\t\n"
                              "03/03/17\t102\tBank\tFees\t0\t-5.00\t+745.00\t\n";

class LoadRecordsTest : public CheckRegisterTest
{
protected:
    void SetUp() override
    {
        CheckRegisterTest::SetUp();
        Fill(ThreeRows);
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        QFile::remove(Kept().ShellPath());
    }

    static FolderItem Kept() { return ModuleGlobals::DataFolder().Child("Checking.csv.bak"); }

    FolderItem Write(const QString& name, const QString& text)
    {
        const FolderItem file(dir.filePath(name));
        TextFile::WriteBytes(file, text.toUtf8());
        return file;
    }

    // The register's rows as its file holds them.
    QString Rows() const
    {
        QString text = QString::fromUtf8(RegisterFile::Contents(rows)());
        text.chop(1); // the last line's end
        return text;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LoadRecordsTest, AFileThatIsNoRegisterIsRefusedWithWhyAndChangesNothing)
{
    const QString spreadsheet = "Date,No,Payee,Memo,Amount\n03/02/17,101,Acme,Paper,-125.40\n03/03/17,102,Bank,Fees,-5.00\n";
    const QString notARegister = "other.csv is not a register file";
    const QString notABackup = "other.csv is not a register backup";
    const struct {
        const char* name;
        RecordsForm form;
        QString text;
        QString said;
    } cases[] = {
        {"a spreadsheet's export as a register file", RecordsForm::RegisterFile, spreadsheet, notARegister},
        {"a spreadsheet's export as a backup", RecordsForm::Backup, spreadsheet, notABackup},
        {"a register file as a backup", RecordsForm::Backup, ThreeRowsFile, notABackup},
        {"a backup's header alone", RecordsForm::Backup, QString(12, ',') + "\n", notABackup},
        {"a backup as a register file", RecordsForm::RegisterFile,
         "\n03/01/17,,,Beginning balance,,0.00,+1000.00,,,,,,\n", notARegister},
        {"lines of two cells", RecordsForm::RegisterFile, "03/09/17\t201\n03/10/17\t202\n", notARegister},
        {"an empty file", RecordsForm::RegisterFile, "", notARegister},
    };
    const QString before = Rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        EXPECT_FALSE(RegisterModule::LoadRecordsReplacing(Write("other.csv", c.text), c.form));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0].startsWith(c.said)) << alerts[0].toStdString();
        EXPECT_EQ(Rows(), before);
        EXPECT_FALSE(Kept().Exists());
    }
    alerts.clear();
    EXPECT_FALSE(RegisterModule::LoadRecordsReplacing(FolderItem(dir.filePath("missing.tsv")), RecordsForm::RegisterFile));
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
    EXPECT_EQ(Rows(), before);
}

// A file the user picked stays as it is: what of it cannot be read is left
// out and named.
TEST_F(LoadRecordsTest, LinesThatCannotBeReadAreLeftOutAndNamed)
{
    const QByteArray bytes = QByteArray("03/09/17\t201\tRent Co\tApril\t0\t-800.00\t\t\n03/10/17\t2") + '\0'
                             + "02\tTorn\n03/11/17\t203\tGas\tMay\t0\t-40.00\t\t\n";
    const FolderItem file(dir.filePath("torn.csv"));
    TextFile::WriteBytes(file, bytes);
    EXPECT_TRUE(RegisterModule::LoadRecordsReplacing(file, RecordsForm::RegisterFile));
    EXPECT_EQ(Rows(), "03/09/17\t201\tRent Co\tApril\t0\t-800.00\t\t\n03/11/17\t203\tGas\tMay\t0\t-40.00\t\t");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], "Lines of " + file.ShellPath()
                             + " that could not be read: 2. The other rows are loaded without them.");
    EXPECT_EQ(TextFile::ReadBytes(file), bytes);
}

// The copy of the register is named after the account through the one
// place that refuses a name leading out of the data folder.
TEST_F(LoadRecordsTest, AnAccountNameThatLeadsOutOfTheDataFolderNamesNoCopy)
{
    ModuleGlobals::SetCurrentAccount("../../outside");
    const FolderItem outside = ModuleGlobals::DataFolder().Parent().Parent().Child("outside.csv.bak");
    QFile::remove(outside.ShellPath());
    const QString before = Rows();
    EXPECT_FALSE(RegisterModule::LoadRecordsReplacing(Write("restore.csv", ThreeRowsFile), RecordsForm::RegisterFile));
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
    EXPECT_FALSE(outside.Exists());
    EXPECT_EQ(Rows(), before);
}

TEST_F(LoadRecordsTest, AnAcceptedFileReplacesTheRegisterAfterTheOldOneIsKept)
{
    const struct {
        const char* name;
        RecordsForm form;
        QString text;
        QString firstRow;
    } cases[] = {
        {"register file", RecordsForm::RegisterFile, "03/09/17\t201\tRent Co\tApril\t1\t-800.00\t\t\n",
         "03/09/17\t201\tRent Co\tApril\t1\t-800.00\t\t"},
        {"backup", RecordsForm::Backup, "Header\n03/09/17,201,Rent Co,April,checked,-800.00,,,,,,,\n",
         "03/09/17\t201\tRent Co\tApril\t1\t-800.00\t\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(ThreeRows);
        TextFile::WriteBytes(Kept(), "an older copy\n");
        EXPECT_TRUE(RegisterModule::LoadRecordsReplacing(Write("restore.csv", c.text), c.form));
        EXPECT_TRUE(alerts.isEmpty());
        EXPECT_EQ(TextFile::ReadAll(Kept(), TextEncoding::MacRoman), ThreeRowsFile) << "the register as it was";
        EXPECT_EQ(Rows(), c.firstRow);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
    }
}

TEST_F(LoadRecordsTest, WithNoWayBackTheLoadIsRefused)
{
    ASSERT_TRUE(QDir().mkdir(Kept().ShellPath())) << "a folder where the copy must go";
    const QString before = Rows();
    EXPECT_FALSE(RegisterModule::LoadRecordsReplacing(Write("restore.tsv", ThreeRowsFile), RecordsForm::RegisterFile));
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
    EXPECT_EQ(Rows(), before);
    QDir().rmdir(Kept().ShellPath());
}

// A load of thousands of rows reaches whoever shows the register once, as
// the rows as a whole: told row by row, the register window measured its
// columns again for each row (a tenth of a start with 20,000 rows).
TEST_F(LoadRecordsTest, EveryLoadTellsOfItsRowsOnce)
{
    constexpr int Count = 300;
    QString registerFile;
    QString backup = "Date,No,Payee,Memo,Cleared,Amount,Balance\n";
    for (int r = 0; r < Count; ++r) {
        registerFile += QStringLiteral("03/02/17\t%1\tPayee\tMemo\t%2\t-1.00\t\t\n").arg(r).arg(r % 3 == 0 ? 1 : 0);
        backup += QStringLiteral("03/02/17,%1,Payee,Memo,%2,-1.00,,,,,,,\n").arg(r).arg(r % 3 == 0 ? "checked" : "");
    }
    const struct {
        const char* name;
        std::function<void()> load;
        int rowsAfter;
    } cases[] = {
        {"the start's load", [&] { RegisterModule::LoadRecords(Write("start.csv", registerFile)); }, Count},
        {"Load Records of a register file",
         [&] { RegisterModule::LoadRecordsReplacing(Write("r.tsv", registerFile), RecordsForm::RegisterFile); }, Count},
        {"Load Records of a backup",
         [&] { RegisterModule::LoadRecordsReplacing(Write("b.csv", backup), RecordsForm::Backup); }, Count},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(ThreeRows);
        QStringList told;
        const int watching = rows.Watch([&](ListboxModel::Change change, int, int) {
            if (change != ListboxModel::Change::Columns)
                told << QString::number(int(change));
        });
        c.load();
        rows.Unwatch(watching);
        EXPECT_EQ(told, QStringList{QString::number(int(ListboxModel::Change::Rows))});
        EXPECT_EQ(rows.ListCount(), c.rowsAfter);
        EXPECT_TRUE(rows.CellCheck(rows.ListCount() - Count, CellCleared));
        EXPECT_FALSE(rows.CellCheck(rows.ListCount() - Count + 1, CellCleared));
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, c.rowsAfter);
    }
}

// Load Records of a backup reads back what Back Up Records wrote: the
// header, every cell, the cleared mark (the word "checked" in any case and
// nothing else) and the columns' kinds.
TEST_F(LoadRecordsTest, ABackupReadsBackWhatTheBackupWrote)
{
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t",
          "03/02/17\t101\tSmith, John\tRent\t\t-1,234.56\t+765.44\t{\\rtf1 a}"});
    rows.SetCellCheck(1, CellCleared, true);
    RegisterModule::RecordsHeader = "Date,No,Payee,Memo,Cleared,Amount,Balance";
    const FolderItem file(dir.filePath("b.csv"));
    RegisterModule::BackupRecordsCSV(file);

    RegisterModule::RecordsHeader.clear();
    Fill(ThreeRows);
    EXPECT_TRUE(RegisterModule::LoadRecordsReplacing(file, RecordsForm::Backup));
    EXPECT_EQ(RegisterModule::RecordsHeader, "Date,No,Payee,Memo,Cleared,Amount,Balance");
    EXPECT_EQ(Rows(), "03/01/17\t\t\tBeginning balance\t0\t0.00\t+1000.00\t\n"
                      "03/02/17\t101\tSmith  John\tRent\t1\t-1 234.56\t+765.44\t{\\rtf1 a}");
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 2);
    EXPECT_EQ(rows.ColumnAlignmentOffset(CellAmount), -20);

    TextFile::WriteBytes(file, "header\nd1,,,,CHECKED,,,,,,,,\r\nd2,,,,Checked\rd3,,,, checked\nd4,1,p\n");
    EXPECT_TRUE(RegisterModule::LoadRecordsReplacing(file, RecordsForm::Backup));
    ASSERT_EQ(rows.ListCount(), 4);
    EXPECT_TRUE(rows.CellCheck(0, CellCleared));
    EXPECT_TRUE(rows.CellCheck(1, CellCleared));
    EXPECT_FALSE(rows.CellCheck(2, CellCleared));
    EXPECT_EQ(rows.Cell(3, -1), QStringLiteral("d4\t1\tp\t\t\t\t\t"));
}
