// The control on a screen of two pixels per point (run again by ctest under
// QT_SCALE_FACTOR=2): the document is drawn in points into pictures of the
// screen's pixel ratio, so that a one-point caret is two screen pixels wide.
#include "FTControlSupport.h"

#include "formattedtext/model/FTDocument.h"

namespace {

using FormattedTextHighResolution = FTControlTest;

TEST_F(FormattedTextHighResolution, TheDisplayHasTheScreensPixelRatio)
{
    auto* w = open();
    w->Show();
    FormattedText& ft = *w->ft;
    const double ratio = w->BackingScaleFactor();
    EXPECT_EQ(ft.getDisplayPicture()->PixelRatio(), ratio);
    EXPECT_EQ(ft.getDoc()->getClippingPage()->PixelRatio(), ratio);
    EXPECT_EQ(ft.getDisplayScale(), 1.0) << "the model still draws at 72 per inch";

    ft.SetFocus();
    QTRY_VERIFY_WITH_TIMEOUT(ft.getFocusState(), 5000);
    ft.getDoc()->getInsertionPoint().setCaretState(true);
    ft.update(false, true);
    // The caret at point 0 of an empty page without margins.
    RGBSurface& pixels = ft.getDisplayPicture()->RGBSurface();
    const int wide = int(ratio);
    for (int px = 0; px < wide; ++px)
        EXPECT_EQ(pixels.Pixel(px, 5 * wide), Color::RGB(0, 0, 0)) << px;
    EXPECT_EQ(pixels.Pixel(wide, 5 * wide), Color::RGB(0xFF, 0xFF, 0xFF));
}

} // namespace
