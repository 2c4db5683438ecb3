// Printing the control's document: the range, the pages on the printer's
// paper, the view and geometry the control comes back in, and a letter in
// a PDF with its text where the pages show it.
#include "FTControlSupport.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/print/OpenPrinter.h"
#include "support/print/PdfPrintBackend.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class FormattedTextPrintTest : public FTControlTest
{
protected:
    void SetUp() override
    {
        FTControlTest::SetUp();
        previous = PrintBackend::Install(std::make_unique<PicturePrintBackend>(72));
        setup = std::make_shared<PrinterSetup>();
    }
    void TearDown() override
    {
        PrintBackend::Install(std::move(previous));
        FTControlTest::TearDown();
    }
    PicturePrintBackend& backend() { return static_cast<PicturePrintBackend&>(PrintBackend::Current()); }

    // Prints with the job's page range and answers the number of sheets.
    int printRange(FormattedText& ft, int firstPage, int lastPage)
    {
        backend().SetPageRange(firstPage, lastPage);
        {
            auto g = OpenPrinterDialog(setup);
            ft.print(*g, setup.get(), -1, -1);
        }
        return int(backend().JobPages(backend().JobCount() - 1).size());
    }

    std::unique_ptr<PrintBackend> previous;
    std::shared_ptr<PrinterSetup> setup;
};

TEST_F(FormattedTextPrintTest, WithoutASetupNothingHappens)
{
    auto* w = open();
    w->textChanges = 0;
    Picture target(100, 100, 32);
    w->ft->print(target.Graphics(), nullptr, -1, -1);
    EXPECT_EQ(w->textChanges, 0);
}

TEST_F(FormattedTextPrintTest, TheJobsPageRangePicksThePages)
{
    auto* w = open<FTHostWindow>([](FTHostWindow& h) {
        h.ft->myTopMargin = h.ft->myBottomMargin = h.ft->myLeftMargin = h.ft->myRightMargin = 1.0f;
        h.ft->TopMargin = h.ft->BottomMargin = h.ft->LeftMargin = h.ft->RightMargin = 1.0;
    });
    FormattedText& ft = *w->ft;
    setLines(ft, 60);
    ASSERT_EQ(ft.getDoc()->getNumberOfPages(), 3);
    EXPECT_EQ(printRange(ft, 1, 1), 1);
    EXPECT_EQ(printRange(ft, 2, 9999), 2);
    EXPECT_EQ(printRange(ft, 0, 0), 3) << "0 to 0 is the whole document";
}

TEST_F(FormattedTextPrintTest, ALetterTakesThePagesItNeedsOnThePrintersPaper)
{
    // Laid out on a long page the letter has one page; on Letter paper it
    // needs three, and all of them print.
    auto* w = open<FTHostWindow>([](FTHostWindow& h) {
        h.ft->PageHeight = 40;
        h.ft->myTopMargin = h.ft->myBottomMargin = 1.0f;
    });
    FormattedText& ft = *w->ft;
    setLines(ft, 60);
    ASSERT_EQ(ft.getDoc()->getNumberOfPages(), 1);
    EXPECT_EQ(printRange(ft, 1, 9999), 3);
    EXPECT_EQ(ft.getDoc()->getPageHeight(), 40);
    EXPECT_EQ(ft.getDoc()->getNumberOfPages(), 1);
}

TEST_F(FormattedTextPrintTest, TheControlComesBackInItsView)
{
    struct Case
    {
        int mode;
        int backIn;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        auto* w = open<FTHostWindow>([](FTHostWindow& h) { h.ft->EditViewPrintMargin = 0.3; });
        FormattedText& ft = *w->ft;
        setLines(ft, 30);
        switch (c.mode) {
        case 1: ft.setNormalViewMode(); ft.setScale(1.4, true); break;
        case 2: ft.setEditViewMode(0.06); break;
        case 3: ft.setSingleViewMode(0.06); break;
        default: break;
        }
        ft.vScrollTo(200);
        const double width = ft.getDoc()->getPageWidth();
        printRange(ft, 1, 9999);
        EXPECT_EQ(ft.Mode, c.backIn) << c.mode;
        EXPECT_EQ(ft.getYDisplayPosition(), 0) << c.mode;
        if (c.mode < 3) {
            EXPECT_DOUBLE_EQ(ft.getDoc()->getPageWidth(), width) << c.mode;
        }
        EXPECT_FALSE(ft.inhibitUpdates) << c.mode;
        if (c.mode == 1) {
            EXPECT_EQ(ft.getScale(), 1.4);
        }
        if (c.mode >= 2) {
            EXPECT_EQ(ft.getDoc()->getLeftMargin(), 0.06) << "the display margins come back";
        }
    }
}

TEST_F(FormattedTextPrintTest, AThreePageLetterPrintsToPdfWithItsTextOnItsPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
    PrintBackend::Install(std::make_unique<PdfPrintBackend>(pdf, 300));
    setup = std::make_shared<PrinterSetup>();
    FTUtilities::setMeasurer(nullptr);
    // The screen and the printer lay the letter out with the same margins.
    auto* w = open<FTHostWindow>([](FTHostWindow& h) {
        h.ft->myTopMargin = h.ft->myBottomMargin = h.ft->myLeftMargin = h.ft->myRightMargin = 1.0f;
        h.ft->TopMargin = h.ft->BottomMargin = h.ft->LeftMargin = h.ft->RightMargin = 1.0;
    });
    FormattedText& ft = *w->ft;
    QStringList lines;
    while (ft.getDoc()->getNumberOfPages() < 3) {
        lines << QStringLiteral("Line %1 of the letter").arg(lines.size() + 1);
        ft.setText(lines.join(QLatin1Char('\r')));
        ft.finishComposition();
    }
    const QString last = lines.last();
    {
        auto g = OpenPrinter(setup);
        ASSERT_TRUE(g);
        ft.print(*g, setup.get(), -1, -1);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    // Kept for looking at, like the screens, when QM_SHOT_DIR names a folder.
    if (const QByteArray shots = qgetenv("QM_SHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("letter.pdf")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        GTEST_SKIP() << "pdftotext is not available";
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QChar(0x0C), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 1 of the letter")));
    EXPECT_TRUE(pages[2].contains(last));
    // The first line of each sheet is the one the screen shows first on that page.
    FTPage* second = ft.getDoc()->getPage(1);
    ASSERT_TRUE(second);
    const int firstOnSecond = second->getParagraph(0)->getParent()->getAbsoluteIndex() + 1;
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("Line %1 of").arg(firstOnSecond)));
}

} // namespace
