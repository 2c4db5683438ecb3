// Inline items drawn on a surface: decoration lines on screen and on a
// printer, selection and background fills, tabs, pictures with their resize
// handles, style runs with shadows, script levels and spelling marks.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTTab.h"
#include "framework/gfx/HighlightColor.h"

#include <QImage>

namespace {

const Color White = Color::RGB(0xFF, 0xFF, 0xFF);
const Color Grey = Color::RGB(0xDA, 0xDA, 0xDA);

QImage solid(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The rows of column x painted in something other than white.
std::vector<int> paintedRows(Picture& picture, int x)
{
    // Only one column is read, so a line must cross x to be seen. Rows come out in ascending
    // order, which lets a test compare them directly with span().
    std::vector<int> rows;
    for (int y = 0; y < picture.Height(); ++y)
        if (picture.RGBSurface().Pixel(x, y) != White)
            rows.push_back(y);
    return rows;
}

// Both ends are included: span(21, 22) is two rows, and span(21, 21) is one.
std::vector<int> span(int first, int last)
{
    std::vector<int> rows;
    for (int y = first; y <= last; ++y)
        rows.push_back(y);
    return rows;
}

} // namespace

class FTItemDrawingTest : public FTDrawingTest
{
protected:
    // Gives the live item, not a copy, so changing its look changes the document.
    FTObject& item(int paragraph, int index) { return *doc->getParagraph(paragraph)->getItem(index); }
};

// Baseline 20, a 12-point run (ascent 12, 48 at scale 4).
TEST_F(FTItemDrawingTest, DecorationLinesLandWhereTheyBelongOnScreenAndOnAPrinter)
{
    setText("abcdef");
    struct Case
    {
        const char* name;
        // A pointer to the member lets one loop call all four drawing methods, which share the
        // same parameters.
        void (FTObject::*draw)(Graphics&, int, int, int, bool, double);
        bool printing;
        std::vector<int> rows;
    };
    // The strike-through lies 4 above the baseline on screen and 16 above it at scale 4, giving
    // rows 16 and 4. The mark grows from 2 rows to 8 and its gap from 1 to 4. The underline is not
    // a plain enlargement: printed, it starts 8 below the baseline and is 3 rows thick. The
    // baseline itself is passed in surface pixels and is not scaled.
    const Case cases[] = {
        {"mark on screen", &FTObject::drawMark, false, span(21, 22)},
        {"underline on screen", &FTObject::drawUnderline, false, span(21, 21)},
        {"strike-through on screen", &FTObject::drawStrikethrough, false, span(16, 16)},
        {"link on screen", &FTObject::drawHyperLink, false, span(21, 21)},
        {"mark printed at 4", &FTObject::drawMark, true, span(24, 31)},
        {"underline printed at 4", &FTObject::drawUnderline, true, span(28, 30)},
        {"strike-through printed at 4", &FTObject::drawStrikethrough, true, span(4, 7)},
        {"link printed at 4", &FTObject::drawHyperLink, true, span(28, 30)},
    };
    FTObject& run = item(0, 0);
    // All the attributes are set together, so each method must paint its own line and none of the
    // others'.
    run.changeLook([](FTLook& l) { l.marked = l.underline = l.strikeThrough = true; });
    run.changeLook([&](FTLook& l) { l.markColor = Color::RGB(0xFF, 0, 0); });
    run.ChangeHyperLink(QStringLiteral("https://example.com"), false);
    for (const Case& c : cases) {
        // A fresh surface for each case keeps one case's rows out of the next. Column 20, read
        // below, lies inside the line, which runs from x 10 over a width of 40.
        Picture surface(100, 60, 32);
        Graphics& g = surface.Graphics();
        g.SetForeColor(Color::RGB(0, 0, 0));
        (run.*c.draw)(g, 40, 10, 20, c.printing, c.printing ? 4.0 : 1.0);
        EXPECT_EQ(paintedRows(surface, 20), c.rows) << c.name;
        // The same Graphics goes on to draw other things, so a colour left behind would tint
        // whatever follows.
        EXPECT_EQ(g.ForeColor(), Color::RGB(0, 0, 0)) << c.name << " gives the colour back";
    }
}

TEST_F(FTItemDrawingTest, DecorationsNeedTheirAttributeLengthAndWidth)
{
    setText("abc");
    FTObject& run = item(0, 0);
    run.changeLook([&](FTLook& l) { l.underline = true; });
    Picture surface(100, 60, 32);
    // The attribute is on here and only the width is 0; further down the width is 40 and only the
    // attribute is off. Each condition alone must stop the line.
    run.drawUnderline(surface.Graphics(), 0, 10, 20, false, 1.0);
    EXPECT_TRUE(paintedRows(surface, 10).empty()) << "no width";
    run.changeLook([&](FTLook& l) { l.underline = false; });
    run.drawUnderline(surface.Graphics(), 40, 10, 20, false, 1.0);
    EXPECT_TRUE(paintedRows(surface, 20).empty()) << "not underlined";
}

TEST_F(FTItemDrawingTest, ALinkLineTakesTheControlsColourAndTheTextsTransparency)
{
    setText("abc");
    FTObject& run = item(0, 0);
    run.ChangeHyperLink(QStringLiteral("https://example.com"), false);
    Picture surface(100, 60);
    run.drawHyperLink(surface.Graphics(), 40, 10, 20, false, 1.0);
    EXPECT_EQ(pixelOf(surface, 20, 21), host.defaultHyperLinkColor);
    run.changeLook([&](FTLook& l) { l.colorOpacity = 50; });
    Picture translucent(100, 60);
    run.drawHyperLink(translucent.Graphics(), 40, 10, 20, false, 1.0);
    // Alpha counts transparency: 0 is opaque and 255 is clear. An opacity of 50 percent therefore
    // reads as about 127, with 1 allowed for rounding.
    EXPECT_NEAR(pixelOf(translucent, 20, 21).Alpha, 127, 1);
}

TEST_F(FTItemDrawingTest, TheSelectionFillCoversExactlyTheSelectedCharacters)
{
    setText("Hello");
    struct Case
    {
        // With text from x 72 and letters 6 wide, 0..5 fills 5 * 6 = 30. The part 1..4 starts at
        // 78 and fills 3 * 6 + 1 = 19, and 0..1 fills 6 + 1 = 7.
        int start, end;
        int x, width;
    };
    // A whole item fills its width; a part of it one pixel more.
    for (Case c : {Case{0, 5, 72, 30}, Case{1, 4, 78, 19}, Case{0, 1, 72, 7}}) {
        doc->selectSegment(0, c.start, 0, c.end);
        drawDisplay();
        int x = 0, y = 0, w = 0, h = 0;
        doc->getParagraph(0)->getLine(0)->getSelectionDimensions(x, y, w, h);
        EXPECT_EQ(x, c.x) << c.start << ".." << c.end;
        EXPECT_EQ(w, c.width) << c.start << ".." << c.end;
        EXPECT_EQ(pixel(c.x, 73), Grey) << "no focus: light grey";
    }
}

TEST_F(FTItemDrawingTest, TheSelectionColourFollowsTheFocusAndTheBackground)
{
    setText("Hello");
    doc->selectAll();
    host.focus = true;
    drawDisplay();
    // x 75 is inside the first letter, which covers 72 to 77, so the pixel belongs to the selected
    // run.
    EXPECT_EQ(pixel(75, 73), HighlightColor());
    host.focus = false;
    // Without focus, a run with its own background gets a darker grey than the one used on white,
    // so the selection stays visible on a colour.
    doc->changeBackgroundColor(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, 5), Color::RGB(0, 0xFF, 0));
    doc->compose();
    drawDisplay();
    EXPECT_EQ(pixel(75, 73), Color::RGB(0xA8, 0xA8, 0xA8));
}

