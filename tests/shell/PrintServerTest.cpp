// The print roads of checks through a CUPS printer, chosen in the real
// print dialog, against a print server the test starts itself: the queue
// run, a check printed at once and a blank run count a check printed only
// once the server took its job. A printer that refuses jobs, or that is
// deleted while the print dialog is open, prints nothing: the checks stay
// queued (in the queue's file too), the check on the face stays there and
// out of the register, a blank run keeps its numbers, and one message
// names the printer and what the server said. A stopped queue that holds
// the job has taken it. Skipped, with the reason, where cupsd cannot run.
#include "PrintWorkflowTestSupport.h"

#include "app/BundlePictures.h"
#include "app/CheckNumbers.h"
#include "framework/io/TextFile.h"
#include "framework/print/SystemPrintBackend.h"
#include "framework/ui/PushButton.h"
#include "letter/winMain.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/WriteThrough.h"
#include "print/WinBlankChecks.h"
#include "support/CupsServer.h"
#include "windows/WindowPreferences.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTimer>

namespace {

// The printer as the print dialog finds it, and what becomes of a job.
struct PrinterState
{
    enum Outcome { Printed, Held, Refused };

    const char* name;
    std::function<void(CupsServer&)> beforePrint; // before Print is chosen
    std::function<void(CupsServer&)> inDialog;    // while the print dialog is open
    Outcome outcome;

    bool printed() const { return outcome != Refused; }
};

const PrinterState States[] = {
    {"taking jobs", {}, {}, PrinterState::Printed},
    {"refusing jobs", &CupsServer::Reject, {}, PrinterState::Refused},
    {"deleted while the print dialog is open", {}, &CupsServer::Delete, PrinterState::Refused},
    // Last: the printer restored for a later state would print the job it holds.
    {"stopped", &CupsServer::Pause, {}, PrinterState::Held},
};

class PrintServerTest : public PrintWorkflowTest
{
protected:
    void SetUp() override
    {
        PrintWorkflowTest::SetUp();
        if (const QString why = cups.Start(); !why.isEmpty())
            GTEST_SKIP() << "cupsd cannot run here: " << why.toStdString();
        testBackend = PrintBackend::Install(std::make_unique<SystemPrintBackend>());
        // The user confirms the page setup and the print dialog as they show.
        QObject::connect(&answers, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
                if (state && state->inDialog)
                    state->inDialog(cups);
                print->accept();
            } else if (auto* setup = qobject_cast<QPageSetupDialog*>(modal)) {
                setup->accept();
            }
        });
        answers.start(10);
    }
    void TearDown() override
    {
        answers.stop();
        PrintWorkflowTest::TearDown();
    }

    // Each case of a road begins on a printer that takes jobs, then puts it
    // in the case's state.
    void Enter(const PrinterState& next)
    {
        state = &next;
        cups.Restore();
        if (next.beforePrint)
            next.beforePrint(cups);
        alerts.clear();
        alertDetails.clear();
    }
    // The one message of a job the printer did not take, or none.
    void ExpectTheMessage(bool printed)
    {
        if (printed) {
            EXPECT_EQ(alerts, QStringList());
            return;
        }
        ASSERT_EQ(alerts, QStringList{"Printing failed."});
        EXPECT_TRUE(alertDetails[0].startsWith(QStringLiteral("The printer \"Checks\" did not take the job: ")))
            << alertDetails[0].toStdString();
    }
    // The job the server took, a page a check: printed whole, or held by
    // the stopped queue.
    void ExpectTheServerTookIt(const QString& firstPayee, int pages)
    {
        if (state->outcome == PrinterState::Held) {
            EXPECT_EQ(cups.Waiting().size(), 1);
            return;
        }
        ASSERT_TRUE(cups.Printed()) << cups.Log().toStdString();
        EXPECT_EQ(PdfText::PageCount(cups.Output()), pages);
        EXPECT_EQ(Find(PdfText::Words(cups.Output()), firstPayee).size(), 1) << firstPayee.toStdString();
    }
    static QStringList QueueFile()
    {
        const FolderItem file = DataFile(QStringLiteral("Default.pq"));
        return file.Exists() ? TextFile::ReadAll(file, TextEncoding::UTF8).split(u'\n', Qt::SkipEmptyParts)
                             : QStringList();
    }
    static QueueRecord Queued(int number)
    {
        return QueueRecord::FromLine(QStringLiteral("123456789\t123456789012\t%1\t03/14/2026\tP%1\t12.50\tRent")
                                         .arg(number));
    }

    CupsServer cups;
    const PrinterState* state = nullptr;

private:
    QTimer answers;
    std::unique_ptr<PrintBackend> testBackend;
};

