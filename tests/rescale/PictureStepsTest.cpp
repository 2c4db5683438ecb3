#include "framework/Native.h"
#include "RescaleFixture.h"

#include "rescale/PictureSteps.h"
#include "rescale/Proportions.h"

#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ImageWell.h"
#include "framework/ui/TextInputCanvas.h"
#include "framework/ui/Label.h"

#include <QImage>

namespace {

using PictureStepsTest = RescaleFixture;

std::shared_ptr<Picture> RedPicture(int width, int height)
{
    auto picture = std::make_shared<Picture>(width, height, 32);
    picture->Graphics().SetForeColor(Color::RGB(255, 0, 0));
    picture->Graphics().FillRect(0, 0, width, height);
    return picture;
}

TEST_F(PictureStepsTest, ScaledCopyDrawsTheWholePicture)
{
    const auto red = RedPicture(30, 20);
    const auto copy = Springlay::ScaledCopy(*red, 60, 40);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Width(), 60);
    EXPECT_EQ(copy->Height(), 40);
    EXPECT_EQ(QColor(Native::Image(*copy).pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(Native::Image(*copy).pixel(58, 38)), QColor(255, 0, 0));

    EXPECT_EQ(Springlay::ScaledCopy(*red, 0, 40), nullptr);
    EXPECT_EQ(Springlay::ScaledCopy(*red, 60, -3), nullptr);
}

TEST_F(PictureStepsTest, CanvasPictureFollowsTheShorterSideAndComesBackWhole)
{
    const auto recorded = RedPicture(300, 150);
    auto* canvas = Add<Canvas>("CvsLogo", 10, 10, 300, 150);
    canvas->SetBackdrop(recorded);
    Record();

    ResizeTo(1872, 864);
    Pass();
    ASSERT_NE(canvas->Backdrop(), recorded);
    EXPECT_EQ(canvas->Backdrop()->Width(), 600);
    EXPECT_EQ(canvas->Backdrop()->Height(), 300);

    // Twice as wide but not higher: the canvas widens, its picture does not.
    ResizeTo(1872, DesignHeight);
    Pass();
    EXPECT_EQ(canvas->Width(), 600);
    EXPECT_EQ(canvas->Backdrop()->Width(), 300);

    ResizeTo(DesignWidth, DesignHeight);
    Pass();
    EXPECT_NE(canvas->Backdrop(), recorded); // a copy; the record is never shown
    EXPECT_EQ(canvas->Backdrop()->Width(), 300);
    EXPECT_EQ(canvas->Backdrop()->Height(), 150);
    EXPECT_EQ(recorded->Width(), 300);
}

TEST_F(PictureStepsTest, CanvasPictureStaysWhileTheHoldingWindowIsNarrow)
{
    auto* canvas = Add<Canvas>("CvsLogo", 0, 0, 100, 100);
    canvas->SetBackdrop(RedPicture(100, 100));
    Record();
    ResizeTo(1872, 864);
    Pass();
    const auto shown = canvas->Backdrop();

    ResizeTo(150, 432);
    Pass();
    EXPECT_EQ(canvas->Backdrop(), shown);
    EXPECT_EQ(canvas->Width(), 16); // the geometry follows all the same

    ResizeTo(151, 432);
    Pass();
    EXPECT_NE(canvas->Backdrop(), shown);
    EXPECT_EQ(canvas->Backdrop()->Width(), 16); // as narrow as the canvas
}

// A picture grows and shrinks evenly, but never more than its control did
// across or down: what fitted its control at the design size fits it at
// every size (the shorter-side factor alone made the register's 32 x 32
// print picture 66 wide in a canvas 44 wide at 1300 x 900).
TEST_F(PictureStepsTest, APictureNeverOutgrowsItsControl)
{
    auto* canvas = Add<Canvas>("CvsPrint", 688, 387, 32, 32);
    canvas->SetBackdrop(RedPicture(32, 32));
    auto* well = Add<ImageWell>("ImgLogo", 10, 10, 64, 32);
    well->SetImage(RedPicture(64, 32));
    Record();
    const struct { int width, height, canvasSide, wellWidth, wellHeight; } sizes[] = {
        {1300, 900, 44, 88, 44},  // taller than wide: the width ratio holds it
        {1872, 864, 64, 128, 64}, // evenly: the shorter side, as before
        {1872, 432, 32, 64, 32},  // wider only: the picture stays
        {800, 290, 21, 42, 21},   // flat: the height ratio holds it
    };
    for (const auto& s : sizes) {
        ResizeTo(s.width, s.height);
        Pass();
        EXPECT_EQ(canvas->Backdrop()->Width(), s.canvasSide) << s.width << " x " << s.height;
        EXPECT_EQ(canvas->Backdrop()->Height(), s.canvasSide) << s.width << " x " << s.height;
        EXPECT_LE(canvas->Backdrop()->Width(), canvas->Width());
        EXPECT_LE(canvas->Backdrop()->Height(), canvas->Height());
        EXPECT_EQ(well->Image()->Width(), s.wellWidth) << s.width << " x " << s.height;
        EXPECT_EQ(well->Image()->Height(), s.wellHeight) << s.width << " x " << s.height;
    }
}

TEST_F(PictureStepsTest, APictureSideBelowOneSkipsThePictureAndThePassGoesOn)
{
    auto* canvas = Add<Canvas>("CvsDot", 0, 0, 2, 2);
    const auto dot = RedPicture(2, 2);
    canvas->SetBackdrop(dot);
    auto* after = Add<Label>("LblAfter", 100, 100, 100, 20);
    auto backdrop = RedPicture(1, 1);
    win->SetBackdrop(backdrop);
    Record();

    ResizeTo(400, 200); // shorter-side factor below one half
    Pass();
    EXPECT_EQ(canvas->Backdrop(), dot);
    EXPECT_EQ(win->Backdrop(), backdrop);
    EXPECT_EQ(after->Left(), 42);
    EXPECT_EQ(previousSize, (Springlay::CoreSize{400, 200}));
}

TEST_F(PictureStepsTest, NoContentResizeKeepsPicturesButNotTheListedWindowBackdrop)
{
    auto* canvas = Add<Canvas>("CvsLogo", 0, 0, 100, 100);
    const auto logo = RedPicture(100, 100);
    canvas->SetBackdrop(logo);
    win->SetBackdrop(RedPicture(200, 100));
    Record();
    lists.NoContentResizes = "CvsLogo";
    ResizeTo(1872, 864);
    Pass();
    EXPECT_EQ(canvas->Backdrop(), logo);
    EXPECT_EQ(canvas->Width(), 200);
    EXPECT_EQ(win->Backdrop()->Width(), 400); // a list match is no window's

    lists.NoContentResizes.clear();
    const auto shownBackdrop = win->Backdrop();
    ResizeTo(DesignWidth, DesignHeight);
    Pass(true);
    EXPECT_EQ(win->Backdrop(), shownBackdrop);
    EXPECT_EQ(canvas->Backdrop(), logo);
}

TEST_F(PictureStepsTest, WindowBackdropScaledEvenlyOrStretched)
{
    win->SetBackdrop(RedPicture(300, 100));
    Record();
    ResizeTo(1560, 720);
    Pass();
    // The backdrop ratio stays a double: 300 * 5/3 is 500 (the float
    // shorter-side factor would give 499).
    EXPECT_EQ(win->Backdrop()->Width(), 500);
    EXPECT_EQ(win->Backdrop()->Height(), 166);

    stretchBackdrop = true;
    ResizeTo(1000, 500);
    Pass();
    EXPECT_EQ(win->Backdrop()->Width(), 1000);
    EXPECT_EQ(win->Backdrop()->Height(), 500);
}

TEST_F(PictureStepsTest, ImageWellPictureFollowsAndALaterPictureIsLeftAlone)
{
    auto* well = Add<ImageWell>("ImgLogo", 0, 0, 100, 50);
    well->SetImage(RedPicture(80, 40));
    auto* empty = Add<ImageWell>("ImgEmpty", 0, 100, 100, 50);
    Record();
    const auto later = RedPicture(10, 10);
    empty->SetImage(later);

    ResizeTo(1872, DesignHeight); // twice as wide, not higher
    Pass();
    EXPECT_EQ(well->Width(), 200);
    EXPECT_EQ(well->Image()->Width(), 80);
    ResizeTo(1872, 864);
    Pass();
    EXPECT_EQ(well->Image()->Width(), 160);
    EXPECT_EQ(well->Image()->Height(), 80);
    EXPECT_EQ(empty->Image(), later);
}

TEST_F(PictureStepsTest, TextInputCanvasTakesTheGeometryAlone)
{
    auto* input = Add<TextInputCanvas>("FTEditor", 10, 10, 100, 100);
    Record();
    EXPECT_FALSE(records->HasKey("FTEditor-2147483648backdrop"));
    const auto drawn = RedPicture(100, 100);
    input->SetBackdrop(drawn);
    ResizeTo(1872, 864);
    Pass();
    ExpectBounds(*input, 20, 20, 200, 200);
    EXPECT_EQ(input->Backdrop(), drawn);
}

} // namespace
