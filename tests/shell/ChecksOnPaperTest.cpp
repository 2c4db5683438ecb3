// Every check prints whole on the paper, or stays where it was: a page of
// three a page takes the checks that lie whole on its paper and the next
// page the rest; a check whose slot or fields pass the paper's edge prints
// nowhere, and stays on the face or in the queue (and its file), out of the
// register, its number unused.
#include "PrintWorkflowTestSupport.h"

#include "app/CheckNumbers.h"
#include "app/Messages.h"
#include "checkface/MICRText.h"
#include "framework/io/TextFile.h"
#include "framework/print/PrinterSetup.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "mainwindow/WriteThrough.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/WinBlankChecks.h"
#include "windows/WindowPreferences.h"

#include <QPageLayout>
#include <QTimer>

namespace {

const QString Letter = QStringLiteral("Letter / ANSI A");

QueueRecord Record(int number)
{
    return QueueRecord::FromLine(QStringList{"123456789", "123456789012", QString::number(number), "03/14/2026",
                                             QStringLiteral("Payee%1").arg(number), "5", "Rent"}
                                     .join(u'\t'));
}

class ChecksOnPaperTest : public PrintWorkflowTest
{
protected:
    // The page setup's paper: A4 instead of the test printer's Letter.
    void UseA4()
    {
        pdf->SetPageSetupAction([](PrinterSetup& setup) {
            QPageLayout layout = setup.PageLayout();
            layout.setPageSize(QPageSize(QPageSize::A4));
            setup.SetPageLayout(layout);
            return true;
        });
    }
    // The check numbers of the MICR lines of a page, top to bottom (on
    // each line the word right of the on-us symbol), each line whole on
    // the paper.
    QStringList MICRLinesOn(int page, double paperHeight, int file = 0) const
    {
        QList<PdfText::Word> onUs;
        const QStringList numbers =
            PdfText::WordsAfter(Words(file, page), CheckFaceModule::MICRText(QStringLiteral("C")), &onUs);
        for (const PdfText::Word& line : onUs)
            EXPECT_LE(line.yMax, paperHeight) << "page " << page;
        return numbers;
    }
    static int QueuedInFile()
    {
        EXPECT_TRUE(WriteThrough::WriteCheckFilesNow());
        const FolderItem file = DataFile(QStringLiteral("Default.pq"));
        return file.Exists() ? int(TextFile::ReadAll(file, TextEncoding::UTF8).count(u'\n')) : 0;
    }
    int Asked(const QString& message) const
    {
        return int(std::count_if(dialogs->messages.begin(), dialogs->messages.end(),
                                 [&](const MessageRequest& m) { return m.message == message; }));
    }
};

struct ThreeAPage
{
    const char* name;
    bool personal;
    int height;
    bool a4;
    int topMargin;
    int perPage; // the checks a page takes
};

void PrintTo(const ThreeAPage& c, std::ostream* out)
{
    *out << c.name;
}

class ThreeAPageTest : public ChecksOnPaperTest, public testing::WithParamInterface<ThreeAPage>
{
};

// Seven queued checks three a page: each page holds as many as lie whole
// on its paper, in queue order, and every MICR line lies on the paper;
// where fewer than three fit the user is asked first.
TEST_P(ThreeAPageTest, EachPageTakesTheChecksThatLieWholeOnItsPaper)
{
    const ThreeAPage c = GetParam();
    const QString heightKey = c.personal ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
    QList<QPair<QString, QString>> prefs{{heightKey, QString::number(c.height)},
                                         {"CheckPosition", "3"},
                                         {"TopPage", QString::number(c.topMargin)}};
    if (c.personal)
        prefs << qMakePair(QStringLiteral("Personal"), QStringLiteral("True"));
    WindowLayoutEditor* main = StartMain(prefs);
    ASSERT_NE(main, nullptr);
    if (c.a4)
        UseA4();
    for (int n = 1; n <= 7; ++n)
        ModuleGlobals::PrintQueue << Record(n);
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    Flush();

    const double paperHeight = c.a4 ? 842 : 792;
    const QString question = Messages::FewerChecksAPage().arg(QString::number(c.height), c.a4 ? "A4" : Letter,
                                                              QString::number(paperHeight),
                                                              QString::number(c.perPage));
    EXPECT_EQ(Asked(question), c.perPage < 3 ? 1 : 0);
    const int pages = (7 + c.perPage - 1) / c.perPage;
    ASSERT_EQ(Pages(), pages);
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        QStringList expected;
        for (int k = 0; k < c.perPage && next <= 7; ++k)
            expected << CheckFaceModule::MICRText(QString::number(next++));
        EXPECT_EQ(MICRLinesOn(page, paperHeight), expected) << "page " << page;
    }
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_EQ(QueuedInFile(), 0);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Papers, ThreeAPageTest,
    testing::Values(ThreeAPage{"Standard288Letter", false, 288, false, 0, 2},
                    ThreeAPage{"Standard288A4", false, 288, true, 0, 2},
                    ThreeAPage{"Standard252A4", false, 252, true, 0, 3},
                    ThreeAPage{"Standard252LetterTopMargin36", false, 252, false, 36, 3},
                    ThreeAPage{"Standard252LetterTopMargin100", false, 252, false, 100, 2},
                    ThreeAPage{"Standard400Letter", false, 400, false, 0, 1},
                    ThreeAPage{"Personal264Letter", true, 264, false, 0, 3},
                    ThreeAPage{"Personal288Letter", true, 288, false, 0, 2}),
    [](const testing::TestParamInfo<ThreeAPage>& info) { return std::string(info.param.name); });

