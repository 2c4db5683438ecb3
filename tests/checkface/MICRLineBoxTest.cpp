/*
 * Checks the check's MICR line: where its characters stand, how far it can be dragged, how its
 * preview draws, and how its routing and account fields open, close and store their text. The
 * fixture embeds the line in a test face, standard or personal, and the tests send events to the
 * preview and the fields directly. Two timers of the line carry the visible change between preview
 * and fields, so those tests wait for a tick before they look. Positions turns the placed
 * characters back into readable text, which lets the layout be compared with a plain string.
 */
#include "framework/Native.h"
#include "CheckFaceTestSupport.h"

#include "app/Messages.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MICRText.h"
#include "framework/app/MenuItem.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlGeometry.h"
#include "framework/ui/TextField.h"

#include <cmath>

namespace {

// The line as its E-13B positions read it, from position 43 down to 1: a
// digit, a symbol letter (A transit, C on-us) or "." for an empty place.
// A character off the 1/8 inch grid shows as "?".
QString Positions(const MICRLineBox& line, const QString& routing, const QString& account, qint64 number)
{
    // Position k starts 5/16 + k/8 inch left of the check's right edge
    // (918 layout pixels, 108 to the inch), whatever the element's place.
    const double origin = 918 - (5.0 / 16 + 43.0 / 8) * 108 - line.Left();
    // Index 0 is position 43 and index 42 is position 1, so position k is read at index 43 - k.
    QString read(43, QLatin1Char('.'));
    for (const MICRLineBox::Character& c : line.Characters(routing, account, number)) {
        // One position is 1/8 inch, 108 / 8 = 13.5 pixels. On the check itself position 43 starts
        // at 918 - 5.6875 * 108 = 303.75; taking off the element's left gives the same point in
        // the element's own coordinates, which c.x uses.
        const double steps = (c.x - origin) / 13.5;
        const int index = int(std::lround(steps));
        const ushort u = c.code.unicode();
        // Undoes the mapping of MICRText: 0xF6 to 0xFF are the digits, 198 above their ASCII
        // codes, so 0xF7 reads "1". The four codes from 0xF2 are the symbols, so 0xF4 reads "C".
        const QChar plain = u >= 0xF6 ? QChar(u - 198) : QChar('A' + (u - 0xF2));
        // One misplaced character spoils the whole reading, so a comparison fails even where the
        // order of the characters is right.
        if (index < 0 || index >= 43 || std::abs(steps - index) > 1e-9)
            return QStringLiteral("?");
        read[index] = plain;
    }
    return read;
}

class MICRLineBoxTest : public CheckFaceTest
{
protected:
    MICRLineBox* MakeLine(bool personal = false)
    {
        MakeFace();
        auto* line = new MICRLineBox();
        line->SetName(QStringLiteral("MICRLineBox1"));
        // OnOpen has to be in place before EmbedWithin, for the margins and the cue text are set
        // there. It captures by value, because both variables belong to this function and are gone
        // once it returns.
        line->OnOpen = [line, personal] {
            if (!personal) {
                line->CueText = QStringLiteral("Double click to enter routing and account No.");
                return;
            }
            line->marginLeft = 282;
            line->marginTop = 132;
            line->marginRight = 61;
            line->marginBottom = 70;
            line->SetTitle(QStringLiteral("CCPersCheckMICR"));
        };
        const QPoint place = MICRLineBox::DefaultPosition(personal);
        line->EmbedWithin(face, place.x(), place.y(), 534, 40);
        return line;
    }
    // Plays a whole drag: press on the preview with Option held, move by the given distance,
    // release. The button and Option are set back at the end so that the next drag or event starts
    // from a released state.
    void OptionDrag(MICRLineBox* line, int dx, int dy)
    {
        input->option = true;
        input->button = true;
        input->mouse = QPoint(500, 500);
        ASSERT_TRUE(line->ShowMe->Event_MouseDown(3, 3));
        MovePointer(line->Drag(), dx, dy);
        line->ShowMe->Event_MouseUp(0, 0);
        input->button = false;
        input->option = false;
    }
};

TEST_F(MICRLineBoxTest, FieldsLoadTheirPreferencesAndStripBreaks)
{
    MICRLineBox* line = MakeLine();
    EXPECT_EQ(line->TfRoutingNo->Text(), "123456789");
    EXPECT_EQ(line->TfAccountNo->Text(), "123456789012");
    EXPECT_EQ(line->ShowMe->Width(), 556) << "the preview keeps its distance to the edges";
    // A tab, a carriage return and a line feed are taken out and the digits close up: 0260, 0959
    // and 3 become 026009593.
    line->TfRoutingNo->SetText(QStringLiteral("0260\t0959\r\n3"));
    EXPECT_EQ(line->TfRoutingNo->Text(), "026009593");
    line->TfAccountNo->SetText(QStringLiteral("12\n34"));
    EXPECT_EQ(line->TfAccountNo->Text(), "1234");
    // The stripped text reaches the preferences when a field loses the focus, so the event is sent
    // to both before the stored values are read.
    line->TfRoutingNo->Event_LostFocus();
    line->TfAccountNo->Event_LostFocus();
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("Routing")), "026009593");
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("Account")), "1234");
    EXPECT_EQ(line->textTop(), 338 + 17);
}

