// Page setups and print jobs, printed to PDF and read back with poppler's
// pdftotext and pdfinfo.
#include "framework/Native.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/io/TextFile.h"
#include "framework/print/OpenPrinter.h"
#include "support/print/PdfPrintBackend.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/print/PrinterSetup.h"
#include "framework/print/SystemPrintBackend.h"
#include "support/PdfText.h"
#include "JobOnAFullDisk.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPageLayout>
#include <QLocale>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The printer resolution these tests calculate with: a Letter sheet of 8.5 by 11 inches is 1700 by
// 2200 dots, and its quarter-inch margin is 50 dots.
constexpr int Dpi = 200;
// Turns dots, in which pages are drawn, into the points pdftotext reports: 0.36 each, so 50 dots
// are 18 points.
constexpr double PointsPerDot = 72.0 / Dpi;

using PdfText::PageCount;
using PdfText::Word;
using PdfText::Words;

// Gives each test its own folder and a PDF backend installed in place of the current one, so jobs
// end up as files the test can read back.
class Printing : public testing::Test
{
protected:
    void SetUp() override
    {
        // Install takes ownership, so the plain pointer is taken before the move. It stays valid
        // only while this backend is installed.
        auto pdf = std::make_unique<PdfPrintBackend>(dir.filePath(QStringLiteral("job.pdf")), Dpi);
        backend = pdf.get();
        previous = PrintBackend::Install(std::move(pdf));
    }
    // Install hands back the PDF backend and the unnamed result destroys it here, while its folder
    // still exists.
    void TearDown() override { PrintBackend::Install(std::move(previous)); }

    // A maximum of -1 means no limit, so the setup prints at the backend's own Dpi. A new setup
    // would stay at 72.
    std::shared_ptr<PrinterSetup> FullResolution()
    {
        auto setup = std::make_shared<PrinterSetup>();
        setup->SetMaxHorizontalResolution(-1);
        setup->SetMaxVerticalResolution(-1);
        return setup;
    }

    QTemporaryDir dir;
    PdfPrintBackend* backend = nullptr;
    // The backend that was installed before the test, held here until TearDown puts it back.
    std::unique_ptr<PrintBackend> previous;
};

TEST_F(Printing, ANewSetupPrintsAt72DotsPerInch)
{
    // Letter with quarter-inch margins at 72 dpi: the classic figures.
    PrinterSetup setup;
    EXPECT_EQ(setup.MaxHorizontalResolution(), 72);
    EXPECT_EQ(setup.HorizontalResolution(), 72);
    EXPECT_EQ(setup.VerticalResolution(), 72);
    // Coordinates start at the corner of the printable area, so the paper's own edge lies at minus
    // the margin: a quarter of 72 dots is 18.
    EXPECT_EQ(setup.PageLeft(), -18);
    EXPECT_EQ(setup.PageTop(), -18);
    EXPECT_EQ(setup.PageWidth(), 612);
    EXPECT_EQ(setup.PageHeight(), 792);
    // The paper less a margin on both sides: 612 - 2 * 18 = 576, and 792 - 2 * 18 = 756.
    EXPECT_EQ(setup.Width(), 576);
    EXPECT_EQ(setup.Height(), 756);
    EXPECT_FALSE(setup.Landscape());
}

TEST_F(Printing, MaximumResolutionsLimitThePrintersResolution)
{
    struct Case
    {
        int maxH, maxV, expected;
    };
    // One resolution serves both directions: the lowest of the printer's own and the limits that
    // are set. 120 and 90 give 90 both ways, while 300 and 300 leave the printer's 200.
    for (const Case& c : {Case{-1, -1, Dpi}, Case{100, -1, 100}, Case{-1, 150, 150}, Case{300, 300, Dpi},
                          Case{120, 90, 90}}) {
        PrinterSetup setup;
        setup.SetMaxHorizontalResolution(c.maxH);
        setup.SetMaxVerticalResolution(c.maxV);
        EXPECT_EQ(setup.HorizontalResolution(), c.expected) << c.maxH << " " << c.maxV;
        EXPECT_EQ(setup.VerticalResolution(), c.expected) << c.maxH << " " << c.maxV;
    }
    auto setup = FullResolution();
    // At 200 dpi the margin is 50 dots, which leaves 1700 - 100 = 1600 across and 2200 - 100 =
    // 2100 down.
    EXPECT_EQ(setup->PageLeft(), -50);
    EXPECT_EQ(setup->PageWidth(), 1700);
    EXPECT_EQ(setup->PageHeight(), 2200);
    EXPECT_EQ(setup->Width(), 1600);
    EXPECT_EQ(setup->Height(), 2100);
}

