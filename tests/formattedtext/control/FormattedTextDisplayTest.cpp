// The display picture, the paint, the immediate and deferred redraws, and
// scrolling through the host's scrollbars.
#include "FTControlSupport.h"
#include "support/Paints.h"

#include "formattedtext/control/FTUpdateTimer.h"
#include "formattedtext/model/FTDocument.h"

namespace {

using FormattedTextDisplayTest = FTControlTest;

// The exact sizes pin the sum behind the display: the width gives up the bar's 15 and one frame
// point (400 - 15 - 1 = 384), the height one frame point at each end (300 - 2 = 298).
TEST_F(FormattedTextDisplayTest, TheDisplayTakesTheRoomTheScrollbarsLeave)
{
    // 400 x 300 with a 15-wide vertical bar inside its right edge and the
    // horizontal bar hidden: 384 x 298, one point inside the frame.
    auto* w = open<FTHostWindow>({}, true, 400, 300);
    FormattedText& ft = *w->ft;
    ft.showHorizontalScrollbar(false);
    EXPECT_EQ(ft.getDisplayWidth(), 384);
    EXPECT_EQ(ft.getDisplayHeight(), 298);
    // The comparison is of the picture object itself, not of its pixels, so a resize that built a
    // new picture of equal size would fail here.
    auto before = ft.getDisplayPicture();
    ft.resize();
    EXPECT_EQ(ft.getDisplayPicture(), before) << "the same size keeps the picture";

    // The frame alone uses up a control of 2 x 2. The expected 1 x 1 is the lower bound that keeps
    // the display picture from having no pixels at all.
    auto* tiny = open<FTHostWindow>({}, false, 2, 2);
    EXPECT_EQ(tiny->ft->getDisplayWidth(), 1);
    EXPECT_EQ(tiny->ft->getDisplayHeight(), 1);
}

TEST_F(FormattedTextDisplayTest, ThePaintCopiesTheDisplayInsideTheBorderAndFillsTheCorner)
{
    auto* w = open<FTHostWindow>({}, true, 700, 400);
    FormattedText& ft = *w->ft;
    Picture surface(ft.Width(), ft.Height(), 32);
    ft.Event_Paint(surface.Graphics());
    RGBSurface& px = surface.RGBSurface();
    // One row crosses three areas: the frame at x 0, the page at x 5, and at x 650 the background,
    // since a page of 612 ends well before the right edge of a control 700 wide.
    EXPECT_EQ(px.Pixel(0, 100), ft.BorderColor);
    EXPECT_EQ(px.Pixel(5, 100), Color::RGB(0xFF, 0xFF, 0xFF)) << "the page";
    EXPECT_EQ(px.Pixel(650, 100), ft.BackgroundColor) << "around the page";
    EXPECT_EQ(px.Pixel(ft.Width() - 5, ft.Height() - 5), Color::RGB(0xFF, 0xFF, 0xFF)) << "the corner";
    ft.DrawControlBorder = false;
    // A second surface is needed because the first still holds the border already painted on it.
    Picture plain(ft.Width(), ft.Height(), 32);
    ft.Event_Paint(plain.Graphics());
    EXPECT_NE(plain.RGBSurface().Pixel(0, 100), ft.BorderColor);
}

TEST_F(FormattedTextDisplayTest, InPageViewTheBackgroundIsPaintedAgainOnlyAfterAMove)
{
    auto* w = open<FTHostWindow>({}, true, 700, 400);
    FormattedText& ft = *w->ft;
    setLines(ft, 100);
    // The red square is drawn straight onto the display picture, at the top right beyond the page.
    // Only a repaint of the background can cover it, so the pixel tells whether one took place.
    Graphics& g = *ft.getDisplay();
    g.SetForeColor(Color::RGB(0xFF, 0, 0));
    g.FillRect(ft.getDisplayWidth() - 3, 0, 3, 3);
    ft.update(false, true);
    EXPECT_EQ(displayPixel(ft, ft.getDisplayWidth() - 1, 1), Color::RGB(0xFF, 0, 0)) << "no move, no background";
    // A scroll by a single point already counts as a move and brings the background back over the
    // mark.
    ft.vScrollTo(1);
    EXPECT_EQ(displayPixel(ft, ft.getDisplayWidth() - 1, 1), ft.BackgroundColor);

    ft.setNormalViewMode();
    g.SetForeColor(Color::RGB(0xFF, 0, 0));
    g.FillRect(ft.getDisplayWidth() - 3, 0, 3, 3);
    // The pixel is read with no updateDraw between, so this call has to draw at once, where a
    // plain update() only raises updateFlag.
    ft.update(false, true);
    EXPECT_EQ(displayPixel(ft, ft.getDisplayWidth() - 1, 1), Color::RGB(0xFF, 0xFF, 0xFF)) << "normal view clears";
}

TEST_F(FormattedTextDisplayTest, UpdatesWaitForTheOpenAndForTheInhibition)
{
    // The window is built without open(), so the control exists before it is opened. An update
    // must then cope with having no document yet and must not create one.
    FTHostWindow* w = new FTHostWindow();
    w->ft->update(true, true);
    EXPECT_FALSE(w->ft->getDoc());
    w->EnsureOpen();
    FormattedText& ft = *w->ft;
    bool previous = ft.setInhibitUpdates(true);
    EXPECT_FALSE(previous);
    EXPECT_TRUE(ft.setInhibitUpdates(true)) << "answers the previous state";
    // The flag is cleared by hand first, since earlier steps may have raised it. The check below
    // then shows that the inhibited update() itself left it alone.
    ft.updateFlag = false;
    ft.update();
    EXPECT_FALSE(ft.updateFlag);
    ft.setInhibitUpdates(false);
    ft.update();
    EXPECT_TRUE(ft.updateFlag);
    // updateDraw is the other half of the deferred redraw: update() raises the flag, and this call
    // does the drawing and lowers it again.
    ft.updateDraw();
    EXPECT_FALSE(ft.updateFlag);
}

TEST_F(FormattedTextDisplayTest, TheDeferredRedrawRecomposesWhatTheEditsLeftDirty)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("short"));
    FTDocument& doc = *ft.getDoc();
    doc.setInsertionPoint(0, 5, true);
    // The text goes in through the document and not through a command of the control, so the
    // paragraph stays dirty until a redraw composes it. The line then holds 5 + 9 = 14 characters.
    doc.insertString(QStringLiteral(" and more"), nullptr);
    ASSERT_TRUE(doc.hasDirtyParagraphs());
    ft.update();
    // Called by hand, the deferred redraw runs here without the test having to wait for it.
    ft.updateDraw();
    EXPECT_FALSE(doc.hasDirtyParagraphs());
    EXPECT_EQ(doc.getParagraph(0)->getLine(0)->getLength(), 14);
}

