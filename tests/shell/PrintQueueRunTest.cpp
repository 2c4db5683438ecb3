// The print-queue run: queued checks print on the face as it stands, one a
// page or three a page, and leave the queue once their job reached the
// printer; the blank-checks window queues a run of numbered checks.
#include "framework/Native.h"
#include "PrintWorkflowTestSupport.h"

#include "app/Messages.h"
#include "app/CheckNumbers.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MICRText.h"
#include "checkface/MovableLabel.h"
#include "checkface/PrintedElement.h"
#include "checkface/TextBox.h"
#include "framework/io/TextFile.h"
#include "mainwindow/WriteThrough.h"
#include "app/PageSetup.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "print/CheckPrintJob.h"
#include "print/WinBlankChecks.h"

#include <QTimer>

namespace {

QueueRecord Record(const QString& number, const QString& payee, const QString& amount)
{
    return QueueRecord::FromLine(
        QStringList{"123456789", "123456789012", number, "03/14/2026", payee, amount, "Rent"}.join(u'\t'));
}

class PrintQueueRunTest : public PrintWorkflowTest
{
protected:
    // Print on the main window, which prints the queue, and waits for the
    // run's end.
    void PrintQueue(WindowLayoutEditor* main)
    {
        ClickPrint(main);
        ASSERT_TRUE(RunEnds());
    }
    // The MICR check numbers of a page, top to bottom: on each MICR line
    // the word right of the on-us symbol.
    QStringList MICRNumbers(int page, int file = 0) const
    {
        return PdfText::WordsAfter(Words(file, page), QString(QChar(0xF4)));
    }
};

TEST_F(PrintQueueRunTest, OneCheckAPageAtItsPositionThenTheRunEnds)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "2"}, {"CurrentCheckNumber", "77"}});
    Fill(*main, QStringLiteral("Visible"), QStringLiteral("10"), QStringLiteral("77"));
    const int rows = Register().ListCount();
    ModuleGlobals::PrintQueue = {Record("101", "Ann", "1,200.00"), Record("102", "Bob", "3"),
                                 Record("103", "Cy", "4")};
    PrintQueue(main);

    EXPECT_EQ(Pages(), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(MICRNumbers(page), QStringList{CheckFaceModule::MICRText(QString::number(100 + page))}) << page;
    // In the bottom slot, each on its own page.
    const QList<PdfText::Word> ann = Find(Words(0, 1), QStringLiteral("Ann"));
    ASSERT_EQ(ann.size(), 1);
    EXPECT_GT(ann[0].yMin, 2 * 252 * 0.24 * 4.17);
    EXPECT_EQ(Find(Words(0, 1), QStringLiteral("Twelve")).size(), 1) << "the amount in words of 1,200";

    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_FALSE(ModuleGlobals::PrinterGraphics);
    EXPECT_EQ(main->LblCurrentCheck->Text(), "0/0");
    EXPECT_EQ(Register().ListCount(), rows) << "a run adds no register row";
    EXPECT_EQ(main->TfPayee->Text(), "Visible") << "the check shown is left alone";
    EXPECT_EQ(CheckFaceModule::MICRCheckNumber, 77) << "the visible check's number again";
    EXPECT_TRUE(alerts.isEmpty());
}

// Every run prints the face as it stands when it prints: a field moved and
// a text block typed in since the last run print where and as the face
// shows them, on queued and blank checks alike.
TEST_F(PrintQueueRunTest, EachRunPrintsTheFaceAsItStands)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), QStringLiteral("123456789"));
    ModuleGlobals::Prefs->Value(QStringLiteral("Account"), QStringLiteral("123456789012"));
    const auto queueAndPrint = [&](const QString& payee) {
        Fill(*main, payee, QStringLiteral("25.00"), QString::number(ModuleGlobals::NextCheckNumber()));
        main->Workflow().PrintLater();
        PrintQueue(main);
        ASSERT_EQ(Find(Words(int(pdf->Files().size()) - 1), payee).size(), 1) << payee.toStdString();
    };
    queueAndPrint(QStringLiteral("Ann"));
    const double before = Find(Words(0), QStringLiteral("Ann")).value(0).xMin;
    EXPECT_TRUE(Find(Words(0), QStringLiteral("Xbank")).isEmpty());

    main->TfPayee->SetLeft(main->TfPayee->Left() + 40);
    main->TextBox1->TextArea1->SetText(QStringLiteral("Xbank"));
    queueAndPrint(QStringLiteral("Bob"));
    EXPECT_NEAR(Find(Words(1), QStringLiteral("Bob")).value(0).xMin - before, 40 * 2.78 * 0.24, 0.3)
        << "the payee where the face shows it now";
    EXPECT_EQ(Find(Words(1), QStringLiteral("Xbank")).size(), 1) << "the bank's name typed since";

    main->TextBox1->TextArea1->SetText(QStringLiteral("Ybank"));
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup() && PrintModule::OpenCheckPrintJob());
    ModuleGlobals::PrintQueue = {WinBlankChecks::BlankCheckRecord(7)};
    PrintModule::StartPrintQueueTimer();
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(Find(Words(2), QStringLiteral("Ybank")).size(), 1) << "a blank check too";
    EXPECT_TRUE(Find(Words(2), QStringLiteral("Xbank")).isEmpty());
    EXPECT_EQ(main->TfPayee->Text(), "") << "the face shows its own new check";
}

