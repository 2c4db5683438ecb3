// Before checks print on blank stock without their bank's numbers, the user
// is asked once per print run; an empty check prints no empty page.
#include "PrintWorkflowTestSupport.h"

#include "app/Messages.h"
#include "checkface/MICRLineBox.h"
#include "framework/ui/PushButton.h"
#include "print/WinBlankChecks.h"

#include <QTimer>

namespace {

enum class Kind { Direct, Queue, Blank };

class BankNumbersQuestionTest : public PrintWorkflowTest
{
protected:
    int Asked() const
    {
        int asked = 0;
        for (const MessageRequest& m : dialogs->messages)
            asked += m.message == Messages::NoBankNumbers();
        return asked;
    }
    // A blank run is of `count` checks from `first`.
    void Print(WindowLayoutEditor* main, Kind run, int count = 3, qint64 first = 100)
    {
        if (run == Kind::Blank) {
            QTimer::singleShot(20, [count, first] {
                WinBlankChecks* w = WinBlankChecks::Open();
                ASSERT_TRUE(w);
                w->TfNumberOfChecks->SetText(QString::number(count));
                w->TfNumberToStartAt->SetText(QString::number(first));
                w->PbPrint->Push();
                // A cancelled run leaves the window open.
                if (!PrintModule::PrintQueueRunning())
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
        ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), micr.TfRoutingNo->Text());
        ModuleGlobals::Prefs->Value(QStringLiteral("Account"), micr.TfAccountNo->Text());
        if (c.run == Kind::Queue) {
            for (int i = 0; i < 3; ++i) {
                main->TfPayee->SetText(QStringLiteral("Oak Hall"));
                main->TfAmount->SetText(QStringLiteral("12.00"));
                main->Workflow().PrintLater();
            }
        }
        main->TfPayee->SetText(QStringLiteral("Oak Hall"));
        main->TfAmount->SetText(QStringLiteral("12.00"));
        dialogs->messages.clear();
        dialogs->buttons = {c.answer};
        const int rows = Register().ListCount();
        Print(main, c.run);
        EXPECT_EQ(Asked(), c.asked ? 1 : 0) << "once for the whole run";
        EXPECT_EQ(pdf->Files().size(), c.printed ? 1 : 0);
        if (c.run == Kind::Direct) {
            EXPECT_EQ(Register().ListCount(), rows + (c.printed ? 1 : 0));
        }
        if (c.run == Kind::Queue) {
            EXPECT_EQ(ModuleGlobals::PrintQueue.size(), c.printed ? 0 : 3) << "a cancelled run keeps its checks";
        }

        app->AutoQuit = false;
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
        ModuleGlobals::PrintQueue.clear();
        UsePdf(300);
    }
}

// The MICR characters of a printed page, each by its left edge in points:
// a word of the MICR line spreads its characters at the width it takes.
// Characters that overprint one another make a word narrower than one
// pitch a character.
QList<double> MICRCharacterLefts(const QList<PdfText::Word>& words, double* narrowest)
{
    QList<double> lefts;
    *narrowest = 9;
    for (const PdfText::Word& w : words) {
        const bool micr = std::all_of(w.text.begin(), w.text.end(), [](QChar c) { return c >= QChar(0xF2) && c <= QChar(0xFF); });
        if (!micr || w.text.isEmpty())
            continue;
        const double pitch = (w.xMax - w.xMin) / w.text.size();
        *narrowest = std::min(*narrowest, pitch);
        for (int i = 0; i < w.text.size(); ++i)
            lefts << w.xMin + i * pitch;
    }
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

// A line whose fields would overrun one another never reaches the paper:
// every road stops before its job and says which field holds what; the
// longest numbers that fit print with every character in its own 1/8 inch.
TEST_F(BankNumbersQuestionTest, AMICRLineThatWouldOverprintItselfStopsEveryRoadBeforeItsJob)
{
    const QString onUs = Messages::MICROnUsMisfit().section(QLatin1Char('%'), 0, 0);
    const QString transit = Messages::MICRTransitMisfit().section(QLatin1Char('%'), 0, 0);
    const struct {
        Kind run;
        const char* routing;
        const char* account;
        qint64 number; // of the check, or the first of two blank checks
        QString refusal; // the start of the message, empty when it prints
        const char* named; // what the message names
    } cases[] = {
        {Kind::Direct, "123456780", "123456789012", 1000000, onUs, "1000000"},
        {Kind::Queue, "123456780", "123456789012", 1000000, onUs, "1000000"},
        {Kind::Blank, "123456780", "123456789012", 999999, onUs, "1000000"}, // its second check
        {Kind::Direct, "1234567801", "2222", 12, transit, "1234567801"},
        {Kind::Queue, "12345678", "2222", 12, transit, "12345678"},
        {Kind::Blank, "12345-678", "2222", 12, transit, "12345-678"},
        // The fullest lines that fit, the account's blanks not counting.
        {Kind::Direct, "123456780", "123456789012", 999999, {}, ""},
        {Kind::Queue, "123456780", "12345 678901", 1000000, {}, ""},
        {Kind::Blank, "123456780", "12345678901", 999998, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("run %1, '%2' '%3' %4").arg(int(c.run)).arg(c.routing, c.account).arg(c.number).toStdString());
        WindowLayoutEditor* main = StartMain();
        MICRLineBox& micr = *main->MICRLineBox1;
        micr.TfRoutingNo->SetText(QString::fromLatin1(c.routing));
        micr.TfAccountNo->SetText(QString::fromLatin1(c.account));
        ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), micr.TfRoutingNo->Text());
        ModuleGlobals::Prefs->Value(QStringLiteral("Account"), micr.TfAccountNo->Text());
        main->TfCheckNo->SetText(QString::number(c.number));
        main->TfPayee->SetText(QStringLiteral("Oak Hall"));
        main->TfAmount->SetText(QStringLiteral("12.00"));
        if (c.run == Kind::Queue && !c.refusal.isEmpty()) {
            // Print Later queues no such check: a queue file of an earlier
            // version may still hold one.
            ModuleGlobals::PrintQueue = {QueueRecord::Of(micr.TfRoutingNo->Text(), micr.TfAccountNo->Text(),
                                                         main->TheCheck())};
            main->TfAmount->SetText(QString());
        } else if (c.run == Kind::Queue) {
            main->Workflow().PrintLater();
        }
        const int rows = Register().ListCount();
        alerts.clear();
        dialogs->messages.clear();
        Print(main, c.run, 2, c.number);
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(alerts.size(), 1) << "said once for the whole run";
            EXPECT_TRUE(alerts.first().startsWith(c.refusal)) << alerts.first().toStdString();
            EXPECT_TRUE(alerts.first().contains(QString::fromLatin1(c.named))) << alerts.first().toStdString();
            EXPECT_EQ(pdf->PageSetupDialogCount(), 0) << "stopped before the job";
            EXPECT_TRUE(pdf->Files().isEmpty());
            EXPECT_EQ(Register().ListCount(), rows) << "nothing printed, nothing registered";
            EXPECT_EQ(ModuleGlobals::PrintQueue.size(), c.run == Kind::Queue ? 1 : 0) << "a queued check waits";
        } else {
            EXPECT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
            ASSERT_EQ(pdf->Files().size(), 1);
            ASSERT_EQ(Pages(), c.run == Kind::Blank ? 2 : 1);
            for (int page = 1; page <= Pages(); ++page) {
                double narrowest = 0;
                const QList<double> lefts = MICRCharacterLefts(Words(0, page), &narrowest);
                // The transit field, the account without its blanks, the
                // on-us symbol and the check number.
                const int characters = 11 + int(QString::fromLatin1(c.account).remove(' ').size()) + 1
                                       + int(QString::number(c.number + page - 1).size());
                EXPECT_EQ(lefts.size(), characters) << "page " << page;
                EXPECT_NEAR(narrowest, 9, 0.5) << "one character each 1/8 inch, page " << page;
                for (int i = 1; i < lefts.size(); ++i)
                    EXPECT_GE(lefts[i] - lefts[i - 1], 8.5) << "two characters in one place, page " << page;
            }
        }

