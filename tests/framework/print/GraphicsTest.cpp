// The framework's drawing rules, checked on the pixels of a Picture and of
// a picture printer's pages (so these tests link the print library).
#include "framework/Native.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Fonts.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "support/Ink.h"
#include "support/PicturePrinter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const Color White = Color::RGB(255, 255, 255);
const Color Black = Color::RGB(0, 0, 0);
const Color Red = Color::RGB(255, 0, 0);

using Ink::Box;
using Ink::Inked;
using Ink::InkedCount;

// What draw leaves on a white surface, drawn in black with a pen of the
// given size: a 40 × 40 picture, or the page of a picture printer at a
// resolution (its coordinates are dots, and the rules are the same).
QImage Drawn(int dpi, int penWidth, int penHeight, const std::function<void(Graphics&)>& draw)
{
    // Both kinds of surface get the same colour and pen through this one function, so a case's
    // expected box and count hold for either.
    auto drawOn = [&](Graphics& g) {
        g.SetForeColor(Black);
        g.SetPenWidth(penWidth);
        g.SetPenHeight(penHeight);
        draw(g);
    };
    if (dpi == 0) {
        // Giving the depth makes the ground opaque white; without it the picture would start
        // transparent.
        Picture picture(40, 40, 32);
        drawOn(picture.Graphics());
        return Native::Image(picture);
    }
    PicturePrinter printer(dpi, 0.5, 0.5);
    drawOn(printer.g());
    return printer.Page();
}

QImage Drawn(int penWidth, int penHeight, const std::function<void(Graphics&)>& draw)
{
    return Drawn(0, penWidth, penHeight, draw);
}

// The box is the smallest rectangle around the ink and pixels is the number of inked pixels in it.
// Diagonal and curved shapes pass -1, so for them only the box is checked.
struct ShapeCase
{
    std::string name;
    int penWidth;
    int penHeight;
    std::function<void(Graphics&)> draw;
    Box box;
    int pixels; // -1: not checked

    // googletest finds this function by the argument's type and prints a failing case in words; it
    // could not show the drawing function in any readable way.
    friend void PrintTo(const ShapeCase& c, std::ostream* out)
    {
        *out << c.name << " with a pen of " << c.penWidth << " x " << c.penHeight << ", covering " << c.box;
    }
};

// 0: a picture; otherwise a printer's resolution.
class ShapeCoverage : public testing::TestWithParam<std::tuple<ShapeCase, int>>
{
};

TEST_P(ShapeCoverage, CoversExactlyTheFrameworkPixels)
{
    const auto& [c, dpi] = GetParam();
    const QImage image = Drawn(dpi, c.penWidth, c.penHeight, c.draw);
    // The two checks catch different mistakes: the box a shape that moved or spilled over, the
    // count one that has the right outline but is filled where it should be empty, or the other
    // way round.
    EXPECT_EQ(Inked(image), c.box);
    if (c.pixels >= 0) {
        EXPECT_EQ(InkedCount(image), c.pixels);
    }
}

// A red picture of 4 × 2.
std::shared_ptr<Picture> RedPicture()
{
    auto picture = std::make_shared<Picture>(4, 2, 32);
    picture->Graphics().SetForeColor(Red);
    picture->Graphics().FillRect(0, 0, 4, 2);
    return picture;
}