TEST_F(FormattedTextDisplayTest, TheFocusRunsTheTimersAndBlinksTheCaret)
{
    auto* w = open();
    w->Show();
    FormattedText& ft = *w->ft;
    ft.SetFocus();
    // Focus arrives through the event loop, so the state is polled for up to five seconds instead
    // of being checked once.
    QTRY_VERIFY_WITH_TIMEOUT(ft.getFocusState(), 5000);
    EXPECT_TRUE(ft.getDoc()->getInsertionPoint().getCaretState());
    // The caret shows at the start of the empty page, a margin of 0 inches.
    ft.update(false, true);
    EXPECT_EQ(displayPixel(ft, 0, 5), Color::RGB(0, 0, 0));
    // Nothing here asks for the blink. The wait itself lets the events run until the caret is seen
    // hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!ft.getDoc()->getInsertionPoint().getCaretState(), 5000);
    ft.getDoc()->selectAll();
    ft.blinkCaret(true);
    EXPECT_FALSE(ft.getDoc()->getInsertionPoint().getCaretState()) << "no blink over a selection";
    // The loss of focus is signalled directly, so the test does not depend on the window system
    // moving the focus away.
    ft.callLostFocus();
    EXPECT_FALSE(ft.getFocusState());
}

// The caret's blink draws and paints the caret's few pixels alone, over
// the display as the last draw left it, the scrollbars not at all; in a
// window that does not take the keys the caret stays hidden.
TEST_F(FormattedTextDisplayTest, ABlinkPaintsTheCaretAloneAndOnlyInTheActiveWindow)
{
    auto* w = open();
    w->Show();
    FormattedText& ft = *w->ft;
    setLines(ft, 40);
    ft.getDoc()->setInsertionPoint(3, 4, true);
    ft.SetFocus();
    QTRY_VERIFY_WITH_TIMEOUT(ft.getFocusState() && w->IsActive(), 5000);
    ft.update(false, true);
    // The full redraw and its pending paint must be over before the recording starts, or they
    // would be counted among the paints of the blinks.
    QCoreApplication::processEvents();
    const std::optional<QRect> caret = ft.caretArea();
    ASSERT_TRUE(caret);
    EXPECT_LE(caret->width(), 4);
    EXPECT_LT(caret->height(), 30);

    Paints paints(Native::Widget(ft));
    // The scrollbar is watched too, so that a repaint of it would show up among the recorded ones.
    paints.Watch(Native::Widget(*w->vScroll));
    // A deep copy is taken because the blinks draw into the same display picture, and the
    // comparison at the end needs its pixels from before them.
    const QImage before = ft.getDisplayPicture()->ToImage().copy();
    // Of the 40 lines shown, a blink draws the few whose ink reaches the caret.
    int linesDrawn = 0;
    ft.OnDrawLine = [&](FTParagraphProxy&, FTLine&, Graphics&, bool, int, int, double, double, int, int, int, bool,
                        double) { ++linesDrawn; };
    // The round ends with the caret off, so the display afterwards differs from the copy by the
    // caret that was showing when the copy was made.
    for (const bool on : {false, true, false}) {
        linesDrawn = 0;
        ft.blinkCaret(on);
        // Events are run after every blink so that each one's paint is delivered on its own.
        // Otherwise Qt could merge the paints of several blinks into one.
        QCoreApplication::processEvents();
        EXPECT_EQ(ft.getDoc()->getInsertionPoint().getCaretState(), on);
        EXPECT_GT(linesDrawn, 0);
        EXPECT_LE(linesDrawn, 5);
    }
    // The handler refers to a local counter, so it is taken off before later draws and before the
    // counter goes out of scope.
    ft.OnDrawLine = nullptr;
    const QImage after = ft.getDisplayPicture()->ToImage();
    ASSERT_FALSE(paints.rects.empty());
    // The caret's area is given in the display's coordinates, while the paints are in the
    // control's, whose frame shifts the display by one point each way.
    const QRect inControl = caret->translated(1, 1);
    for (const QRect& rect : paints.rects)
        EXPECT_TRUE(inControl.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                                              << rect.height();
    // Only the caret's pixels changed, and the caret went.
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(caret->contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(changed, 0);

    // Another window of the program takes the keys: no caret shows.
    auto* other = open();
    other->Show();
    other->Activate();
    QTRY_VERIFY_WITH_TIMEOUT(!w->IsActive(), 5000);
    // Asking for the caret is not enough: in an inactive window the state stays false. The same
    // call after Activate() shows it again.
    ft.blinkCaret(true);
    EXPECT_FALSE(ft.getDoc()->getInsertionPoint().getCaretState());
    w->Activate();
    QTRY_VERIFY_WITH_TIMEOUT(w->IsActive(), 5000);
    ft.blinkCaret(true);
    EXPECT_TRUE(ft.getDoc()->getInsertionPoint().getCaretState());
}

TEST_F(FormattedTextDisplayTest, ScrollbarRangesFollowTheDocumentAndTheDisplay)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    const int total = int(ft.getDoc()->getTotalPageLength());
    EXPECT_EQ(w->vScroll->Maximum(), total - ft.getDisplayHeight());
    // The step is three quarters of the display, cut to a whole number: a display 298 high would
    // give 223.
    EXPECT_EQ(w->vScroll->PageStep(), int(ft.getDisplayHeight() * 0.75));
    // A page of 612 at zoom 1 and a gap of 10 in a display narrower than it.
    EXPECT_EQ(w->hScroll->Maximum(), 622 - ft.getDisplayWidth());
    // Half of the 622 that the page and its gap take up, whatever the width of the display.
    EXPECT_EQ(w->hScroll->PageStep(), 311);

    ft.setText(QString());
    ft.VScrollbarAutoHide = true;
    // The ranges are worked out afresh here, once the text has shrunk to an empty document and the
    // switch is set.
    ft.adjustScrollbarParameters();
    EXPECT_LT(w->vScroll->Maximum(), 2000);
}

TEST_F(FormattedTextDisplayTest, ScrollingGoesThroughTheScrollbarsAndIsClamped)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    // Filling the document may have scrolled already, so the record is emptied to hold only what
    // follows.
    w->scrolls.clear();
    ft.vScrollTo(-5);
    EXPECT_EQ(ft.getYDisplayPosition(), 0);
    EXPECT_TRUE(w->scrolls.empty()) << "the value it already had raises nothing";
    ft.vScrollTo(1000000);
    EXPECT_EQ(w->vScroll->Value(), w->vScroll->Maximum());
    // The display position is the negative of the bar's value: the further down the view, the
    // smaller the number.
    EXPECT_EQ(ft.getYDisplayPosition(), -w->vScroll->Maximum());
    ASSERT_EQ(w->scrolls.size(), 1u);
    EXPECT_EQ(w->scrolls[0].first, -w->vScroll->Maximum());

    // Below zoom 1 outside page view the value is in shrunk pixels.
    ft.setScale(0.5, true);
    w->vScroll->SetValue(50);
    EXPECT_EQ(ft.getYDisplayPosition(), -50) << "page view";
    ft.setNormalViewMode();
    // Half size in normal view doubles the value on its way to a position, 50 / 0.5 = 100, whereas
    // page view above takes the 50 as it is.
    w->vScroll->SetValue(50);
    EXPECT_EQ(ft.getYDisplayPosition(), -100);
}

