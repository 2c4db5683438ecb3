// Load Records with the main window in front reads the comma-separated
// backup through the register's one safe loader: a file that is no backup
// changes nothing, and a backup replaces the register after the register as
// it was is kept beside the account's register file.
#include "ShellTestSupport.h"

#include "mainwindow/WindowLayoutEditor.h"
#include "framework/io/TextFile.h"
#include "framework/ui/Listbox.h"
#include "register/Records.h"

#include <QTemporaryDir>

using MainWindowLoadRecordsTest = ShellTest;

TEST_F(MainWindowLoadRecordsTest, OnlyABackupReplacesTheRegisterAndTheOldOneIsKept)
{
    Start();
    const ListboxModel* table = &CheckRegister::Current().Rows();
    const QString opening = table->Cell(0, 3);
    QTemporaryDir dir;
    const FolderItem spreadsheet(dir.filePath("export.csv"));
    TextFile::WriteBytes(spreadsheet, "Date,No,Payee,Memo,Amount\n03/02/17,101,Acme,Paper,-125.40\n");
    const FolderItem backup(dir.filePath("VellumarFile.csv"));
    TextFile::WriteBytes(backup, "\n03/09/17,201,Rent Co,April,,-800.00,,,,,,,\n");
    dialogs->files << spreadsheet << backup;
    ASSERT_EQ(app->Window(0), WindowLayoutEditor::Peek()) << "the main window in front";

    EXPECT_TRUE(app->ChooseMenuItem(Item("FileLoadRecords")));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith("export.csv is not a register backup")) << alerts[0].toStdString();
    EXPECT_EQ(table->ListCount(), 1);
    EXPECT_EQ(table->Cell(0, 3), opening);

    EXPECT_TRUE(app->ChooseMenuItem(Item("FileLoadRecords")));
    EXPECT_EQ(table->ListCount(), 1);
    EXPECT_EQ(table->Cell(0, 2), "Rent Co");
    EXPECT_TRUE(TextFile::ReadAll(ModuleGlobals::DataFolder().Child("Default.csv.bak"), TextEncoding::MacRoman)
                    .contains(opening));
}