TEST_F(MICRLineBoxTest, DragStaysInTheBandAtTheBottomOfTheCheck)
{
    MICRLineBox* line = MakeLine();
    // A distance of 1000 is far more than the room in any direction, so each drag ends at a limit
    // and the result is the limit itself. Sideways that is 30 on the left and 918 - 534 - 30 = 354
    // on the right.
    OptionDrag(line, 0, -1000);
    EXPECT_EQ(line->Top(), 319);
    OptionDrag(line, 0, 1000);
    EXPECT_EQ(line->Top(), 354);
    OptionDrag(line, -1000, 0);
    EXPECT_EQ(line->Left(), 30);
    OptionDrag(line, 1000, 0);
    EXPECT_EQ(line->Left(), 918 - 534 - 30);
}

TEST_F(MICRLineBoxTest, PersonalFaceUsesItsOwnHeightAndTheHigherBand)
{
    MICRLineBox* line = MakeLine(true);
    OptionDrag(line, 0, -1000);
    EXPECT_EQ(line->Top(), 171);
    OptionDrag(line, 0, 1000);
    EXPECT_EQ(line->Top(), 282);
    OptionDrag(line, -1000, 0);
    EXPECT_EQ(line->Left(), 282);
    OptionDrag(line, 1000, 0);
    // The right margin is 61 here, which gives 918 - 534 - 61 = 323, just 41 pixels from the left
    // limit of 282.
    EXPECT_EQ(line->Left(), 918 - 534 - 61);
    // The action recognises the item by its text, so an item made here serves as well as one from
    // the menu. The line stands at 323, 282 before it, so both coordinates have to change.
    MenuItem reset(Messages::ResetOriginalPosition());
    line->ShowMe_ContextualMenuAction(&reset);
    EXPECT_EQ(line->Left(), 282);
    EXPECT_EQ(line->Top(), 268);
}

TEST_F(MICRLineBoxTest, PreviewDrawsTheLineOrAGreyCueBox)
{
    MICRLineBox* line = MakeLine();
    CheckFaceModule::MICRCheckNumber = 1045;
    auto render = [&] {
        auto p = std::make_shared<Picture>(line->ShowMe->Width(), line->ShowMe->Height());
        line->ShowMe->Event_Paint(p->Graphics());
        return p;
    };
    const auto drawn = render();
    int ink = 0;
    // Pixels with Alpha below 128 are counted as ink. The bound of 200 merely separates a drawn
    // line from an empty preview; it does not check the shapes.
    for (int y = 0; y < drawn->Height(); ++y)
        for (int x = 0; x < drawn->Width(); ++x)
            if (drawn->RGBSurface().Pixel(x, y).Alpha < 128)
                ++ink;
    EXPECT_GT(ink, 200) << "the MICR characters are drawn";

    // Both fields must be empty for the cue; the pixel at 500, 20 then shows the grey of the box
    // instead of the line.
    line->TfRoutingNo->SetText(QString());
    line->TfAccountNo->SetText(QString());
    const auto cue = render();
    EXPECT_EQ(cue->RGBSurface().Pixel(500, 20), Color::RGB(0xCC, 0xCC, 0xCC));
}