// Every shape runs on every surface. The numbers follow from the pen: a frame of 20 x 10 with a 3
// x 2 pen leaves 14 x 6 empty inside, so 200 - 84 = 116 pixels are inked. A line from x 3 to 13
// with a 2 x 3 pen hanging right and down is 13 - 3 + 2 = 12 wide and 3 high, 36 pixels. A clip at
// 2, 2 inside the one at 10, 10 of 5 x 5 starts at 12 and ends at 15 with the outer one, leaving 3
// x 3.
INSTANTIATE_TEST_SUITE_P(
    Graphics, ShapeCoverage,
    testing::Combine(testing::Values(
        ShapeCase{"FillRectIsExactlyWByH", 1, 1, [](Graphics& g) { g.FillRect(5, 6, 10, 4); }, {5, 6, 10, 4}, 40},
        ShapeCase{"DrawRectIsExactlyWByH", 1, 1, [](Graphics& g) { g.DrawRect(5, 6, 10, 4); }, {5, 6, 10, 4},
                  2 * 10 + 2 * 2},
        ShapeCase{"DrawRectThickPenStaysInside", 3, 2, [](Graphics& g) { g.DrawRect(2, 2, 20, 10); },
                  {2, 2, 20, 10}, 20 * 10 - 14 * 6},
        ShapeCase{"ThickPenOnSmallRectFillsIt", 5, 5, [](Graphics& g) { g.DrawRect(2, 2, 6, 6); }, {2, 2, 6, 6}, 36},
        ShapeCase{"LevelLineHangsRightAndDown", 1, 1, [](Graphics& g) { g.DrawLine(3, 4, 13, 4); }, {3, 4, 11, 1}, 11},
        ShapeCase{"LevelLineThickPen", 2, 3, [](Graphics& g) { g.DrawLine(3, 4, 13, 4); }, {3, 4, 12, 3}, 36},
        ShapeCase{"UprightLineBackwards", 1, 1, [](Graphics& g) { g.DrawLine(7, 20, 7, 10); }, {7, 10, 1, 11}, 11},
        ShapeCase{"PointLineIsOnePenRect", 2, 2, [](Graphics& g) { g.DrawLine(9, 9, 9, 9); }, {9, 9, 2, 2}, 4},
        ShapeCase{"DiagonalStaysInItsPenBox", 1, 1, [](Graphics& g) { g.DrawLine(2, 2, 12, 12); }, {2, 2, 11, 11}, -1},
        ShapeCase{"ZeroPenDrawsNothing", 0, 1, [](Graphics& g) { g.DrawLine(2, 2, 12, 2); }, {}, 0},
        ShapeCase{"FillOvalStaysInItsRect", 1, 1, [](Graphics& g) { g.FillOval(4, 4, 20, 10); }, {4, 4, 20, 10}, -1},
        ShapeCase{"DrawOvalStaysInItsRect", 2, 2, [](Graphics& g) { g.DrawOval(4, 4, 20, 10); }, {4, 4, 20, 10}, -1},
        ShapeCase{"DrawRoundRectStaysInItsRect", 2, 2, [](Graphics& g) { g.DrawRoundRect(4, 4, 20, 10, 8, 8); },
                  {4, 4, 20, 10}, -1},
        ShapeCase{"FillRoundRectStaysInItsRect", 1, 1, [](Graphics& g) { g.FillRoundRect(4, 4, 20, 10, 8, 8); },
                  {4, 4, 20, 10}, -1},
        ShapeCase{"ClipCutsAndMovesTheOrigin", 1, 1,
                  [](Graphics& g) { g.Clip(10, 10, 5, 5)->FillRect(-3, -3, 30, 30); }, {10, 10, 5, 5}, 25},
        ShapeCase{"NestedClipKeepsTheOuterClip", 1, 1,
                  [](Graphics& g) { g.Clip(10, 10, 5, 5)->Clip(2, 2, 20, 20)->FillRect(0, 0, 30, 30); },
                  {12, 12, 3, 3}, 9},
        ShapeCase{"WithinCutsAndKeepsTheOrigin", 1, 1,
                  [](Graphics& g) { g.Within(10, 10, 5, 5)->FillRect(8, 8, 30, 30); }, {10, 10, 5, 5}, 25},
        ShapeCase{"WithinAClipKeepsTheClip", 1, 1,
                  [](Graphics& g) { g.Clip(10, 10, 5, 5)->Within(2, 2, 20, 20)->FillRect(0, 0, 30, 30); },
                  {12, 12, 3, 3}, 9},
        ShapeCase{"PictureAtItsOwnSize", 1, 1, [](Graphics& g) { g.DrawPicture(*RedPicture(), 3, 5); }, {3, 5, 4, 2}, 8},
        ShapeCase{"PictureScaled", 1, 1, [](Graphics& g) { g.DrawPicture(*RedPicture(), 1, 1, 20, 10); },
                  {1, 1, 20, 10}, 200}),
                     testing::Values(0, 300, 600)),
    [](const testing::TestParamInfo<std::tuple<ShapeCase, int>>& info) {
        // Test names must be unique within the suite, and each shape comes once per surface, so a
        // printer's resolution is added: "PictureScaled" becomes "PictureScaled_OnAPrinterAt300".
        const int dpi = std::get<1>(info.param);
        return std::get<0>(info.param).name + (dpi ? "_OnAPrinterAt" + std::to_string(dpi) : std::string());
    });

TEST(Graphics, TextWithinABandIsWhatTheWholeDrawingShowsThere)
{
    // Glyphs above, across and below the band's edges, large and small,
    // reaching into it from a baseline far outside.
    const auto draw = [](Graphics& g) {
        g.SetTextSize(30);
        g.DrawString(QStringLiteral("Hg"), 1, 24);
        g.SetTextSize(9);
        g.DrawString(QStringLiteral("Jy"), 4, 13);
        g.DrawString(QStringLiteral("Ég"), 20, 30);
        g.DrawString(QStringLiteral("Ay"), 3, 39);
    };
    const QImage whole = Drawn(1, 1, draw);
    // The band of 40 from 17 runs past the bottom of the 40 pixel picture, and the one from 26 is
    // a single row.
    for (const auto& [top, height] : {std::pair{0, 12}, std::pair{12, 6}, std::pair{17, 40}, std::pair{26, 1}}) {
        // The bindings are captured as copies: clang 14 captures no structured binding.
        const QImage band =
            Drawn(1, 1, [&, top = top, height = height](Graphics& g) { draw(*g.Within(0, top, 40, height)); });
        // The expected image is the whole drawing with every row outside the band made white
        // again, so the comparison also fails when ink leaks out of the band.
        QImage expected = whole;
        for (int y = 0; y < expected.height(); ++y)
            if (y < top || y >= top + height)
                for (int x = 0; x < expected.width(); ++x)
                    expected.setPixel(x, y, qRgb(255, 255, 255));
        EXPECT_EQ(band, expected) << "band from " << top << ", " << height << " high";
        // Two empty images would be equal too, so the band must hold some ink for the comparison
        // to mean anything.
        EXPECT_GT(InkedCount(band), 0) << "band from " << top;
    }
}