TEST_F(FormattedTextDisplayTest, TheViewFollowsTheCaretWithAMargin)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    FTDocument& doc = *ft.getDoc();
    // Line 100 lies on page 3 or 4; after the scroll it is in view, its
    // bottom one margin above the display's bottom.
    doc.setInsertionPoint(100, 2, true);
    ft.scrollToCaret();
    auto proxy = doc.getInsertionPoint().getCurrentProxyParagraph();
    ASSERT_TRUE(proxy);
    // The bottom of the caret's line is summed from the start of its page, the paragraph's place
    // on that page, and the height of its lines down to offset 2.
    const int bottom = doc.getStartOfPageDistance(proxy->getAbsolutePage()) + int(proxy->getYPosition())
        + int(proxy->findLineHeightToOffset(2, false, 1.0));
    // The margin is 30. With a bottom of 2000 and a display 300 high, for example, the view would
    // start at 2000 + 30 - 300 = 1730.
    EXPECT_EQ(-ft.getYDisplayPosition(), bottom + 30 - ft.getDisplayHeight());
    // Back up at the top: the line's top comes to rest one margin below the top.
    doc.setInsertionPoint(1, 0, true);
    ft.scrollToCaret();
    // The caret has moved to another paragraph, so its proxy is fetched again. Paragraph 1 lies on
    // the first page, hence no page start in the sum below, and the bound of 0 covers a line
    // nearer to the top than the margin.
    proxy = doc.getInsertionPoint().getCurrentProxyParagraph();
    EXPECT_EQ(-ft.getYDisplayPosition(), std::max(int(proxy->getYPosition()) - 30, 0));
}

