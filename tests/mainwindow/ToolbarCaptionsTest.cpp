// The caption fitting of the main toolbar's spacers and the print-queue
// badge on its Print Later item (the badge of the started program's main
// window: tests/shell/PrintQueueBadgeTest.cpp).
#include "../framework/app/TestApplication.h"

#include "app/BundlePictures.h"
#include "mainwindow/ToolbarCaptions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "mainwindow/ToolbarLayoutEditor.h"

namespace {

// Measures one caption with the Graphics of a throwaway picture, so no window is needed. The cast
// to int drops any fraction of each caption before Total adds them up.
int Width(const QString& text)
{
    Picture measure(1, 1);
    return int(measure.Graphics().StringWidth(text));
}

// Sums the captions of all items, spacers included, but no icons or gaps. The fitting test
// compares this sum with its limits of 482 and 500.
int Total(const Toolbar& tb)
{
    int total = 0;
    for (int i = 0; i < tb.Count(); ++i)
        total += Width(tb.Item(i)->Caption());
    return total;
}

class ToolbarWindow : public Window
{
public:
    ToolbarWindow() { Bar = new ToolbarLayoutEditor(this, QStringLiteral("ToolbarLayoutEditor1")); }
    ToolbarLayoutEditor* Bar;
};

// Accepts near-red, so a slightly blended pixel still passes. White fails on green and blue, and
// the alpha bound keeps a see-through pixel from counting as part of the disk.
bool IsRed(const Color& c)
{
    const QColor q = c.ToQColor();
    return q.red() > 200 && q.green() < 80 && q.blue() < 80 && q.alpha() > 200;
}

} // namespace

class ToolbarCaptionsTest : public ApplicationTest
{
protected:
    // Creates the window on the first call and returns the same toolbar afterwards. GoogleTest
    // builds a new fixture for each test, so no test sees captions another has changed, and the
    // badge test opens no window at all.
    ToolbarLayoutEditor& Bar()
    {
        if (!window)
            window = Window::Create<ToolbarWindow>();
        return *window->Bar;
    }
    ToolbarWindow* window = nullptr;
};

TEST_F(ToolbarCaptionsTest, MainToolbarHasItsFifteenItemsInOrder)
{
    ToolbarLayoutEditor& tb = Bar();
    const QStringList names{"ToolItemFirst", "ToolItemBack", "ToolItemForward", "ToolItemLast", "ToolItem1",
                            "ToolItemInfo", "ToolItemBank", "ToolItemPosition", "ToolItemBorders",
                            "ToolItemPersonal", "ToolItemFlexibleSpace", "ToolItemRegister", "ToolItemPrintLater",
                            "ToolItemPrintBlankChecks", "ToolItemPrint"};
    // Has to stop the test on a mismatch: the loop below indexes names by the toolbar's count and
    // would run past the list if the toolbar had more items.
    ASSERT_EQ(tb.Count(), names.size());
    for (int i = 0; i < tb.Count(); ++i)
        EXPECT_EQ(tb.Item(i)->Name, names[i]);
    EXPECT_EQ(tb.Item(4)->Caption(), "Untitled");
    EXPECT_EQ(tb.Item(10)->Style(), ToolButton::StyleFlexibleSpace);
    EXPECT_EQ(tb.Item(6)->Style(), ToolButton::StyleDropDown);
    // Compares pointers: the named member and the item at index 12 are one object, so a change
    // through either shows in both.
    EXPECT_EQ(tb.Item(12), tb.ToolItemPrintLater);
    EXPECT_EQ(tb.Item(12)->Icon(), BundlePictures::PrintLaterPic());
    EXPECT_TRUE(tb.Item(0)->Caption().isEmpty());
    EXPECT_TRUE(tb.ToolItemPrintBlankChecks->HelpTag().isEmpty());
}