TEST_F(PrintServerTest, AQueueRunTakesItsChecksOutOfTheQueueOnlyOnceTheServerTookThem)
{
    WindowLayoutEditor* main = StartMain();
    int number = 0;
    for (const PrinterState& s : States) {
        SCOPED_TRACE(s.name);
        Enter(s);
        const QList<QueueRecord> queue{Queued(++number), Queued(++number)};
        ModuleGlobals::PrintQueue = queue;
        main->updateBadge();
        ASSERT_TRUE(WriteThrough::WriteCheckFilesNow());
        ASSERT_EQ(QueueFile().size(), 2);

        ClickPrint(main);
        ASSERT_TRUE(RunEnds());
        Flush();
        ExpectTheMessage(s.printed());
        const bool badge = main->ToolbarLayoutEditor1->Item(12)->Icon() != BundlePictures::PrintLaterPic();
        if (s.printed()) {
            EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
            EXPECT_EQ(QueueFile(), QStringList());
            EXPECT_FALSE(badge);
            ExpectTheServerTookIt(queue[0].check.payee, 2);
        } else {
            EXPECT_EQ(ModuleGlobals::PrintQueue, queue);
            EXPECT_EQ(QueueFile(), (QStringList{queue[0].Line(), queue[1].Line()}));
            EXPECT_TRUE(badge) << "the badge still counts them";
            ASSERT_TRUE(WriteThrough::WriteCheckFilesNow());
            EXPECT_EQ(QueueFile().size(), 2) << "and the next write keeps them";
        }
    }
}

TEST_F(PrintServerTest, ACheckPrintedAtOnceIsRegisteredOnlyOnceTheServerTookIt)
{
    WindowLayoutEditor* main = StartMain();
    for (const PrinterState& s : States) {
        SCOPED_TRACE(s.name);
        Enter(s);
        const QString number = QString::number(ModuleGlobals::NextCheckNumber());
        const QString payee = QStringLiteral("Payee%1").arg(number);
        Fill(*main, payee, QStringLiteral("12.50"), number);
        const int rows = Register().ListCount();

        ClickPrint(main);
        Flush();
        ExpectTheMessage(s.printed());
        if (s.printed()) {
            EXPECT_EQ(Register().ListCount(), rows + 1);
            EXPECT_EQ(Register().Cell(rows, 2), payee);
            EXPECT_EQ(main->TfCheckNo->Text(), QString::number(number.toInt() + 1)) << "the face took the next one";
            EXPECT_EQ(main->TfPayee->Text(), "");
            ExpectTheServerTookIt(payee, 1);
        } else {
            EXPECT_EQ(Register().ListCount(), rows);
            EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), number);
            EXPECT_EQ(main->TfCheckNo->Text(), number) << "the check stays on the face";
            EXPECT_EQ(main->TfPayee->Text(), payee);
            EXPECT_EQ(main->TfAmount->Text(), "12.50");
        }
    }
}

TEST_F(PrintServerTest, ABlankRunUsesItsNumbersOnlyOnceTheServerTookIt)
{
    WindowLayoutEditor* main = StartMain({{"CurrentCheckNumber", "40"}});
    for (const PrinterState& s : States) {
        SCOPED_TRACE(s.name);
        Enter(s);
        const qint64 next = ModuleGlobals::NextCheckNumber();
        bool openAfterTheRun = false;
        // The toolbar shows the window modally; the user acts inside that loop.
        QTimer::singleShot(20, [&] {
            WinBlankChecks* window = WinBlankChecks::Open();
            ASSERT_TRUE(window);
            window->TfNumberOfChecks->SetText(QStringLiteral("2"));
            window->PbPrint->Push();
            ASSERT_TRUE(RunEnds());
            Flush();
            openAfterTheRun = WinBlankChecks::Open() == window;
            if (openAfterTheRun)
                window->Close();
        });
        main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintBlankChecks);
        Flush();
        ExpectTheMessage(s.printed());
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty()) << "nothing left to print with the next check";
        EXPECT_EQ(ModuleGlobals::NextCheckNumber(), s.printed() ? next + 2 : next);
        EXPECT_EQ(main->TfCheckNo->Text(), QString::number(ModuleGlobals::NextCheckNumber()));
        EXPECT_EQ(openAfterTheRun, !s.printed()) << "the window stays for another try";
    }
}

// The trial checks, the letter and the register print through the same
// jobs: a printer that refuses them says so.
TEST_F(PrintServerTest, EveryOtherPrintSaysARefusedJob)
{
    WindowLayoutEditor* main = StartMain();
    Enter(States[1]);
    const std::pair<const char*, std::function<void()>> prints[] = {
        {"the test print", [] { WindowPreferences::Instance()->PbPrintTest->Push(); }},
        {"the letter", [main] { main->Letter().Editor().RunMenuHandler(QStringLiteral("FilePrint")); }},
        {"the register as shown", [] { Records::Instance()->Printe(); }},
        {"the register as a list", [] { Records::Instance()->Print(); }},
    };
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        alerts.clear();
        alertDetails.clear();
        print();
        Flush();
        ExpectTheMessage(false);
    }
    WindowPreferences::Instance()->Close();
}

} // namespace
