// A line drawn again from the image kept of it leaves the pixels Qt leaves
// drawing it glyph by glyph (TextPixels::Same), wherever it lands within a
// pixel, at any zoom, in any colour, over any ground, clipped or partly off
// the surface; moved by a fraction of a pixel it is not drawn from the
// image of its other place; met again only after many other lines it keeps
// none; the images kept stay within their budget.
#include "framework/gfx/LineImage.h"
#include "framework/gfx/ShapedText.h"
#include "framework/gfx/SurfaceFont.h"
#include "support/TextPixels.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Placed
{
    double x, y;
    double zoom = 1;
    QColor color = Qt::black;
    QColor ground = Qt::white;
    QRect clip = QRect();
};

// The text drawn as the framework draws it: the reference face under the
// scale to the size, and the painter's zoom.
QImage Drawn(const SurfaceFont& font, const QString& text, const Placed& at,
             const std::function<void(QPainter&, const QString&)>& draw)
{
    QImage image(360, 90, QImage::Format_RGB32);
    image.fill(at.ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!at.clip.isNull())
        painter.setClipRect(at.clip);
    painter.setFont(font.LayoutFont());
    painter.setPen(at.color);
    painter.scale(at.zoom, at.zoom);
    painter.translate(at.x, at.y);
    painter.scale(font.Scale(), font.Scale());
    draw(painter, text);
    return image;
}

QImage ByQt(const SurfaceFont& font, const QString& text, const Placed& at)
{
    return Drawn(font, text, at, [](QPainter& p, const QString& t) { p.drawText(QPointF(0, 0), t); });
}

QImage Shaped(const SurfaceFont& font, const QString& text, const Placed& at)
{
    return Drawn(font, text, at, [&](QPainter& p, const QString& t) { ShapedText::DrawLine(p, font, t, 0, 0); });
}

struct Case
{
    const char* name;
    double size;
    bool bold, italic;
    const char* text;
    Placed at;
    // Places left of the surface's edge are cut toward zero, the other
    // way than right of it: such a line is drawn glyph by glyph.
    bool kept = true;
};

TEST(LineImage, ALineDrawnAgainFromItsImageLeavesThePixelsOfItsGlyphs)
{
    const Case cases[] = {
        {"whole pixels", 12, false, false, "Pay to the order of John Roe", {10, 30}},
        {"fractions of a pixel", 12, false, false, "Wavy AVAVA kerning, 1,234.56", {10.37, 30.81}},
        {"bold italic at zoom 1.5", 11, true, true, "Office fi ffl Été, çà", {7.2, 25.5, 1.5}},
        {"small at zoom 0.75", 9.5, false, true, "  blanks at both ends  ", {3.9, 40.1, 0.75}},
        {"translucent blue on yellow", 14, false, false, "Highlighted words",
         {12, 40, 1, QColor(0, 0, 255, 128), Qt::yellow}},
        {"clipped through its middle", 18, true, false, "Cut in two",
         {20, 50, 1, Qt::darkGreen, Qt::white, QRect(0, 0, 90, 44)}},
        {"partly above the surface", 24, false, false, "Over the top", {6.3, 8.6}},
        {"partly left of the surface", 24, false, false, "Off the edge", {-13.3, 40.6}, false},
    };
    for (const Case& c : cases) {
        const SurfaceFont font("Helvetica", c.size, c.bold, c.italic);
        const QString text = QString::fromUtf8(c.text);
        const QImage expected = ByQt(font, text, c.at);
        // Drawn glyph by glyph the first time, kept and drawn from the image
        // the second, from the image kept the third.
        const QImage first = Shaped(font, text, c.at);
        const qint64 before = LineImage::KeptBytes();
        const QImage second = Shaped(font, text, c.at);
        EXPECT_EQ(LineImage::KeptBytes() > before, c.kept) << c.name << ": an image is kept";
        const QImage third = Shaped(font, text, c.at);
        EXPECT_TRUE(TextPixels::Same(first, expected)) << c.name;
        EXPECT_TRUE(TextPixels::Same(second, expected)) << c.name;
        EXPECT_EQ(third, second) << c.name;
    }
}

TEST(LineImage, ALineMovedWithinItsPixelsIsDrawnForItsNewPlace)
{
    const SurfaceFont font("Helvetica", 13);
    const QString text = QStringLiteral("Moved by a fraction");
    for (int i = 0; i < 2; ++i)
        Shaped(font, text, {10, 30});
    const qint64 kept = LineImage::KeptBytes();
    // A whole pixel further the image is the same.
    for (const Placed& at : {Placed{11, 30}, Placed{10, 47}})
        EXPECT_TRUE(TextPixels::Same(Shaped(font, text, at), ByQt(font, text, at))) << at.x << ", " << at.y;
    EXPECT_EQ(LineImage::KeptBytes(), kept);
    // Fractions of a pixel put the glyphs elsewhere within their pixels.
    for (const Placed& at : {Placed{10.3, 30}, Placed{10, 30.6}, Placed{10.3, 30}, Placed{10.3, 30}})
        EXPECT_TRUE(TextPixels::Same(Shaped(font, text, at), ByQt(font, text, at))) << at.x << ", " << at.y;
}

TEST(LineImage, ALineMetAgainOnlyAfterManyOthersKeepsNoImage)
{
    const SurfaceFont font("Helvetica", 12);
    const QString text = QStringLiteral("Read through once more");
    Shaped(font, text, {10, 30});
    for (int i = 0; i < 600; ++i)
        Shaped(font, QStringLiteral("Another line %1").arg(i), {10, 50});
    const qint64 kept = LineImage::KeptBytes();
    Shaped(font, text, {10, 30});
    EXPECT_EQ(LineImage::KeptBytes(), kept);
    // Drawn again at once, it is kept.
    Shaped(font, text, {10, 30});
    EXPECT_GT(LineImage::KeptBytes(), kept);
}

TEST(LineImage, TheImagesKeptStayWithinTheirBudget)
{
    const SurfaceFont font("Helvetica", 40);
    qint64 most = 0;
    for (int i = 0; i < 400; ++i) {
        const QString text = QStringLiteral("Line %1 of a long letter at a high zoom").arg(i);
        for (int pass = 0; pass < 2; ++pass)
            Shaped(font, text, {2, 60});
        most = std::max(most, LineImage::KeptBytes());
    }
    EXPECT_GT(most, LineImage::Budget / 2);
    EXPECT_LE(most, LineImage::Budget + LineImage::Budget / 16);
}

} // namespace
