/*
 * Paints badges, toggle buttons and dotted lines into off-screen pictures and reads single pixels
 * back, so no window has to be shown. In these pictures an alpha of 255 is full transparency,
 * meaning nothing was drawn there, and 0 is opaque. Other cases check state instead of pixels: the
 * toggle's selection and its back colour flag move together, and the popup's pointer flag changes
 * only after its owner's handler has run. Dash positions are tested as plain numbers before a line
 * is painted with them.
 */
#include "CheckFaceTestSupport.h"

#include "checkface/CustomBevelButton.h"
#include "checkface/CustomPopupMenu.h"
#include "checkface/CvsBadge.h"
#include "checkface/DottedLine.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"

namespace {

// The bounds are loose so that a smoothed edge still counts as red, but the pixel must be nearly
// opaque: alpha grows with transparency here.
bool IsRed(const Color& c)
{
    return c.Red > 200 && c.Green < 60 && c.Blue < 60 && c.Alpha < 50;
}

// A caption and the disk diameter it must lead to: 16 for one or two characters, 18 for three.
struct BadgeCase
{
    const char* caption;
    int diameter;
};

class BadgeSizes : public CheckFaceTest, public ::testing::WithParamInterface<BadgeCase>
{
};

// Probes the middle column just inside the top and bottom, then a point just past the right side.
// For "7" the diameter is 16: (8, 1) and (8, 14) must be red and (17, 8) untouched. For 18 the
// outer point is column 19, the last one in the picture.
TEST_P(BadgeSizes, DrawsADiskOfTheCaptionsSize)
{
    auto* badge = new CvsBadge(MakeFace(), QStringLiteral("CvsBadge1"));
    badge->SetBounds(0, 0, 20, 20);
    badge->SetCaption(QString::fromLatin1(GetParam().caption));
    Picture p(20, 20);
    badge->Event_Paint(p.Graphics());
    const int d = GetParam().diameter;
    EXPECT_TRUE(IsRed(p.RGBSurface().Pixel(d / 2, 1))) << "top of the disk";
    EXPECT_TRUE(IsRed(p.RGBSurface().Pixel(d / 2, d - 2))) << "bottom of the disk";
    EXPECT_EQ(p.RGBSurface().Pixel(d + 1, d / 2).Alpha, 255) << "nothing beyond the disk";
}

INSTANTIATE_TEST_SUITE_P(Table, BadgeSizes,
                         ::testing::Values(BadgeCase{"7", 16}, BadgeCase{"42", 16}, BadgeCase{"123", 18}));

// The badge gets no caption, so each pixel must keep the transparency of a fresh picture.
TEST_F(CheckFaceTest, EmptyBadgeDrawsNothing)
{
    auto* badge = new CvsBadge(MakeFace(), QStringLiteral("CvsBadge1"));
    Picture p(20, 20);
    badge->Event_Paint(p.Graphics());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(p.RGBSurface().Pixel(x, y).Alpha, 255);
}

// Selected, the toggle shows its colour behind its letter: the user still
// reads which style it is.
TEST_F(CheckFaceTest, ToggleButtonReadsItsBackColourFlagAndKeepsItsLetterWhenSelected)
{
    auto* button = new CustomBevelButton(MakeFace(), QStringLiteral("BevelButtonBold"));
    button->SetBounds(0, 0, 27, 27);
    button->SetBackColor(Color::RGB(0, 0x80, 0xFF));
    button->SetCaption(QStringLiteral("B"));
    button->SetTextFont(QStringLiteral("Times"));
    button->SetTextSize(16);
    button->SetBold(true);
    EXPECT_FALSE(button->Selected());
    button->SetSelected(true);
    EXPECT_TRUE(button->HasBackColor());
    EXPECT_EQ(button->Icon(), nullptr) << "no block of colour over the letter";
    Picture shown(27, 27, 32);
    button->DrawInto(shown.Graphics(), 0, 0);
    // A pixel of the plain back colour counts as blue (255 > 200 and 0 + 100 < 255) but not as
    // letter, its channels adding up to 383. White fails the blue test because its red is as high
    // as its blue. Each comparison adds 0 or 1 to its count.
    int blue = 0, letter = 0;
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 27; ++x) {
            const Color c = shown.RGBSurface().Pixel(x, y);
            blue += c.Blue > 200 && c.Red + 100 < c.Blue; // the style shades the colour
            letter += c.Red + c.Green + c.Blue < 200;
        }
    EXPECT_GT(blue, 150) << "the colour shows";
    EXPECT_GT(letter, 10) << "and so does the letter";
    // Selection and flag are checked in both directions: clearing the selection clears the flag,
    // and setting the flag selects the button.
    button->SetSelected(false);
    EXPECT_FALSE(button->HasBackColor());
    EXPECT_EQ(button->Icon(), nullptr);
    button->SetHasBackColor(true);
    EXPECT_TRUE(button->Selected()) << "also when other code set the flag";
}