TEST_F(Printing, LandscapeSwapsThePage)
{
    PrinterSetup setup;
    setup.SetLandscape(true);
    EXPECT_TRUE(setup.Landscape());
    EXPECT_EQ(setup.PageWidth(), 792);
    EXPECT_EQ(setup.PageHeight(), 612);
    EXPECT_LT(setup.PageHeight(), setup.PageWidth());
}

// The paper in points, as its size holds them (Qt's A4 is 595 by 842),
// whatever the resolution rounds its dots to: at 200 dpi A4's 842 points
// are 2339 dots, 842.04 points.
TEST_F(Printing, ThePaperIsNamedAndMeasuredInPoints)
{
    const std::shared_ptr<PrinterSetup> setup = FullResolution();
    EXPECT_EQ(setup->PaperName(), "Letter / ANSI A");
    EXPECT_DOUBLE_EQ(setup->PaperWidthPoints(), 612);
    EXPECT_DOUBLE_EQ(setup->PaperHeightPoints(), 792);

    QPageLayout a4 = setup->PageLayout();
    a4.setPageSize(QPageSize(QPageSize::A4));
    setup->SetPageLayout(a4);
    EXPECT_EQ(setup->PaperName(), "A4");
    EXPECT_EQ(setup->PageHeight(), 2339);
    EXPECT_DOUBLE_EQ(setup->PaperWidthPoints(), 595);
    EXPECT_DOUBLE_EQ(setup->PaperHeightPoints(), 842);
    // Turning the sheet makes its short side the height, so the points follow the orientation and
    // not just the paper's name.
    setup->SetLandscape(true);
    EXPECT_DOUBLE_EQ(setup->PaperHeightPoints(), 595);
}

TEST_F(Printing, SetupStringRestoresPrinterLayoutAndResolution)
{
    PrinterSetup setup;
    // The name holds the setup string's own separators, & and =, as well as a percent sign and
    // quotes. It comes back whole only if the string escapes them.
    setup.SetPrinterName(QStringLiteral("Office & Co = 100% \"A4\""));
    // Four different margins, one of them fractional, so that a swapped pair or a lost half point
    // would show. Without a unit, QPageLayout takes them as points.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40.5));
    setup.SetPageLayout(layout);
    setup.SetMaxHorizontalResolution(-1);
    setup.SetMaxVerticalResolution(150);
    const QString text = setup.SetupString();
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));

    PrinterSetup restored;
    restored.SetSetupString(text);
    EXPECT_EQ(restored.PrinterName(), setup.PrinterName());
    // Writing the restored setup out again compares every field the string holds at once, the
    // margins included.
    EXPECT_EQ(restored.SetupString(), text);
    EXPECT_TRUE(restored.Landscape());
    EXPECT_EQ(restored.MaxHorizontalResolution(), -1);
    EXPECT_EQ(restored.MaxVerticalResolution(), 150);
    EXPECT_EQ(restored.PageWidth(), setup.PageWidth());
    EXPECT_EQ(restored.Height(), setup.Height());
    // The limit of 150 is below the printer's 200 and decides: 10 points * 150 / 72 = 20.83,
    // rounded to 21 dots.
    EXPECT_EQ(restored.PageLeft(), -qRound(10 * 150 / 72.0));

    // A custom paper size comes back too; nonsense changes nothing.
    PrinterSetup custom;
    custom.SetPageLayout(QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    PrinterSetup customBack;
    customBack.SetSetupString(custom.SetupString());
    // No limits were changed, so this setup is at 72 dpi, where a dot is a point and the custom
    // size reads back unscaled.
    EXPECT_EQ(customBack.PageWidth(), 300);
    EXPECT_EQ(customBack.PageHeight(), 500);
    const QString before = customBack.SetupString();
    // Each field is malformed in its own way: an unknown paper, a size that is no number, two
    // margins instead of four, an empty limit and an unknown orientation. None may disturb what
    // the setup already holds.
    customBack.SetSetupString(QStringLiteral("paper=x&size=-4xq&margins=1,2&maxh=&orientation=sideways"));
    EXPECT_EQ(customBack.SetupString(), before);
}

