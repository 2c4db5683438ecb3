// Pages drawn into the display and printed: which pages, where, with what
// decoration, and printing that always gives the screen geometry back.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTParagraph.h"
#include "framework/print/OpenPrinter.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"

class FTPageDrawingTest : public FTDrawingTest
{
protected:
    // Paragraphs of one line each until the document has `pages` pages.
    void fillPages(int pages)
    {
        doc->deleteAll();
        // Composes after each paragraph, so it stops with the first one that brings the wanted
        // page count and the last page is nearly empty.
        while (doc->getNumberOfPages() < pages) {
            doc->insertString(QStringLiteral("line of text\r"), nullptr);
            doc->compose();
        }
    }

    std::vector<int> drawnPages() const
    {
        std::vector<int> out;
        for (const auto& e : host.pageEvents)
            out.push_back(e.page);
        return out;
    }
};

TEST_F(FTPageDrawingTest, OnlyTheVisiblePagesAreDrawnEachAtItsTop)
{
    fillPages(3);
    // 792-high pages 10 apart: a step of 802.
    struct Case
    {
        int y, height;
        std::vector<int> pages;
        int firstTop;
    };
    // Page tops are at 0, 802 and 1604 plus y. At -1000 page 0 has ended above the display, page 1
    // starts at -198 and page 2 at 604, below a height of 500. At -1700 page 1 ends at -106, so
    // only page 2 is left, at -96.
    for (const Case& c : {Case{-1000, 500, {1}, -198}, Case{0, 900, {0, 1}, 0}, Case{-1700, 5000, {2}, -96}}) {
        host.pageEvents.clear();
        doc->adjustClippingPage();
        doc->draw(0, c.y, c.height);
        EXPECT_EQ(drawnPages(), c.pages) << c.y;
        EXPECT_EQ(host.TIC_PageTop, c.firstTop) << c.y;
        for (const auto& e : host.pageEvents) {
            EXPECT_FALSE(e.printing);
            EXPECT_EQ(e.scale, 1.0);
        }
    }
    // The count runs on through the three cases: 1 + 2 + 1 pages.
    EXPECT_EQ(host.postPageDraws, 4);
}

TEST_F(FTPageDrawingTest, ASheetHasItsShadowOnlyAfterAMoveAndItsGuidesWhenAsked)
{
    setText("Hello");
    // Seven 2-pixel outlines one pixel apart: beside the sheet the darker
    // ones show first, the lightest outermost.
    host.moved = false;
    drawDisplay();
    EXPECT_EQ(pixel(612, 100), Color::RGB(0xA0, 0xAD, 0xCD)) << "no shadow without a move";
    host.moved = true;
    drawDisplay();
    // The sheet is 8.5 inches, 612 pixels, so 612 is the first pixel beside it. The shadow reaches
    // to 617, and at 618 the display's background is back.
    EXPECT_EQ(pixel(612, 100), doc->getPageBorderColor(2));
    EXPECT_EQ(pixel(617, 100), doc->getPageBorderColor(6));
    EXPECT_EQ(pixel(618, 100), Color::RGB(0xA0, 0xAD, 0xCD));
    EXPECT_EQ(pixel(70, 300), Color::RGB(0xFF, 0xFF, 0xFF));
    host.ShowMarginGuides = true;
    drawDisplay();
    // The guides lie just outside the text area, left of 72 and right of 540, so they never cover
    // the text.
    EXPECT_EQ(pixel(70, 300), host.MarginGuideColor);
    EXPECT_EQ(pixel(72 + 468 + 1, 300), host.MarginGuideColor);
}

TEST_F(FTPageDrawingTest, BelowZoomOneTheSheetIsDrawnSmaller)
{
    setText("Hello");
    host.setScale(0.5, false);
    host.moved = false;
    drawDisplay();
    // At half size the sheet is 306 by 396, so 300 is still on it and 310 is not.
    EXPECT_EQ(pixel(300, 390), Color::RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixel(310, 390), Color::RGB(0xA0, 0xAD, 0xCD));
}

class FTPrintTest : public FTPageDrawingTest
{
protected:
    void SetUp() override
    {
        FTPageDrawingTest::SetUp();
        // Install hands back the backend it replaces. It is kept here and put back in TearDown, so
        // that other tests do not print into this one.
        previous = PrintBackend::Install(std::make_unique<PicturePrintBackend>(72));
        setup = std::make_shared<PrinterSetup>();
    }
    void TearDown() override
    {
        PrintBackend::Install(std::move(previous));
        FTPageDrawingTest::TearDown();
    }
    // The cast holds only between SetUp and TearDown, while the picture backend is the installed
    // one.
    PicturePrintBackend& backend() { return static_cast<PicturePrintBackend&>(PrintBackend::Current()); }

