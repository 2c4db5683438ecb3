// The Print command's side of the check: what it registers, which number
// comes next, and what stays as it was when nothing printed.
#include "FaceTestSupport.h"

#include "app/Messages.h"
#include "app/PreferredText.h"
#include "support/PdfText.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "app/CheckNumbers.h"

namespace {

// Each test starts the main window itself, since the stored prefs must be in place first; the
// helper and the checks then work through `main`.
class PrintCommandRegistersTest : public FaceTest
{
protected:
    WindowLayoutEditor* main = nullptr;
    // The register's ListCount before printing. Rows count from 0, so this is also the index at
    // which a newly registered check lands.
    int rows = 0;

    // Needs `main` set by StartMain. The count is taken afresh on each call, so a test compares
    // against the register as it stood just before its print.
    void FillNewCheck(const QString& number)
    {
        main->TfCheckNo->SetText(number);
        main->TfPayee->SetText("Garden");
        main->TfAmount->SetText("125.00");
        main->TfFor->SetText("Seeds");
        rows = Register().ListCount();
    }
};

TEST_F(PrintCommandRegistersTest, APrintedNewCheckIsRegisteredAndTheNextOneFollows)
{
    main = StartMain();
    FillNewCheck("000123");
    main->Workflow().Print();
    ASSERT_EQ(printBackend->Files().size(), 1);
    ASSERT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(Register().Cell(rows, 1), "000123");
    EXPECT_EQ(Register().Cell(rows, 5), "-125.00");
    // The face's text "000123" is read as the number 123, so the next is 124, without padding; the
    // register cell keeps the text as typed.
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "124") << "the zeros do not survive";
    EXPECT_EQ(main->TfCheckNo->Text(), "124");
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    // A current row equal to ListCount, one past the last row, stands for a new check not yet
    // registered.
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, rows + 1);
    bool payee = false;
    for (const PdfText::Word& word : PdfText::Words(printBackend->Files()[0]))
        payee = payee || word.text == "Garden";
    EXPECT_TRUE(payee) << "the payee printed";

    main->Workflow().Print();
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 1) << "the page setup is asked for once";
}

TEST_F(PrintCommandRegistersTest, NothingChangesWhenTheCheckDoesNotPrint)
{
    main = StartMain();
    FillNewCheck("55");
    printBackend->SetPrintDialogAnswer(false);
    main->Workflow().Print();
    EXPECT_EQ(Register().ListCount(), rows) << "a cancelled print dialog registers nothing";
    EXPECT_EQ(main->TfPayee->Text(), "Garden") << "and wipes nothing";
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "1") << "and skips no number";

    printBackend->SetPrintDialogAnswer(true);
    printBackend->SetJobsFailAtEnd(true);
    main->Workflow().Print();
    EXPECT_EQ(Register().ListCount(), rows) << "a check that did not reach the printer is not registered";
    EXPECT_EQ(main->TfCheckNo->Text(), "55");
    // Jobs succeed again from here, so only the empty amount can keep the next print from
    // registering.
    printBackend->SetJobsFailAtEnd(false);

    main->TfAmount->SetText(QString());
    main->Workflow().Print();
    EXPECT_EQ(Register().ListCount(), rows) << "an empty check prints nothing";
    EXPECT_EQ(main->TfCheckNo->Text(), "55");

    // The same incomplete check through the menu command, which also tells the user what is
    // missing.
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("FilePrinte")));
    EXPECT_EQ(alerts.last(), Messages::PleaseFillUpTheCheck());
}

TEST_F(PrintCommandRegistersTest, AnEarlierRowPrintsWithoutANewRowOrNumber)
{
    main = StartMain();
    AddRows({{"01/02/2020", "5", "Oak Hall", "Rent", "-125.00"}, {"01/03/2020", "6", "Bakery", "Bread", "-3.00"}});
    // The row is chosen before DisplayCheck, which fills the face from it.
    ModuleGlobals::CurrentCheckRow = 1;
    main->Workflow().DisplayCheck();
    main->Workflow().Print();
    EXPECT_EQ(printBackend->Files().size(), 1);
    EXPECT_EQ(Register().ListCount(), 3);
    EXPECT_EQ(main->TfPayee->Text(), "Oak Hall");
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);

    // Row 2 is the last of ListCount 3, so printing it moves the current row to 3, a new check,
    // numbered 6 + 1 = 7.
    ModuleGlobals::CurrentCheckRow = 2;
    main->Workflow().DisplayCheck();
    main->Workflow().Print();
    EXPECT_EQ(Register().ListCount(), 3) << "the last row prints as itself";
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 3) << "and the face moves on to a new check";
    EXPECT_EQ(main->TfCheckNo->Text(), "7");
}

} // namespace