// A line of characters each at its own place (the MICR line on its grid)
// leaves what each character drawn alone at its place leaves: in a text
// font and the MICR font, a symbol font whose characters are mapped, at
// places between pixels, in a band that cuts the line, and on a printer.
TEST(Graphics, CharactersAtTheirPlacesLeaveWhatEachDrawnAloneLeaves)
{
    struct Case
    {
        const char* name;
        const char* font;
        double size;
        QString text;
        // The left edge of each character, one entry for each QChar of the text, in the surface's
        // units.
        std::vector<double> lefts;
        double baseline;
        int dpi;
    };
    // The symbols' places run from right to left, so nothing may rely on ascending order. On the
    // printer 12 points at 300 dots per inch are 12 * 300 / 72 = 50 dots, and the characters stand
    // 37.5 dots apart, so they cannot all start on whole dots.
    const Case cases[] = {
        {"text font", "DejaVu Sans", 11, QStringLiteral("W1,g"), {0.5, 9.3, 17.75, 26.125}, 19, 0},
        {"MICR font on its pitch", "zZxkcq", 9.5, QString::fromUtf8("\u00f2\u00f71\u00f4"), {1, 8.125, 15.25, 22.375}, 30.5, 0},
        {"symbol font, out of order", "Wingdings", 14, QString::fromUtf8("\u00fe\u00a8"), {21.5, 2.25}, 19, 0},
        {"on a printer", "zZxkcq", 12 * 300 / 72.0, QString::fromUtf8("\u00f7\u00f8\u00f9"), {4.2, 41.7, 79.2}, 90, 300},
    };
    for (const Case& c : cases)
        for (const bool cut : {false, true}) {
            // The whole surface, or a band through the line's glyphs.
            const auto surface = [&](Graphics& g) {
                // For a baseline of 19 the band covers y 15 to 20: the lower part of the glyphs
                // and a little under the baseline. The uncut case also goes through Within, so
                // both return the same kind of surface with the origin unmoved.
                return cut ? g.Within(0, c.baseline - 4, 200, 5) : g.Within(0, 0, 200, 200);
            };
            const QImage alone = Drawn(c.dpi, 1, 1, [&](Graphics& g) {
                const auto band = surface(g);
                band->SetTextFont(QString::fromLatin1(c.font));
                band->SetTextSize(c.size);
                // Taking the text apart by QChar is right only while no text here holds a
                // character that needs a surrogate pair.
                for (qsizetype i = 0; i < c.text.size(); ++i)
                    band->DrawString(QString(c.text[i]), c.lefts[size_t(i)], c.baseline);
            });
            const QImage together = Drawn(c.dpi, 1, 1, [&](Graphics& g) {
                const auto band = surface(g);
                band->SetTextFont(QString::fromLatin1(c.font));
                band->SetTextSize(c.size);
                band->DrawCharactersAt(c.text, c.lefts, c.baseline);
            });
            // Rules out that the two drawings agree merely because neither left any ink.
            EXPECT_GT(InkedCount(alone), 10) << c.name << (cut ? ", in a band" : "");
            EXPECT_EQ(together, alone) << c.name << (cut ? ", in a band" : "");
        }
}

