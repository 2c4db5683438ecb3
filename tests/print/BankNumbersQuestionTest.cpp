// Before checks print on blank stock without their bank's numbers, the user
// is asked once per print run; an empty check prints no empty page.
#include "PrintWorkflowTestSupport.h"

#include "app/Messages.h"
#include "framework/ui/PushButton.h"
#include "print/PrintCopy.h"
#include "print/WinBlankChecks.h"

#include <QTimer>

namespace {

// Direct and Queue both press the main window's Print and differ only in whether the test has
// filled the queue first. Blank goes through the blank checks window instead.
enum class Kind { Direct, Queue, Blank };

class BankNumbersQuestionTest : public PrintWorkflowTest
{
protected:
    // Counts only the bank number question among the recorded messages, so other dialogs don't
    // disturb the result. The caller clears the record before the run.
    int Asked() const
    {
        int asked = 0;
        for (const MessageRequest& m : dialogs->messages)
            asked += m.message == Messages::NoBankNumbers();
        return asked;
    }
    // Starts a run and waits until it has ended. A failed ASSERT leaves only this method, so the
    // caller's own checks still follow.
    void Print(WindowLayoutEditor* main, Kind run)
    {
        if (run == Kind::Blank) {
            // Set before the action opens the window and fired from the event loop, so it works
            // even if the action doesn't return until the window closes.
            QTimer::singleShot(20, [] {
                WinBlankChecks* w = ModuleGlobals::BlankChecksWindow;
                // Leaves only the lambda when the window is missing; Print then goes on to wait
                // for the run.
                ASSERT_TRUE(w);
                w->TfNumberOfChecks->SetText(QStringLiteral("3"));
                w->TfNumberToStartAt->SetText(QStringLiteral("100"));
                w->PbPrint->Push();
                // A cancelled run leaves the window open.
                if (!ModuleGlobals::PrintQueueRunning())
                    w->Close();
            });
            main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintBlankChecks);
        } else {
            ClickPrint(main);
        }
        ASSERT_TRUE(RunEnds());
        Flush();
    }
};

TEST_F(BankNumbersQuestionTest, ARunWithoutBankNumbersAsksOnceAndPrintsOnlyWhenTheUserSaysSo)
{
    // Where no question is expected the answer is still Cancel, so a question asked by mistake
    // would stop the run and show up as a missing file too. A routing number without an account
    // number still asks.
    const struct {
        Kind run;
        const char* routing;
        const char* account;
        bool noPrint; // the MICR line marked "Do not print": pre-printed stock
        int answer;
        bool asked;
        bool printed;
    } cases[] = {
        {Kind::Direct, "", "", false, DialogService::CancelButton, true, false},
        {Kind::Direct, "", "", false, DialogService::ActionButton, true, true},
        {Kind::Direct, "123456780", "", false, DialogService::CancelButton, true, false},
        {Kind::Direct, "123456780", "2222222222", false, DialogService::CancelButton, false, true},
        {Kind::Direct, "", "", true, DialogService::CancelButton, false, true},
        {Kind::Queue, "", "", false, DialogService::CancelButton, true, false},
        {Kind::Queue, "", "", false, DialogService::ActionButton, true, true},
        {Kind::Queue, "123456780", "2222222222", false, DialogService::CancelButton, false, true},
        {Kind::Blank, "", "", false, DialogService::CancelButton, true, false},
        {Kind::Blank, "", "", false, DialogService::ActionButton, true, true},
        {Kind::Blank, "123456780", "2222222222", false, DialogService::CancelButton, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("run %1, '%2' '%3', no print %4, answer %5")
                         .arg(int(c.run))
                         .arg(c.routing, c.account)
                         .arg(c.noPrint)
                         .arg(c.answer)
                         .toStdString());
        WindowLayoutEditor* main = StartMain();
        MICRLineBox& micr = *main->MICRLineBox1;
        micr.Invisible = c.noPrint;
        micr.TfRoutingNo->SetText(QString::fromLatin1(c.routing));
        micr.TfAccountNo->SetText(QString::fromLatin1(c.account));
        // The preferences get the same numbers as the fields, so a run finds the same values
        // whichever of the two it reads.
        ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), micr.TfRoutingNo->Text());
        ModuleGlobals::Prefs->Value(QStringLiteral("Account"), micr.TfAccountNo->Text());
        // Queues three checks, so that one question for the run can be told from one per check.
        // The fields are filled in every pass and once more below, so it doesn't matter whether
        // queueing empties them.
        if (c.run == Kind::Queue) {
            for (int i = 0; i < 3; ++i) {
                main->TfPayee->SetText(QStringLiteral("Oak Hall"));
                main->TfAmount->SetText(QStringLiteral("12.00"));
                main->ToolItemPrintLaterMethod();
            }
        }
        main->TfPayee->SetText(QStringLiteral("Oak Hall"));
        main->TfAmount->SetText(QStringLiteral("12.00"));
        // Drops whatever was said during the setup, so that only the run's messages count.
        dialogs->messages.clear();
        dialogs->buttons = {c.answer};
        // The register can hold rows from earlier cases, so only the difference is checked.
        const int rows = Register().ListCount();
        Print(main, c.run);
        EXPECT_EQ(Asked(), c.asked ? 1 : 0) << "once for the whole run";
        // A run makes one file however many checks it holds: three queued checks still give 1.
        EXPECT_EQ(pdf->Files().size(), c.printed ? 1 : 0);
        if (c.run == Kind::Direct) {
            EXPECT_EQ(Register().ListCount(), rows + (c.printed ? 1 : 0));
        }
        if (c.run == Kind::Queue) {
            EXPECT_EQ(ModuleGlobals::PrintQueue.size(), c.printed ? 0 : 3) << "a cancelled run keeps its checks";
        }

        // Turned off before the last window closes, so that closing it doesn't end the application
        // between cases.
        app->AutoQuit = false;
        // Takes the first window each time because the list shrinks as windows close.
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
        // A cancelled queue run leaves its 3 checks behind, which would otherwise print in the
        // next case.
        ModuleGlobals::PrintQueue.clear();
        ModuleGlobals::ClosePrintCopy();
        // The next case expects 0 or 1 files, so this case's file must not be counted again.
        UsePdf(300);
    }
}

TEST_F(BankNumbersQuestionTest, PrintWithAnEmptyCheckAndAnEmptyQueueSaysSoAndPrintsNothing)
{
    WindowLayoutEditor* main = StartMain();
    // Start-up messages are dropped, because the check below compares the whole list and allows
    // exactly one alert.
    alerts.clear();
    ClickPrint(main);
    EXPECT_EQ(alerts, QStringList{Messages::PleaseFillUpTheCheck()});
    EXPECT_EQ(pdf->PageSetupDialogCount(), 0) << "no dialog before the message";
    EXPECT_TRUE(pdf->Files().isEmpty()) << "no empty page";
}

} // namespace
