// A line drawn from the cache of shaped text leaves the same pixels as Qt's
// own drawText with that font, the first time and when drawn again from the
// cache, in a scaled painter and with the font's decorations.
#include "framework/gfx/ShapedText.h"
#include "framework/gfx/SurfaceFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The expected and the tested drawing both pass through here, so ground, hints and pen are the
// same and a difference in pixels can come only from the text call.
QImage Drawn(const std::function<void(QPainter&)>& draw)
{
    QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

struct Case
{
    const char* name;
    double size;
    bool bold, italic, underline;
    const char* text;
};

TEST(ShapedText, DrawsWhatQtDrawsWithTheSameFont)
{
    const Case cases[] = {
        {"plain", 12, false, false, false, "Pay to the order of Jane Doe"},
        {"bold italic", 18, true, true, false, "Office 2,500.00 fi ffl"},
        {"underlined", 14, false, false, true, "underlined words"},
        {"accents and blanks", 9.5, false, false, false, "  Été, çà — «noël»  "},
    };
    for (const Case& c : cases) {
        const SurfaceFont font("Helvetica", c.size, c.bold, c.italic, c.underline);
        const QFont& layoutFont = font.LayoutFont();
        const QString text = QString::fromUtf8(c.text);
        // Moving before scaling keeps 7.25 and 40.5 in pixels of the image, so the text starts at
        // a fraction of a pixel. The point (3, 60) given to the draw calls is scaled by the font's
        // factor.
        auto scaled = [&](QPainter& painter, const std::function<void(QPainter&)>& draw) {
            painter.setFont(layoutFont);
            painter.translate(7.25, 40.5);
            painter.scale(font.Scale(), font.Scale());
            draw(painter);
        };
        const QImage expected = Drawn([&](QPainter& p) {
            scaled(p, [&](QPainter& q) { q.drawText(QPointF(3, 60), text); });
        });
        // Twice: shaped the first time, taken from the cache the second.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage shaped = Drawn([&](QPainter& p) {
                scaled(p, [&](QPainter& q) { ShapedText::DrawLine(q, font, text, 3, 60); });
            });
            // The images are compared exactly, without tolerance, so the cached pass may not shift
            // a glyph even by a fraction that changes its smoothing.
            EXPECT_EQ(shaped, expected) << c.name << ", pass " << pass;
        }
    }
}

TEST(ShapedText, OneTextInTwoFontsIsShapedForEach)
{
    const SurfaceFont regular("Helvetica", 12), bold("Helvetica", 12, true);
    const QString text = QStringLiteral("Wide and narrow");
    // Regular comes back after bold with the same text: a cache that looked lines up by text alone
    // would draw the bold line with regular glyphs, or the last line with bold ones.
    for (const SurfaceFont* font : {&regular, &bold, &regular}) {
        const QImage expected = Drawn([&](QPainter& p) {
            p.setFont(font->LayoutFont());
            p.scale(font->Scale(), font->Scale());
            p.drawText(QPointF(0, 300), text);
        });
        // Unlike the expected drawing, this painter is given no font, so DrawLine has to take the
        // face from the SurfaceFont passed to it.
        const QImage shaped = Drawn([&](QPainter& p) {
            p.scale(font->Scale(), font->Scale());
            ShapedText::DrawLine(p, *font, text, 0, 300);
        });
        EXPECT_EQ(shaped, expected) << (font == &bold ? "bold" : "regular");
    }
}

} // namespace
