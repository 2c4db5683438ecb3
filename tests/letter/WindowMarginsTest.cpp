// The letter margins window: the fields it shows, the preview rectangle,
// the countdown that coalesces redraws, and what OK and Cancel keep.
#include "framework/Native.h"
#include "../windows/WindowsTestSupport.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "letter/WindowMargins.h"

#include <QElapsedTimer>
#include <QRect>

namespace {

// Drives the margins window against four floats that stand in for the letter's margins. The window
// takes them by reference, so a test sees what OK hands over by reading the fixture's own members,
// and what is stored by reading the preferences. The preview is checked by calling the paint event
// on an offscreen picture, which needs neither a shown window nor the redraw timer. Tests that
// send real keys or clicks show the window after Open.
class WindowMarginsTest : public WindowsTest
{
protected:
    // The letter control's margins as the main window puts them there on a
    // fresh installation: left and right half an inch.
    float left = 0.5f, top = 0.0f, right = 0.5f, bottom = 0.0f;

    // Creates the window without showing it. Each call replaces the margins pointer and starts
    // from the floats as they are now, which is how the last test sees that a closed window left
    // them alone.
    WindowMargins* Open()
    {
        margins = Window::Create<WindowMargins>(left, top, right, bottom);
        return margins;
    }
    void SetFields(const QString& l, const QString& t, const QString& r, const QString& b)
    {
        margins->TfLeft->SetText(l);
        margins->TfTop->SetText(t);
        margins->TfRight->SetText(r);
        margins->TfBottom->SetText(b);
    }
    // What the paint event draws on a white page: the bounds of the blue
    // pixels, an empty rectangle when it draws nothing.
    QRect Preview()
    {
        // The picture has the window's own size, 250 by 324, so the rectangle found is in window
        // coordinates.
        Picture page(250, 324, 32);
        margins->Event_Paint(page.Graphics());
        QRect drawn;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x)
                if (page.RGBSurface().Pixel(x, y).ToInteger() == 0x01BCFA)
                    drawn |= QRect(x, y, 1, 1);
        return drawn;
    }

    WindowMargins* margins = nullptr;
};

TEST_F(WindowMarginsTest, OpensAsASmallWhitePageShowingTheLettersPrintMargins)
{
    Open();
    ShowActive(*margins);
    EXPECT_EQ(margins->Title(), QStringLiteral("Print Margins"));
    EXPECT_EQ(margins->Width(), 250);
    EXPECT_EQ(margins->Height(), 324);
    EXPECT_EQ(margins->Frame(), Window::FrameMovableModal);
    EXPECT_FALSE(margins->Resizeable());
    EXPECT_EQ(margins->BackColor().ToInteger(), 0xFFFFFF);
    EXPECT_EQ(margins->TfLeft->Text(), QStringLiteral("0.5"));
    EXPECT_EQ(margins->TfTop->Text(), QStringLiteral("0"));
    EXPECT_EQ(margins->TfRight->Text(), QStringLiteral("0.5"));
    EXPECT_EQ(margins->TfBottom->Text(), QStringLiteral("0"));

    // The base class pointer lets text fields and buttons go through one loop. The tab order runs
    // left, right, top, bottom, then OK and Cancel, unlike the left, top, right, bottom order of
    // the constructor's arguments.
    struct Place { RectControl* control; int left, top, tab; };
    for (const Place& p : {Place{margins->TfLeft, 20, 151, 0}, Place{margins->TfRight, 183, 151, 1},
                           Place{margins->TfTop, 102, 20, 2}, Place{margins->TfBottom, 102, 282, 3},
                           Place{margins->PbOK, 171, 282, 4}, Place{margins->PbOK1, 20, 282, 5}}) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name().toStdString();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name().toStdString();
        EXPECT_EQ(p.control->TabIndex(), p.tab) << p.control->Name().toStdString();
    }
    EXPECT_TRUE(margins->PbOK->Default());
    // PbOK1 is captioned Cancel but is not the window's cancel button, which is why Escape leaves
    // the window open in the last test.
    EXPECT_FALSE(margins->PbOK1->Cancel());
    EXPECT_EQ(margins->PbOK1->Caption(), QStringLiteral("Cancel"));
}

