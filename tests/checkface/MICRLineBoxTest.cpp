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

namespace {

struct DigitsCase
{
    const char* account;
    const char* digits;
};

class AccountDigits : public ::testing::TestWithParam<DigitsCase>
{
};

TEST_P(AccountDigits, AreTheLeadingNumbersOwnDigits)
{
    EXPECT_EQ(MICRLineBox::AccountDigits(QString::fromLatin1(GetParam().account)),
              QString::fromLatin1(GetParam().digits))
        << GetParam().account;
}

INSTANTIATE_TEST_SUITE_P(Table, AccountDigits,
                         ::testing::Values(DigitsCase{"000123", "123"}, DigitsCase{"12-34", "12"},
                                           DigitsCase{"", ""}, DigitsCase{"abc", ""}, DigitsCase{"0", ""},
                                           DigitsCase{" 42", "42"}, DigitsCase{"12.7", "13"},
                                           DigitsCase{"99.5", "100"}, DigitsCase{"12.4", "12"},
                                           // Past 15 digits a double would lose them.
                                           DigitsCase{"1234567890123456789", "1234567890123456789"},
                                           DigitsCase{"-12", "-12"}));

TEST(MICRLinePreview, WritesTheSymbolsAndTheThreeNumbers)
{
    const QString expected = QStringLiteral("ò") + ModuleGlobals::MICRText(QStringLiteral("123456789"))
        + QStringLiteral("ò ") + ModuleGlobals::MICRText(QStringLiteral("123")) + QStringLiteral("ô  ")
        + ModuleGlobals::MICRText(QStringLiteral("1045"));
    EXPECT_EQ(MICRLineBox::PreviewText(QStringLiteral("123456789"), QStringLiteral("000123"), 1045), expected);
}

class MICRLineBoxTest : public CheckFaceTest
{
protected:
    MICRLineBox* MakeLine(bool personal = false)
    {
        MakeFace();
        auto* line = new MICRLineBox();
        line->SetName(QStringLiteral("MICRLineBox1"));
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
    void OptionDrag(MICRLineBox* line, int dx, int dy)
    {
        input->option = true;
        input->button = true;
        input->mouse = QPoint(500, 500);
        ASSERT_TRUE(line->ShowMe_MouseDown(3, 3));
        MovePointer(line->Drag(), dx, dy);
        line->ShowMe_MouseUp(0, 0);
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
    line->TfRoutingNo->SetText(QStringLiteral("0260\t0959\r\n3"));
    EXPECT_EQ(line->TfRoutingNo->Text(), "026009593");
    line->TfAccountNo->SetText(QStringLiteral("12\n34"));
    EXPECT_EQ(line->TfAccountNo->Text(), "1234");
    line->TfRoutingNo->Event_LostFocus();
    line->TfAccountNo->Event_LostFocus();
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("Routing")), "026009593");
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("Account")), "1234");
    EXPECT_EQ(line->textTop(), 338 + 17);
}

TEST_F(MICRLineBoxTest, DragStaysInTheBandAtTheBottomOfTheCheck)
{
    MICRLineBox* line = MakeLine();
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
    EXPECT_EQ(line->Left(), 918 - 534 - 61);
    MenuItem reset(Messages::ResetOriginalPosition());
    line->ShowMe_ContextualMenuAction(&reset);
    EXPECT_EQ(line->Left(), 282);
    EXPECT_EQ(line->Top(), 268);
}

TEST_F(MICRLineBoxTest, PreviewDrawsTheLineOrAGreyCueBox)
{
    MICRLineBox* line = MakeLine();
    ModuleGlobals::MICRCheckNumber = 1045;
    auto render = [&] {
        auto p = std::make_shared<Picture>(line->ShowMe->Width(), line->ShowMe->Height());
        line->ShowMe->Event_Paint(p->Graphics());
        return p;
    };
    const auto drawn = render();
    int ink = 0;
    for (int y = 0; y < drawn->Height(); ++y)
        for (int x = 0; x < drawn->Width(); ++x)
            if (drawn->RGBSurface().Pixel(x, y).Alpha < 128)
                ++ink;
    EXPECT_GT(ink, 200) << "the MICR characters are drawn";

    line->TfRoutingNo->SetText(QString());
    line->TfAccountNo->SetText(QString());
    const auto cue = render();
    EXPECT_EQ(cue->RGBSurface().Pixel(500, 20), Color::RGB(0xCC, 0xCC, 0xCC));
}

TEST_F(MICRLineBoxTest, DoubleClickOpensTheFieldsAndTabInTheAccountClosesThem)
{
    MICRLineBox* line = MakeLine();
    ShowFace();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*face)));
    input->button = true;
    line->ShowMe_DoubleClick(5, 5);
    WaitForTick(*line->TimerShowMeMouseUp);
    input->mouse = ControlGeometry::ScreenOrigin(*line->ShowMe) + QPoint(40, 10);
    input->button = false;
    WaitForTick(*line->TimerShowMeMouseUp);
    ASSERT_TRUE(line->TfRoutingNo->Visible());
    EXPECT_FALSE(line->ShowMe->Visible());
    EXPECT_TRUE(line->TfRoutingNo->HasFocus());
    line->TfAccountNo->SetText(QStringLiteral("555"));
    line->TfAccountNo->SetFocus();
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
        line->ShowEditor();
        line->TfRoutingNo->SetFocus();
        ASSERT_TRUE(line->TfRoutingNo->Visible());
        TapAt(c.at);
        QTest::qWait(30);
        WaitForTick(*line->TimerHideEditor);
        EXPECT_EQ(!line->TfRoutingNo->Visible(), c.closes) << c.where;
        EXPECT_EQ(line->ShowMe->Visible(), c.closes) << c.where;
    }
}

} // namespace