// On the personal face the stub repeats the queued check, not the one the
// face shows.
TEST_F(PrintQueueRunTest, APersonalCheckPrintsTheRecordOnItsStub)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    Fill(*main->CCPersonalCheck, QStringLiteral("Shown"), QStringLiteral("9.00"), QStringLiteral("5"));
    ModuleGlobals::PrintQueue = {Record("101", "Queued", "1,200.00")};
    PrintQueue(main);
    const QList<PdfText::Word> words = Words();
    EXPECT_EQ(Find(words, QStringLiteral("Queued")).size(), 2) << "on the check and on the stub";
    EXPECT_TRUE(Find(words, QStringLiteral("Shown")).isEmpty());
    EXPECT_EQ(Find(words, QStringLiteral("1,200.00")).size(), 2) << "the figures and the stub's amount";
    EXPECT_EQ(Find(words, QStringLiteral("Twelve")).size(), 1) << "the amount in words";
    EXPECT_EQ(main->CCPersonalCheck->mlTo->Text(), "To: Shown") << "the stub shows its own check again";
}

// Until its job has reached the printer, a run takes no check out of the
// queue's file, whatever writes it meanwhile: a kill then leaves every
// check queued. Once the job has reached the printer, none stays.
TEST_F(PrintQueueRunTest, TheQueueFileKeepsEveryCheckUntilTheJobReachedThePrinter)
{
    WindowLayoutEditor* main = StartMain();
    for (int n = 1; n <= 40; ++n)
        ModuleGlobals::PrintQueue << Record(QString::number(n), QStringLiteral("P%1").arg(n), "1");
    const auto queued = [] {
        EXPECT_TRUE(WriteThrough::WriteCheckFilesNow());
        const FolderItem file = DataFile(QStringLiteral("Default.pq"));
        return file.Exists() ? int(TextFile::ReadAll(file, TextEncoding::UTF8).count(u'\n')) : 0;
    };
    ASSERT_EQ(queued(), 40);
    ClickPrint(main);
    ASSERT_TRUE(QTest::qWaitFor([] { return ModuleGlobals::PrintQueue.size() < 30; }, 30000));
    ASSERT_TRUE(PrintModule::PrintQueueRunning());
    EXPECT_EQ(queued(), 40) << "drawn, not yet printed";
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(Pages(), 40);
    EXPECT_EQ(queued(), 0);

    // A job that fails keeps them all, in their order.
    for (int n = 1; n <= 3; ++n)
        ModuleGlobals::PrintQueue << Record(QString::number(n), QStringLiteral("P%1").arg(n), "1");
    pdf->SetJobsFailAtEnd(true);
    PrintQueue(main);
    EXPECT_EQ(queued(), 3);
    EXPECT_EQ(ModuleGlobals::PrintQueue.first().check.number, "1");
}

TEST_F(PrintQueueRunTest, ThreeAPageFillsEachPageBeforeTheNext)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "3"}});
    ModuleGlobals::PrintQueue = {Record("1", "A", "1"), Record("2", "B", "2"), Record("3", "C", "3"),
                                 Record("4", "D", "4")};
    PrintQueue(main);
    EXPECT_EQ(Pages(), 2);
    using CheckFaceModule::MICRText;
    EXPECT_EQ(MICRNumbers(1), (QStringList{MICRText("1"), MICRText("2"), MICRText("3")}));
    EXPECT_EQ(MICRNumbers(2), QStringList{MICRText("4")});
    // The three slots lie one check height apart.
    QList<double> tops;
    for (const char* payee : {"A", "B", "C"})
        tops << Find(Words(0, 1), QString::fromLatin1(payee)).value(0).yMax;
    EXPECT_NEAR(tops[1] - tops[0], int(252 * 4.17) * 0.24, 0.3);
    EXPECT_NEAR(tops[2] - tops[0], int(2 * 252 * 4.17) * 0.24, 0.3);
}