TEST_F(WindowMarginsTest, ThePreviewFramesThePrintableAreaOfTheMiniaturePage)
{
    Open();
    // The miniature page is 250 pixels wide for 8.5 inches, about 29.41 pixels to the inch.
    EXPECT_FLOAT_EQ(WindowMargins::prop(1.0f), float(250.0 / 8.5));
    struct Case { const char *l, *t, *r, *b; QRect expected; };
    // Edges are rounded, not truncated. In the third case 2 inches give 58.8, so 59, and 0.25
    // gives 7.35, so 7. The width is 250 - 58.8 = 191.2, so 191, and the height is 324 - 7.35 -
    // 88.2 = 228.4, so 228.
    const Case cases[] = {
        {"0.5", "0", "0.5", "0", QRect(15, 0, 221, 324)},   // 14.7 and 220.6 made whole
        {"1", "1", "1", "1", QRect(29, 29, 191, 265)},
        {"2", "0.25", "0", "3", QRect(59, 7, 191, 228)},
        {"abc", "x", "", "-", QRect(0, 0, 250, 324)},         // text that is no number counts as 0
        {"8.5", "0", "0", "0", QRect()},                      // no width left: nothing drawn
        {"0", "6", "0", "6", QRect()},                        // no height left
        {"9", "0", "1", "0", QRect()},
    };
    for (const Case& c : cases) {
        SetFields(c.l, c.t, c.r, c.b);
        EXPECT_EQ(Preview(), c.expected) << c.l << " " << c.t << " " << c.r << " " << c.b;
    }
}

TEST_F(WindowMarginsTest, TypingRedrawsThePreviewOnceThePauseReachesHalfASecond)
{
    Open();
    ShowActive(*margins);
    // A countdown still running from the opening has to end first, or its end could be taken for
    // the one the typing starts.
    QTRY_COMPARE_WITH_TIMEOUT(margins->TimerMargins.Mode(), Timer::ModeOff, 10000);

    QElapsedTimer sinceLastKey;
    QTest::mouseClick(Native::Widget(*margins->TfLeft), Qt::LeftButton);
    for (const char* key : {"1", ".", "2", "5"}) {
        QTest::keyClicks(Native::Widget(*margins->TfLeft), key);
        // Restarted after each key, so at the end it holds the time since the last one.
        sinceLastKey.start();
        EXPECT_EQ(margins->TimerMargins.Mode(), Timer::ModeSingle);
    }
    QTRY_COMPARE_WITH_TIMEOUT(margins->TimerMargins.Mode(), Timer::ModeOff, 10000);
    // The clock starts only after the key has been handled and the countdown is already running,
    // so slightly less than the full 500 milliseconds can be measured.
    EXPECT_GE(sinceLastKey.elapsed(), 450) << "the preview waits for the typing to pause";
}

TEST_F(WindowMarginsTest, OkKeepsTheTextsAsTypedAndGivesTheControlTheirValuesAndStaysOpen)
{
    Open();
    ShowActive(*margins);
    // The preferences must get these texts unchanged, while the floats get the number a text
    // begins with: "0.75in" gives 0.75 and "abc" gives 0. A negative margin passes through as it
    // is.
    Type(margins->TfLeft, QStringLiteral("1.25"));
    Type(margins->TfTop, QStringLiteral("abc"));
    Type(margins->TfRight, QStringLiteral("0.75in"));
    Type(margins->TfBottom, QStringLiteral("-0.5"));
    Click(margins->PbOK);

    EXPECT_FALSE(margins->IsClosed());
    EXPECT_EQ(Pref("myLeftMargin"), QStringLiteral("1.25"));
    EXPECT_EQ(Pref("myTopMargin"), QStringLiteral("abc"));
    EXPECT_EQ(Pref("myRightMargin"), QStringLiteral("0.75in"));
    EXPECT_EQ(Pref("myBottomMargin"), QStringLiteral("-0.5"));
    EXPECT_FLOAT_EQ(left, 1.25f);
    EXPECT_FLOAT_EQ(top, 0.0f);
    EXPECT_FLOAT_EQ(right, 0.75f);
    EXPECT_FLOAT_EQ(bottom, -0.5f);

    // Cancel afterwards undoes nothing.
    Click(margins->PbOK1);
    EXPECT_TRUE(margins->IsClosed());
    EXPECT_FLOAT_EQ(left, 1.25f);
    EXPECT_EQ(Pref("myLeftMargin"), QStringLiteral("1.25"));
}