// Rectangles that fall on whole pixels are filled the quick way, without
// smoothing; the pixels must stay those of a smoothed fill, whatever the
// colour, the clip, the picture's depth and its pixel ratio (at 1.5 a whole
// point is not a whole pixel).
TEST(Graphics, QuickFillsLeaveWhatASmoothedFillLeaves)
{
    struct Shape
    {
        const char* name;
        std::function<void(Graphics&)> draw;
        std::vector<QRectF> bands; // what a smoothed fill fills, in the surface's points
        // A frame whose bands are not on whole pixels is filled as one shape
        // (its bands would show seams): this frame's inside is left out.
        QRectF inside = {};
    };
    const Shape shapes[] = {
        {"FillRect", [](Graphics& g) { g.FillRect(3, 4, 25, 17); }, {{3, 4, 25, 17}}},
        {"FillRect between pixels", [](Graphics& g) { g.FillRect(3.5, 4.25, 25, 17); }, {{3.5, 4.25, 25, 17}}},
        {"DrawRect",
         [](Graphics& g) {
             // With this 2 x 3 pen the frame of 30 x 20 at 2, 5 splits into a top band at y 5, a
             // bottom band at 5 + 20 - 3 = 22, and sides 20 - 2 * 3 = 14 high between them, the
             // right one at x 2 + 30 - 2 = 30. The bands must not overlap: a translucent colour
             // would blend twice in the corners.
             g.SetPenWidth(2);
             g.SetPenHeight(3);
             g.DrawRect(2, 5, 30, 20);
         },
         {{2, 5, 30, 3}, {2, 22, 30, 3}, {2, 8, 2, 14}, {30, 8, 2, 14}},
         {4, 8, 26, 14}},
        {"level line", [](Graphics& g) { g.DrawLine(1, 9, 33, 9); }, {{1, 9, 33, 1}}},
    };
    struct Surface
    {
        const char* name;
        std::function<std::unique_ptr<Graphics>(Graphics&)> of;
    };
    // The second surface has clip edges between pixels, so a shape that itself lies on whole
    // pixels can still be cut inside one. The third also moves the origin, which shifts the shape
    // and its reference bands alike.
    const Surface surfaces[] = {
        {"whole", [](Graphics& g) { return g.Within(0, 0, 40, 40); }},
        {"within a clip between pixels", [](Graphics& g) { return g.Within(2.5, 6.25, 20.5, 11); }},
        {"clipped and moved", [](Graphics& g) { return g.Clip(4, 3, 30, 30); }},
    };
    struct Ground
    {
        const char* name;
        std::function<std::unique_ptr<Picture>()> make;
        // At ratio 2 the point 3 falls on pixel 6, at ratio 1.5 on 4.5. This flag decides below
        // whether the reference fills a frame band by band or as one shape.
        bool wholePointsAreWholePixels = true;
    };
    const Ground grounds[] = {
        {"transparent", [] { return std::make_unique<Picture>(40, 40); }},
        {"opaque", [] { return std::make_unique<Picture>(40, 40, 32); }},
        {"opaque at ratio 2", [] { return std::make_unique<Picture>(40, 40, 32, 2.0); }},
        {"opaque at ratio 1.5", [] { return std::make_unique<Picture>(40, 40, 32, 1.5); }, false},
    };
    // The second colour is translucent, as its alpha of 100 counts transparency. It shows any
    // pixel that is painted twice or blended differently, which an opaque colour would hide.
    for (const Color& color : {Red, Color::RGB(20, 90, 200, 100)})
        for (const Ground& ground : grounds)
            for (const Surface& surface : surfaces)
                for (const Shape& shape : shapes) {
                    // Two pictures made and prepared alike: one takes the shape through Graphics,
                    // the other through a plain QPainter as the reference.
                    auto quick = ground.make();
                    auto smoothed = ground.make();
                    for (Picture* picture : {quick.get(), smoothed.get()}) {
                        // A ground to blend over.
                        picture->Graphics().SetForeColor(Color::RGB(0, 160, 0, 60));
                        // The oval leaves the corners of the picture bare, so shapes are compared
                        // over the painted ground and beside it.
                        picture->Graphics().FillOval(0, 0, 30, 40);
                    }
                    auto g = surface.of(quick->Graphics());
                    g->SetForeColor(color);
                    shape.draw(*g);
                    auto reference = surface.of(smoothed->Graphics());
                    Native::Paint(*reference, [&](QPainter& painter) {
                        // Only the frame sets an inside. The other shapes have the default empty
                        // rectangle and are filled by their bands even at ratio 1.5.
                        if (!ground.wholePointsAreWholePixels && !shape.inside.isEmpty()) {
                            QPainterPath frame;
                            // Odd-even filling leaves out what two rectangles cover: the top band
                            // 2, 5, 30, 3 and the bottom band 2, 22, 30, 3 unite to the outer
                            // rectangle 2, 5, 30, 20, and the inside added next becomes the hole.
                            frame.setFillRule(Qt::OddEvenFill);
                            frame.addRect(shape.bands[0].united(shape.bands[1])); // the top and bottom bands
                            frame.addRect(shape.inside);
                            painter.fillPath(frame, color.ToQColor());
                            return;
                        }
                        for (const QRectF& band : shape.bands)
                            painter.fillRect(band, color.ToQColor());
                    });
                    // An assertion ends the test at the first combination that differs, instead of
                    // repeating the same mistake for the others.
                    ASSERT_EQ(Native::Image(*quick), Native::Image(*smoothed))
                        << shape.name << " on " << surface.name << ", " << ground.name << ", alpha "
                        << int(color.Alpha);
                }
}

TEST(Graphics, OutlinedShapesLeaveTheirInsideEmptyUnlessThePenFillsIt)
{
    struct Case
    {
        const char* name;
        int pen;
        std::function<void(Graphics&)> draw;
        bool centreInked;
    };
    // A pen of 7 on a shape 12 wide takes 7 from either side, 14 in all, so no inside is left. A
    // pen of 2 on 20 x 12 leaves an inside of 16 x 8.
    const Case cases[] = {
        {"rect", 2, [](Graphics& g) { g.DrawRect(4, 4, 20, 12); }, false},
        {"oval", 2, [](Graphics& g) { g.DrawOval(4, 4, 20, 12); }, false},
        {"round rect", 2, [](Graphics& g) { g.DrawRoundRect(4, 4, 20, 12, 8, 8); }, false},
        {"oval, pen wider than half", 7, [](Graphics& g) { g.DrawOval(4, 4, 12, 12); }, true},
        {"round rect, pen wider than half", 7, [](Graphics& g) { g.DrawRoundRect(4, 4, 12, 12, 4, 4); }, true},
    };
    for (const Case& c : cases) {
        const QImage image = Drawn(c.pen, c.pen, c.draw);
        // The point 10, 10 is the centre of the 12 x 12 shapes at 4, 4. In the 20 x 12 ones it
        // lies left of the centre but well within the empty inside, so one point serves all cases.
        EXPECT_EQ(image.pixel(10, 10) != 0xFFFFFFFFu, c.centreInked) << c.name;
        // Halfway down the left side even the curved outlines touch their rectangle. Any shade
        // other than white counts, since a smoothed edge need not be black.
        EXPECT_NE(image.pixel(4, 10), 0xFFFFFFFFu) << c.name; // the left edge
    }
}