// On entering, the owner's handler still reads false, and on leaving it still reads true. Before
// each event `seen` holds the opposite of the expected value, so a handler that never ran would
// fail the check.
TEST_F(CheckFaceTest, PopupKnowsThePointerOnlyAfterItsOwnersHandler)
{
    auto* popup = new CustomPopupMenu(MakeFace(), QStringLiteral("PopupMenu1"));
    EXPECT_FALSE(popup->MouseIn);
    bool seen = true;
    popup->OnMouseEnter = [&] { seen = popup->MouseIn; };
    popup->Event_MouseEnter();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(popup->MouseIn);
    popup->OnMouseExit = [&] { seen = popup->MouseIn; };
    popup->Event_MouseExit();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(popup->MouseIn);
}

// With dashes of 5 the starts are 0, 10 and so on up to 910, since 920 is past 918: 92 in all.
// With dashes of 3, 306 is itself a multiple of 6 and is kept, which gives 52.
TEST(DottedLineDashes, StartEveryTwoDashLengthsUpToTheInclusiveBound)
{
    const std::vector<int> horizontal = DottedLine::DashStarts(918, 5);
    ASSERT_EQ(horizontal.size(), 92u);
    EXPECT_EQ(horizontal.front(), 0);
    EXPECT_EQ(horizontal[1], 10);
    EXPECT_EQ(horizontal.back(), 910);
    const std::vector<int> vertical = DottedLine::DashStarts(306, 3);
    ASSERT_EQ(vertical.size(), 52u);
    EXPECT_EQ(vertical.back(), 306);
}

// The line stands at y 378 but paints from 0, 0 of the graphics it is given. A dash of 5 covers
// pixel 2, the gap covers 7 and the next dash 12. The blue set on the graphics wins over the grey
// ForeColor.
TEST_F(CheckFaceTest, DottedLineDrawsDashesInTheCurrentColourAlongItsEdge)
{
    auto* line = new DottedLine(MakeFace(), QStringLiteral("dlCuttingLine"));
    line->SetBounds(0, 378, 40, 5);
    line->DotLength = 5;
    line->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    Picture p(40, 5);
    p.Graphics().SetForeColor(Color::RGB(0, 0, 255));
    line->Event_Paint(p.Graphics());
    EXPECT_EQ(p.RGBSurface().Pixel(2, 0), Color::RGB(0, 0, 255)) << "not in ForeColor";
    EXPECT_EQ(p.RGBSurface().Pixel(7, 0).Alpha, 255) << "a gap";
    EXPECT_EQ(p.RGBSurface().Pixel(12, 0), Color::RGB(0, 0, 255));
    EXPECT_EQ(p.RGBSurface().Pixel(2, 2).Alpha, 255) << "only the top edge";

    line->SetBounds(0, 0, 7, 7); // square: vertical
    Picture q(7, 7);
    // Dashes of 1 start at 0, 2, 4 and 6, so row 4 of the left column is drawn, while column 4 of
    // the top row stays clear because the line runs down.
    line->DotLength = 1;
    line->Event_Paint(q.Graphics());
    EXPECT_NE(q.RGBSurface().Pixel(0, 4).Alpha, 255);
    EXPECT_EQ(q.RGBSurface().Pixel(4, 0).Alpha, 255);
}

} // namespace
