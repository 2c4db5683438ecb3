// An edit still open in a cell when something reads or writes the register
// is committed first, as Return commits it: closing or hiding the window,
// Back Up Records, Load Records, printing, Insert Row and Remove Row.
// Escape still throws the edit away.
#include "framework/Native.h"
#include "RecordsTestSupport.h"

#include "app/DataFolder.h"
#include "framework/io/TextFile.h"
#include "support/print/PdfPrintBackend.h"
#include "framework/print/PrintBackend.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/PushButton.h"
#include "register/RegisterModule.h"
#include "text/Check.h"

#include <QTemporaryDir>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

using namespace RegisterRow;

namespace {

// Runs the register window with an edit left open in a cell, then checks where the typed text
// went. Printing goes to a PDF in a temporary folder.
class OpenEditTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Install hands back the backend it replaces. It is kept so that TearDown can put it back,
        // or later tests would go on printing into this fixture's folder.
        previousBackend = PrintBackend::Install(std::make_unique<PdfPrintBackend>(dir.filePath("register.pdf"), 72));
        Fill(FiveRows);
        ShowWindow();
    }
    void TearDown() override
    {
        PrintBackend::Install(std::move(previousBackend));
        RecordsTest::TearDown();
    }

    // Types into a cell and leaves the edit open: no Return, no Tab.
    void LeaveOpen(int row, int column, const QString& text)
    {
        // A failed ASSERT here leaves only this helper, not the test that called it, so the test's
        // own checks still run afterwards.
        table->EditCell(row, column);
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClicks(Editor(), text);
        ASSERT_TRUE(table->IsEditing());
    }

    QTemporaryDir dir;
    std::unique_ptr<PrintBackend> previousBackend;
};

} // namespace

TEST_F(OpenEditTest, EveryCommandThatReadsOrChangesTheRegisterCommitsTheEditFirst)
{
    const FolderItem backup(dir.filePath("copy.tsv"));
    const FolderItem loaded(dir.filePath("loaded.tsv"));
    TextFile::WriteAll(loaded, FiveRows.join('\n') + '\n', TextEncoding::MacRoman);
    // Load Records replaces the rows on screen, so the committed edit can be looked for only in
    // the copy kept of the old register.
    const FolderItem kept = ModuleGlobals::DataFolder().Child("Checking.csv.bak");
    // Insert Row may put its new row before or after the edited one, so the payee is accepted in
    // row 2 or 3. The two removals select row 4, below the edit, so that the edited row stays and
    // keeps its number.
    const struct {
        const char* name;
        std::function<void()> command;
        // Where the edit must be found afterwards.
        std::function<bool()> committed;
    } cases[] = {
        {"Insert Row", [&] { QTest::mouseClick(Native::Widget(*records->BvlInsertRow), Qt::LeftButton); },
         [&] { return table->Cell(2, CellPayee) == "Zed Corp" || table->Cell(3, CellPayee) == "Zed Corp"; }},
        {"Remove Row", [&] {
             table->SetListIndex(4);
             records->_EditRemoveRow_Action();
         },
         [&] { return table->Cell(2, CellPayee) == "Zed Corp"; }},
        {"the remove button", [&] {
             table->SetListIndex(4);
             QTest::mouseClick(Native::Widget(*records->BvlRemoveRow), Qt::LeftButton);
         },
         [&] { return table->Cell(2, CellPayee) == "Zed Corp"; }},
        {"Back Up Records", [&] {
             // The file has to be queued before the command runs, since the command asks for one
             // while it works.
             dialogs->files << backup;
             records->_FileBackupRecords_Action();
         },
         [&] { return TextFile::ReadAll(backup, TextEncoding::MacRoman).contains("\tZed Corp\t"); }},
        {"Load Records", [&] {
             dialogs->files << loaded;
             records->_FileLoadRecords_Action();
         },
         [&] { return TextFile::ReadAll(kept, TextEncoding::MacRoman).contains("\tZed Corp\t"); }},
        {"Print", [&] { records->_FilePrinte_Action(); }, [&] { return table->Cell(2, CellPayee) == "Zed Corp"; }},
        {"OK", [&] { QTest::mouseClick(Native::Widget(*records->PbOK), Qt::LeftButton); },
         [&] { return table->Cell(2, CellPayee) == "Zed Corp"; }},
        {"the close box", [&] { records->Close(); }, [&] { return table->Cell(2, CellPayee) == "Zed Corp"; }},
    };
    // Rows are filled again and the window shown again for each case, because the commands before
    // it change the rows or close the window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(FiveRows);
        ShowWindow();
        LeaveOpen(2, CellPayee, "Zed Corp");
        // The suggestion list is forced open so that hiding it is checked as well; typing alone
        // would leave that to the list's own delay.
        records->MiniMenu1->SetVisible(true);
        c.command();
        EXPECT_FALSE(table->IsEditing());
        EXPECT_FALSE(records->MiniMenu1->Visible());
        EXPECT_TRUE(c.committed());
    }
}

TEST_F(OpenEditTest, CtrlWCommitsTheEditBeforeTheWindowHides)
{
    // The keys below go to the window, not to a widget, so it must be active for them to reach the
    // cell being edited.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    InputState::Install(nullptr); // Ctrl as the real keyboard reports it
    LeaveOpen(2, CellPayee, "Zed Corp");
    // Keys sent to the QWindow take the path of real input, where shortcuts are matched before the
    // focused editor sees the key.
    QWindow* window = Native::FrameWidget(*records)->windowHandle();
    QTest::keyPress(window, Qt::Key_Control);
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTest::keyRelease(window, Qt::Key_Control);
    EXPECT_FALSE(records->Visible());
    EXPECT_EQ(table->Cell(2, CellPayee), "Zed Corp");
}

TEST_F(OpenEditTest, AnAmountLeftOpenIsFormattedAndItsBalancesWalkedAtOnce)
{
    // Typed without decimals on purpose: the commit must format the amount as well as store it.
    LeaveOpen(2, CellAmount, "-300");
    records->Close();
    EXPECT_EQ(table->Cell(2, CellAmount), "-300.00");
    EXPECT_FALSE(RegisterModule::BalanceWalkRunning()) << "no walk left for later";
    // Row 4 is the last row, so its balance is right only if the new amount was carried through
    // every row below the edit: 1000 - 250 - 300 - 5 - 1 = 444.
    EXPECT_DOUBLE_EQ(Check::AmountValue(table->Cell(4, CellBalance)), 1000 - 250 - 300 - 5 - 1);
}

TEST_F(OpenEditTest, EscapeStillThrowsTheEditAway)
{
    LeaveOpen(2, CellPayee, "Zed Corp");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    // Closing commits an open edit, so this also checks that Escape left nothing behind to commit.
    records->Close();
    EXPECT_EQ(table->Cell(2, CellPayee), "Acme Corp");
}