TEST_F(FTItemDrawingTest, AnEmptyParagraphInsideASelectionShowsAFivePixelPatch)
{
    setText("one\r\rthree");
    doc->selectAll();
    drawDisplay();
    auto empty = doc->getParagraph(1)->getLine(0);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(empty->getSelectionDimensions(x, y, w, h));
    EXPECT_EQ(x, 72);
    EXPECT_EQ(w, 5);
    // The patch covers columns 72 to 76, so 76 is its last grey column and 77 is white again.
    // Without it the empty paragraph would show no sign of being selected.
    EXPECT_EQ(pixel(76, y + 2), Grey);
    EXPECT_EQ(pixel(77, y + 2), White);
}

TEST_F(FTItemDrawingTest, AnItemWithABackgroundColourFillsItsWidthOrAPatch)
{
    setText("Hello");
    FTObject& run = item(0, 0);
    run.changeBackgroundColor(Color::RGB(0, 0, 0xFF));
    Picture surface(200, 40, 32);
    run.drawObjectBackground(surface.Graphics(), run.wholeSpan(), 10, 200, 5, 20, false, 1.0);
    // Five letters of 6 from x 10 fill columns 10 to 39. In the second surface the area ends at
    // 25, so the fill covers 10 to 24 only.
    EXPECT_EQ(pixelOf(surface, 39, 10), Color::RGB(0, 0, 0xFF));
    EXPECT_EQ(pixelOf(surface, 40, 10), White);
    Picture clipped(200, 40, 32);
    run.drawObjectBackground(clipped.Graphics(), run.wholeSpan(), 10, 25, 5, 20, false, 1.0);
    EXPECT_EQ(pixelOf(clipped, 25, 10), White) << "stops at the right edge of the line's area";
}