// Cancel on the question prints nothing: the queue and its file keep
// every check.
TEST_F(ChecksOnPaperTest, CancelOnTheQuestionKeepsEveryCheckQueued)
{
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "288"}, {"CheckPosition", "3"}});
    ASSERT_NE(main, nullptr);
    for (int n = 1; n <= 3; ++n)
        ModuleGlobals::PrintQueue << Record(n);
    dialogs->buttons = {DialogService::CancelButton};
    ClickPrint(main);
    Flush();
    EXPECT_FALSE(PrintModule::PrintQueueRunning());
    EXPECT_EQ(pdf->PrintDialogCount(), 0);
    EXPECT_TRUE(pdf->Files().isEmpty());
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 3);
    EXPECT_EQ(QueuedInFile(), 3);
}

// The test page shows the trial checks that lie on the paper, as a page of
// three a page takes them.
TEST_F(ChecksOnPaperTest, TheTestPageShowsTheTrialChecksThatLieOnThePaper)
{
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "288"}});
    ASSERT_NE(main, nullptr);
    Fill(*main, QStringLiteral("Oak"), QStringLiteral("12.00"), QStringLiteral("40"));
    WindowPreferences::Instance()->PbPrintTest->Push();
    ASSERT_EQ(pdf->Files().size(), 1);
    EXPECT_EQ(Asked(Messages::FewerChecksAPage().arg("288", Letter, "792", "2")), 1);
    EXPECT_EQ(MICRLinesOn(1, 792), QStringList(2, CheckFaceModule::MICRText(QStringLiteral("123"))));
}

// What a road does when its check would print partly off the paper.
struct OffPaper
{
    const char* name;
    QList<QPair<QString, QString>> prefs;
    std::function<QString()> message;
    bool topSlotOff = false;
};

void PrintTo(const OffPaper& c, std::ostream* out)
{
    *out << c.name;
}

class OffPaperTest : public ChecksOnPaperTest, public testing::WithParamInterface<OffPaper>
{
protected:
    // The blank-checks window, shown modally as the toolbar shows it, with
    // a run of two from 500 printed.
    void PrintBlankRun(WindowLayoutEditor* main)
    {
        QTimer::singleShot(20, [] {
            WinBlankChecks* w = WinBlankChecks::Open();
            ASSERT_TRUE(w);
            w->TfNumberOfChecks->SetText(QStringLiteral("2"));
            w->TfNumberToStartAt->SetText(QStringLiteral("500"));
            w->PbPrint->Push();
            stillOpen = WinBlankChecks::Open() == w;
            w->Close();
        });
        main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintBlankChecks);
    }
    static inline bool stillOpen = false;
};