TEST_F(Printing, PageSetupDialogConfirmsOrCancels)
{
    PrinterSetup setup;
    // With no action set, the test backend confirms the dialog.
    EXPECT_TRUE(setup.PageSetupDialog());
    // The action plays the user: it edits the setup and its result is the dialog's answer, false
    // for a cancel. Only the answer and the number of dialogs are checked here, not what becomes
    // of the edit.
    backend->SetPageSetupAction([](PrinterSetup& s) {
        s.SetLandscape(true);
        return false;
    });
    EXPECT_FALSE(setup.PageSetupDialog());
    EXPECT_EQ(backend->PageSetupDialogCount(), 2);
}

TEST_F(Printing, TextLandsAtItsBaselineInDots)
{
    auto setup = FullResolution();
    {
        // The inner block matters: leaving it releases the last reference, which ends the job and
        // completes the PDF. Read any earlier, the file would not be there yet.
        std::shared_ptr<Graphics> g = OpenPrinter(setup);
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->IsPrinter());
        EXPECT_EQ(g->Width(), 1600);
        EXPECT_EQ(g->Height(), 2100);
        EXPECT_DOUBLE_EQ(g->DotsPerPoint(), Dpi / 72.0);
        g->SetTextFont(QStringLiteral("DejaVu Sans"));
        g->SetTextSize(50);
        g->DrawString(QStringLiteral("Quillmark"), 200, 400);
    }
    // value() answers an empty string when no file was made, where indexing would be out of range.
    const QList<Word> words = Words(backend->Files().value(0));
    ASSERT_EQ(words.size(), 1);
    const Word& w = words[0];
    EXPECT_EQ(w.text, QStringLiteral("Quillmark"));
    // Here 18 + 72 = 90 points; the baseline below is at 18 + 144 = 162.
    const double left = 18 + 200 * PointsPerDot;     // the margin plus 200 dots
    const double baseline = 18 + 400 * PointsPerDot; // the margin plus 400 dots
    const double size = 50 * PointsPerDot;           // 18 points
    EXPECT_NEAR(w.xMin, left, 0.5);
    // pdftotext measures y downwards from the top of the page, so the top of the word has the
    // smaller y: below 162 - 12.6 = 149.4. Its bottom is near 162 + 4.25 = 166.25.
    EXPECT_LT(w.yMin, baseline - 0.7 * size);
    EXPECT_NEAR(w.yMax, baseline + 0.236 * size, 1.0); // DejaVu's descent below the baseline
}

TEST_F(Printing, FractionalTextSizesPrintExactly)
{
    {
        std::shared_ptr<Graphics> g = OpenPrinter(FullResolution());
        ASSERT_TRUE(g);
        g->SetTextFont(QStringLiteral("DejaVu Sans"));
        g->SetTextSize(100);
        g->DrawString(QStringLiteral("MMMMMMMM"), 0, 200);
        g->SetTextSize(18 * 2.78); // 50.04 dots
        g->DrawString(QStringLiteral("MMMMMMMM"), 0, 400);
    }
    const QList<Word> words = Words(backend->Files().value(0));
    ASSERT_EQ(words.size(), 2);
    const double full = words[0].xMax - words[0].xMin;
    const double fractional = words[1].xMax - words[1].xMin;
    // An M of DejaVu Sans is 0.863 of the text size wide, so eight at 100 dots take 690.4 dots,
    // about 248.5 points.
    EXPECT_NEAR(full, 8 * 0.863 * 100 * PointsPerDot, 0.5);
    // 50.04 / 100: a size rounded to whole dots would give 0.5 exactly.
    EXPECT_NEAR(fractional / full, 0.5004, 0.0001);
}

TEST_F(Printing, JobStaysOpenAcrossTimerTicksUntilReleased)
{
    std::shared_ptr<Graphics> job = OpenPrinter(FullResolution());
    ASSERT_TRUE(job);
    const QString file = backend->Files().value(0);
    int ticks = 0;
    Timer timer;
    timer.SetPeriod(1);
    // The handler takes job by reference. A copy of the shared pointer would keep the job open
    // after the test lets go of it.
    timer.AddActionHandler([&](Timer& t) {
        ++ticks;
        job->SetTextFont(QStringLiteral("DejaVu Sans"));
        job->SetTextSize(40);
        job->DrawString(QStringLiteral("Page%1").arg(ticks), 100, 200);
        if (ticks < 3)
            job->NextPage();
        else
            t.SetMode(Timer::ModeOff);
    });
    timer.SetMode(Timer::ModeMultiple);
    // qWaitFor runs the event loop, without which the timer could not fire. It gives up after five
    // seconds, and the test stops there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }, 5000));
    EXPECT_EQ(PageCount(file), -1); // not finished while the job is open
    // The only owner lets go, which ends the job. The timer was switched off on the third tick, so
    // the handler no longer runs with an empty job.
    job.reset();
    // NextPage ran on ticks 1 and 2 only, which makes three pages.
    EXPECT_EQ(PageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        const QList<Word> words = Words(file, page);
        ASSERT_EQ(words.size(), 1);
        EXPECT_EQ(words[0].text, QStringLiteral("Page%1").arg(page));
    }
}