TEST_F(WindowMarginsTest, MarginsThatLeaveNoTextAreaAreStoredAsTypedButReachTheLetterWithSomeLeft)
{
    // The width or height that must remain for text, in inches, when the margins typed would leave
    // none.
    constexpr float least = 1.0f / 72.0f;
    struct Case { const char *l, *t, *r, *b; float left, top, right, bottom; };
    // Left and top are limited first, then right and bottom get what remains. For 4 and 5 the left
    // stays 4 and the right becomes 8.5 - 4 - 1/72, about 4.486. For 12 and 1 the left takes all
    // but 1/72 and the right drops to 0. Margins that leave room stay untouched: -1 and 9 add up
    // to 8, and 4.2 twice leaves 0.1.
    const Case cases[] = {
        {"8.5", "0", "0", "0", 8.5f - least, 0, 0, 0},
        {"4", "0", "5", "0", 4, 0, 4.5f - least, 0},
        {"1", "6", "1", "6", 1, 6, 1, 5 - least},
        {"-1", "0", "9", "0", -1, 0, 9, 0},
        {"12", "12", "1", "1", 8.5f - least, 11 - least, 0, 0},
        {"4.2", "5.5", "4.2", "5.4", 4.2f, 5.5f, 4.2f, 5.4f},
    };
    Open();
    for (const Case& c : cases) {
        SetFields(c.l, c.t, c.r, c.b);
        // OK leaves the window open, so a single window serves all the cases.
        margins->PbOK->Push();
        EXPECT_EQ(Pref("myLeftMargin"), QString(c.l));
        EXPECT_EQ(Pref("myBottomMargin"), QString(c.b));
        EXPECT_NEAR(left, c.left, 1e-5) << c.l << " " << c.r;
        EXPECT_NEAR(right, c.right, 1e-5) << c.l << " " << c.r;
        EXPECT_NEAR(top, c.top, 1e-5) << c.t << " " << c.b;
        EXPECT_NEAR(bottom, c.bottom, 1e-5) << c.t << " " << c.b;
        EXPECT_GT(8.5 - left - right, 0.0);
        EXPECT_GT(11.0 - top - bottom, 0.0);
    }
}

TEST_F(WindowMarginsTest, ClosingWithoutOkChangesNothingReturnIsOkAndEscapeDoesNothing)
{
    Open();
    ShowActive(*margins);
    Type(margins->TfLeft, QStringLiteral("2"));
    QTest::keyClick(Native::Widget(*margins->TfLeft), Qt::Key_Escape);
    Flush();
    EXPECT_FALSE(margins->IsClosed());
    EXPECT_FLOAT_EQ(left, 0.5f);

    margins->Close();
    EXPECT_TRUE(margins->IsClosed());
    EXPECT_FLOAT_EQ(left, 0.5f);
    // Closing must not even create the entry, so the key still reads as absent.
    EXPECT_EQ(Pref("myLeftMargin"), QStringLiteral("<none>"));
    Flush();

    Open();
    ShowActive(*margins);
    // The new window shows the floats again, so the "2" typed before the close was dropped with
    // the old window.
    EXPECT_EQ(margins->TfLeft->Text(), QStringLiteral("0.5"));
    Type(margins->TfLeft, QStringLiteral("2"));
    // OK is the default button, so Return in a field does what a click on it does: value and text
    // are kept and the window stays open.
    QTest::keyClick(Native::Widget(*margins->TfLeft), Qt::Key_Return);
    EXPECT_FLOAT_EQ(left, 2.0f);
    EXPECT_EQ(Pref("myLeftMargin"), QStringLiteral("2"));
    EXPECT_FALSE(margins->IsClosed());
}

} // namespace
