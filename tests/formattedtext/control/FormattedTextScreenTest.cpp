// The control as it shows a letter with the real fonts: page view with
// margin guides, invisible characters, a picture, a shadowed heading, zoom
// and normal view. Set QM_SHOT_DIR to a folder to keep the screens as PNGs.
#include "FTControlSupport.h"

#include "formattedtext/model/FTDocument.h"

namespace {

class FormattedTextScreenTest : public FTControlTest
{
protected:
    void SetUp() override
    {
        FTControlTest::SetUp();
        FTUtilities::setMeasurer(nullptr);
    }

    FTHostWindow* openLetter()
    {
        auto* w = open<FTHostWindow>(
            [](FTHostWindow& h) {
                h.ft->AllowPictures = true;
                h.ft->LeftMargin = h.ft->RightMargin = 1.0;
                h.ft->TopMargin = h.ft->BottomMargin = 1.0;
                h.ft->ShowMarginGuides = true;
                h.ft->DisplayAlignment = 1;
            },
            true, 760, 560);
        FormattedText& ft = *w->ft;
        ft.setText(QStringLiteral("Quillmark Heading\r"
                                  "Dear customer,\r"
                                  "Please find enclosed our check for the amount we agreed on. The letter wraps "
                                  "over several lines so that the paragraph shows how the text flows between "
                                  "the margins of the page.\r"
                                  "Item\tQuantity\tAmount\r"
                                  "\r"
                                  "Visit https://example.com for details.\r"
                                  "Kind regards,"));
        FTDocument& doc = *ft.getDoc();
        doc.changeSize(20, doc.newInsertionOffset(0, 0), doc.newInsertionOffset(0, 17));
        doc.changeBoldStyle(doc.newInsertionOffset(0, 0), doc.newInsertionOffset(0, 17), true);
        doc.ChangeShadow(true, Color::RGB(0x60, 0x60, 0x60), 3, 2, 60, 315, doc.newInsertionOffset(0, 0),
                         doc.newInsertionOffset(0, 17));
        doc.ChangeHyperLink(doc.newInsertionOffset(5, 6), doc.newInsertionOffset(5, 25),
                            QStringLiteral("https://example.com"), false);
        doc.changeUnderlineStyle(doc.newInsertionOffset(2, 7), doc.newInsertionOffset(2, 15), true);
        doc.getParagraph(1)->setBackgroundColor(Color::RGB(0xFF, 0xF4, 0xC0));
        Picture logo(120, 60, 32);
        Graphics& g = logo.Graphics();
        g.SetForeColor(Color::RGB(0x2A, 0x60, 0xB0));
        g.FillRect(0, 0, 120, 60);
        g.SetForeColor(Color::RGB(0xFF, 0xFF, 0xFF));
        g.FillOval(30, 10, 60, 40);
        ft.setInsertionPoint(4, 0, true);
        ft.insertPicture(&logo, nullptr);
        ft.updateFull();
        return w;
    }
};

TEST_F(FormattedTextScreenTest, APageWithItsShadowMarginsPictureAndHeading)
{
    auto* w = openLetter();
    FormattedText& ft = *w->ft;
    shot(ft, QStringLiteral("page-view"));
    const int left = ft.xDisplayAlignmentOffset;
    EXPECT_GT(left, 0) << "centred in the wider display";
    EXPECT_EQ(displayPixel(ft, left + 10, 10), Color::RGB(0xFF, 0xFF, 0xFF)) << "the page";
    EXPECT_EQ(displayPixel(ft, left + 72 - 2, 200), ft.MarginGuideColor) << "the margin guide";
    EXPECT_EQ(displayPixel(ft, left - 5, 10), ft.BackgroundColor) << "around the page";
}

TEST_F(FormattedTextScreenTest, InvisibleCharactersWhenAsked)
{
    auto* w = openLetter();
    FormattedText& ft = *w->ft;
    ft.ShowInvisibles = true;
    ft.ShowPilcrows = true;
    ft.updateFull();
    shot(ft, QStringLiteral("pilcrows"));
    // A mark in the invisibles colour follows "Dear customer,".
    auto line = ft.getDoc()->getParagraph(1)->getLine(0);
    bool mark = false;
    for (int x = line->getXPos(); x < line->getXPos() + 200 && !mark; ++x)
        for (int y = line->getYPos() - 12; y < line->getYPos() && !mark; ++y)
            mark = displayPixel(ft, x + ft.xDisplayAlignmentOffset, y) == ft.InvisiblesColor;
    EXPECT_TRUE(mark);
}

TEST_F(FormattedTextScreenTest, ZoomedInAndOut)
{
    auto* w = openLetter();
    FormattedText& ft = *w->ft;
    ft.setScale(1.4, true);
    shot(ft, QStringLiteral("zoom-1.4"));
    EXPECT_EQ(ft.xDisplayAlignmentOffset, 0) << "the page is wider than the display";
    EXPECT_EQ(displayPixel(ft, int(72 * 1.4) - 2, 300), ft.MarginGuideColor);
    ft.setScale(0.5, true);
    shot(ft, QStringLiteral("zoom-0.5"));
    const int left = ft.xDisplayAlignmentOffset;
    EXPECT_EQ(displayPixel(ft, left + 320, 10), ft.BackgroundColor) << "the page is half as wide";
}

// A scroll shows the background again around the sheets and in the space
// between two of them, over what the display showed before (a page filling
// it), and each sheet in its colour; a page colour the background shows
// through lies over the background, not over the sheet drawn before.
TEST_F(FormattedTextScreenTest, BackgroundAroundTheSheetsAfterAScroll)
{
    struct Case
    {
        double zoom;
        Color page;
    };
    const Color translucent = Color::RGB(0xFF, 0xFF, 0xFF, 0x80);
    for (const Case& c : {Case{0.5, Color::RGB(0xFF, 0xFF, 0xFF)}, Case{1, Color::RGB(0xFF, 0xFF, 0xFF)},
                          Case{2, Color::RGB(0xFF, 0xFF, 0xFF)}, Case{1, translucent}, Case{2, translucent}}) {
        SCOPED_TRACE(c.zoom);
        auto* w = open<FTHostWindow>([](FTHostWindow& h) { h.ft->DisplayAlignment = 1; }, true, 760, 560);
        FormattedText& ft = *w->ft;
        ft.getDoc()->setPageBackgroundColor(c.page);
        setLines(ft, 150);
        ASSERT_GE(ft.getDoc()->getNumberOfPages(), 2);
        // The page over the whole display first.
        ft.setScale(2, true);
        ft.vScrollTo(0);
        ft.setScale(c.zoom, true);
        // The second sheet's top 100 rows down: the first one's shadow ends 6 rows below it, 4 rows before.
        ft.vScrollTo(ft.getDoc()->getStartOfPageDistance(1) - 100);
        Picture expected(1, 1, 32);
        expected.Graphics().SetForeColor(ft.BackgroundColor);
        expected.Graphics().FillRect(0, 0, 1, 1);
        expected.Graphics().SetForeColor(c.page);
        expected.Graphics().FillRect(0, 0, 1, 1);
        const Color sheet = expected.RGBSurface().Pixel(0, 0);
        const int left = ft.xDisplayAlignmentOffset;
        EXPECT_EQ(displayPixel(ft, left + 50, 98), ft.BackgroundColor) << "between the sheets";
        EXPECT_EQ(displayPixel(ft, left + 10, 110), sheet) << "the second sheet";
        EXPECT_EQ(displayPixel(ft, left + 10, 80), sheet) << "the first sheet";
        if (left > 5) {
            EXPECT_EQ(displayPixel(ft, left - 5, 300), ft.BackgroundColor) << "left of the sheet";
        }
        const int right = left + int(ft.getDoc()->getPageWidthLength() * c.zoom) + 10;
        if (right < ft.getDisplayWidth()) {
            EXPECT_EQ(displayPixel(ft, right, 300), ft.BackgroundColor) << "right of the sheet";
        }
    }
}

TEST_F(FormattedTextScreenTest, NormalViewShowsOneContinuousPage)
{
    auto* w = openLetter();
    FormattedText& ft = *w->ft;
    ft.setNormalViewMode();
    shot(ft, QStringLiteral("normal-view"));
    EXPECT_EQ(displayPixel(ft, 5, ft.getDisplayHeight() - 5), Color::RGB(0xFF, 0xFF, 0xFF)) << "no background";
}

} // namespace