TEST_F(PrintQueueRunTest, ChecksOfAJobThatFailedWaitInTheQueueAgain)
{
    WindowLayoutEditor* main = StartMain();
    const QList<QueueRecord> queue{Record("1", "A", "1"), Record("2", "B", "2")};
    ModuleGlobals::PrintQueue = queue;
    pdf->SetJobsFailAtEnd(true);
    PrintQueue(main);
    EXPECT_EQ(ModuleGlobals::PrintQueue, queue);
    EXPECT_EQ(alerts, QStringList{"Printing failed."});
    EXPECT_EQ(alertDetails, QStringList{TestPrintBackend::RefusedJob}) << "said once";

    // A cancelled dialog: the run stops at once, the queue stays.
    pdf->SetJobsFailAtEnd(false);
    pdf->SetPrintDialogAnswer(false);
    ClickPrint(main);
    EXPECT_FALSE(PrintModule::PrintQueueRunning());
    EXPECT_EQ(ModuleGlobals::PrintQueue, queue);
}

TEST_F(PrintQueueRunTest, ShortRecordsPrintWithEmptyFieldsAndARecordWithoutTabsStopsTheRun)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::PrintQueue = {QueueRecord::FromLine("123456789\t123456789012\t55\t\tShort"),
                                 QueueRecord::FromLine("no tab"), Record("9", "Later", "1")};
    PrintQueue(main);
    EXPECT_EQ(Pages(), 1) << "no empty page for what does not print";
    EXPECT_EQ(MICRNumbers(1), QStringList{CheckFaceModule::MICRText("55")});
    EXPECT_EQ(ModuleGlobals::PrintQueue, (QList<QueueRecord>{QueueRecord::FromLine("no tab"), Record("9", "Later", "1")}));
}

// A check queued while a run goes on was not asked about before the job:
// should its MICR line overprint itself, the run stops in front of it and
// it waits in the queue, with what follows.
TEST_F(PrintQueueRunTest, ACheckWhoseMICRLineWouldNotFitStopsTheRunAndWaits)
{
    StartMain();
    const QueueRecord misfit = QueueRecord::FromLine("123456789\t123456789012\t1000000\t\tLate\t5\t");
    ModuleGlobals::PrintQueue = {Record("1", "A", "1"), misfit, Record("3", "C", "3")};
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup() && PrintModule::OpenCheckPrintJob());
    PrintModule::StartPrintQueueTimer();
    ASSERT_TRUE(RunEnds());
    Flush();
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(MICRNumbers(1), QStringList{CheckFaceModule::MICRText("1")});
    EXPECT_EQ(ModuleGlobals::PrintQueue, (QList<QueueRecord>{misfit, Record("3", "C", "3")}));
    EXPECT_EQ(alerts, QStringList{Messages::MICROnUsMisfit().arg("123456789012").arg(1000000).arg(20)});
}

TEST_F(PrintQueueRunTest, AnExceptionEndsTheJobAndTheRunAndIsReportedOnce)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::PrintQueue = {Record("1", "A", "1")};
    int reported = 0;
    ExceptionGuard::SetHandler([&reported](const RuntimeException&) {
        ++reported;
        return true;
    });
    // An element of the face whose printing fails.
    struct FailingElement : Label, PrintedElement
    {
        using Label::Label;
        void PrintOn(CheckPrintContext&) override { throw RuntimeException(QStringLiteral("no ink")); }
    };
    main->OpenLateControl(new FailingElement(main, QStringLiteral("Failing")));
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    Flush();
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(ModuleGlobals::PrinterGraphics);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1) << "the check that did not print stays queued";
    ExceptionGuard::SetHandler([this](const RuntimeException& error) { return app->Event_UnhandledException(error); });
}

TEST_F(PrintQueueRunTest, PrintWaitsWhileARunIsUnderWay)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::PrintQueue = {Record("1", "A", "1"), Record("2", "B", "2")};
    ClickPrint(main);
    ASSERT_TRUE(PrintModule::PrintQueueRunning());
    const int beeps = dialogs->beeps;
    ClickPrint(main);
    EXPECT_EQ(dialogs->beeps, beeps + 1);
    EXPECT_TRUE(main->RunMenuHandler(QStringLiteral("WindowManagePrintQueue")));
    EXPECT_EQ(dialogs->beeps, beeps + 2) << "the queue's window waits too";
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(pdf->Files().size(), 1);
}