    std::unique_ptr<PrintBackend> previous;
    std::shared_ptr<PrinterSetup> setup;
};

TEST_F(FTPrintTest, PrintingClampsTheRangeAndDrawsEachPageOnItsOwnSheet)
{
    fillPages(2);
    {
        // The inner block ends the printer's graphics before the jobs are counted. The range -1 to
        // 99 is cut to the two pages there are.
        auto g = OpenPrinter(setup);
        ASSERT_TRUE(g);
        doc->print(*g, *setup, -1, 99);
    }
    ASSERT_EQ(backend().JobCount(), 1);
    EXPECT_EQ(backend().JobPages(0).size(), 2u);
    EXPECT_EQ(drawnPages(), (std::vector<int>{0, 1}));
    for (const auto& e : host.pageEvents) {
        EXPECT_TRUE(e.printing);
        EXPECT_EQ(e.scale, 1.0);
    }
}

TEST_F(FTPrintTest, TheMarginBoxKeepsItsPlaceOnThePaper)
{
    setText("Hello");
    double width = 0, left = 0, top = 0;
    // The geometry is read from inside the printing, because print has put the screen's values
    // back by the time it returns.
    host.onPrePageDraw = [&] {
        width = doc->getPageWidth();
        left = doc->getLeftMargin();
        top = doc->getTopMargin();
        EXPECT_EQ(doc->getPrinterSetup(), setup.get());
    };
    auto g = OpenPrinter(setup);
    doc->print(*g, *setup, 0, 0);
    // Letter at 72 dpi, a quarter inch unprintable: 8 inches printable, the
    // 1-inch margins measured from there are 0.75.
    EXPECT_DOUBLE_EQ(width, 8.0);
    EXPECT_DOUBLE_EQ(left, 0.75);
    EXPECT_DOUBLE_EQ(top, 0.75);
    EXPECT_EQ(doc->getPrinterSetup(), nullptr);
}

TEST_F(FTPrintTest, TheScreenGeometryComesBackOnEveryPath)
{
    fillPages(2);
    doc->setPageSize(8.0, 10.0);
    // Four different margins, so that two of them exchanged on the way back would be noticed.
    doc->setMargins(0.5, 0.6, 0.7, 0.8);
    host.setScale(1.4, false);
    for (bool failing : {false, true}) {
        // The second pass throws out of a page while it is being printed; the same checks must
        // hold after it.
        host.throwOnPrintedPage = failing;
        auto g = OpenPrinter(setup);
        if (failing)
            EXPECT_THROW(doc->print(*g, *setup, 0, 1), std::runtime_error);
        else
            doc->print(*g, *setup, 0, 1);
        EXPECT_EQ(doc->getPageWidth(), 8.0);
        EXPECT_EQ(doc->getPageHeight(), 10.0);
        EXPECT_EQ(doc->getLeftMargin(), 0.5);
        EXPECT_EQ(doc->getRightMargin(), 0.6);
        EXPECT_EQ(doc->getTopMargin(), 0.7);
        EXPECT_EQ(doc->getBottomMargin(), 0.8);
        EXPECT_EQ(host.getScale(), 1.4);
        EXPECT_FALSE(host.inhibitUpdates);
        EXPECT_EQ(doc->getPrinterSetup(), nullptr);
    }
}

TEST_F(FTPrintTest, ALetterTakesThePagesItNeedsOnThePrintersPaper)
{
    // Composed on a tall page the letter has one page; on Letter it needs more.
    doc->setPageSize(8.5, 30);
    fillPages(1);
    // Sixty lines of 25.8 take about 1548 units. They fit between 1-inch margins on 30 inches,
    // 2016 units, but not on the 648 of a Letter page.
    for (int i = 0; i < 60; ++i)
        doc->insertString(QStringLiteral("line of text\r"), nullptr);
    doc->compose();
    ASSERT_EQ(doc->getNumberOfPages(), 1);
    auto g = OpenPrinter(setup);
    doc->print(*g, *setup, 0, 99);
    // Closes the print job before its pages are counted.
    g.reset();
    EXPECT_GE(backend().JobPages(0).size(), 2u);
    EXPECT_EQ(doc->getPageHeight(), 30);
}

TEST_F(FTPrintTest, PrintingIntoAPictureDrawsPageOneOnly)
{
    fillPages(3);
    Picture target(612, 792, 32);
    doc->print(target.Graphics(), *setup, 1, 2);
    // The asked range, pages 1 to 2, is not used for a picture: page 0 is drawn whatever it says.
    EXPECT_EQ(drawnPages(), std::vector<int>{0});
}
