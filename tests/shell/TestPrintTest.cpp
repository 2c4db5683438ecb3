// The preferences window's test page, printed from the running program to
// PDF (read back with poppler) and to pictures: three trial checks one
// stored check height apart, on one page, with their cutting lines, and
// nothing else of the program touched.
#include "app/Messages.h"
#include "app/PreferredText.h"
#include "framework/Native.h"
#include "FaceTestSupport.h"

#include "checkface/DottedLine.h"
#include "checkface/MICRText.h"
#include "checkface/TextBox.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/PrintQueueRun.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Picture.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "support/PdfText.h"
#include "windows/WindowPreferences.h"

#include <QImage>
#include "app/CheckNumbers.h"

namespace {

// 300 dots per inch prints at the program's fixed scales: 4.17 dots a
// point, 2.78 dots a layout pixel; the PDF reads in points (72 an inch).
constexpr double kPointsPerDot = 72.0 / 300.0;

class TestPrintTest : public FaceTest
{
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override
    {
        PrintModule::EndPrintQueueRun();
        FaceTest::TearDown();
        SetBeepHandler({});
    }

    void PressPrintTest()
    {
        WindowPreferences::Instance()->PbPrintTest->Push();
    }
    // The tops of the words of the last PDF that read `text`, top to bottom.
    QList<double> Tops(const QString& text, double* left = nullptr)
    {
        QList<double> tops;
        for (const PdfText::Word& word : PdfText::Words(printBackend->Files().last()))
            if (word.text == text) {
                tops << word.yMin;
                if (left)
                    *left = word.xMin;
            }
        return tops;
    }
    static QString Words(const QString& pdf)
    {
        QStringList all;
        for (const PdfText::Word& word : PdfText::Words(pdf))
            all << word.text;
        return all.join(' ');
    }

    int beeps = 0;
};

TEST_F(TestPrintTest, OnePageOfThreeTrialChecksOneStoredCheckHeightApart)
{
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "252"}});
    const int rows = Register().ListCount();
    const QString nextNumber = QString::number(ModuleGlobals::NextCheckNumber());
    WindowPreferences::Instance()->TfCheck_H->SetText("300"); // not committed: no effect
    PressPrintTest();

    ASSERT_EQ(printBackend->Files().size(), 1);
    const QString pdf = printBackend->Files().first();
    EXPECT_EQ(PdfText::PageCount(pdf), 1);
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 1);
    const QList<double> payees = Tops("Mister");
    ASSERT_EQ(payees.size(), 3) << Words(pdf).toStdString();
    const double step = 252 * 4.17 * kPointsPerDot;
    EXPECT_NEAR(payees[1] - payees[0], step, 0.5);
    EXPECT_NEAR(payees[2] - payees[1], step, 0.5);
    for (const QString& trial : {QStringLiteral("Trial"), QStringLiteral("123"),
                                 QStringLiteral("12,345.67"), ModuleGlobals::FormatDateShortYear()})
        EXPECT_EQ(Tops(trial).size(), 3) << trial.toStdString() << " in " << Words(pdf).toStdString();
    EXPECT_TRUE(Words(pdf).contains("Twelve Thousand Three Hundred Forty Five Dollars and Sixty Seven Cents", Qt::CaseInsensitive))
        << Words(pdf).toStdString();

    // Nothing else of the program changed.
    EXPECT_FALSE(ModuleGlobals::TestPrintFlag);
    EXPECT_EQ(Register().ListCount(), rows);
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), nextNumber);
    EXPECT_EQ(ModuleGlobals::Prefs->Value("StandardCheckHeight"), "252");
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    EXPECT_EQ(CheckFaceModule::MICRCheckNumber, qint64(Val(main->TfCheckNo->Text())))
        << "the trial number does not stay on the main face's MICR line";

    // The second time: no page setup.
    PressPrintTest();
    EXPECT_EQ(printBackend->Files().size(), 2);
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 1);
}

// Each trial page prints the face as it stands: what a text block says
// now, not what it said at the first trial page.
TEST_F(TestPrintTest, EachTrialPagePrintsTheTextBlocksAsTheyStand)
{
    WindowLayoutEditor* main = StartMain();
    for (const QString& bank : {QStringLiteral("Xbank"), QStringLiteral("Ybank")}) {
        main->TextBox1->TextArea1->SetText(bank);
        PressPrintTest();
        const QString words = Words(printBackend->Files().last());
        EXPECT_EQ(Tops(bank).size(), 3) << words.toStdString();
        EXPECT_FALSE(words.contains(bank == "Xbank" ? "Ybank" : "Xbank")) << words.toStdString();
    }
}

