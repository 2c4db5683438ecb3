/*
 * Prints text documents through StyledTextPrinter into offscreen pictures and judges the result by
 * the ink found there, not by asking the printer where it drew. DarkBands reduces a page to the
 * bands of rows that hold ink, so one band stands for one printed line. Calls of DrawBlock on one
 * printer continue where the last one stopped, until Eof answers true. The last two tests compare
 * ink sizes instead, with DrawString or with a known ratio.
 */
#include "framework/Native.h"
#include "framework/app/TestApplication.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/styled/StyledText.h"
#include "framework/styled/StyledTextPrinter.h"
#include "framework/ui/TextArea.h"
#include "support/Ink.h"
#include "support/PicturePrinter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using Ink::DarkBands;

// The first line goes into the empty block a new document already has, so count lines make exactly
// count paragraphs and no blank one at the top.
void FillLines(QTextDocument& document, int count, double size = 20)
{
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({"DejaVu Sans"});
    StyledText::SetSizeOf(format, size);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(QStringLiteral("Line %1").arg(i + 1), format);
    }
}

TEST(StyledTextPrinter, DrawsOnlyWholeLinesAndGoesOnWhereItStopped)
{
    QTextDocument document;
    FillLines(document, 5);
    Picture probe(400, 400, 32);
    StyledTextPrinter all(probe.Graphics(), 380, document);
    all.DrawBlock(10, 0, 400);
    const auto lines = DarkBands(Native::Image(probe));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(all.Eof());
    // The line height is measured from the top of one band to the top of the next, so the test
    // assumes nothing about the font's metrics.
    const int lineHeight = lines[1].first - lines[0].first;

    Picture page(400, 400, 32);
    StyledTextPrinter printer(page.Graphics(), 380, document);
    // Room for two lines and a half: two are drawn, nothing of the third.
    printer.DrawBlock(10, 0, 2.5 * lineHeight);
    EXPECT_EQ(DarkBands(Native::Image(page)).size(), 2u);
    EXPECT_FALSE(printer.Eof());
    // The second block lands on the same page, below the first: its three lines join the two
    // already there, which makes five bands, and band 2 is the first of the new block.
    printer.DrawBlock(10, 200, 10 * lineHeight);
    const auto rest = DarkBands(Native::Image(page));
    ASSERT_EQ(rest.size(), 5u);
    EXPECT_GE(rest[2].first, 200);
    EXPECT_TRUE(printer.Eof());
}

TEST(StyledTextPrinter, ABlockLowerThanALineTakesTheLineClippedSoPrintingEnds)
{
    QTextDocument document;
    FillLines(document, 3, 40);
    Picture page(400, 400, 32);
    StyledTextPrinter printer(page.Graphics(), 380, document);
    int blocks = 0;
    // The limit of 10 ends the loop should Eof never come; the count of 3 below then fails instead
    // of the test hanging.
    for (; !printer.Eof() && blocks < 10; ++blocks)
        printer.DrawBlock(10, 100 * blocks + 20, 15);
    EXPECT_EQ(blocks, 3);
    // Each line is cut to its 15-pixel block.
    const auto bands = DarkBands(Native::Image(page));
    ASSERT_EQ(bands.size(), 3u);
    for (size_t i = 0; i < bands.size(); ++i) {
        EXPECT_GE(bands[i].first, int(100 * i + 20));
        // A block of 15 rows from 100 * i + 20 ends at row 100 * i + 34, both included.
        EXPECT_LE(bands[i].second, int(100 * i + 34));
    }
}

TEST(StyledTextPrinter, ASurfaceThatDrawsNothingStillReachesTheEnd)
{
    // A painter that is not painting: nothing can be drawn, the blocks go on.
    QTextDocument document;
    FillLines(document, 4);
    QPainter idle;
    Graphics g(idle, 200, 200);
    StyledTextPrinter blocks(g, 200, document);
    int count = 0;
    // A height of 1 is lower than any of the lines, so one call takes one line and four lines need
    // four calls.
    for (; !blocks.Eof() && count < 10; ++count)
        blocks.DrawBlock(0, 0, 1);
    EXPECT_EQ(count, 4);
}

TEST(StyledTextPrinter, WrapsAtTheWidth)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({"DejaVu Sans"});
    StyledText::SetSizeOf(format, 14);
    cursor.insertText("one two three four five six seven eight nine ten", format);
    Picture page(300, 300, 32);
    StyledTextPrinter printer(page.Graphics(), 120, document);
    printer.DrawBlock(0, 0, 300);
    EXPECT_GE(DarkBands(Native::Image(page)).size(), 3u);
    EXPECT_TRUE(printer.Eof());
}