TEST(Picture, SidesOutsideOneTo32767Raise)
{
    // Zero and 32768 are the nearest values outside the range, tried on either side, because one
    // bad side is enough to raise.
    const std::pair<int, int> bad[] = {{0, 1}, {1, 0}, {-4, 3}, {32768, 1}, {1, 32768}, {0, 0}};
    for (const auto& [w, h] : bad) {
        EXPECT_THROW(Picture(w, h), OutOfBoundsException) << w << " x " << h;
        EXPECT_THROW(Picture(w, h, 32), OutOfBoundsException) << w << " x " << h;
    }
    // The limits themselves are allowed. The other side is 1 to keep these pictures small in
    // memory.
    EXPECT_EQ(Picture(32767, 1).Width(), 32767);
    EXPECT_EQ(Picture(1, 32767, 32).Height(), 32767);
}

TEST(Picture, KeepsItsDepth)
{
    // A picture made without a depth also reports 32, so the depth does not tell a transparent
    // picture from an opaque one; HasAlphaChannel does.
    EXPECT_EQ(Picture(2, 2).Depth(), 32);
    EXPECT_EQ(Picture(2, 2, 32).Depth(), 32);
    EXPECT_EQ(Picture(2, 2, 24).Depth(), 24);
    EXPECT_FALSE(Picture(2, 2, 24).HasAlphaChannel());
}

TEST(Picture, ConstructorsChooseTheGround)
{
    Picture opaque(4, 3, 32);
    Picture alpha(4, 3);
    EXPECT_EQ(opaque.Width(), 4);
    EXPECT_EQ(opaque.Height(), 3);
    EXPECT_FALSE(opaque.HasAlphaChannel());
    EXPECT_TRUE(alpha.HasAlphaChannel());
    // The pixel 3, 2 is the last one of a 4 x 3 picture, so the ground has to reach the far
    // corner.
    EXPECT_EQ(opaque.RGBSurface().Pixel(3, 2), White);
    // Alpha counts transparency: 255 is fully transparent and 0 is opaque.
    EXPECT_EQ(alpha.RGBSurface().Pixel(3, 2).Alpha, 255);
}

TEST(Graphics, ForeColorAlphaIsInverted)
{
    // &hA0FFFFFF over black: white at alpha 160 of 255 transparent covers 95/255.
    Picture picture(4, 4, 32);
    picture.Graphics().SetForeColor(Black);
    picture.Graphics().FillRect(0, 0, 4, 4);
    picture.Graphics().SetForeColor(Color::FromInteger(0xA0FFFFFF));
    picture.Graphics().FillRect(0, 0, 4, 4);
    const Color c = picture.RGBSurface().Pixel(1, 1);
    // The white covers 255 - 160 = 95 parts of 255 and the rest is black, which gives 95; the
    // tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(c.Red, 95, 2);
    EXPECT_NEAR(c.Green, 95, 2);
    EXPECT_EQ(c.Alpha, 0);

    // With nothing beneath to blend with, the colour's own alpha of 160 is stored, whereas the
    // opaque picture above stays at alpha 0.
    Picture veil(4, 4);
    veil.Graphics().SetForeColor(Color::FromInteger(0xA0FFFFFF));
    veil.Graphics().FillRect(0, 0, 4, 4);
    EXPECT_EQ(veil.RGBSurface().Pixel(0, 0).Alpha, 160);
}

TEST(Graphics, DrawStringPutsTheBaselineAtY)
{
    Picture picture(120, 80, 32);
    Graphics& g = picture.Graphics();
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    g.SetTextSize(30);
    g.SetForeColor(Black);
    g.DrawString(QStringLiteral("HH"), 10, 50);
    const Box box = Inked(Native::Image(picture));
    // Capital letters sit on the baseline: the last inked row is just above y.
    EXPECT_EQ(box.y + box.h, 50);
    // The top of the capitals is expected near 50 - 21.9 = 28.1.
    EXPECT_NEAR(box.y, 50 - 0.73 * 30, 2); // DejaVu's cap height is 0.73 em
    EXPECT_NEAR(box.x, 10, 3);
    // What the height adds to the ascent is the descent, 0.236 em or about 7 pixels at this size.
    EXPECT_NEAR(g.TextHeight(), g.TextAscent() + 0.236 * 30, 1);
    EXPECT_GT(g.TextAscent(), 0.73 * 30);
}