TEST_F(FTItemDrawingTest, ATabIsSelectedWholeAndShowsADotAmongInvisibles)
{
    setText("a\tb");
    doc->selectAll();
    drawDisplay();
    FTParagraph* p = doc->getParagraph(0);
    auto l = p->getLine(0);
    FTObjectPtr tab;
    // The tab is searched for by its kind, so the test does not depend on how the line is divided
    // into items.
    for (int i = 0; i < l->getItemCount(); ++i)
        if (l->getItem(i)->kind() == FTObject::Kind::Tab)
            tab = l->getItem(i);
    ASSERT_TRUE(tab);
    int x = 0, y = 0, w = 0, h = 0;
    tab->getSelectionDimensions(x, y, w, h);
    // "a" ends at 78 and the stop lies at 72 + 36 = 108, so the gap is 30 wide; the fill takes one
    // pixel more.
    EXPECT_EQ(x, 78);
    EXPECT_EQ(w, 31) << "from x - left - 1 to the stop at 0.5 inch";
    // The selection is removed first so that its fill cannot lie over the dot. The scan covers the
    // tab's own columns, 78 to 107, and stops at the first pixel in the invisibles' colour.
    doc->deselectAll();
    host.ShowInvisibles = true;
    drawDisplay();
    bool dot = false;
    for (int px = 78; px < 108 && !dot; ++px)
        for (int py = 70; py < 90 && !dot; ++py)
            dot = pixel(px, py) == host.InvisiblesColor;
    EXPECT_TRUE(dot);
}

TEST_F(FTItemDrawingTest, MisspelledTextShowsItsMarkOnScreenOnly)
{
    setText("wrod");
    auto& run = static_cast<FTStyleRun&>(item(0, 0));
    // The flag is set by hand, so no spelling check has to run. For the printed pass the surface
    // must stay entirely white in the column read.
    run.misspelled = true;
    for (bool printing : {false, true}) {
        Picture surface(100, 40, 32);
        run.drawMispelledIndicator(surface.Graphics(), run.wholeSpan(), 10, 20, printing);
        EXPECT_EQ(paintedRows(surface, 20), printing ? std::vector<int>{} : span(21, 22));
    }
}