TEST_F(TestPrintTest, ThePersonalFormatPrintsFromThePersonalFaceAtItsHeight)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "true"}, {"PersonalCheckHeight", "210"}});
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    PressPrintTest();
    const QList<double> payees = Tops("Mister");
    // The personal check repeats the payee on its stub.
    ASSERT_EQ(payees.size(), 6) << Words(printBackend->Files().last()).toStdString();
    QList<double> sorted = payees;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NEAR(sorted[2] - sorted[0], 210 * 4.17 * kPointsPerDot, 12);
    EXPECT_NEAR(sorted[4] - sorted[2], 210 * 4.17 * kPointsPerDot, 12);
}

TEST_F(TestPrintTest, TheTrialChecksFollowTheLayoutOnShow)
{
    WindowLayoutEditor* main = StartMain();
    PressPrintTest();
    double before = 0;
    ASSERT_EQ(Tops("Mister", &before).size(), 3);

    main->TfPayee->SetLeft(main->TfPayee->Left() + 60);
    PressPrintTest();
    double after = 0;
    ASSERT_EQ(Tops("Mister", &after).size(), 3);
    EXPECT_NEAR(after - before, 60 * 2.78 * kPointsPerDot, 0.5);
}

TEST_F(TestPrintTest, ACancelledPrintDialogPrintsNothingAndAQueueRunIsNotDisturbed)
{
    StartMain();
    printBackend->SetPrintDialogAnswer(false);
    PressPrintTest();
    EXPECT_TRUE(printBackend->Files().isEmpty());
    EXPECT_FALSE(ModuleGlobals::TestPrintFlag);
    EXPECT_EQ(beeps, 0);

    printBackend->SetPrintDialogAnswer(true);
    ModuleGlobals::PrintQueue = {QueueRecord::FromLine("123456789\t123456789012\t7\t01/02/2026\tAnn\t5.00\t")};
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup() && PrintModule::OpenCheckPrintJob());
    PrintModule::StartPrintQueueTimer();
    const int dialogs = printBackend->PrintDialogCount();
    PressPrintTest();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(printBackend->PrintDialogCount(), dialogs) << "no dialog while the run holds the job";
    ASSERT_TRUE(QTest::qWaitFor([] { return !PrintModule::PrintQueueRunning(); }, 30000));
    ASSERT_EQ(printBackend->Files().size(), 1) << "the run's own job only";
    EXPECT_TRUE(Words(printBackend->Files().first()).contains("Ann"));
    EXPECT_FALSE(Words(printBackend->Files().first()).contains("Mister"));
}

// The trial page prints the account's MICR line: one that would overprint
// itself stops the page before its job, as every print does.
TEST_F(TestPrintTest, ATrialPageWhoseMICRLineWouldNotFitIsNotPrinted)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    TextFile::WriteAll(DataFile(QStringLiteral("Default.MICRLIneBox.dat")), QStringLiteral("1234567801\t2222\n"),
                       TextEncoding::MacRoman);
    StartMain();
    PressPrintTest();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first(), Messages::MICRTransitMisfit().arg("1234567801"));
    EXPECT_EQ(printBackend->PageSetupDialogCount(), 0) << "stopped before the job";
    EXPECT_TRUE(printBackend->Files().isEmpty());
}

TEST_F(TestPrintTest, TheCuttingLinesPrintOnTheTrialPageWhateverThePreference)
{
    auto pictures = std::make_unique<PicturePrintBackend>(300);
    PicturePrintBackend& backend = *pictures;
    std::unique_ptr<PrintBackend> pdf = PrintBackend::Install(std::move(pictures));
    WindowLayoutEditor* main = StartMain({{"PrintCutLine", "False"}});
    PressPrintTest();
    ASSERT_EQ(backend.JobCount(), 1);
    ASSERT_EQ(backend.JobPages(0).size(), 1u);
    const QImage& page = Native::Image(*backend.JobPages(0).front());

    // Each check's dashed line one check height (378 layout pixels) below
    // its top, across the check.
    const int line = main->dlCuttingLine->Top();
    for (int i = 0; i < 3; ++i) {
        const int y = int(i * 252 * 4.17) + int(line * 2.78);
        int dark = 0;
        for (int row = y - 4; row <= y + 6; ++row)
            for (int x = 0; x < int(900 * 2.78) && x < page.width(); ++x)
                dark += qGray(page.pixel(x, row)) < 128;
        EXPECT_GT(dark, 500) << "check " << i;
    }
    PrintBackend::Install(std::move(pdf));
}

} // namespace