TEST_F(Printing, ClippedSurfacesKeepTheJobOpen)
{
    std::shared_ptr<Graphics> job = OpenPrinter(FullResolution());
    ASSERT_TRUE(job);
    std::unique_ptr<Graphics> clip = job->Clip(100, 100, 800, 800);
    // The clip alone must now keep the job alive: drawing still works through it, and the document
    // is finished when it goes too.
    job.reset();
    clip->SetTextFont(QStringLiteral("DejaVu Sans"));
    clip->SetTextSize(40);
    clip->DrawString(QStringLiteral("Clipped"), 10, 100);
    clip.reset();
    const QList<Word> words = Words(backend->Files().value(0));
    ASSERT_EQ(words.size(), 1);
    // The clip starts at 100 dots and the text 10 further in: 18 + 110 * 0.36 = 57.6 points.
    EXPECT_NEAR(words[0].xMin, 18 + 110 * PointsPerDot, 0.5);
}

TEST_F(Printing, PrintDialogCancelAndPageRange)
{
    backend->SetPrintDialogAnswer(false);
    // A cancel gives no job and leaves no file behind.
    EXPECT_FALSE(OpenPrinterDialog(FullResolution()));
    EXPECT_EQ(backend->PrintDialogCount(), 1);
    EXPECT_TRUE(backend->Files().isEmpty());

    backend->SetPrintDialogAnswer(true);
    backend->SetPageRange(2, 3);
    std::shared_ptr<Graphics> g = OpenPrinterDialog(FullResolution());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->FirstPage(), 2);
    EXPECT_EQ(g->LastPage(), 3);
    // Opened while the first job still runs, so the two need files of their own; the second gets a
    // numbered name. The range chosen in the dialog does not carry over to a job opened without
    // one.
    std::shared_ptr<Graphics> all = OpenPrinter(FullResolution());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->FirstPage(), 1);
    EXPECT_EQ(all->LastPage(), 9999);
    EXPECT_EQ(backend->Files().size(), 2);
    EXPECT_TRUE(backend->Files().value(1).endsWith(QStringLiteral("job-2.pdf")));
}

TEST_F(Printing, NilSetupPrintsWithTheDefaults)
{
    std::shared_ptr<Graphics> g = OpenPrinter();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Width(), 576);
    EXPECT_EQ(g->Height(), 756);
    EXPECT_DOUBLE_EQ(g->DotsPerPoint(), 1.0);
}

TEST_F(Printing, AnUnwritableFileGivesNoJobAndSaysItFailed)
{
    // The folder does not exist, so the file cannot be created. Dropping Install's result destroys
    // the fixture's backend, so the backend pointer must not be used in the rest of this test;
    // previous is untouched and TearDown still restores it.
    PrintBackend::Install(std::make_unique<PdfPrintBackend>(dir.filePath(QStringLiteral("no/folder/job.pdf")), Dpi));
    EXPECT_FALSE(OpenPrinter(FullResolution()));
    bool failed = false;
    // A cancel and a failure both give no job; only this flag tells them apart.
    EXPECT_FALSE(OpenPrinterDialog(FullResolution(), PrintOrigin::PrintableArea, &failed));
    EXPECT_TRUE(failed);
}

TEST_F(Printing, PaperOriginStartsAtThePapersCorner)
{
    {
        std::shared_ptr<Graphics> g = OpenPrinter(FullResolution(), PrintOrigin::Paper);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Width(), 1700);
        EXPECT_EQ(g->Height(), 2200);
        g->SetTextFont(QStringLiteral("DejaVu Sans"));
        g->SetTextSize(50);
        g->DrawString(QStringLiteral("Corner"), 200, 400);
    }
    const QList<Word> words = Words(backend->Files().value(0));
    ASSERT_EQ(words.size(), 1);
    // 200 * 0.36 = 72 points, where the same position in the printable area would be at 90.
    EXPECT_NEAR(words[0].xMin, 200 * PointsPerDot, 0.5) << "no margin added";
    EXPECT_NEAR(words[0].yMax, 400 * PointsPerDot + 0.236 * 50 * PointsPerDot, 1.0);
}

