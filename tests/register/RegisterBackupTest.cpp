#include "RegisterTestSupport.h"

#include "register/RegisterBackup.h"

using namespace RegisterRow;

TEST_F(RegisterTest, BackupWritesTheHeaderThenThirteenFieldsPerRow)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t");
    Row(table, QString::fromUtf8("03/02/17\t101\tSmith, John\tRent\t\t-1,234.56\t\t"));
    Row(table, QString::fromUtf8("03/03/17\t\tDeposit\tLow\u201Acomma\t\t+50.00\t\t"), true);
    const FolderItem file = File("VellumarFile.csv");
    RegisterBackup::Write(table, file);

    const QByteArray expected = QByteArray("\n")
        + "03/01/17,,,Beginning balance,,0.00,+1000.00,,,,,,\n"
        + "03/02/17,101,Smith  John,Rent,,-1 234.56,,,,,,,\n"
        + "03/03/17,,Deposit,Low\xE2\x80\x9A" "comma,checked,+50.00,,,,,,,\n";
    EXPECT_EQ(Bytes(file), expected);
    for (const QByteArray& line : Bytes(file).split('\n').mid(1, 3))
        EXPECT_EQ(line.count(','), 12);
}

TEST_F(RegisterTest, ImportTakesTheFirstLineAsHeaderAndReadsBackWhatTheBackupWrote)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t");
    Row(table, "03/02/17\t101\tSmith, John\tRent\t\t-1,234.56\t+765.44\t{\\rtf1 a}", true);
    ModuleGlobals::RecordsHeader = "Date,No,Payee,Memo,Cleared,Amount,Balance";
    const FolderItem file = File("b.csv");
    RegisterBackup::Write(table, file);

    ModuleGlobals::RecordsHeader.clear();
    ModuleGlobals::ReplaceRecordsOnLoad = true;
    ListboxModel loaded(CellCount);
    loaded.AddRow(QStringLiteral("replaced"));
    ASSERT_TRUE(RegisterBackup::Read(loaded, file));
    EXPECT_FALSE(ModuleGlobals::ReplaceRecordsOnLoad);
    EXPECT_EQ(ModuleGlobals::RecordsHeader, "Date,No,Payee,Memo,Cleared,Amount,Balance");
    ASSERT_EQ(loaded.ListCount(), 2);
    EXPECT_EQ(loaded.Cell(1, -1), QStringLiteral("03/02/17\t101\tSmith  John\tRent\t\t-1 234.56\t+765.44\t{\\rtf1 a}"));
    EXPECT_TRUE(loaded.CellCheck(1, CellCleared));
    EXPECT_FALSE(loaded.CellCheck(0, CellCleared));
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 2);
    EXPECT_EQ(loaded.ColumnAlignmentOffset(CellAmount), -20);
}

TEST_F(RegisterTest, ImportMarksOnlyTheWordCheckedInAnyCase)
{
    WriteBytes(File("c.csv"), "header\nd1,,,,CHECKED\r\nd2,,,,Checked\rd3,,,, checked\nd4,1,p\n");
    ASSERT_TRUE(RegisterBackup::Read(table, File("c.csv")));
    ASSERT_EQ(table.ListCount(), 4);
    EXPECT_TRUE(table.CellCheck(0, CellCleared));
    EXPECT_TRUE(table.CellCheck(1, CellCleared));
    EXPECT_FALSE(table.CellCheck(2, CellCleared));
    EXPECT_EQ(table.Cell(3, -1), QStringLiteral("d4\t1\tp\t\t\t\t\t"));
}

TEST_F(RegisterTest, ImportOfAHeaderAloneOrAnEmptyFileLeavesTheBareOpeningRow)
{
    ModuleGlobals::RecordsHeader = "kept";
    WriteBytes(File("empty.csv"), "");
    WriteBytes(File("header.csv"), "03/01/17,1,looks like data,,,,,\n");
    ModuleGlobals::ReplaceRecordsOnLoad = true;
    RegisterBackup::Read(table, File("empty.csv"));
    EXPECT_EQ(ModuleGlobals::RecordsHeader, "kept");
    ASSERT_EQ(table.ListCount(), 1);
    EXPECT_EQ(table.Cell(0, -1), QStringLiteral("03/05/17\t\t\tBeginning balance\t\t\t\t"));

    ModuleGlobals::ReplaceRecordsOnLoad = true;
    RegisterBackup::Read(table, File("header.csv"));
    EXPECT_EQ(ModuleGlobals::RecordsHeader, "03/01/17,1,looks like data,,,,,");
    ASSERT_EQ(table.ListCount(), 1);
    EXPECT_EQ(table.Cell(0, CellMemo), "Beginning balance");
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
}

TEST_F(RegisterTest, ImportWithoutReplaceAppendsToTheRegister)
{
    table.AddRow(QStringLiteral("kept"));
    WriteBytes(File("d.csv"), "h\nnew,,,,,,,\n");
    RegisterBackup::Read(table, File("d.csv"));
    ASSERT_EQ(table.ListCount(), 2);
    EXPECT_EQ(table.Cell(0, 0), "kept");
    EXPECT_EQ(table.Cell(1, 0), "new");
}