// The blank-checks window, driven as the user would.
class BlankChecksTest : public PrintQueueRunTest
{
protected:
    WinBlankChecks* Open(WindowLayoutEditor* main)
    {
        WinBlankChecks* window = nullptr;
        QTimer::singleShot(0, [&window] { window = WinBlankChecks::Open(); });
        QTimer::singleShot(10, [&] { shown = window && window->Visible(); });
        // The toolbar shows it modally; the test acts inside that loop.
        QTimer::singleShot(20, [&] { act(window); });
        main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintBlankChecks);
        return window;
    }
    std::function<void(WinBlankChecks*)> act;
    bool shown = false;
};

TEST_F(BlankChecksTest, ARunOfThreeAtThreeAPagePrintsOnePageAndClosesTheWindow)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "0"}});
    ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), QStringLiteral("123456789"));
    ModuleGlobals::Prefs->Value(QStringLiteral("Account"), QStringLiteral("123456789012"));
    act = [&](WinBlankChecks* w) {
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->RbTypeOfChecks(0)->Value());
        QTest::mouseClick(Native::Widget(*w->RbTypeOfChecks(3)), Qt::LeftButton, {}, QPoint(5, 5));
        w->TfNumberOfChecks->SetText(QStringLiteral("3"));
        w->TfNumberToStartAt->SetText(QStringLiteral("100"));
        w->PbPrint->Push();
    };
    Open(main);
    EXPECT_TRUE(shown);
    ASSERT_TRUE(RunEnds());
    Flush();
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "3");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemPosition->Caption(), "3/page");
    EXPECT_EQ(Pages(), 1);
    using CheckFaceModule::MICRText;
    EXPECT_EQ(MICRNumbers(1), (QStringList{MICRText("100"), MICRText("101"), MICRText("102")}));
    EXPECT_TRUE(Find(Words(), QStringLiteral("Memo")).isEmpty()) << "blank checks carry no memo";
    EXPECT_FALSE(WinBlankChecks::Open()) << "the run closed the window";
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
}

TEST_F(BlankChecksTest, CountsOfZeroNothingAndCancelledDialogsQueueNothing)
{
    WindowLayoutEditor* main = StartMain({{"AddBlankChecksToRegister", "true"}, {"CheckPosition", "2"}});
    act = [&](WinBlankChecks* w) {
        EXPECT_TRUE(w->CkbxAddBlankChecksToRegister->Value());
        EXPECT_TRUE(w->RbTypeOfChecks(2)->Value());
        w->TfNumberOfChecks->SetText(QStringLiteral("abc"));
        w->PbPrint->Push();
        EXPECT_EQ(pdf->PrintDialogCount(), 0);
        pdf->SetPrintDialogAnswer(false);
        w->TfNumberOfChecks->SetText(QStringLiteral("2"));
        w->PbPrint->Push();
        EXPECT_EQ(pdf->PrintDialogCount(), 1);
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty()) << "no blank checks left to print with the next check";
        w->CkbxAddBlankChecksToRegister->SetValue(false);
        EXPECT_EQ(ModuleGlobals::Prefs->Value("AddBlankChecksToRegister"), "False");
        input->command = true; // Command-W closes the window
        QTest::keyClick(Native::Widget(*w->PbCancel), Qt::Key_W, Qt::ControlModifier);
    };
    Open(main);
    Flush();
    EXPECT_FALSE(WinBlankChecks::Open()) << "closing clears the reference";
}