TEST(Graphics, TextSizeIsInPixelsAndZeroIsTheSystemSize)
{
    Picture picture(1, 1, 32);
    Graphics& g = picture.Graphics();
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    g.SetTextSize(20);
    const double at20 = g.StringWidth(QStringLiteral("MMMMMMMMMM"));
    g.SetTextSize(40);
    // A size in pixels scales the width in proportion; the small tolerance leaves room for
    // rounding of the advances.
    EXPECT_NEAR(g.StringWidth(QStringLiteral("MMMMMMMMMM")), 2 * at20, 2);
    EXPECT_NEAR(at20, 10 * 0.863 * 20, 3); // DejaVu Sans "M" advances 0.863 em

    // The size 0 is measured against the system size set by hand, with the same font and text, so
    // the two widths have to be exactly equal. The check for more than 0 rules out that both
    // measured nothing.
    g.SetTextSize(Fonts::SystemTextSize());
    const double systemWidth = g.StringWidth(QStringLiteral("Pay to the order of"));
    g.SetTextSize(0);
    EXPECT_DOUBLE_EQ(g.StringWidth(QStringLiteral("Pay to the order of")), systemWidth);
    EXPECT_GT(systemWidth, 0);

    // "System" draws in the system family.
    g.SetTextFont(QStringLiteral("System"));
    EXPECT_EQ(g.CurrentFont().LayoutFont().family(), Fonts::SystemFamily());
}

TEST(Graphics, TextSizeReadsBackAsASingle)
{
    Picture picture(1, 1, 32);
    picture.Graphics().SetTextSize(18 * 2.78);
    // The size is kept in single precision. 18 * 2.78 is about 50.04, which a float cannot hold
    // exactly, so the expected value takes the same way through float; comparing with the plain
    // double would fail.
    EXPECT_EQ(picture.Graphics().TextSize(), double(float(18 * 2.78)));
}

TEST(Graphics, DrawStringWrapsAndBreaksLinesOneTextHeightApart)
{
    Picture one(200, 200, 32);
    Picture wrapped(200, 200, 32);
    Picture broken(200, 200, 32);
    for (Picture* p : {&one, &wrapped, &broken}) {
        p->Graphics().SetTextFont(QStringLiteral("DejaVu Sans"));
        p->Graphics().SetTextSize(20);
    }
    one.Graphics().DrawString(QStringLiteral("HHH HHH"), 5, 30);
    // The last argument is the wrap width: the text has to break at its space here, as it does at
    // the line feed in the next call.
    wrapped.Graphics().DrawString(QStringLiteral("HHH HHH"), 5, 30, 60);
    broken.Graphics().DrawString(QStringLiteral("HHH\nHHH"), 5, 30);
    const double lineHeight = one.Graphics().TextHeight();
    const Box single = Inked(Native::Image(one));
    EXPECT_EQ(single.y + single.h, 30);
    // The y given to DrawString is the baseline of the first line, so a second line leaves the top
    // of the ink where it was and moves the bottom down by one text height. The narrower box shows
    // that the text really broke.
    for (Picture* p : {&wrapped, &broken}) {
        const Box box = Inked(Native::Image(*p));
        EXPECT_EQ(box.y, single.y);
        EXPECT_NEAR(box.y + box.h, 30 + lineHeight, 1);
        EXPECT_LT(box.w, single.w);
    }
}

TEST(Graphics, SymbolFontsDrawUnicodeSymbols)
{
    Picture picture(60, 60, 32);
    Graphics& g = picture.Graphics();
    g.SetTextFont(QStringLiteral("Wingdings"));
    g.SetTextSize(30);
    // The character lies in Unicode's private use area, so its shape depends on the font named
    // above. The loose limits here only prove that a glyph of some size is measured and drawn.
    EXPECT_GT(g.StringWidth(QString(QChar(0xF0FE))), 10);
    g.DrawString(QString(QChar(0xF0FE)), 10, 40);
    EXPECT_GT(InkedCount(Native::Image(picture)), 50);
}

TEST(Graphics, DrawPictureAtOwnSizeAndScaled)
{
    Picture red(4, 2, 32);
    red.Graphics().SetForeColor(Red);
    red.Graphics().FillRect(0, 0, 4, 2);

    Picture target(30, 30, 32);
    target.Graphics().DrawPicture(red, 3, 5);
    // The extra parentheses are needed: without them the preprocessor would take the commas in the
    // braces as further macro arguments.
    EXPECT_EQ(Inked(Native::Image(target)), (Box{3, 5, 4, 2}));

    Picture scaled(30, 30, 32);
    scaled.Graphics().DrawPicture(red, 1, 1, 20, 10);
    EXPECT_EQ(Inked(Native::Image(scaled)), (Box{1, 1, 20, 10}));
    // A picture of one colour has to keep that exact colour when it is scaled up.
    EXPECT_EQ(scaled.RGBSurface().Pixel(10, 5), Red);

    // A source rectangle: the right half of a red/black picture.
    Picture halves(4, 2, 32);
    halves.Graphics().SetForeColor(Black);
    halves.Graphics().FillRect(2, 0, 2, 2);
    Picture part(30, 30, 32);
    // The first four numbers after the picture are the target rectangle, the last four the part of
    // the source, here columns 2 and 3.
    part.Graphics().DrawPicture(halves, 0, 0, 10, 10, 2, 0, 2, 2);
    EXPECT_EQ(part.RGBSurface().Pixel(5, 5), Black);
    // The ink reaches every side of the target, so the white left half of the source was not taken
    // along.
    EXPECT_EQ(Inked(Native::Image(part)), (Box{0, 0, 10, 10}));
}