        // The next case starts with an empty queue.
        ModuleGlobals::PrintQueue.clear();
        app->AutoQuit = false;
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
        UsePdf(300);
    }
}

// A check whose MICR line cannot fit would stop every later run of the
// queue until its record is removed: Print Later and Return in the memo
// enter it in the register as asked, but queue it not, and say why at once,
// as printing would. Once its numbers fit, Print Later on its row queues it.
TEST_F(BankNumbersQuestionTest, ACheckWhoseMICRLineCannotFitIsRegisteredButNotQueued)
{
    const QString misfit = MICRLineBox::Misfit("123456780", "123456789012", 1000000);
    ASSERT_FALSE(misfit.isEmpty());
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn ? "Return in the memo" : "Print Later");
        WindowLayoutEditor* main = StartMain();
        MICRLineBox& micr = *main->MICRLineBox1;
        micr.TfRoutingNo->SetText(QStringLiteral("123456780"));
        micr.TfAccountNo->SetText(QStringLiteral("123456789012"));
        ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), micr.TfRoutingNo->Text());
        ModuleGlobals::Prefs->Value(QStringLiteral("Account"), micr.TfAccountNo->Text());
        Fill(*main, QStringLiteral("Oak Hall"), QStringLiteral("12.00"), QStringLiteral("1000000"));
        const int rows = Register().ListCount();
        alerts.clear();
        if (byReturn)
            main->ReturnInMemo();
        else
            main->Workflow().PrintLater();
        EXPECT_EQ(alerts, QStringList{Messages::MICRNotQueued().arg(misfit)});
        ASSERT_EQ(Register().ListCount(), rows + 1) << "the check is recorded as the user asked";
        EXPECT_EQ(Register().Cell(rows, 1), "1000000");
        EXPECT_EQ(Register().Cell(rows, 2), "Oak Hall");
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty()) << "the queue stays printable";

        // The account number mended, the check's row queues.
        ModuleGlobals::Prefs->Value(QStringLiteral("Account"), QStringLiteral("2222"));
        ModuleGlobals::CurrentCheckRow = rows;
        main->Workflow().DisplayCheck();
        alerts.clear();
        main->Workflow().PrintLater();
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
        ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
        EXPECT_EQ(ModuleGlobals::PrintQueue[0].check.number, "1000000");
        EXPECT_EQ(Register().ListCount(), rows + 1) << "no second row";

        ModuleGlobals::PrintQueue.clear();
        app->AutoQuit = false;
        while (app->WindowCount() > 0)
            app->Window(0)->CloseNow();
        Flush();
    }
}

TEST_F(BankNumbersQuestionTest, PrintWithAnEmptyCheckAndAnEmptyQueueSaysSoAndPrintsNothing)
{
    WindowLayoutEditor* main = StartMain();
    alerts.clear();
    ClickPrint(main);
    EXPECT_EQ(alerts, QStringList{Messages::PleaseFillUpTheCheck()});
    EXPECT_EQ(pdf->PageSetupDialogCount(), 0) << "no dialog before the message";
    EXPECT_TRUE(pdf->Files().isEmpty()) << "no empty page";
}

} // namespace