TEST_F(FTItemDrawingTest, SuperscriptAndSubscriptMoveTheRunsBaseline)
{
    struct Case
    {
        int style;
        int shift;
    };
    // The shift comes from the 12-point size before the change: 0.3 of its
    // ascent up, 0.7 of its descent down. The mark line lies 1 below.
    const Color green = Color::RGB(0, 0xFF, 0);
    // For style 5, 0.3 of 12 is 3.6, rounded to 4 up, so the mark lies on the rows 3 and 2 above
    // the line's baseline. Style 6 moves 2 down, which puts it 3 and 4 below.
    for (Case c : {Case{5, -4}, Case{6, 2}}) {
        // The text is set anew in each pass, so the second style does not build on the first. The
        // green mark stands in for the run's baseline, as its rows are solid and exact where the
        // edges of letters are not.
        setText("Hello");
        doc->changeStyle(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, 5), c.style, true);
        doc->changeMark(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, 5), green);
        doc->compose();
        drawDisplay();
        int baseline = doc->getParagraph(0)->getLine(0)->getYPos();
        std::vector<int> rows;
        for (int y = baseline - 20; y < baseline + 10; ++y)
            if (pixel(80, y) == green)
                rows.push_back(y);
        EXPECT_EQ(rows, span(baseline + c.shift + 1, baseline + c.shift + 2)) << "style " << c.style;
    }
}

TEST_F(FTItemDrawingTest, AShadowedRunDrawsItsShadowOffsetInItsDirection)
{
    // Counts pixels that are roughly red, so softened edges count too. The range is half open: toX
    // itself is not read.
    auto redPixels = [&](int fromX, int toX) {
        int n = 0;
        for (int x = fromX; x < toX; ++x)
            for (int y = 60; y < 100; ++y) {
                Color c = pixel(x, y);
                n += c.Red > 200 && c.Green < 150 && c.Blue < 150;
            }
        return n;
    };
    setText("MMMM");
    drawDisplay();
    EXPECT_EQ(redPixels(72, 140), 0);
    // The shadow is moved 12 to the right, so it starts at 72 + 12 = 84. Columns 60 to 79 must
    // stay free of red, which rules out a shadow moved the other way. The count of 0 before it
    // shows that nothing else is red.
    doc->ChangeShadow(true, Color::RGB(0xFF, 0, 0), 12, 0, 100, 0, doc->newInsertionOffset(0, 0),
                      doc->newInsertionOffset(0, 4));
    doc->compose();
    drawDisplay();
    EXPECT_GT(redPixels(84, 110), 0);
    EXPECT_EQ(redPixels(60, 80), 0) << "the shadow lies right of the text (angle 0)";
}

TEST_F(FTItemDrawingTest, AShadowPictureHoldsOnlyTheBlurredSilhouette)
{
    Picture source(10, 6);
    source.Graphics().SetForeColor(Color::RGB(0, 0, 0));
    // The block covers columns 2 to 5 and rows 2 to 3, so (3, 3) is inside it and (0, 0) is
    // outside.
    source.Graphics().FillRect(2, 2, 4, 2);
    // With no blur the result keeps the size of the source and the silhouette its place.
    auto sharp = FTUtilities::drawPictureWithShadow(source, Color::RGB(0xFF, 0, 0), 0, 100);
    ASSERT_EQ(sharp->Width(), 10);
    ASSERT_EQ(sharp->Height(), 6);
    EXPECT_EQ(pixelOf(*sharp, 3, 3), Color::RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(*sharp, 0, 0).Alpha, 255);

    auto blurred = FTUtilities::drawPictureWithShadow(source, Color::RGB(0xFF, 0, 0), 4, 100);
    // The blur adds its radius on every side: 10 + 2 * 4 = 18 and 6 + 2 * 4 = 14. Source pixel (3,
    // 2) therefore moves to (7, 6), and a caller must shift the shadow back by the radius to line
    // it up.
    ASSERT_EQ(blurred->Width(), 18);
    ASSERT_EQ(blurred->Height(), 14);
    EXPECT_LT(pixelOf(*blurred, 4 + 3, 4 + 2).Alpha, 255) << "the silhouette moved in by the blur";
    EXPECT_GT(pixelOf(*blurred, 4 + 3, 4 + 2).Alpha, 0) << "and is softened";

    Picture empty(5, 5);
    // An empty source still grows, 5 + 2 * 3 = 11, but stays clear, as does a shadow with an
    // opacity of 0.
    auto none = FTUtilities::drawPictureWithShadow(empty, Color::RGB(0xFF, 0, 0), 3, 100);
    EXPECT_EQ(none->Width(), 11);
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(pixelOf(*none, x, 5).Alpha, 255);
    auto invisible = FTUtilities::drawPictureWithShadow(source, Color::RGB(0xFF, 0, 0), 0, 0);
    EXPECT_EQ(pixelOf(*invisible, 3, 3).Alpha, 255);
}

