// One session of a new user, end to end, with real keys and clicks: a
// second account, a check and its letter filled in, committed, queued,
// the queue printed to PDF, and the files the program leaves behind.
#include "PrintWorkflowTestSupport.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/Native.h"
#include "framework/app/MenuItem.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFormattedText.h"
#include "mainwindow/MainWindowLetter.h"
#include "app/AccountFiles.h"
#include "mainwindow/WinAddRemoveAccounts.h"

namespace {

class UserSessionTest : public PrintWorkflowTest
{
protected:
    void PickAccount(WindowLayoutEditor* main, const QString& entry)
    {
        ToolButton* bank = main->ToolbarLayoutEditor1->ToolItemBank;
        MenuItem* menu = bank->DropDownMenu();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Text() == entry) {
                main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, bank, menu->Item(i));
                return;
            }
        FAIL() << "no account " << entry.toStdString();
    }
    static QString Read(const QString& name) { return TextFile::ReadAll(DataFile(name), TextEncoding::UTF8); }
    QString PdfWords()
    {
        QStringList words;
        for (int page = 1; page <= Pages(); ++page)
            for (const PdfText::Word& word : Words(0, page))
                words << word.text;
        return words.join(' ');
    }
};

TEST_F(UserSessionTest, ACheckWithItsLetterFromTheFaceToPaperAndToTheFiles)
{
    WindowLayoutEditor* main = StartMain();

    // A second account, chosen from the toolbar.
    auto* accounts = Window::Create<WinAddRemoveAccounts>();
    accounts->Show();
    Type(accounts->TfAccountToAdd, "Savings");
    Key(accounts->TfAccountToAdd, Qt::Key_Return);
    ASSERT_EQ(ModuleGlobals::AccountNames, QStringList{"Savings"});
    PickAccount(main, "Savings");
    ASSERT_EQ(ModuleGlobals::CurrentAccount(), "Savings");
    main->MICRLineBox1->TfRoutingNo->SetText("123456789");
    main->MICRLineBox1->TfAccountNo->SetText("123456789012");

    // The letter under the check, typed.
    LetterFormattedText* letter = &main->Letter().Text();
    QTest::mouseClick(Native::Widget(*letter), Qt::LeftButton, {}, QPoint(200, 100));
    QTest::keyClicks(Native::Widget(*letter), "Dear #PAYEE, thank you.");
    QTRY_COMPARE_WITH_TIMEOUT(letter->getDoc()->getText(), QString("Dear #PAYEE, thank you."), 10000);

    // The first check, committed with Return in the memo.
    const int rows = Register().ListCount();
    Type(main->TfPayee, "Garden Shop");
    Type(main->TfAmount, "125.50");
    Type(main->TfFor, "Seeds");
    Key(main->TfFor, Qt::Key_Return);
    ASSERT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(Register().Cell(rows, 2), "Garden Shop");
    EXPECT_EQ(Register().Cell(rows, 5), "-125.50");
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);

    // The second, queued with Print Later.
    Type(main->TfPayee, "Bakery");
    Type(main->TfAmount, "3.10");
    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintLater);
    ASSERT_EQ(Register().ListCount(), rows + 2);
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 2);
    EXPECT_EQ(ModuleGlobals::PrintQueue[0].check.payee, "Garden Shop");
    EXPECT_EQ(ModuleGlobals::PrintQueue[1].check.payee, "Bakery");

    // The queue printed to PDF: both checks, each with its letter.
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    ASSERT_EQ(pdf->Files().size(), 1);
    const QString printed = PdfWords();
    EXPECT_TRUE(printed.contains("Garden Shop")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Bakery"));
    EXPECT_TRUE(printed.contains("Dear Garden Shop, thank you.")) << "the letter, its placeholder filled";
    EXPECT_TRUE(printed.contains("Dear Bakery, thank you."));
    EXPECT_FALSE(printed.contains("#PAYEE"));
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());

    // Quitting leaves the account's register, its empty queue and the letter.
    ASSERT_TRUE(main->Close());
    ASSERT_TRUE(WaitForQuit());
    const QString registerFile = Read("Savings.csv");
    EXPECT_TRUE(registerFile.contains("Garden Shop"));
    EXPECT_TRUE(registerFile.contains("Bakery"));
    EXPECT_FALSE(DataFile("Savings.pq").Exists()) << "nothing left in the queue";
    const QString kept = Read("DefaultLetter.rtf");
    EXPECT_TRUE(kept.startsWith("{\\rtf1"));
    EXPECT_TRUE(kept.contains("Dear #PAYEE, thank you.")) << "the letter keeps its placeholder";
}

} // namespace
