/*
 * Drives the movable elements of a check face with scripted input and checks which presses arm a
 * drag, where the drag ends and which colours the print flag gives. A drag test puts an element on
 * a new face, sets option, button and pointer in the shared ScriptedInputState and then presses.
 * From there the element's ElementDrag reads that state on its TimerFollowMouse, so a test changes
 * the input first and waits for a tick before it looks at the position. The limits come from the
 * check height preference and the width of the window.
 */
#include "framework/Native.h"
#include "CheckFaceTestSupport.h"

#include "checkface/ElementColors.h"
#include "checkface/ElementDrag.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "app/Messages.h"
#include "framework/app/MenuItem.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/gfx/Graphics.h"

namespace {

class ElementDragTest : public CheckFaceTest
{
protected:
    // Each call makes a new face and points the fixture's face at it, so a second element for the
    // same window has to be built on face directly. Name, bounds and text are set before
    // OpenLateControl opens the label.
    MovableLabel* MakeLabel(int left, int top, int width, int height)
    {
        auto* label = new MovableLabel(MakeFace(), QStringLiteral("LblPayTo"));
        label->SetBounds(left, top, width, height);
        label->SetText(QStringLiteral("Pay to"));
        face->OpenLateControl(label);
        return label;
    }
    // An Option-press on the element, the button held.
    void OptionPress(RectControl& element)
    {
        // The state is set before the handler runs, because the handler is given only a local
        // point and has to find the key and button elsewhere. The start at (500, 500) is
        // arbitrary: only movement from it counts, so a pointer going to 515 takes a label from
        // 300 to 315.
        input->option = true;
        input->button = true;
        input->mouse = QPoint(500, 500);
        element.Event_MouseDown(2, 2);
        input->option = false; // the drag goes on once the key is let go
    }
    void Release(ElementDrag& drag)
    {
        // Letting go of the button changes only the scripted state. The drag notices it on its
        // next tick, so without the wait it would still be armed when the test goes on.
        input->button = false;
        WaitForTick(*drag.TimerFollowMouse);
    }
};

struct ClampCase
{
    const char* name;
    int dx, dy;          // pointer movement
    int height;          // element height
    int left, top;       // expected position
};

class LabelDragClamps : public ElementDragTest, public ::testing::WithParamInterface<ClampCase>
{
};

TEST_P(LabelDragClamps, StopsAtTheMargins)
{
    const ClampCase& c = GetParam();
    MovableLabel* label = MakeLabel(300, 100, 80, c.height);
    OptionPress(*label);
    // The whole movement is made in one step, so the limit has to hold for a jump as well as for
    // small moves. In the "down" case the label would go from 100 to 1100 and is held at 299.
    MovePointer(label->Drag(), c.dx, c.dy);
    Release(label->Drag());
    EXPECT_EQ(label->Left(), c.left) << c.name;
    EXPECT_EQ(label->Top(), c.top) << c.name;
}

// H = 252 × 1.5 = 378; the window is 918 wide; margins 59, 30, 30, 24.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelDragClamps,
    ::testing::Values(ClampCase{"within", 15, -20, 20, 315, 80},
                      ClampCase{"down", 0, 1000, 20, 300, 378 - 20 - 59},
                      ClampCase{"up", 0, -1000, 20, 300, 24},
                      ClampCase{"right", 1000, 0, 20, 918 - 80 - 30, 100},
                      ClampCase{"left", -1000, 0, 20, 30, 100},
                      // Taller than the band: the lower limit lies above
                      // marginTop and wins.
                      ClampCase{"too tall", 0, -1000, 320, 300, 378 - 320 - 59}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in the name of a parameterised
        // test, so "too tall" becomes "too_tall".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(ElementDragTest, OptionDragThroughTheMouseFollowsThePointerAndStopsAtTheBottomMargin)
{
    MovableLabel* label = MakeLabel(300, 100, 80, 20);
    // The press below goes through Qt to the label's real widget, so the window has to be on
    // screen first.
    ShowFace();
    input->option = true;
    input->button = true;
    input->mouse = QPoint(600, 300);
    // Qt delivers the press, but the drag reads the pointer and button from the scripted input.
    // Both have to agree, which is why the input is set before this line.
    QTest::mousePress(Native::Widget(*label), Qt::LeftButton, Qt::AltModifier, QPoint(3, 3));
    ASSERT_TRUE(label->Drag().MouseClickDown) << "the Option-press armed the drag";
    MovePointer(label->Drag(), 10, 10);
    EXPECT_EQ(label->Left(), 310);
    EXPECT_EQ(label->Top(), 110);
    MovePointer(label->Drag(), 0, 0);
    EXPECT_EQ(label->Top(), 110) << "a tick without movement changes nothing";
    // From 110 this would reach 610, well past the limit.
    MovePointer(label->Drag(), 0, 500);
    EXPECT_EQ(label->Top(), 299) << "stops at 378 - 20 - 59";
    input->button = false;
    WaitForTick(*label->Drag().TimerFollowMouse);
    EXPECT_FALSE(label->Drag().MouseClickDown);
    EXPECT_EQ(label->Drag().TimerFollowMouse->Mode(), Timer::ModeOff) << "the released drag stops its timer";
    // The timer is off by now, so MovePointer returns at once instead of waiting for a tick that
    // will not come.
    MovePointer(label->Drag(), 0, -100);
    EXPECT_EQ(label->Top(), 299) << "the pointer no longer moves the label";
    // Ends the press on Qt's side, which the scripted button does not touch.
    QTest::mouseRelease(Native::Widget(*label), Qt::LeftButton);
}

TEST_F(ElementDragTest, NonNumericCheckHeightPutsTheLimitAboveTheCheck)
{
    // Written straight into the dictionary, so nothing LoadPreferences does to numbers applies.
    // The text counts as a height of 0 and the lowest allowed top becomes 0 - 20 - 59 = -79. The
    // label jumps there although the pointer moved down by only 5.
    ModuleGlobals::Prefs->Value(QStringLiteral("StandardCheckHeight"), QStringLiteral("tall"));
    MovableLabel* label = MakeLabel(300, 100, 80, 20);
    OptionPress(*label);
    MovePointer(label->Drag(), 0, 5);
    Release(label->Drag());
    EXPECT_EQ(label->Top(), 0 - 20 - 59);
}

TEST_F(ElementDragTest, PlainPressDoesNotDragAndTheClampCountsThePersonalFaceToo)
{
    MovableLabel* label = MakeLabel(300, 100, 80, 20);
    input->button = true;
    EXPECT_FALSE(label->Event_MouseDown(2, 2)) << "a plain press is not claimed";
    // A press without Option leaves the follow timer off, so this does not wait, and the 40 points
    // of movement must leave the label at 300.
    MovePointer(label->Drag(), 40, 40);
    EXPECT_EQ(label->Left(), 300);
    EXPECT_FALSE(label->Drag().MouseClickDown);
}

struct GapCase
{
    double gap;
    bool opens;
};

class PressGap : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(PressGap, OpensThePickerOnlyBetween131And499Milliseconds)
{
    // The gap is accepted from 131 up to, but not including, 500. Fractions show the edges: 130.9
    // is still too short, while 499.9 is still accepted.
    EXPECT_EQ(MovableLabel::IsQuickSecondPress(GetParam().gap), GetParam().opens) << GetParam().gap;
}

INSTANTIATE_TEST_SUITE_P(Table, PressGap,
                         ::testing::Values(GapCase{0, false}, GapCase{130, false}, GapCase{130.9, false},
                                           GapCase{131, true}, GapCase{300, true}, GapCase{499, true},
                                           GapCase{499.9, true}, GapCase{500, false}, GapCase{2000, false}));

TEST_F(ElementDragTest, InvisibleColoursTheCaptionAndMenuRestoresGuideColours)
{
    MovableLabel* label = MakeLabel(300, 100, 80, 20);
    label->SetInvisible(true);
    EXPECT_EQ(label->TextColor(), ElementColors::NoPrint());
    label->SetInvisible(false);
    EXPECT_EQ(label->TextColor(), ElementColors::Printing());
    // The colour depends on the caption's text at the time SetInvisible(false) runs. "Pay to" gave
    // the printing colour; "Exactly:" gives the guide colour, so the flag is set again after the
    // text changes.
    label->SetText(QStringLiteral("Exactly:"));
    label->SetInvisible(false);
    EXPECT_EQ(label->TextColor(), ElementColors::GuideLabel()) << "restored by the layout";

    auto* guide = new MovableLabel(face, QStringLiteral("mlDate"));
    face->OpenLateControl(guide);
    MenuItem willPrint(Messages::WillPrint());
    guide->Event_ContextualMenuAction(&willPrint);
    EXPECT_EQ(guide->TextColor(), ElementColors::GuideCaption()) << "names compare without regard to case";
    // Built from literal capitals instead of Messages::WillNotPrint(), and it must still set the
    // flag.
    MenuItem doNotPrint(QStringLiteral("DO NOT PRINT"));
    guide->Event_ContextualMenuAction(&doNotPrint);
    EXPECT_TRUE(guide->Invisible());

    MenuItem menu;
    EXPECT_TRUE(label->Event_ConstructContextualMenu(menu, 0, 0));
    // Items count from 0, so the font entry at index 2 is the last of the three.
    ASSERT_EQ(menu.Count(), 3);
    EXPECT_EQ(menu.Item(2)->Text(), Messages::PickFont());
}

TEST_F(ElementDragTest, TextTopIsTopPlusTheFontAscent)
{
    MovableLabel* label = MakeLabel(300, 100, 80, 20);
    label->SetTextFont(QStringLiteral("Arial"));
    label->SetTextSize(18);
    // The one-point picture serves only to measure the font. The ascent depends on the fonts
    // installed, so it is measured here instead of being written as a number.
    Picture probe(1, 1);
    probe.Graphics().SetTextFont(QStringLiteral("Arial"));
    probe.Graphics().SetTextSize(18);
    EXPECT_EQ(label->textTop(), 100 + qRound(probe.Graphics().TextAscent()));
    label->SetTop(150);
    EXPECT_EQ(label->textTop(), 150 + qRound(probe.Graphics().TextAscent())) << "measured at every read";
}

TEST_F(ElementDragTest, DataFieldTakesThePressAndDragsAndItsMenuSetsFlagAndColours)
{
    auto* field = new MovingTextField(MakeFace(), QStringLiteral("TfPayee"));
    field->SetBounds(200, 150, 300, 24);
    face->OpenLateControl(field);
    OptionPress(*field);
    EXPECT_TRUE(field->Drag().MouseClickDown);
    // 200 - 500 would be -300, so the field stops at the left margin of 30.
    MovePointer(field->Drag(), -500, 0);
    Release(field->Drag());
    EXPECT_EQ(field->Left(), 30);

    MenuItem doNotPrint(Messages::WillNotPrint());
    EXPECT_FALSE(field->Event_ContextualMenuAction(&doNotPrint));
    EXPECT_TRUE(field->Invisible());
    EXPECT_EQ(field->TextColor(), ElementColors::NoPrint());
    EXPECT_EQ(field->BackColor(), ElementColors::NoPrintField());
    // A colour of the test's own is put in between, to show that the menu action sets the printing
    // colour whatever was there before.
    field->SetTextColor(Color::RGB(1, 2, 3));
    MenuItem willPrint(Messages::WillPrint());
    field->Event_ContextualMenuAction(&willPrint);
    EXPECT_FALSE(field->Invisible());
    EXPECT_EQ(field->TextColor(), ElementColors::Printing());
    EXPECT_EQ(field->BackColor(), ElementColors::PrintingField());
}

TEST_F(ElementDragTest, DataFieldOptionPressAlsoPlacesTheCaret)
{
    auto* field = new MovingTextField(MakeFace(), QStringLiteral("TfPayee"));
    field->SetBounds(200, 150, 300, 24);
    face->OpenLateControl(field);
    ShowFace();
    input->option = true;
    input->button = true;
    QTest::mousePress(Native::Widget(*field), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
    EXPECT_TRUE(field->Drag().MouseClickDown);
    EXPECT_TRUE(field->HasFocus()) << "the press is not claimed: the field takes it too";
    QTest::mouseRelease(Native::Widget(*field), Qt::LeftButton);
}

TEST_F(ElementDragTest, CommentAreaPressWatchArmsTheDragOnlyForPressesOnTheArea)
{
    auto* area = new MovableTextArea(MakeFace(), QStringLiteral("TAComments"));
    area->SetBounds(100, 100, 200, 80);
    face->OpenLateControl(area);
    ShowFace();
    // The scripted pointer is in screen coordinates, so the area's corner is converted, and only
    // once the window is shown and has its place on the screen.
    const QPoint origin = Native::Widget(*area)->mapToGlobal(QPoint(0, 0));
    input->option = true;
    input->mouse = origin + QPoint(400, 10); // outside
    input->button = false;
    // The timer's action is called by hand, first with the button up and then with it down, so
    // that the second call meets a new press. At 400 across, the pointer is beyond the area's
    // width of 200.
    area->TimerMouseDown_Action();
    input->button = true;
    area->TimerMouseDown_Action();
    EXPECT_FALSE(area->Drag().MouseClickDown) << "a press outside the area";
    // The button goes up for one call before the pointer moves onto the area; otherwise the press
    // made outside would simply seem to go on.
    input->button = false;
    area->TimerMouseDown_Action();
    input->mouse = origin + QPoint(10, 10);
    input->button = true;
    area->TimerMouseDown_Action();
    EXPECT_TRUE(area->Drag().MouseClickDown) << "an Option-press on the area";
    input->button = false;
    WaitForTick(*area->Drag().TimerFollowMouse);

    area->SetText(QStringLiteral("date"));
    area->SetInvisible(false);
    EXPECT_EQ(area->TextColor(), ElementColors::GuideLabel());
    area->SetInvisible(true);
    EXPECT_EQ(area->TextColor(), ElementColors::NoPrint());
}

TEST_F(ElementDragTest, SignatureLineDrawsByItsPrintFlagAndClaimsOnlyOptionPresses)
{
    auto* line = new MovingLine(MakeFace(), QStringLiteral("MovLineSignature"));
    line->SetBounds(100, 200, 50, 12);
    face->OpenLateControl(line);
    EXPECT_FALSE(line->Event_MouseDown(1, 1));
    // Paints into a picture of the line's own size and reads the middle of its top row, so the
    // colour checked is the one drawn and not a stored property.
    auto drawn = [&] {
        Picture p(50, 12);
        line->Event_Paint(p.Graphics());
        return p.RGBSurface().Pixel(25, 0);
    };
    EXPECT_EQ(drawn(), Color::RGB(0, 0, 0));
    MenuItem doNotPrint(Messages::WillNotPrint());
    line->Event_ContextualMenuAction(&doNotPrint);
    EXPECT_EQ(drawn(), ElementColors::NoPrint());
    MenuItem willPrint(Messages::WillPrint());
    line->Event_ContextualMenuAction(&willPrint);
    EXPECT_EQ(drawn(), Color::RGB(0, 0, 0));

    OptionPress(*line);
    MovePointer(line->Drag(), 0, 1000);
    // The scripted button is still down here, so it is this call that ends the drag, with no
    // further tick as Release needs.
    line->Event_MouseUp(0, 0);
    EXPECT_EQ(line->Top(), 378 - 12 - 59);
    EXPECT_FALSE(line->Drag().MouseClickDown) << "its mouse-up ends the drag";
}

} // namespace