TEST(Graphics, WhiteTransparentPicturesSkipPureWhite)
{
    Picture stamp(10, 10, 32); // white ground with a black square
    stamp.Graphics().SetForeColor(Black);
    stamp.Graphics().FillRect(3, 3, 4, 4);

    for (int transparent : {0, 1}) {
        Picture page(10, 10, 32);
        page.Graphics().SetForeColor(Red);
        page.Graphics().FillRect(0, 0, 10, 10);
        // The same picture is drawn with the setting off and then on, so the setting acts when
        // drawing and not when the picture is made. It is still on when the stamp's own pixel is
        // read after the loop.
        stamp.SetTransparent(transparent);
        page.Graphics().DrawPicture(stamp, 0, 0);
        EXPECT_EQ(page.RGBSurface().Pixel(0, 0), transparent ? Red : White) << transparent;
        EXPECT_EQ(page.RGBSurface().Pixel(4, 4), Black) << transparent;
    }
    EXPECT_EQ(stamp.RGBSurface().Pixel(0, 0), White); // the picture itself keeps its white
}

TEST(Graphics, NilPictureRaises)
{
    Picture page(4, 4, 32);
    // A null pointer of this type raises instead of drawing nothing, unlike the empty sizes in the
    // next test.
    EXPECT_THROW(page.Graphics().DrawPicture(std::shared_ptr<Picture>(), 0, 0), NilObjectException);
}

TEST(Graphics, PicturesDrawnAtNoSizeDrawNothing)
{
    Picture page(4, 4, 32);
    // First a target of no width, then a source part of negative width: neither raises, and
    // neither leaves ink.
    page.Graphics().DrawPicture(*RedPicture(), 0, 0, 0, 3);
    page.Graphics().DrawPicture(*RedPicture(), 0, 0, 3, 3, 0, 0, -1, 2);
    EXPECT_EQ(InkedCount(Native::Image(page)), 0);
}

TEST(Graphics, NonPrinterSurfacesHaveOnePage)
{
    Picture page(4, 4, 32);
    EXPECT_FALSE(page.Graphics().IsPrinter());
    // Asking for a new page comes first, to show that it is harmless here and adds no page to the
    // count.
    page.Graphics().NextPage();
    EXPECT_EQ(page.Graphics().FirstPage(), 1);
    EXPECT_EQ(page.Graphics().LastPage(), 1);
}

TEST(Graphics, OverSomeoneElsesPainterKeepsItsState)
{
    // What a canvas's paint event does: the painter belongs to the widget.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The translation and the green pen stand for state that the painter's owner relies on after
    // the Graphics is gone.
    painter.translate(2, 3);
    painter.setPen(Qt::green);
    {
        // The size is what remains of the 20 x 20 image after the shift by 2, 3. The inner block
        // ends the life of the Graphics before the painter's state is checked.
        Graphics g(painter, 18, 17);
        EXPECT_EQ(g.Width(), 18);
        g.SetForeColor(Red);
        g.FillRect(0, 0, 4, 4);
        g.SetTextSize(12);
        EXPECT_GT(g.StringWidth(QStringLiteral("abc")), 10);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.transform().dx(), 2);
    painter.end();
    // The square drawn at 0, 0 lands at 2, 3, so the Graphics keeps to the coordinate system it
    // was handed.
    EXPECT_EQ(Inked(image), (Box{2, 3, 4, 4}));
}

// Smoothing is the same whatever painter draws: a picture's own (begun
// again after its image was read in between) or someone else's that was
// given no hints.
TEST(Graphics, DrawsAsSmoothlyOnEveryPainter)
{
    // Part 1 draws only the oval, part 2 only the text, and 0 both. The places between pixels make
    // the result depend on smoothing.
    auto draw = [](Graphics& g, int part) {
        g.SetForeColor(Black);
        if (part != 2)
            g.FillOval(3.5, 2.25, 21, 13);
        if (part != 1) {
            g.SetTextSize(11);
            g.DrawString(QStringLiteral("Wave"), 4.25, 34.5);
        }
    };
    Picture atOnce(40, 40, 32);
    draw(atOnce.Graphics(), 0);
    // Smoothed: edges of shades between the ink and the ground.
    const QImage smooth = Native::Image(atOnce);
    // Counts the pixels that are neither black nor white; without smoothing there would be hardly
    // any.
    int shades = 0;
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x)
            shades += qGray(smooth.pixel(x, y)) > 0 && qGray(smooth.pixel(x, y)) < 255;
    EXPECT_GT(shades, 20);
    Picture readBetween(40, 40, 32);
    draw(readBetween.Graphics(), 1);
    // Reading the image here is part of the test, since the second half is then drawn after a
    // read. The difference also proves that the text leaves ink of its own.
    EXPECT_NE(Native::Image(readBetween), Native::Image(atOnce));
    draw(readBetween.Graphics(), 2);
    EXPECT_EQ(Native::Image(readBetween), Native::Image(atOnce));

    // The format is copied from the picture because QImage treats images of different formats as
    // unequal.
    QImage image(40, 40, Native::Image(atOnce).format());
    image.fill(Qt::white);
    QPainter painter(&image);
    // All hints are switched off, including those a painter has by default, so any smoothing has
    // to come from Graphics itself.
    painter.setRenderHints(painter.renderHints(), false);
    {
        Graphics g(painter, 40, 40);
        draw(g, 0);
    }
    // The hints are back to none once the Graphics is gone, so it cleaned up what it had set.
    EXPECT_EQ(painter.renderHints(), QPainter::RenderHints());
    painter.end();
    EXPECT_EQ(image, Native::Image(atOnce));
}

} // namespace

