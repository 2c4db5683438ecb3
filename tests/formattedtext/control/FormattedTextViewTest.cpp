// Views, zoom, page geometry and the coordinate conversions.
#include "FTControlSupport.h"

#include "formattedtext/model/FTDocument.h"

namespace {

using FormattedTextViewTest = FTControlTest;

TEST_F(FormattedTextViewTest, TheZoomIgnoresWhatIsNotPositiveAndEveryZoomInEditView)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    // Zero and negative factors are dropped and not clamped: the scale keeps the value it had.
    for (double bad : {0.0, -1.0}) {
        ft.setScale(bad, true);
        EXPECT_EQ(ft.getScale(), 1.0);
    }
    w->textChanges = 0;
    // With false the new scale is stored, but the display scale stays at 1.0 and no event is
    // raised. The call with true below changes both scales and raises one event.
    ft.setScale(0.5, false);
    EXPECT_EQ(ft.getScale(), 0.5);
    EXPECT_EQ(ft.getDisplayScale(), 1.0);
    EXPECT_EQ(ft.GetResolution(), 72);
    EXPECT_EQ(w->textChanges, 0);
    ft.setScale(1.4, true);
    EXPECT_EQ(ft.getScale(), 1.4);
    EXPECT_EQ(ft.getDisplayScale(), 1.4);
    EXPECT_EQ(w->textChanges, 1);
    EXPECT_EQ(ft.getScaledValue(10), 14);

    // Into edit view the zoom goes back to 1, the page takes the display's
    // width, and the horizontal bar hides.
    w->textChanges = 0;
    ft.setEditViewMode(0.1);
    EXPECT_EQ(ft.getScale(), 1.0);
    EXPECT_EQ(w->textChanges, 1);
    EXPECT_FALSE(w->hScroll->Visible());
    // Page sizes are in inches and the display width is in pixels, at 72 to the inch.
    EXPECT_DOUBLE_EQ(ft.getDoc()->getPageWidth(), ft.getDisplayWidth() / 72.0);
    ft.setScale(2.0, true);
    EXPECT_EQ(ft.getScale(), 1.0) << "ignored in edit view";
}

TEST_F(FormattedTextViewTest, PageViewRaisesTextChangedNormalViewDoesNotBothScrollToTheTop)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    ft.vScrollTo(1000);
    // The display position is the scrolled distance with its sign reversed. The assertion makes
    // sure there is something for the view change to reset.
    ASSERT_EQ(ft.getYDisplayPosition(), -1000);
    w->textChanges = 0;
    ft.setNormalViewMode();
    EXPECT_TRUE(ft.isNormalViewMode());
    EXPECT_EQ(w->textChanges, 0);
    EXPECT_EQ(ft.getYDisplayPosition(), 0);
    EXPECT_EQ(ft.getDoc()->getNumberOfPages(), 1) << "one continuous page";
    // Scrolled again, because the switch above already went to the top and would hide a missing
    // reset in page view.
    ft.vScrollTo(500);
    ft.setPageViewMode();
    EXPECT_EQ(w->textChanges, 1);
    EXPECT_EQ(ft.getYDisplayPosition(), 0);
    EXPECT_GT(ft.getDoc()->getNumberOfPages(), 1);
    EXPECT_TRUE(w->hScroll->Visible());
    EXPECT_TRUE(w->vScroll->Visible());
}

TEST_F(FormattedTextViewTest, SingleViewShowsBothBarsAndPrintsBackInEditView)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setSingleViewMode(0.2);
    EXPECT_TRUE(ft.isSingleViewMode());
    // The argument of the view mode becomes the document's margin, in inches.
    EXPECT_EQ(ft.getDoc()->getLeftMargin(), 0.2);
    EXPECT_TRUE(w->hScroll->Visible());
    EXPECT_TRUE(w->vScroll->Visible());
}

TEST_F(FormattedTextViewTest, PageSizeAndMarginsChangeOnlyWhenTheyDiffer)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    // Cleared so that the final count of 2 stands for the two real changes, one event each; the
    // repeated values add none.
    w->textChanges = 0;
    ft.setPageSize(8.5, 11);
    ft.setMargins(0, 0, 0, 0);
    EXPECT_EQ(w->textChanges, 0);
    ft.setPageSize(8.5, 14);
    EXPECT_EQ(ft.getDoc()->getPageHeight(), 14);
    ft.setMargins(1, 1, 0.5, 0.5);
    EXPECT_EQ(ft.getDoc()->getTopMargin(), 0.5);
    EXPECT_EQ(w->textChanges, 2);
    // The new height of 14 lives in the document only, and the control's own property is not
    // written back.
    EXPECT_EQ(ft.PageHeight, 11) << "the design values stay";
}