class FTPictureDrawingTest : public FTItemDrawingTest
{
protected:
    FTPicture& insert(int w, int h, QColor color = Qt::red)
    {
        // Each call replaces the whole text, so a picture returned by an earlier call must not be
        // used after the next one.
        setText("ab");
        doc->setInsertionPoint(0, 1, true);
        doc->insertPicture(solid(w, h, color));
        doc->compose();
        return static_cast<FTPicture&>(item(0, 1));
    }
};

TEST_F(FTPictureDrawingTest, HandlesAnswerWithinTheirInclusiveZones)
{
    FTPicture& picture = insert(200, 100);
    struct Case
    {
        int x, y, handle;
    };
    // Zones are 10 pixels wide and include their first pixel: on a picture 200 wide the corner
    // starts at 190, so 190 answers 8 and 189 answers 0.
    for (Case c : {Case{195, 95, 8}, Case{195, 45, 5}, Case{95, 95, 7}, Case{100, 50, 0}, Case{189, 95, 0},
                   Case{190, 90, 8}})
        EXPECT_EQ(picture.isPointInHandle(c.x, c.y), c.handle) << c.x << ", " << c.y;
    FTPicture& small = insert(15, 15);
    // On a 15 by 15 picture the corner zone starts at 5 and meets the side zones. (5, 10) goes to
    // the corner, while at x 3 the bottom handle still answers.
    for (Case c : {Case{3, 10, 7}, Case{10, 3, 5}, Case{5, 10, 8}})
        EXPECT_EQ(small.isPointInHandle(c.x, c.y), c.handle) << c.x << ", " << c.y;
}

TEST_F(FTPictureDrawingTest, DraggingAHandleResizesThePicture)
{
    FTPicture& picture = insert(200, 100);
    int dx = 0, dy = 0;
    // The pointer is 100 past the right edge and level with the bottom. The deltas keep the
    // picture's 2 to 1 shape, so the result is 50 by 25 and not 100 by 0.
    picture.findDeltas(300, 100, dx, dy);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 25);
    // Without the proportions kept, the right handle follows the pointer
    // 30 pixels beyond the right edge (corner at 0, 0 of the page).
    picture.resizePictureMouseDrag(5, 0, 0, 230, 50, false);
    EXPECT_NEAR(picture.getWidth(1.0, 0), 230, 1e-9);
    EXPECT_EQ(picture.shownHeight(), 100);
    // Back to the display size: one point per pixel of the original.
    picture.resizePictureMouseDrag(8, 0, 0, 200, 100, false);
    EXPECT_NEAR(picture.getWidth(1.0, 0), 200, 1e-9);
    EXPECT_EQ(picture.shownHeight(), 100);
}

