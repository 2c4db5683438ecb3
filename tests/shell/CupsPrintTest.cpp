// Checks printed by the real program through a CUPS queue: a print server
// the test starts on a socket of its own, with a printer whose own paper is
// A4 and whose backend keeps the job it is sent and the job's options. The
// paper the page setup holds reaches the printer, and a first page setup
// offers the locale's paper. Skipped, with the reason, where cupsd cannot
// run at all.
#include "RealProgramTestSupport.h"
#include "support/CupsServer.h"
#include "support/PdfText.h"

#include <QRegularExpression>

namespace {

class CupsPrintTest : public RealProgramTest
{
protected:
    void SetUp() override
    {
        RealProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString why = cups.Start();
        if (!why.isEmpty())
            GTEST_SKIP() << "cupsd cannot run here: " << why.toStdString();
    }

    // The program started for a user of that locale, printing through the
    // test's CUPS queue.
    void LaunchIn(const QString& locale)
    {
        Launch({{"CUPS_SERVER", cups.Socket()}, {"LC_ALL", locale}, {"LANG", locale}});
    }
    // The paper of the job the printer got, "612 x 792" (points).
    QString PrintedPaper()
    {
        EXPECT_TRUE(cups.Printed()) << cups.Log().toStdString();
        const QString info = PdfText::Run("pdfinfo", {cups.Output()});
        return QRegularExpression("Page size:\\s+([\\d.]+ x [\\d.]+) pts").match(info).captured(1);
    }

    CupsServer cups;
};

} // namespace

// The page setup offers the paper of a locale that measures in inches,
// whatever the printer's own, and the printer gets it.
TEST_F(CupsPrintTest, AFirstPageSetupOffersTheLocalesPaperAndThePrinterGetsIt)
{
    Queue(1);
    LaunchIn(QStringLiteral("en_US.UTF-8"));
    ClickPrint();
    EXPECT_EQ(PrintedPaper(), "612 x 792");
    EXPECT_TRUE(cups.Options().contains("media=Letter")) << cups.Options().toStdString();
}

// The paper chosen in the page setup reaches the printer, not the paper the
// print dialog finds the printer set to.
TEST_F(CupsPrintTest, ThePaperChosenInThePageSetupReachesThePrinter)
{
    Queue(1);
    LaunchIn(QStringLiteral("en_GB.UTF-8"));
    ClickPrint([this] {
        // The page size list of the printer's papers: A4 shown, US Letter next.
        Xdotool({"search", "--onlyvisible", "--name", "Page Setup", "mousemove", "--window", "%1", "198", "58",
                 "click", "1"});
        Xdotool({"key", "Down"});
    });
    EXPECT_EQ(PrintedPaper(), "612 x 792");
    EXPECT_TRUE(cups.Options().contains("media=Letter")) << cups.Options().toStdString();
}