TEST_F(MICRLineBoxTest, TheFieldsStandOnTheE13BPositionsOnBothFaces)
{
    // The on-us field is 19 places, positions 32 to 14, filled from its right end: account, its C,
    // two blanks, check number. The account 000123 with 1045 takes 6 + 1 + 2 + 4 = 13, which
    // leaves six dots before it. Twelve account digits, the C and six number digits are 19
    // already, so there the two blanks go.
    const struct {
        bool personal;
        const char* routing;
        const char* account;
        qint64 number;
        const char* read; // positions 43 to 1
    } cases[] = {
        // Transit 43 to 33, on-us ending at 14, the amount field (1 to 13) free.
        {false, "123456789", "000123", 1045, "A123456789A......000123C..1045............."},
        {true, "123456789", "000123", 1045, "A123456789A......000123C..1045............."},
        // A routing typed with a blank keeps the place; the account's blanks go.
        {false, "12 34", "0001 2345", 42, "A12.34A..........00012345C..42............."},
        // A full on-us field: the blanks give way to the check number.
        {true, "123456780", "123456789012", 123456, "A123456780A123456789012C123456............."},
        {false, "123456789", "", 7, "A123456789A...............C..7............."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        MICRLineBox* line = MakeLine(c.personal);
        EXPECT_EQ(Positions(*line, c.routing, c.account, c.number), QString::fromLatin1(c.read));
        // The element sets where the line stands: moved, the line moves.
        line->SetLeft(line->Left() + 27);
        // 27 pixels are two steps of 13.5, so the first transit symbol moves from index 0 to index
        // 2.
        EXPECT_EQ(Positions(*line, c.routing, c.account, c.number).indexOf('A'), 2);
    }
}

TEST_F(MICRLineBoxTest, DoubleClickOpensTheFieldsAndTabInTheAccountClosesThem)
{
    MICRLineBox* line = MakeLine();
    ShowFace();
    // The focus checks below need an active window; without one the field could not take the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*face)));
    input->button = true;
    // The fields open after the button is released. The first tick finds it still down and leaves
    // the preview in place; the second finds it up, with the pointer on the preview, and shows the
    // fields.
    line->ShowMe->Event_DoubleClick(5, 5);
    WaitForTick(*line->TimerShowMeMouseUp);
    input->mouse = ControlGeometry::ScreenOrigin(*line->ShowMe) + QPoint(40, 10);
    input->button = false;
    WaitForTick(*line->TimerShowMeMouseUp);
    ASSERT_TRUE(line->TfRoutingNo->Visible());
    EXPECT_FALSE(line->ShowMe->Visible());
    EXPECT_TRUE(line->TfRoutingNo->HasFocus());
    line->TfAccountNo->SetText(QStringLiteral("555"));
    line->TfAccountNo->SetFocus();
    // Character 9 is the Tab key. The handler takes it and the fields go at the next tick of
    // TimerHideEditor, so their state is read after that wait.
    EXPECT_TRUE(line->TfAccountNo->Event_KeyDown(QString(QChar(9))));
    WaitForTick(*line->TimerHideEditor);
    EXPECT_FALSE(line->TfRoutingNo->Visible());
    EXPECT_TRUE(line->ShowMe->Visible());
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("Account")), "555") << "stored as the field lost the focus";
}

TEST_F(MICRLineBoxTest, EveryClickOutsideTheBandClosesTheFieldsHoweverShort)
{
    MICRLineBox* line = MakeLine();
    ShowFace();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*face)));
    // Taps are given in screen coordinates, so the places are measured from the host's corner on
    // the screen. The line tolerates 20 pixels at its left and right but none above, which the
    // cases at -20, -21 and -1 pin down.
    const QPoint origin = ControlGeometry::ScreenOrigin(*line->Host());
    const struct {
        const char* where;
        QPoint at;
        bool closes;
    } cases[] = {
        {"20 pixels left of the line", origin + QPoint(-20, 10), false},
        {"on the routing field", ControlGeometry::ScreenOrigin(*line->TfRoutingNo) + QPoint(5, 5), false},
        {"20 pixels right of the line", origin + QPoint(line->Width() + 20, 10), false},
        {"21 pixels left of the line", origin + QPoint(-21, 10), true},
        {"one pixel above the line", origin + QPoint(100, -1), true},
        {"on the check far above", origin + QPoint(100, -200), true},
    };
    for (const auto& c : cases) {
        // A tap of an earlier case may have closed the fields, so each case opens them again and
        // puts the focus in the routing field.
        line->ShowEditor();
        line->TfRoutingNo->SetFocus();
        ASSERT_TRUE(line->TfRoutingNo->Visible());
        TapAt(c.at);
        // Lets the tap's events be handled before the timer is waited for, since the fields are
        // closed from the tick.
        QTest::qWait(30);
        WaitForTick(*line->TimerHideEditor);
        EXPECT_EQ(!line->TfRoutingNo->Visible(), c.closes) << c.where;
        EXPECT_EQ(line->ShowMe->Visible(), c.closes) << c.where;
    }
}

} // namespace