TEST(StyledTextPrinter, EmptyTextIsAtItsEndAtOnce)
{
    QTextDocument document;
    Picture page(50, 50, 32);
    StyledTextPrinter printer(page.Graphics(), 50, document);
    printer.DrawBlock(0, 0, 50);
    EXPECT_TRUE(printer.Eof());
    EXPECT_TRUE(DarkBands(Native::Image(page)).empty());
}

using StyledTextPrinting = ApplicationTest;

// A text block's print copy carries its sizes in dots (12 points at 300 dpi
// are 12 × 4.17 = 50 dots): the run prints exactly as large as DrawString
// of the same size, and as large on paper at every resolution.
TEST_F(StyledTextPrinting, RunSizesAreTheSurfacesDotsAtEveryResolution)
{
    auto* window = Window::Create<Window>();
    auto* area = new TextArea(window, QStringLiteral("TextArea1"));
    area->SetStyled(true);
    area->SetText(QStringLiteral("Quillmark"));
    double inkWidthInches[3] = {};
    const int resolutions[3] = {72, 300, 600};
    for (int i = 0; i < 3; ++i) {
        const int dpi = resolutions[i];
        // Gives 12 dots at 72 dpi, 50 at 300 and 100 at 600.
        const double dots = 12 * dpi / 72.0;
        area->SelectAll();
        area->SetSelTextFont(QStringLiteral("DejaVu Sans"));
        area->SetSelTextSize(dots);
        PicturePrinter printer(dpi);
        Graphics& g = printer.g();
        area->StyledTextPrinter(g, g.Width())->DrawBlock(0, 0, g.Height() / 2.0);
        g.SetTextFont(QStringLiteral("DejaVu Sans"));
        g.SetTextSize(dots);
        // The ascent is added because DrawString takes the baseline: the text then starts at the
        // top of the lower half, clear of the run printed in the upper half.
        g.DrawString(QStringLiteral("Quillmark"), 0, g.Height() / 2.0 + g.TextAscent());

        const QImage& page = printer.Page();
        const Ink::Box run = Ink::Dark(page, QRect(0, 0, page.width(), page.height() / 2));
        const Ink::Box drawn = Ink::Dark(page, QRect(0, page.height() / 2, page.width(), page.height() / 2));
        SCOPED_TRACE(dpi);
        // Without ink both boxes would be empty and the comparisons below would agree about
        // nothing.
        ASSERT_GT(drawn.w, 0);
        EXPECT_NEAR(run.w, drawn.w, 1 + drawn.w / 200.0);
        EXPECT_NEAR(run.h, drawn.h, 1 + drawn.h / 100.0);
        inkWidthInches[i] = double(drawn.w) / dpi;
    }
    // 12-point text is as wide on paper at 72, 300 and 600 dpi.
    EXPECT_NEAR(inkWidthInches[1], inkWidthInches[0], 2.0 / 72);
    // The tolerance is two dots of the coarser resolution of the pair.
    EXPECT_NEAR(inkWidthInches[2], inkWidthInches[1], 2.0 / 300);
}

TEST_F(StyledTextPrinting, FractionalRunSizesPrintExactly)
{
    // 18 points at 2.78 dots per point: 50.04 dots, not 50.
    PicturePrinter printer(200, 6, 2);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({"DejaVu Sans"});
    StyledText::SetSizeOf(format, 100);
    cursor.insertText(QStringLiteral("MMMMMMMM"), format);
    cursor.insertBlock(QTextBlockFormat(), format);
    StyledText::SetSizeOf(format, 18 * 2.78);
    cursor.insertText(QStringLiteral("MMMMMMMM"), format);
    StyledTextPrinter(printer.g(), 1200, document).DrawBlock(0, 0, 400);
    const auto bands = DarkBands(printer.Page());
    ASSERT_EQ(bands.size(), 2u);
    const QImage& page = printer.Page();
    // The second row of a band is its last inked one, hence the + 1 for the height.
    const int full = Ink::Dark(page, QRect(0, bands[0].first, page.width(), bands[0].second - bands[0].first + 1)).w;
    const int fractional =
        Ink::Dark(page, QRect(0, bands[1].first, page.width(), bands[1].second - bands[1].first + 1)).w;
    // The same eight letters at 50.04 and at 100 dots: 50.04 / 100 = 0.5004, give or take one and
    // a half pixels of the wide line.
    EXPECT_NEAR(double(fractional) / full, 0.5004, 1.5 / full);
}

} // namespace