TEST_F(FTPictureDrawingTest, APictureStandsOnTheBaselineAndIsPrintedAtFullResolution)
{
    FTPicture& picture = insert(200, 100);
    drawDisplay();
    int page = 0, x = 0, y = 0;
    // The coordinates give the left edge and the baseline, not the top: the picture fills the rows
    // y - 100 to y - 1. They are recorded by drawing, so drawDisplay has to come first.
    picture.getLastDrawnCoordinates(page, x, y);
    EXPECT_EQ(x, 72 + 6);
    EXPECT_EQ(pixel(x + 1, y - 1), Color::RGB(0xFF, 0, 0));
    EXPECT_EQ(pixel(x + 1, y - 100), Color::RGB(0xFF, 0, 0));
    EXPECT_NE(pixel(x + 1, y - 101), Color::RGB(0xFF, 0, 0));

    Picture printed(900, 500, 32);
    // At scale 4 the picture is 800 by 400. From x 10 on a baseline of 450 it covers columns 10 to
    // 809 and rows 50 to 449; the four points below test just inside and just outside those edges.
    picture.drawForeground(printed.Graphics(), 0, 10, 450, 0, 900, 0, 0, true, 4.0);
    EXPECT_EQ(pixelOf(printed, 805, 445), Color::RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(printed, 10, 50), Color::RGB(0xFF, 0, 0));
    EXPECT_EQ(pixelOf(printed, 815, 445), White);
    EXPECT_EQ(pixelOf(printed, 100, 45), White);
}

TEST_F(FTPictureDrawingTest, ResizeModeShowsBorderAndHandlesInsteadOfTheSelection)
{
    // Blue sets the picture apart from the black border and the grey handles.
    FTPicture& picture = insert(200, 100, Qt::blue);
    doc->selectSegment(0, 1, 0, 2);
    drawDisplay();
    int page = 0, x = 0, y = 0;
    picture.getLastDrawnCoordinates(page, x, y);
    Color selected = pixel(x + 50, y - 50);
    EXPECT_NE(selected, Color::RGB(0, 0, 0xFF)) << "a translucent highlight lies over it";
    EXPECT_GT(selected.Blue, selected.Red);

    doc->deselectAll();
    // The mode is set on the picture itself, so no selection comes with it. Neither step moves the
    // picture, which is why x and y from the first drawing still hold.
    picture.setResizeMode(true);
    drawDisplay();
    EXPECT_EQ(pixel(x + 50, y - 50), Color::RGB(0, 0, 0xFF));
    EXPECT_EQ(pixel(x, y - 50), Color::RGB(0, 0, 0)) << "border";
    // Since y is the bottom, y - 5 is row 95 of the picture and y - 50 its middle: the same spots
    // that answer as handles 8, 5 and 7.
    EXPECT_EQ(pixel(x + 195, y - 5), Color::RGB(0xCA, 0xCA, 0xCA)) << "corner handle";
    EXPECT_EQ(pixel(x + 195, y - 50), Color::RGB(0xCA, 0xCA, 0xCA)) << "right handle";
    EXPECT_EQ(pixel(x + 100, y - 5), Color::RGB(0xCA, 0xCA, 0xCA)) << "bottom handle";
}

TEST_F(FTPictureDrawingTest, APictureUnderAPointIsFoundWhereItWasDrawn)
{
    FTPicture& picture = insert(40, 30);
    drawDisplay();
    int page = 0, x = 0, y = 0;
    picture.getLastDrawnCoordinates(page, x, y);
    auto slice = doc->getParagraph(0)->getProxyItem(0);
    // The picture is 40 wide, so x + 5 hits it and x + 41 is past its right edge.
    EXPECT_EQ(slice->isPointInPicture(x + 5, y - 5, 1.0), &picture);
    EXPECT_EQ(slice->isPointInPicture(x + 41, y - 5, 1.0), nullptr);
    int px = 0, py = 0;
    // The page must report the same place that the picture remembers from its last drawing.
    EXPECT_TRUE(doc->getPage(0)->findPictureCoordinates(picture, px, py));
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
}