TEST_F(FormattedTextDisplayTest, DraggingPastAnEdgeScrollsByTheDistance)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    setLines(ft, 200);
    ft.vScrollTo(500);
    ft.scrollToMouse(100, 100);
    EXPECT_EQ(ft.getYDisplayPosition(), -500) << "inside: nothing";
    // Ten points above the display move the view up by ten, from 500 to 490. The next call, 15
    // below the bottom edge, moves it down to 505.
    ft.scrollToMouse(100, -10);
    EXPECT_EQ(ft.getYDisplayPosition(), -490);
    ft.scrollToMouse(100, ft.getDisplayHeight() + 15);
    EXPECT_EQ(ft.getYDisplayPosition(), -505);
    // From 3, a drag of 10 upwards would lead to -7, which is cut to 0.
    ft.vScrollTo(3);
    ft.scrollToMouse(100, -10);
    EXPECT_EQ(ft.getYDisplayPosition(), 0) << "never above the top";
}

TEST_F(FormattedTextDisplayTest, AutoHideHidesABarWithNothingToScroll)
{
    auto* w = open<FTHostWindow>([](FTHostWindow& h) { h.ft->HScrollbarAutoHide = true; }, true, 700, 400);
    FormattedText& ft = *w->ft;
    EXPECT_FALSE(w->hScroll->Visible()) << "622 fits into the display";
    // With the horizontal bar gone, the vertical one runs the full height, less one frame point at
    // each end.
    EXPECT_EQ(w->vScroll->Height(), ft.Height() - 2);
    // At 1.4 the page is about 857 wide, more than the control's 700, so there is something to
    // scroll and the bar must come back.
    ft.setScale(1.4, true);
    EXPECT_TRUE(w->hScroll->Visible());
}

} // namespace
