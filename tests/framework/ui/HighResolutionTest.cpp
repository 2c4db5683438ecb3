// Pictures for the screen carry the window's pixel ratio: drawn in points,
// they are sharp on a high-resolution screen. The screen test runs under
// QT_SCALE_FACTOR=2 (ctest's test_framework_hidpi) and is skipped otherwise.
#include "framework/Native.h"
#include "framework/app/TestApplication.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/Canvas.h"
#include "support/Ink.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const Color Black = Color::RGB(0, 0, 0);

// A one-point line across a 40 × 20 point picture, at y = 10.
std::shared_ptr<Picture> LinePicture(double ratio)
{
    auto picture = std::make_shared<Picture>(40, 20, 32, ratio);
    picture->Graphics().SetForeColor(Black);
    picture->Graphics().DrawLine(0, 10, 39, 10);
    return picture;
}

TEST(HighResolutionPicture, IsMeasuredInPointsAndHoldsPixelRatioPixels)
{
    const auto picture = LinePicture(2);
    EXPECT_EQ(picture->Width(), 40);
    EXPECT_EQ(picture->Height(), 20);
    EXPECT_EQ(picture->Graphics().Width(), 40);
    EXPECT_DOUBLE_EQ(picture->PixelRatio(), 2);
    // The one-point line covers two rows of pixels.
    EXPECT_EQ(Ink::Inked(Native::Image(*picture)), (Ink::Box{0, 20, 80, 2}));

    // Drawn elsewhere in points, it keeps its size.
    Picture page(60, 60, 32);
    page.Graphics().DrawPicture(*picture, 5, 5);
    EXPECT_EQ(Ink::Inked(Native::Image(page)), (Ink::Box{5, 15, 40, 1}));
    Picture part(60, 60, 32);
    part.Graphics().DrawPicture(*picture, 0, 0, 20, 20, 20, 0, 20, 20);
    EXPECT_EQ(Ink::Inked(Native::Image(part)), (Ink::Box{0, 10, 20, 1})) << "the source rectangle is in points";
}

using HighResolutionScreen = ApplicationTest;

TEST_F(HighResolutionScreen, APictureDrawnInPointsIsSharpOnATwiceScreen)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("CvsPage"));
    canvas->SetBounds(0, 0, 40, 20);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*window)));
    const double ratio = window->BackingScaleFactor();
    if (ratio < 2)
        GTEST_SKIP() << "needs a screen of two pixels per point (QT_SCALE_FACTOR=2)";
    const auto page = LinePicture(ratio);
    canvas->OnPaint = [&](Graphics& g) { g.DrawPicture(*page, 0, 0); };
    const QImage shot = Native::Widget(*canvas)->grab().toImage();
    ASSERT_EQ(shot.width(), 80);
    // Two device pixels wide, fully inked, and nothing beside them.
    for (int x = 2; x < 78; x += 7) {
        EXPECT_EQ(qGray(shot.pixel(x, 19)), 255) << x;
        EXPECT_EQ(qGray(shot.pixel(x, 20)), 0) << x;
        EXPECT_EQ(qGray(shot.pixel(x, 21)), 0) << x;
        EXPECT_EQ(qGray(shot.pixel(x, 22)), 255) << x;
    }
}

} // namespace