TEST_F(Printing, EndJobAnswersWhetherTheDocumentWasWritten)
{
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    // These bytes are no PDF, so PageCount answers -1 until the finished document replaces them.
    TextFile::WriteBytes(FolderItem(path), "old");
    std::shared_ptr<Graphics> g = OpenPrinter(FullResolution());
    ASSERT_TRUE(g);
    g->SetTextFont(QStringLiteral("DejaVu Sans"));
    g->SetTextSize(40);
    g->DrawString(QStringLiteral("Done"), 100, 200);
    EXPECT_EQ(PageCount(path), -1) << "the old file stays until the document is whole";
    EXPECT_TRUE(g->EndJob());
    EXPECT_TRUE(g->EndJob()) << "the answer stays";
    EXPECT_EQ(PageCount(path), 1);
    g->DrawString(QStringLiteral("Late"), 100, 400); // goes nowhere, harms nothing
    g.reset();
    // One word shows that neither the late text nor the release after EndJob changed the finished
    // file.
    EXPECT_EQ(Words(path).size(), 1);

    // A backend told to fail: the start, then the end.
    backend->SetJobsFailToStart(true);
    bool failed = false;
    EXPECT_FALSE(OpenPrinterDialog(FullResolution(), PrintOrigin::PrintableArea, &failed));
    EXPECT_TRUE(failed);
    backend->SetJobsFailToStart(false);
    backend->SetJobsFailAtEnd(true);
    g = OpenPrinterDialog(FullResolution(), PrintOrigin::PrintableArea, &failed);
    ASSERT_TRUE(g);
    // The flag was still true from the failed start, so this also shows that opening a job clears
    // it. A failure at the end is known only from EndJob.
    EXPECT_FALSE(failed);
    EXPECT_FALSE(g->EndJob());
}

TEST(SystemPrintBackend, AnswersAUsableDefaultSetupWithoutPrinters)
{
    // The machine may have no printer at all: the dialog's "print to file"
    // still needs a page and a resolution.
    SystemPrintBackend backend;
    const QPageLayout layout = backend.DefaultPageLayout(backend.DefaultPrinterName());
    EXPECT_TRUE(layout.isValid());
    EXPECT_GT(layout.fullRect(QPageLayout::Point).width(), 100);
    EXPECT_GE(backend.HighestResolution(backend.DefaultPrinterName()), 300);
}

// A first page setup offers the paper of the user's country: Letter where
// the locale measures in inches, A4 elsewhere.
TEST(SystemPrintBackend, ANewSetupTakesThePaperOfTheLocale)
{
    // The paper sizes are in points. The two English cases differ only in territory, so the
    // country decides and not the language.
    const struct { QLocale::Language language; QLocale::Territory territory; QSizeF paper; } cases[] = {
        {QLocale::English, QLocale::UnitedStates, {612, 792}},
        {QLocale::French, QLocale::France, {595, 842}},
        {QLocale::English, QLocale::UnitedKingdom, {595, 842}},
    };
    // Holds the current default locale. setDefault acts on the whole process, so it must be put
    // back for the tests that follow.
    const QLocale before;
    SystemPrintBackend backend;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        const QSizeF paper = backend.DefaultPageLayout(backend.DefaultPrinterName()).fullRect(QPageLayout::Point).size();
        // EXPECT lets the loop go on after a mismatch; an ASSERT would return before the locale is
        // put back.
        EXPECT_NEAR(paper.width(), c.paper.width(), 0.5) << QLocale().name().toStdString();
        EXPECT_NEAR(paper.height(), c.paper.height(), 0.5) << QLocale().name().toStdString();
    }
    QLocale::setDefault(before);
}

// Cancels the modal dialog that the next call opens.
void CancelNextDialog(bool& seen)
{
    // Must be set up before the call that opens the dialog, since that call blocks. The shot fires
    // inside the dialog's own event loop; if no dialog is up by then, seen stays false. The flag
    // is held by reference and must outlive the shot.
    QTimer::singleShot(0, [&seen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            dialog->reject();
        }
    });
}