// A blank run goes on with the account's checkbook: the window offers its
// next number, and a run that would print a number the register holds, or
// starts below the next number, asks first. It names what is so: the
// numbers the register holds as used, and numbers skipped by a jump of the
// checkbook (from 7 to 1,000,000) as below the next number, never as used.
TEST_F(BlankChecksTest, TheWindowOffersTheNextNumberAndAsksBeforeUsingOneAgain)
{
    WindowLayoutEditor* main = StartMain({{"CurrentCheckNumber", "1000001"}});
    ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), QStringLiteral("123456780"));
    ModuleGlobals::Prefs->Value(QStringLiteral("Account"), QStringLiteral("2222"));
    AddRows({{"03/01/2026", "1", "Ann", "", "-1.00"},
             {"03/02/2026", "", "Salary", "", "500.00"},
             {"03/03/2026", "5", "Bob", "", "-1.00"},
             {"03/04/2026", "6", "Cy", "", "-1.00"},
             {"03/05/2026", "7", "Di", "", "-1.00"},
             {"03/06/2026", "1000000", "Ed", "", "-1.00"}});
    const QString nextOne = QStringLiteral("1000001");
    const struct {
        qint64 first;
        int count;
        QString asked; // empty: printed without a question
        int answer;
        bool printed;
    } cases[] = {
        {2, 2, Messages::BlankNumbersBelowNext().arg(2).arg(3).arg(nextOne), DialogService::CancelButton, false},
        {8, 1, Messages::BlankNumberBelowNext().arg(8).arg(nextOne), DialogService::CancelButton, false},
        {0, 1, Messages::BlankNumberBelowNext().arg(0).arg(nextOne), DialogService::CancelButton, false},
        {4, 5, Messages::BlankNumbersUsed().arg("5 to 7").arg(nextOne), DialogService::CancelButton, false},
        {1, 7, Messages::BlankNumbersUsed().arg("1, 5 to 7").arg(nextOne), DialogService::CancelButton, false},
        {999999, 2, Messages::BlankNumberUsed().arg(1000000).arg(nextOne), DialogService::CancelButton, false},
        {2, 2, Messages::BlankNumbersBelowNext().arg(2).arg(3).arg(nextOne), DialogService::ActionButton, true},
        {1000001, 2, {}, DialogService::CancelButton, true},
        {1000003, 1, {}, DialogService::CancelButton, true}, // the next number after the run before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const qint64 next = ModuleGlobals::NextCheckNumber();
        QString offered;
        act = [&](WinBlankChecks* w) {
            ASSERT_TRUE(w);
            offered = w->TfNumberToStartAt->Text();
            w->TfNumberOfChecks->SetText(QString::number(c.count));
            w->TfNumberToStartAt->SetText(QString::number(c.first));
            dialogs->messages.clear();
            dialogs->buttons = {c.answer};
            w->PbPrint->Push();
            if (!PrintModule::PrintQueueRunning())
                w->Close();
        };
        const int files = int(pdf->Files().size());
        Open(main);
        ASSERT_TRUE(RunEnds());
        Flush();
        EXPECT_EQ(offered, QString::number(next)) << "the account's next number";
        if (c.asked.isEmpty()) {
            EXPECT_TRUE(dialogs->messages.isEmpty());
        } else {
            ASSERT_EQ(dialogs->messages.size(), 1);
            EXPECT_EQ(dialogs->messages[0].message, c.asked);
        }
        EXPECT_EQ(int(pdf->Files().size()), files + (c.printed ? 1 : 0));
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty()) << "a cancelled run queues nothing";
        EXPECT_EQ(ModuleGlobals::NextCheckNumber(), c.printed ? std::max(next, c.first + c.count) : next);
        UsePdf(300);
    }
}

TEST_F(BlankChecksTest, ARunIsCutAtTenThousandChecks)
{
    WindowLayoutEditor* main = StartMain();
    // A first record that stops every run at once: the queue keeps the run.
    ModuleGlobals::PrintQueue = {QueueRecord::FromLine("no tab")};
    act = [&](WinBlankChecks* w) {
        w->TfNumberOfChecks->SetText(QStringLiteral("25000"));
        w->TfNumberToStartAt->SetText(QStringLiteral("1"));
        w->PbPrint->Push();
        ASSERT_TRUE(RunEnds());
        w->PbCancel->Push();
    };
    Open(main);
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1 + WinBlankChecks::MaximumCount);
    EXPECT_EQ(ModuleGlobals::PrintQueue.last().check.number, "10000");
}

TEST(BlankCheckRecord, CarriesTheAccountsNumbersAndTheCheckNumberOnly)
{
    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), QStringLiteral("026009593"));
    ModuleGlobals::Prefs->Value(QStringLiteral("Account"), QStringLiteral("0042"));
    EXPECT_EQ(WinBlankChecks::BlankCheckRecord(100).Line(), "026009593\t0042\t100\t\t\t\t");
    EXPECT_EQ(WinBlankChecks::BlankCheckRecord(0).Line(), "026009593\t0042\t\t\t\t\t") << "\"###\" writes nothing for 0";
    ModuleGlobals::Prefs.reset();
}

} // namespace