// On every road the check stays where it was, with the message that says
// where it would print and how large the paper is, before anything prints:
// printed at once it stays on the face, out of the register, its number
// unused; queued it stays in the queue and its file; a blank run queues
// nothing and uses no number; the test page prints nothing.
TEST_P(OffPaperTest, TheCheckPrintsNowhereAndStaysWhereItWas)
{
    const OffPaper c = GetParam();
    QList<QPair<QString, QString>> prefs = c.prefs;
    prefs << qMakePair(QStringLiteral("CurrentCheckNumber"), QStringLiteral("40"));
    WindowLayoutEditor* main = StartMain(prefs);
    ASSERT_NE(main, nullptr);
    const QString expected = c.message();

    // Printed at once.
    CheckFace& face = main->FaceInUse();
    Fill(face, QStringLiteral("Oak"), QStringLiteral("12.00"), QStringLiteral("40"));
    const int rows = Register().ListCount();
    ClickPrint(main);
    Flush();
    EXPECT_EQ(alerts, QStringList{expected});
    EXPECT_EQ(pdf->PrintDialogCount(), 0);
    EXPECT_EQ(Register().ListCount(), rows);
    EXPECT_EQ(face.TfPayee->Text(), "Oak");
    EXPECT_EQ(ModuleGlobals::NextCheckNumber(), 40);

    // Queued.
    alerts.clear();
    ModuleGlobals::PrintQueue = {Record(7), Record(8)};
    ClickPrint(main);
    Flush();
    EXPECT_EQ(alerts, QStringList{expected});
    EXPECT_FALSE(PrintModule::PrintQueueRunning());
    EXPECT_EQ(ModuleGlobals::PrintQueue, (QList<QueueRecord>{Record(7), Record(8)}));
    EXPECT_EQ(QueuedInFile(), 2);

    // A blank run.
    alerts.clear();
    ModuleGlobals::PrintQueue.clear();
    PrintBlankRun(main);
    Flush();
    EXPECT_EQ(alerts, QStringList{expected});
    EXPECT_TRUE(stillOpen) << "the window stays for another try";
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_EQ(ModuleGlobals::NextCheckNumber(), 40);

    // The test page, when its first trial check is off the paper too.
    if (c.topSlotOff) {
        alerts.clear();
        WindowPreferences::Instance()->PbPrintTest->Push();
        EXPECT_EQ(alerts, QStringList{expected});
    }
    EXPECT_TRUE(pdf->Files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OffPaperTest,
    testing::Values(
        // The bottom slot of a 288-point check ends at 864 points.
        OffPaper{"BottomOfATallCheck",
                 {{"StandardCheckHeight", "288"}, {"CheckPosition", "2"}},
                 [] { return Messages::CheckOffThePaperDown().arg("288", "576", "864", Letter, "792"); }},
        OffPaper{"PersonalBottom",
                 {{"PersonalCheckHeight", "270"}, {"CheckPosition", "2"}, {"Personal", "True"}},
                 [] { return Messages::CheckOffThePaperDown().arg("270", "540", "810", Letter, "792"); }},
        // A margin above the paper's top edge.
        OffPaper{"TopMarginAboveThePaper",
                 {{"TopPage", "-10"}, {"CheckPosition", "0"}},
                 [] { return Messages::CheckOffThePaperDown().arg("252", "-10", "242", Letter, "792"); },
                 true},
        // The fields reach from the memo's 72 layout pixels (48 points) to
        // the number's 850 (566.7 points) across.
        OffPaper{"LeftMarginPushesTheFieldsOff",
                 {{"LeftPage", "60"}, {"CheckPosition", "0"}},
                 [] { return Messages::CheckOffThePaperAcross().arg("60", "108", "626.7", Letter, "612"); },
                 true}),
    [](const testing::TestParamInfo<OffPaper>& info) { return std::string(info.param.name); });

// A run asks again at every check, since the heights and margins can
// change while it prints: a run started without the question, at a
// position off the paper, prints nothing and keeps every check queued; at
// three a page it puts the checks that fit on each page.
TEST_F(ChecksOnPaperTest, ARunAsksAtEveryCheck)
{
    StartMain({{"StandardCheckHeight", "288"}, {"CheckPosition", "2"}});
    ModuleGlobals::PrintQueue = {Record(1), Record(2)};
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup() && PrintModule::OpenCheckPrintJob());
    PrintModule::StartPrintQueueTimer();
    ASSERT_TRUE(RunEnds());
    Flush();
    EXPECT_EQ(alerts, QStringList{Messages::CheckOffThePaperDown().arg("288", "576", "864", Letter, "792")});
    EXPECT_EQ(ModuleGlobals::PrintQueue, (QList<QueueRecord>{Record(1), Record(2)}));

    ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), QStringLiteral("3"));
    ModuleGlobals::PrintQueue << Record(3);
    ASSERT_TRUE(PrintModule::OpenCheckPrintJob());
    PrintModule::StartPrintQueueTimer();
    ASSERT_TRUE(RunEnds());
    Flush();
    const int file = int(pdf->Files().size()) - 1;
    ASSERT_EQ(Pages(file), 2);
    EXPECT_EQ(MICRLinesOn(1, 792, file), (QStringList{CheckFaceModule::MICRText("1"), CheckFaceModule::MICRText("2")}));
    EXPECT_EQ(MICRLinesOn(2, 792, file), QStringList{CheckFaceModule::MICRText("3")});
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
}

} // namespace