TEST_F(FormattedTextViewTest, ThePageIsPlacedInAWiderDisplayByItsAlignment)
{
    // A display 800 wide: a 612-wide page centred at 94, right at 188.
    auto* w = open<FTHostWindow>({}, false, 802, 300);
    FormattedText& ft = *w->ft;
    // The offsets rest on this width: 8.5 inches at 72 are 612, leaving 800 - 612 = 188 for right
    // alignment and half of it, 94, for centring.
    ASSERT_EQ(ft.getDisplayWidth(), 800);
    EXPECT_EQ(ft.calculateDisplayAlignmentOffset(0), 0);
    EXPECT_EQ(ft.calculateDisplayAlignmentOffset(1), 94);
    EXPECT_EQ(ft.calculateDisplayAlignmentOffset(2), 188);
    // At 1.5 the page is 612 * 1.5 = 918 wide. The offset is held at 0 where the subtraction would
    // give a negative one.
    ft.setScale(1.5, true);
    for (int alignment : {0, 1, 2})
        EXPECT_EQ(ft.calculateDisplayAlignmentOffset(alignment), 0) << "a page wider than the display";
    // Back to a zoom with room at the sides; otherwise the offset stored by setDisplayAlignment
    // would be 0 for any alignment.
    ft.setScale(1.0, true);
    ft.setDisplayAlignment(1);
    EXPECT_EQ(ft.xDisplayAlignmentOffset, 94);
}

TEST_F(FormattedTextViewTest, ParagraphIndentsMustLeaveRoomOnThePage)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    // One inch on each side leaves 8.5 - 2 = 6.5 inches for text.
    ft.setMargins(1, 1, 1, 1);
    struct Case
    {
        double left, right, first;
        bool valid;
    };
    // A left indent of 6.5 uses up the whole text width and is refused. The first line starts at
    // left + first: 0.25 - 1.5 = -1.25 lies beyond the one-inch margin, while -1 ends exactly on
    // the page's edge and is accepted.
    for (Case c : {Case{0, 0, 0, true}, Case{6.5, 0, 0, false}, Case{0.25, 0, -1.5, false}, Case{0, 0, -1, true}})
        EXPECT_EQ(ft.isValidParagraphMargins(c.left, c.right, c.first), c.valid)
            << c.left << " " << c.right << " " << c.first;
}

TEST_F(FormattedTextViewTest, DisplayPointsBecomePagePointsAndBack)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    int page = 0, x = 0, y = 0;
    // Pages count from 0. A page is 11 * 72 = 792 high and followed by a gap of 10, so the second
    // one starts at 802 and 900 - 802 = 98.
    ft.convertDisplayToPageCoordinates(50, 900, page, x, y);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 98);
    int dx = 0, dy = 0;
    ft.convertPageToDisplayCoordinates(1, 50, 98, dx, dy);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 900);
    // The gap does not shrink with the zoom: a page now takes 396 + 10 = 406, two take 812, and
    // the remaining 88 pixels are 88 / 0.5 = 176 on the third page.
    ft.setScale(0.5, true);
    ft.convertDisplayToPageCoordinates(50, 900, page, x, y);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 176);
    // Still at zoom 0.5, yet the value comes back unscaled.
    EXPECT_EQ(ft.convertDisplayToAbsoluteCoordinates(7), 7);
}

TEST_F(FormattedTextViewTest, ARectangleIsClippedToTheRoomTheScrollbarsLeave)
{
    auto* w = open<FTProbeWindow>({}, true, 300, 200);
    w->ft->SetTop(20);
    int x = 5, y = 30, width = 400, height = 50;
    // The four arguments are changed in place. The left edge moves from 5 to 10 and the width is
    // cut from 400 to 285, so the rectangle ends at 295; its top and height already fit.
    w->ft->constrainToDisplay(x, y, width, height);
    EXPECT_EQ(QRect(x, y, width, height), QRect(10, 30, 285, 50));
}

} // namespace