// A box sized to its text on the design's fonts holds it when this
// platform's measure is a hair wider; a clearly narrower box wraps; no wrap
// width keeps one line. The same at every size, so the face and the paper
// break alike.
TEST(Graphics, WrappingForgivesAHairAndNoMore)
{
    Picture picture(1, 1, 32);
    Graphics& g = picture.Graphics();
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    const QString text = QStringLiteral("Pay to:");
    // Both distances grow with the size: at 18 a hair is 0.25 pixels and the clear shortfall 2.25,
    // at 75 they are about 1.04 and 9.4. A fixed allowance in pixels could not serve both sizes
    // equally well.
    for (const double size : {18.0, 75.0}) {
        SCOPED_TRACE(size);
        g.SetTextSize(size);
        const double width = g.StringWidth(text);
        EXPECT_EQ(g.WrappedLines(text, width - size / 72).size(), 1) << "a hair narrower still holds it";
        // The text has a single space, so a wrap between its words gives exactly two lines.
        EXPECT_EQ(g.WrappedLines(text, width - size / 8).size(), 2) << "a narrower box wraps";
        EXPECT_EQ(g.WrappedLines(text, 0).size(), 1) << "no wrap width, no wrap";
    }
}

// A text too large for its box is drawn at the largest size that holds it
// whole: on one line within the width, or wrapped within the height; a text
// that fits keeps its size. The size found does not depend on the surface's
// scale, so a face and its paper shrink a text alike.
TEST(Graphics, AFittingTextSizeHoldsTheTextWholeInItsBox)
{
    Picture picture(1, 1, 32);
    Graphics& g = picture.Graphics();
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    const QString words = QStringLiteral("Twelve Thousand Three Hundred Forty Five Dollars and Sixty Seven Cents");
    struct Case
    {
        double width, height;
        bool wrap;
        bool fitsAsItIs;
    };
    for (const double scale : {1.0, 2.78}) {
        for (const Case& c : {Case{900, 30, false, true}, Case{300, 30, false, false}, Case{300, 60, true, false},
                              Case{300, 200, true, true}, Case{40, 60, true, false}}) {
            SCOPED_TRACE(testing::Message() << scale << " " << c.width << "x" << c.height << " " << c.wrap);
            g.SetTextSize(18 * scale);
            // The box grows with the text, so at either scale a case describes the same layout,
            // and fitsAsItIs holds for both.
            const double width = c.width * scale;
            const double height = c.height * scale;
            const double size = g.FittingTextSize(words, width, height, c.wrap);
            // Has to be checked before holds runs, as that changes the size of the surface. The
            // comparison goes through float because the size is kept in single precision.
            EXPECT_EQ(g.TextSize(), double(float(18 * scale))) << "the surface keeps its size";
            if (c.fitsAsItIs) {
                EXPECT_EQ(size, g.TextSize());
                continue;
            }
            ASSERT_LT(size, 18 * scale);
            const auto holds = [&](double at) {
                g.SetTextSize(at);
                const QStringList lines = g.WrappedLines(words, c.wrap ? width : 0);
                // The lines together must not be higher than the box. The width is checked only
                // for unwrapped text; for wrapped text it went into WrappedLines instead.
                bool within = lines.size() * g.TextHeight() <= height;
                for (const QString& line : lines)
                    within = within && (c.wrap || g.StringWidth(line) <= width);
                return within;
            };
            EXPECT_TRUE(holds(size));
            // One percent more already fails, so the size found is the largest to within that step
            // and not merely one that fits.
            EXPECT_FALSE(holds(size * 1.01)) << "no larger size holds it";
            // The same question is put to a fresh surface at scale 1 and the answers are compared
            // after dividing the scale out: at 2.78 a size of 27.8 would have to match 10 there.
            EXPECT_NEAR(size / scale, [&] {
                Picture unscaled(1, 1, 32);
                Graphics& u = unscaled.Graphics();
                u.SetTextFont(QStringLiteral("DejaVu Sans"));
                u.SetTextSize(18);
                return u.FittingTextSize(words, c.width, c.height, c.wrap);
            }(), 0.01);
        }
    }
}
