#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/styled/StyledText.h"
#include "framework/styled/StyledTextPrinter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The bands of rows that hold ink, as [first, last] row pairs.
std::vector<std::pair<int, int>> InkBands(const QImage& image)
{
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

void FillLines(QTextDocument& document, int count)
{
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({"DejaVu Sans"});
    StyledText::SetSizeOf(format, 20);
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
    const auto lines = InkBands(probe.Image());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(all.Eof());
    const int lineHeight = lines[1].first - lines[0].first;

    Picture page(400, 400, 32);
    StyledTextPrinter printer(page.Graphics(), 380, document);
    // Room for two lines and a half: two are drawn, nothing of the third.
    printer.DrawBlock(10, 0, 2.5 * lineHeight);
    EXPECT_EQ(InkBands(page.Image()).size(), 2u);
    EXPECT_FALSE(printer.Eof());
    printer.DrawBlock(10, 200, 10 * lineHeight);
    const auto rest = InkBands(page.Image());
    ASSERT_EQ(rest.size(), 5u);
    EXPECT_GE(rest[2].first, 200);
    EXPECT_TRUE(printer.Eof());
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
    EXPECT_GE(InkBands(page.Image()).size(), 3u);
    EXPECT_TRUE(printer.Eof());
}

TEST(StyledTextPrinter, EmptyTextIsAtItsEndAtOnce)
{
    QTextDocument document;
    Picture page(50, 50, 32);
    StyledTextPrinter printer(page.Graphics(), 50, document);
    printer.DrawBlock(0, 0, 50);
    EXPECT_TRUE(printer.Eof());
    EXPECT_TRUE(InkBands(page.Image()).empty());
}

} // namespace