TEST(SystemPrintBackend, CancelledDialogsChangeNothingAndPrintNothing)
{
    SystemPrintBackend backend;
    PrinterSetup setup; // from the default backend, which is the system's
    const QString before = setup.SetupString();
    bool seen = false;
    CancelNextDialog(seen);
    EXPECT_FALSE(backend.PageSetupDialog(setup));
    EXPECT_TRUE(seen);
    EXPECT_EQ(setup.SetupString(), before);

    // Cleared again, or the first dialog's answer would stand in for the second's.
    seen = false;
    CancelNextDialog(seen);
    // Starts out true, so that false afterwards shows StartJob set it.
    bool failed = true;
    EXPECT_FALSE(backend.StartJob(setup, true, PrintOrigin::PrintableArea, failed));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(failed) << "a cancelled dialog is not a failure";
}

TEST(PicturePrintBackend, PagesArePicturesOfThePrintableArea)
{
    auto installed = std::make_unique<PicturePrintBackend>(144);
    // This test has no fixture, so it installs its backend and puts the earlier one back itself.
    PicturePrintBackend* backend = installed.get();
    auto previous = PrintBackend::Install(std::move(installed));
    auto setup = std::make_shared<PrinterSetup>();
    setup->SetMaxHorizontalResolution(-1);
    setup->SetMaxVerticalResolution(-1);
    {
        std::shared_ptr<Graphics> g = OpenPrinterDialog(setup);
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->IsPrinter());
        EXPECT_DOUBLE_EQ(g->DotsPerPoint(), 2.0);
        g->SetForeColor(Color::RGB(255, 0, 0));
        g->FillRect(10, 20, 30, 40);
        g->NextPage();
        g->SetForeColor(Color::RGB(0, 0, 0));
        g->SetTextFont(QStringLiteral("DejaVu Sans"));
        // 18 points at 2 dots per point, 36 dots.
        g->SetTextSize(18 * 2.0);
        g->DrawString(QStringLiteral("HH"), 100, 200);
        // The first page can be read while the job goes on.
        EXPECT_EQ(backend->JobPages(0).front()->RGBSurface().Pixel(10, 20), Color::RGB(255, 0, 0));
    }
    // The name also keeps the backend alive: as an unnamed result it would be destroyed here, and
    // the pointer and the pages read below with it.
    const auto done = PrintBackend::Install(std::move(previous)); // keeps the pages

    ASSERT_EQ(backend->JobCount(), 1);
    const PicturePrintBackend::Pages& pages = backend->JobPages(0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->Width(), 1152); // 8 inches at 144 dpi
    EXPECT_EQ(pages[0]->Height(), 1512);
    RGBSurface& first = pages[0]->RGBSurface();
    // The rectangle covers columns 10 to 39 and rows 20 to 59, so this is its last pixel. The two
    // checks after it look just outside its right and left edges.
    EXPECT_EQ(first.Pixel(39, 59), Color::RGB(255, 0, 0));
    EXPECT_EQ(first.Pixel(40, 59), Color::RGB(255, 255, 255));
    EXPECT_EQ(first.Pixel(9, 20), Color::RGB(255, 255, 255));

    // The capitals of page 2 stand on the baseline at 200 dots.
    const QImage& second = Native::Image(*pages[1]);
    // Both start beyond the picture's rows, so the first dark pixel replaces them. A page without
    // text leaves -1 and fails the check below.
    int lowest = -1;
    int highest = second.height();
    for (int y = 0; y < second.height(); ++y)
        for (int x = 90; x < 200; ++x)
            if (qGray(second.pixel(x, y)) < 128) {
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
            }
    // The baseline is the edge above row 200, so the last inked row is 199. Capitals are about
    // 0.73 of the size high, 26.3 dots, which puts their top near row 174.
    EXPECT_EQ(lowest, 199);
    EXPECT_NEAR(highest, 200 - 0.73 * 36, 1.5);
}

} // namespace

// A PDF that cannot reach the disk whole (the disk fills while it is
// written) is a failed job: the file the user had stays as it was, and no
// half document takes its place. It used to replace it and say it printed.
TEST_F(Printing, APdfThatCannotBeWrittenWholeFailsAndLeavesTheOldFile)
{
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    TextFile::WriteBytes(FolderItem(path), "old");
    std::shared_ptr<Graphics> g = OpenPrinter(FullResolution());
    ASSERT_TRUE(g);
    // The size limit is a local of the helper and ends with it, so the checks below read the disk
    // without it. The job is passed by reference and stays open to questions about its failure.
    EXPECT_FALSE(EndJobOnAFullDisk(*g));
    // FullDisk's limit on a file's size fails the write as the system says it.
    EXPECT_EQ(g->JobFailure(), QStringLiteral("Cannot write %1: File too large").arg(path)) << "why, naming the file";
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(path)), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.pdf")}) << "no temporary file left";
}
