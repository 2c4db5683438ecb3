/*
 * Prints the register through substitute print backends and reads the result back, either as text
 * and word boxes taken from a PDF by command line tools or as pixels of a page picture. A test
 * fills the table, installs a backend, starts the printing from the window and then examines the
 * finished job. The page setup and the scales are globals that outlast a print, so whether a setup
 * exists beforehand decides which path is taken.
 */
#include "RecordsTestSupport.h"

#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/Canvas.h"
#include "support/print/PdfPrintBackend.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace RegisterRow;

namespace {

const QStringList ShortRegister{
    "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t",
    "03/02/17\t101\tACME\tRent\t\t-250.00\t+750.00\t",
    "03/03/17\t\tSalary\tMarch\t\t+100.00\t850.00\t",
};

QString RunTool(const QString& program, const QStringList& arguments)
{
    // A tool that cannot be started or prints nothing yields an empty string, so the searches for
    // expected text fail rather than pass unnoticed.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class RecordsPrintingTest : public RecordsTest
{
protected:
    void TearDown() override
    {
        // The backend that was in place before the test goes back first, while the rest of the
        // fixture still stands.
        if (previous)
            PrintBackend::Install(std::move(previous));
        RecordsTest::TearDown();
    }
    // Ownership passes to PrintBackend; the returned plain pointer is for inspection only and must
    // not be deleted or used once another backend has replaced this one.
    template <class Backend, class... Args>
    Backend* Install(Args&&... args)
    {
        auto backend = std::make_unique<Backend>(std::forward<Args>(args)...);
        Backend* installed = backend.get();
        auto replaced = PrintBackend::Install(std::move(backend));
        // Only the first replaced backend is kept. A second Install in one test would otherwise
        // overwrite it with a test backend, and TearDown would put back the wrong one.
        if (!previous)
            previous = std::move(replaced);
        return installed;
    }

    std::unique_ptr<PrintBackend> previous;
    QTemporaryDir dir;
};

TEST_F(RecordsPrintingTest, AShortRegisterPrintsOnOnePageWithTitleHeadingsAndPageNumber)
{
    Fill(ShortRegister);
    table->SetCellCheck(1, CellCleared, true);
    PdfPrintBackend* pdf = Install<PdfPrintBackend>(dir.filePath("register.pdf"), 300);
    records->Printe();
    ASSERT_EQ(pdf->Files().size(), 1);
    // The graphics object must be gone when the job is done, while the setup chosen on the way
    // stays for the next print.
    EXPECT_FALSE(ModuleGlobals::PrinterGraphics);
    ASSERT_TRUE(ModuleGlobals::PageSetup);
    EXPECT_FALSE(ModuleGlobals::PageSetupString.isEmpty());

    const QString file = pdf->Files().first();
    EXPECT_TRUE(RunTool("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = RunTool("pdftotext", {"-layout", file, "-"});
    for (const char* expected : {"Checking", "Date", "Payee", "Amount", "Balance", "Beginning balance", "ACME",
                                 "-250.00", "+750.00", "850.00", "Page 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;

    // The title stands centred over the table: 0.2 inch in, 7.5 inches wide,
    // on a page whose printable area starts a quarter inch in.
    const QString boxes = RunTool("pdftotext", {"-bbox", file, "-"});
    // The title is a single word, so one box holds it whole; the two captures are its left and
    // right edges in points.
    const QRegularExpression title("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">Checking<");
    const auto match = title.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    const double middle = (match.captured(1).toDouble() + match.captured(2).toDouble()) / 2;
    // The quarter inch margin is 18 points and the table's middle lies 0.2 + 3.75 inches further,
    // so 18 + 284.4 = 302.4, give or take 3 points.
    EXPECT_NEAR(middle, 18 + (0.2 + 3.75) * 72, 3);
}

TEST_F(RecordsPrintingTest, TheHeadingBandAndEverySecondRowAreTinted)
{
    Fill(ShortRegister);
    PicturePrintBackend* pictures = Install<PicturePrintBackend>(72);
    ModuleGlobals::PageSetup = std::make_shared<PrinterSetup>(); // an existing setup prints at once
    records->Printe();
    ASSERT_EQ(pictures->JobCount(), 1);
    ASSERT_EQ(pictures->JobPages(0).size(), 1u);
    RGBSurface& page = pictures->JobPages(0).front()->RGBSurface();
    // The table is scaled to 7.5 inches, 540 pixels at 72 to the inch. The row height is cut to a
    // whole pixel, and the heading band and each row are R high, starting at Y.
    const double s = 540.0 / table->Width();
    const int R = int(s * table->RowHeight());
    const int Y = 36 + R;
    const int x = int(14 + s * table->Column(CellDate).WidthActual / 2);
    EXPECT_EQ(page.Pixel(x, Y + R / 2 - 3), Color::FromInteger(0x66CCFF));
    // On paper the odd rows are tinted, whereas on the screen it is the even ones. Row 1 starts
    // two row heights below Y, after the heading and row 0.
    EXPECT_EQ(page.Pixel(x, Y + R + R + 1), Color::FromInteger(0xE4F1FF)); // row 1
    EXPECT_EQ(page.Pixel(x, Y + R + 1), Color::RGB(255, 255, 255));        // row 0
}

TEST_F(RecordsPrintingTest, LongRegistersGoOnAsManyPagesAsTheyNeed)
{
    QStringList rows{ShortRegister.first()};
    // With the opening row this makes 120 rows, the last numbered 119, which is too many for one
    // page.
    for (int r = 1; r < 120; ++r)
        rows << QStringLiteral("03/02/17\t%1\tPayee\t\t\t-1.00\t\t").arg(r);
    Fill(rows);
    PdfPrintBackend* pdf = Install<PdfPrintBackend>(dir.filePath("long.pdf"), 300);
    ModuleGlobals::PageSetup = std::make_shared<PrinterSetup>();
    records->Printe();
    ASSERT_EQ(pdf->Files().size(), 1);
    const QString text = RunTool("pdftotext", {"-layout", pdf->Files().first(), "-"});
    EXPECT_TRUE(text.contains("Page 2"));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b119\\b"))); // the last row is printed
}

TEST_F(RecordsPrintingTest, ACancelledFirstPageSetupPrintsNothingAndKeepsNoSetup)
{
    Fill(ShortRegister);
    PdfPrintBackend* pdf = Install<PdfPrintBackend>(dir.filePath("none.pdf"), 300);
    // Returning false stands for the user cancelling the setup dialog.
    pdf->SetPageSetupAction([](PrinterSetup&) { return false; });
    records->Printe();
    EXPECT_TRUE(pdf->Files().isEmpty());
    EXPECT_FALSE(ModuleGlobals::PageSetup);
}

TEST_F(RecordsPrintingTest, ThePlainListPrintsEveryRowWithItsBoxes)
{
    Fill(ShortRegister);
    table->SetCellCheck(2, CellCleared, true);
    PdfPrintBackend* pdf = Install<PdfPrintBackend>(dir.filePath("plain.pdf"), 300);
    pdf->SetPageSetupAction([](PrinterSetup&) { return false; }); // a cancelled setup still prints
    // A release exactly at the canvas's width and height still counts as inside; one pixel further
    // right, below, does not.
    records->CvsPrint_MouseUp(records->CvsPrint->Width(), records->CvsPrint->Height());
    ASSERT_EQ(pdf->Files().size(), 1);
    EXPECT_FALSE(ModuleGlobals::PageSetup);
    const QString text = RunTool("pdftotext", {"-layout", pdf->Files().first(), "-"});
    for (const char* expected : {"Date", "Payee", "Salary", "850.00", "Page 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(text.contains(QChar(0x2611)));
    // Three rows are printed and one is marked, which leaves two open boxes.
    EXPECT_EQ(text.count(QChar(0x2610)), 2);

    records->CvsPrint_MouseUp(records->CvsPrint->Width() + 1, 0); // outside: nothing
    EXPECT_EQ(pdf->Files().size(), 1);
}

TEST_F(RecordsPrintingTest, PageSetupKeepsThePreviousSetupWhenCancelled)
{
    PdfPrintBackend* pdf = Install<PdfPrintBackend>(dir.filePath("setup.pdf"), 144);
    pdf->SetPageSetupAction([](PrinterSetup& setup) {
        setup.SetLandscape(true);
        return true;
    });
    EXPECT_TRUE(records->_FilePageSetup_Action());
    const std::shared_ptr<PrinterSetup> chosen = ModuleGlobals::PageSetup;
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->Landscape());
    // The backend made with 144 gives 144 / 72 = 2.0, and the layout scale is two thirds of that.
    EXPECT_NEAR(ModuleGlobals::PrintScale, 2.0, 1e-9);
    EXPECT_NEAR(ModuleGlobals::LayoutScale, 1.3333333332, 1e-9);

    // The action changes the setup before it cancels. The kept setup must be the same object and
    // still landscape, so a cancelled change may not reach it.
    pdf->SetPageSetupAction([](PrinterSetup& setup) {
        setup.SetLandscape(false);
        return false;
    });
    EXPECT_TRUE(records->_FilePageSetup_Action());
    EXPECT_EQ(ModuleGlobals::PageSetup, chosen);
    EXPECT_TRUE(ModuleGlobals::PageSetup->Landscape());
    // Both scales are globals this test has changed, so they are set again lest 2.0 and 1.33 carry
    // over into later tests.
    ModuleGlobals::PrintScale = 4.17;
    ModuleGlobals::LayoutScale = 2.78;
}

} // namespace