// The fitting keeps one total between calls for the life of the process,
// so its cases run in one sequence.
TEST_F(ToolbarCaptionsTest, SpacerCaptionsAreFittedIntoTheBand)
{
    ToolbarLayoutEditor& tb = Bar();

    // Too narrow: blanks go to item 4, and to item 10 while more than one
    // blank is missing.
    for (int i = 0; i < tb.Count(); ++i)
        if (i != 4 && i != 10)
            tb.Item(i)->SetCaption(QString());
    // Makes sure the call below starts from a total that is too small and so takes the widening
    // path.
    ASSERT_LT(Total(tb), 482);
    MainWindowModule::PadToolbarCaptions(tb);
    // "Untitled" has 8 characters, so a caption of 11 characters means 3 blanks were added.
    const int added4 = int(tb.Item(4)->Caption().size()) - 8;
    const int added10 = int(tb.Item(10)->Caption().size()) - 8;
    EXPECT_EQ(tb.Item(4)->Caption(), "Untitled" + QString(added4, QLatin1Char(' ')));
    EXPECT_EQ(tb.Item(10)->Caption(), "Untitled" + QString(added10, QLatin1Char(' ')));
    // Item 4 is widened in every pass and item 10 only in some, so item 10 can never be ahead.
    EXPECT_GE(added4, added10);
    EXPECT_LE(added4 - added10, 2) << "the last passes may reach item 4 only";
    EXPECT_GE(Total(tb), 482 - 2) << "within the rounding of the two spacers";
    EXPECT_LE(Total(tb), 500);

    // No change since: the captions stay.
    const QString fitted4 = tb.Item(4)->Caption();
    const QString fitted10 = tb.Item(10)->Caption();
    MainWindowModule::PadToolbarCaptions(tb);
    EXPECT_EQ(tb.Item(4)->Caption(), fitted4);
    EXPECT_EQ(tb.Item(10)->Caption(), fitted10);

    // Too wide: the spacers lose their last characters, item 4 first.
    tb.Item(4)->SetCaption(QStringLiteral("abcdef"));
    tb.Item(10)->SetCaption(QStringLiteral("uvwxyz"));
    tb.Item(0)->SetCaption(QString());
    // Adds one W at a time and stops at the first total above 505, so the excess is less than the
    // width of one W.
    while (Total(tb) <= 505)
        tb.Item(0)->SetCaption(tb.Item(0)->Caption() + QLatin1Char('W'));
    MainWindowModule::PadToolbarCaptions(tb);
    // Both spacers were set to 6 characters, so "abcd" left in item 4 means 2 were removed.
    const int removed4 = 6 - int(tb.Item(4)->Caption().size());
    const int removed10 = 6 - int(tb.Item(10)->Caption().size());
    EXPECT_TRUE(QStringLiteral("abcdef").startsWith(tb.Item(4)->Caption()));
    EXPECT_TRUE(QStringLiteral("uvwxyz").startsWith(tb.Item(10)->Caption()));
    EXPECT_GT(removed4, 0);
    EXPECT_GE(removed4, removed10);
    // Cutting takes turns and starts with item 4, so the two counts are equal or item 4 is one
    // ahead.
    EXPECT_LE(removed4 - removed10, 1);

    // Far too wide: empty spacers stay empty and the loop still ends.
    tb.Item(0)->SetCaption(tb.Item(0)->Caption().repeated(3));
    // Item 0 alone is now too wide and is not shortened, so the total can't come down far enough.
    // The loop must end because the spacers have run out of characters.
    MainWindowModule::PadToolbarCaptions(tb);
    EXPECT_TRUE(tb.Item(4)->Caption().isEmpty());
    EXPECT_TRUE(tb.Item(10)->Caption().isEmpty());
}

TEST_F(ToolbarCaptionsTest, BadgeIsARedDiskAtTheTopRightSizedByTheCount)
{
    const auto plain = BundlePictures::PrintLaterPic();
    ASSERT_NE(plain, nullptr);
    // For zero or a negative count the very same picture object comes back, not an equal copy.
    EXPECT_EQ(MainWindowModule::PrintQueueBadgeIcon(0), plain);
    EXPECT_EQ(MainWindowModule::PrintQueueBadgeIcon(-2), plain);

    struct Case
    {
        int count;
        int size;
    };
    // 99 and 100 stand on either side of the step in size: up to two digits give a disk of 14
    // pixels, three or more give 18.
    for (const Case c : {Case{1, 14}, Case{99, 14}, Case{100, 18}, Case{1234, 18}}) {
        SCOPED_TRACE(c.count);
        const auto icon = MainWindowModule::PrintQueueBadgeIcon(c.count);
        // The badge must be drawn on a picture of its own, or the plain icon would carry a count
        // from then on.
        ASSERT_NE(icon, plain);
        const int w = icon->Width();
        EXPECT_EQ(w, plain->Width());
        EXPECT_EQ(icon->Height(), plain->Height());
        RGBSurface& pixels = icon->RGBSurface();
        // The disk touches the top edge; the digits stay above its bottom.
        EXPECT_TRUE(IsRed(pixels.Pixel(w - c.size / 2, 0)));
        // For size 14 the disk's middle column is w - 7. Rows 0 and 12 there must be red, while
        // row 15 and the pixel at w - 15, row 7, must not be.
        EXPECT_TRUE(IsRed(pixels.Pixel(w - c.size / 2, c.size - 2)));
        EXPECT_FALSE(IsRed(pixels.Pixel(w - c.size - 1, c.size / 2))) << "left of the disk";
        EXPECT_FALSE(IsRed(pixels.Pixel(w - c.size / 2, c.size + 1))) << "below the disk";
        if (c.count < 10) {
            EXPECT_TRUE(IsRed(pixels.Pixel(w - 1, c.size / 2))) << "the disk touches the right edge";
        }
        // Counts light pixels in the square around the disk. Pure red has a lightness of about
        // 127, well under 200, so the disk itself adds nothing.
        int white = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = w - c.size; x < w; ++x)
                white += pixels.Pixel(x, y).ToQColor().lightness() > 200 ? 1 : 0;
        EXPECT_GT(white, 3) << "the count is written in white";
    }
}
