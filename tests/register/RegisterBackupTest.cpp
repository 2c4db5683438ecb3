/*
 * Checks the comma-separated backup both ways: rows written out to exact bytes, and text read in
 * behind a row already there.
 */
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

    // A comma inside a cell becomes a blank, so "Smith, John" ends up with two, while U+201A stays
    // as it is.
    const QByteArray expected = QByteArray("\n")
        + "03/01/17,,,Beginning balance,,0.00,+1000.00,,,,,,\n"
        + "03/02/17,101,Smith  John,Rent,,-1 234.56,,,,,,,\n"
        + "03/03/17,,Deposit,Low\xE2\x80\x9A" "comma,checked,+50.00,,,,,,,\n";
    EXPECT_EQ(Bytes(file), expected);
    // Skips the header and the empty piece after the last line break; thirteen fields need twelve
    // commas.
    for (const QByteArray& line : Bytes(file).split('\n').mid(1, 3))
        EXPECT_EQ(line.count(','), 12);
}

TEST_F(RegisterTest, ImportWithoutReplaceAppendsToTheRegister)
{
    table.AddRow(QStringLiteral("kept"));
    // The line "h" counts as the header and gives no row, hence two rows and not three.
    RegisterBackup::ReadText(table, "h\nnew,,,,,,,\n", false);
    ASSERT_EQ(table.ListCount(), 2);
    EXPECT_EQ(table.Cell(0, 0), "kept");
    EXPECT_EQ(table.Cell(1, 0), "new");
}
