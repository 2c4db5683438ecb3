// The two check faces as they open: every element where it prints, the
// elements' own opening work, the personal check's life over the main
// window, and the hidden print copies.
#include "FaceTestSupport.h"

#include "app/PreferredText.h"
#include "checkface/BackBox.h"
#include "checkface/DollarBox.h"
#include "checkface/MICRText.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "register/DatePicker.h"

#include <QRect>

#include <functional>

namespace {

// Gathers left, top, width and height into one QRect, so a single comparison checks position and
// size together.
QRect Place(const RectControl* c)
{
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

// The same for a container. The personal check goes through this overload, since it is a Window
// inside the main window and no RectControl.
QRect Place(const ::Window* container)
{
    return QRect(container->Left(), container->Top(), container->Width(), container->Height());
}

::Control* Find(const ::Window& face, const QString& name)
{
    // A linear search by name: the first match wins if a name occurs twice. A missing name gives
    // null, which a caller's dynamic_cast passes on as null, so one assertion after the cast
    // covers both a missing element and one of the wrong type.
    for (int i = 0; i < face.ControlCount(); ++i)
        if (face.Control(i)->Name() == name)
            return face.Control(i);
    return nullptr;
}

// Adds nothing to FaceTest; it gives the tests of the two faces a suite name of their own. The
// tests below the end of the unnamed namespace can still use it because they are in the same
// source file.
class CheckFacesTest : public FaceTest
{
};

TEST_F(CheckFacesTest, TheStandardFaceOpensWithEveryElementWhereItPrints)
{
    // Started without arguments, the window opens on its own defaults. Tests that depend on a
    // stored setting pass it here as a name and value pair, because the faces take such settings
    // while they open.
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Title(), "Standard Check");
    EXPECT_EQ(main->Width(), 918);

    // Each place is left, top, width and height in the window's content. Some elements lie off the
    // visible check on purpose of the layout: CvsBadge1 starts at -61 and is 18 high, so it ends
    // at -43, above the top edge, and MiniMenu1 starts at 925 in a window 918 wide. The negative
    // numbers are therefore expected values like the rest.
    const struct {
        const char* name;
        QRect place;
    } elements[] = {
        {"BackBox1", {9, 9, 900, 310}},        {"LblCalendar", {608, 24, 25, 30}},
        {"RectWhite", {-1, 0, 919, 382}},      {"PbClear", {19, 342, 100, 20}},
        {"MICRLineBox1", {262, 338, 534, 40}}, {"RectBorders", {8, 8, 902, 312}},
        {"ColorBackground", {9, 9, 900, 310}}, {"MLExactly", {29, 187, 68, 27}},
        {"TfPayee", {100, 135, 510, 27}},      {"TfBxBankNo", {324, 24, 84, 35}},
        {"LblFor", {30, 287, 48, 33}},         {"TfFor", {72, 287, 509, 27}},
        {"LblCheckNo", {646, 24, 89, 42}},     {"PicBxSignature", {595, 208, 260, 84}},
        {"MLDate", {410, 27, 49, 20}},         {"TfDate", {457, 24, 129, 27}},
        {"MovLineSignature", {606, 294, 242, 12}}, {"TfCheckNo", {733, 22, 117, 27}},
        {"PicBoxDollar", {615, 122, 244, 58}}, {"TfAmount", {681, 135, 152, 29}},
        {"MlPay", {614, 133, 49, 29}},         {"TextBox3", {30, 181, 224, 197}},
        {"TextBox2", {325, 30, 224, 348}},     {"dlCuttingLine", {0, 378, 918, 5}},
        {"CvsBadge1", {769, -61, 18, 18}},     {"LblCurrentCheck", {34, -22, 100, 20}},
        {"TextBox1", {30, -4, 259, 381}},      {"LblLetterAmount", {100, 166, 510, 53}},
        {"LblPayTo", {30, 137, 60, 32}},       {"CkbxDontClearNew", {131, 342, 147, 20}},
        {"LblOrder", {31, 94, 73, 36}},        {"MiniMenu1", {925, 332, 261, 34}},
    };
    for (const auto& element : elements) {
        auto* control = dynamic_cast<RectControl*>(Find(*main, QString::fromLatin1(element.name)));
        // Has to be an ASSERT: the next line reads the control's place and would dereference null.
        ASSERT_NE(control, nullptr) << element.name;
        EXPECT_EQ(Place(control), element.place) << element.name;
    }

    // What the elements' opening did.
    EXPECT_EQ(main->TfDate->Text(), ModuleGlobals::FormatDate());
    EXPECT_EQ(main->TfCheckNo->Text(), "1");
    // The MICR number is shared state beside the field's text, so both have to agree from the
    // opening on. Showing a register row moves them together as well.
    EXPECT_EQ(CheckFaceModule::MICRCheckNumber, 1);
    EXPECT_TRUE(main->MLExactly->Invisible());
    EXPECT_TRUE(main->MLDate->Invisible());
    EXPECT_EQ(main->MLExactly->TextColor(), Color::RGB(0x63, 0xC1, 0xFF));
    EXPECT_EQ(main->ColorBackground->FillColor(), Color::RGB(0xD6, 0xEF, 0xF2));
    EXPECT_FALSE(main->RectBorders->Visible());
    EXPECT_FALSE(main->MiniMenu1->Visible());
    EXPECT_EQ(main->MICRLineBox1->CueText, "Double click to enter routing and account No.");
    EXPECT_EQ(main->TextBox1->ratio, 1.5);
    EXPECT_EQ(main->TextBox1->TextArea1->TextSize(), 18);
    EXPECT_EQ(main->TextBox2->TextArea1->TextSize(), 15);
    EXPECT_EQ(main->TextBox3->Win, main);
    EXPECT_TRUE(main->PicBoxDollar->noDropNoFrame);
    EXPECT_EQ(main->PicBoxDollar->marginBottom, 61);
    EXPECT_EQ(main->PicBoxDollar->Win, nullptr) << "the dollar box is no signature box";
    // The vector holds signature boxes only. PicBoxDollar is a PicBox too but must not be counted
    // here, or the indexes of added boxes would shift by one.
    ASSERT_EQ(main->picBoxes.size(), 1u);
    EXPECT_EQ(main->picBoxes[0]->BoxTypeName(), "WindowLayoutEditor.PicBxSignature");
    // The box points at the owner's vector itself, not at an entry in it, so the pointer stays
    // good when the vector grows and reallocates.
    EXPECT_EQ(main->picBoxes[0]->picBoxesArray, &main->picBoxes);
    EXPECT_TRUE(main->PbClear->Cancel());
    EXPECT_EQ(main->CkbxDontClearNew->Caption(), "Keep content");
    EXPECT_FALSE(main->CkbxDontClearNew->Value());
    // The words for no amount are two lines, parted by a carriage return and not by a line feed. A
    // comparison with a line feed would fail.
    EXPECT_EQ(main->LblLetterAmount->Text(), "No\rCent");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemPersonal->Caption(), "Standard");
    // No position was passed to StartMain, yet the preference reads 0 after the opening; the
    // caption Top belongs to that value.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "0");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemPosition->Caption(), "Top");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemBank->Caption(), "Default");

    // At the default check height the cutting line hides at its first paint.
    main->dlCuttingLine->Refresh();
    EXPECT_FALSE(main->dlCuttingLine->Visible());
}

TEST_F(CheckFacesTest, TheAmountInWordsIsNeverCoveredByThePayeeField)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    // The element type is spelled out because the two pointers have different classes, and a plain
    // braced list could not settle on one common type.
    for (CheckFace* face : std::initializer_list<CheckFace*>{main, main->CCPersonalCheck}) {
        const QRect words(face->LblLetterAmount->Left(), face->LblLetterAmount->Top(), face->LblLetterAmount->Width(),
                          face->LblLetterAmount->Height());
        const QRect payee(face->TfPayee->Left(), face->TfPayee->Top(), face->TfPayee->Width(),
                          face->TfPayee->Height());
        QWidget* label = Native::Widget(*face->LblLetterAmount);
        QWidget* field = Native::Widget(*face->TfPayee);
        // The order in a parent's child list tells which widget lies on top only among siblings,
        // so a shared parent is a precondition of the comparison below.
        ASSERT_EQ(label->parentWidget(), field->parentWidget());
        const QObjectList stacking = label->parentWidget()->children();
        if (face == main->CCPersonalCheck) {
            // Keeps the test from passing without having compared anything. On the personal check
            // the payee ends at 108 + 27 = 135 while the words start at 130, so they overlap by
            // five pixels. On the standard check the payee ends at 162 and the words start at 166,
            // so there is no overlap to judge.
            ASSERT_TRUE(words.intersects(payee)) << "on the personal check the words start inside the field";
        }
        if (words.intersects(payee)) {
            // Qt paints later children over earlier ones, so the higher index is the element on
            // top.
            EXPECT_GT(stacking.indexOf(label), stacking.indexOf(field)) << "the words lie above the field they touch";
        }
    }
}

TEST_F(CheckFacesTest, TheCuttingLineFollowsTheStandardCheckHeight)
{
    WindowLayoutEditor* main = StartMain({{"StandardCheckHeight", "204"}});
    // The line's top is the stored height times the screen ratio of 1.5: 204 * 1.5 = 306. Without
    // the preference it stands at 378.
    EXPECT_EQ(main->dlCuttingLine->Top(), 306);
    // Whether the line shows is settled when it paints, so a paint has to be forced before the
    // visibility is read.
    main->dlCuttingLine->Refresh();
    EXPECT_TRUE(main->dlCuttingLine->Visible()) << "a shorter check shows its cutting line";
}

TEST_F(CheckFacesTest, TextBlocksTakeTheirContentFromThePreferencesWhenTheFaceOpens)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi First Bank}");
    // The key is built from the face's name and the block's name, and the value is RTF. The block
    // must show the plain text inside it, without the markup.
    WindowLayoutEditor* main = StartMain({{"_WindowLayoutEditor._wrapper_TextBox2", rtf}});
    EXPECT_EQ(main->TextBox2->TextArea1->Text(), "First Bank");
    // A block with no stored content opens empty and does not pick up its neighbour's text.
    EXPECT_TRUE(main->TextBox1->TextArea1->Text().isEmpty());
}

TEST_F(CheckFacesTest, ResetClearsTheCheckButNeverItsNumber)
{
    WindowLayoutEditor* main = StartMain();
    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("12.50");
    main->TfFor->SetText("Seeds");
    main->TfDate->SetText("01/02/2020");
    main->TfCheckNo->SetText("77");

    // The button takes the Option key from the test's input and not from the keyboard, so the flag
    // has to be set before the push and taken back before the next one.
    input->option = true;
    main->PbClear->Push();
    EXPECT_EQ(alerts, QStringList{"are you sure ?"});
    EXPECT_EQ(main->TfPayee->Text(), "Garden") << "Option asks and changes nothing";

    input->option = false;
    // The answer is laid ready before the push, because the question is asked and answered while
    // Push is still running.
    dialogs->buttons = {DialogService::AlternateButton}; // Discard the check not in the register
    main->PbClear->Push();
    // The date is not emptied like the other fields: the typed 01/02/2020 gives way to today's
    // date.
    EXPECT_EQ(main->TfDate->Text(), ModuleGlobals::FormatDate());
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    EXPECT_TRUE(main->TfAmount->Text().isEmpty());
    EXPECT_TRUE(main->TfFor->Text().isEmpty());
    EXPECT_EQ(main->TfCheckNo->Text(), "77");
    // The words follow the cleared amount, so they must read as for zero and not keep the words
    // for 12.50.
    EXPECT_EQ(main->LblLetterAmount->Text(), ModuleGlobals::AmountInWords(0));
}

// Escape closes what it closes alone: the suggestion list dropped from a
// field, the MICR line's editor, the calendar; the check under them stays. Only then
// does it press Reset, which asks before it wipes a register row the
// fields write through to, by the key and by the button alike.
TEST_F(CheckFacesTest, EscapeClosesAListOrAnEditorAloneAndResetAsksBeforeItWipesARegisterRow)
{
    WindowLayoutEditor* main = StartMain();
    // The row serves twice: its payee is what the letters typed below find as a suggestion, and
    // later it is the row that Reset could wipe.
    AddRows({{"01/02/2020", "5", "Oak Hall", "Rent", "-125.00"}});
    Type(main->TfPayee, "Oa");
    MICRLineBox& micr = *main->MICRLineBox1;
    // Declared out here because two lambdas share it: the first stores the picker the click
    // opened, the second asks it whether it has closed. It stays null if no picker came up, and
    // the second lambda then reports failure.
    DatePicker* picker = nullptr;
    // Each entry opens one thing over the check and presses Escape once; closed then tells whether
    // that thing has gone. The first lambda returns void because the ASSERT macros leave the
    // enclosing function with a plain return. A failure there ends only the lambda, and closed is
    // still evaluated.
    const struct {
        const char* what;
        std::function<void()> openAndEscape;
        std::function<bool()> closed;
    } closing[] = {
        {"the payee's suggestions",
         [&] {
             // The list drops a while after the typing, so it has to be awaited. An Escape sent
             // too early would find no list and go on to Reset.
             ASSERT_TRUE(QTest::qWaitFor([&] { return main->MiniMenu1->Visible(); }, 3000));
             Key(main->TfPayee, Qt::Key_Escape);
         },
         [&] { return !main->MiniMenu1->Visible(); }},
        {"the MICR line's editor",
         [&] {
             micr.ShowEditor();
             // Escape closes the editor but does not throw the input away: the Routing preference
             // has to hold these digits afterwards.
             Type(micr.TfRoutingNo, "123456780");
             Key(micr.TfRoutingNo, Qt::Key_Escape);
             // Lets events still in the queue run before closed looks at the editor.
             Flush();
         },
         [&] { return !micr.TfRoutingNo->Visible() && ModuleGlobals::Prefs->Value("Routing") == "123456780"; }},
        {"the calendar",
         [&] {
             QTest::mouseClick(Native::Widget(*main->LblCalendar), Qt::LeftButton, {}, QPoint(5, 5));
             // Can be read only after the click, which is what opens the picker.
             picker = main->DatePick;
             ASSERT_NE(picker, nullptr);
             QTest::keyClick(Native::Widget(*picker->Listbox1), Qt::Key_Escape);
         },
         [&] { return picker && picker->IsClosed(); }},
    };
    for (const auto& c : closing) {
        SCOPED_TRACE(c.what);
        c.openAndEscape();
        EXPECT_TRUE(c.closed());
        // The payee doubles as the sign that Reset did not run: a reset would have emptied it.
        EXPECT_EQ(main->TfPayee->Text(), "Oa") << "and that alone";
    }
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "nothing was reset, nothing asked";

    // The row number comes first, since DisplayCheck fills the face from the current row. From
    // here on the fields write through to row 1, so clearing the face would clear the row too.
    ModuleGlobals::CurrentCheckRow = 1;
    main->Workflow().DisplayCheck();
    const std::function<void()> roads[] = {[&] { Key(main->TfPayee, Qt::Key_Escape); },
                                           [&] { QTest::mouseClick(Native::Widget(*main->PbClear), Qt::LeftButton); }};
    for (const auto& reset : roads) {
        // Emptied on each round so that the count of one below means one question for this road
        // alone.
        dialogs->messages.clear();
        dialogs->buttons = {DialogService::CancelButton};
        reset();
        ASSERT_EQ(dialogs->messages.size(), 1);
        EXPECT_EQ(dialogs->messages[0].message, "are you sure ?");
        EXPECT_TRUE(dialogs->messages[0].cancelVisible);
        // Cell 2 of a row is the payee. Both the cell and the field are checked, because either
        // could be wiped without the other.
        EXPECT_EQ(Register().Cell(1, 2), "Oak Hall") << "cancelled: the row stays";
        EXPECT_EQ(main->TfPayee->Text(), "Oak Hall");
    }
    dialogs->buttons = {DialogService::ActionButton};
    Key(main->TfPayee, Qt::Key_Escape);
    // The row itself is not removed by the reset; its payee cell goes empty because the emptied
    // field writes through.
    EXPECT_TRUE(Register().Cell(1, 2).isEmpty()) << "confirmed: the reset writes through";
}

TEST_F(CheckFacesTest, TheDollarBoxDrawsItsBoxGlyphsAndTheDollarSign)
{
    WindowLayoutEditor* main = StartMain();
    // The size of the dollar box on the standard check, 244 by 58. The paint handler is called
    // straight on the picture's graphics, so the result does not depend on what covers the box on
    // the screen.
    Picture p(244, 58, 32);
    main->PicBoxDollar_Paint(p.Graphics());
    // A pixel counts as dark when red, green and blue add up to less than 384, that is, when they
    // average below 128. Light tints such as a pale background are left out.
    int dark = 0;
    for (int y = 0; y < 58; ++y)
        for (int x = 0; x < 244; ++x)
            if (const Color c = p.RGBSurface().Pixel(x, y); c.Red + c.Green + c.Blue < 3 * 128)
                ++dark;
    // A loose lower bound: 200 of the picture's 14152 pixels. It catches a blank or nearly blank
    // box but does not judge the shapes of the glyphs.
    EXPECT_GT(dark, 200) << "the MICR box and the dollar sign";
}

// The personal check --------------------------------------------------------------

TEST_F(CheckFacesTest, ThePersonalCheckShowsHalfASecondLaterAndThenHidesTheFieldsUnderIt)
{
    WindowLayoutEditor* main = StartMain();
    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("12.50");
    main->TfFor->SetText("Seeds");
    // The leading zeros matter: the number has to travel to the personal check as text, since a
    // conversion to an integer would turn it into 123.
    main->TfCheckNo->SetText("00123");

    // The toolbar's handler is called directly with the item. It makes the personal check before
    // it returns, so the pointer can be read on the next line, while the showing is left to a
    // timer.
    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPersonal);
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    EXPECT_TRUE(ModuleGlobals::PersonalCheck);
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Personal"), "True");
    EXPECT_EQ(main->Title(), "Personal \"Wallet Size\"");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemPersonal->Caption(), "Personal");
    EXPECT_FALSE(personal->Visible()) << "a new personal check starts hidden";
    EXPECT_FALSE(main->TfPayee->Visible()) << "the switch hides the fields at once";

    // Its fields took the main window's texts; the stub repeats them.
    EXPECT_EQ(personal->TfPayee->Text(), "Garden");
    EXPECT_EQ(personal->TfAmount->Text(), "12.50");
    EXPECT_EQ(personal->TfFor->Text(), "Seeds");
    EXPECT_EQ(personal->TfDate->Text(), main->TfDate->Text());
    EXPECT_EQ(personal->mlTo->Text(), "To: Garden");
    EXPECT_EQ(personal->mlFor->Text(), "For: Seeds");
    EXPECT_EQ(personal->mlPay->Text(), "Pay $ 12.50");
    EXPECT_EQ(personal->mlNumber->Text(), "No: 00123") << "its opening writes as a change does";
    // A change after the opening must reach the stub as well, so the stub line is not just a copy
    // made once.
    personal->TfCheckNo->SetText("124");
    EXPECT_EQ(personal->mlNumber->Text(), "No: 124");

    // No height was stored, so the default of 204 holds: 204 * 1.5 = 306.
    EXPECT_EQ(personal->dlCuttingLine->Top(), 306);
    EXPECT_EQ(personal->MICRLineBox1->Title(), "CCPersCheckMICR");
    EXPECT_EQ(personal->TfAmount->marginLeft, 282);
    EXPECT_EQ(personal->TfPayee->marginRight, 137);
    // The face's name is part of the box's type name, which keeps this box apart from the main
    // window's box of the same element name.
    EXPECT_EQ(personal->picBoxes[0]->BoxTypeName(), "CCPersCheck.PicBxSignature");
    EXPECT_FALSE(personal->CkbxDontClearNew->Value());

    ASSERT_TRUE(QTest::qWaitFor([&] { return personal->Visible(); }, 3000));
    // The switch has already hidden this field. It is shown again by hand, or the wait below would
    // succeed at once and prove nothing about the second hiding.
    main->TfPayee->SetVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->TfPayee->Visible(); }, 3000))
        << "a second after it shows, the container hides the fields under it again";

    // Keep content on the personal face sets the main window's box.
    personal->CkbxDontClearNew->SetValue(true);
    EXPECT_TRUE(main->CkbxDontClearNew->Value());

    // The same item switches back. The personal check is given up here, so the local pointer to it
    // must not be used after this line.
    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPersonal);
    EXPECT_EQ(main->CCPersonalCheck, nullptr);
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Personal"), "False");
    EXPECT_EQ(main->Title(), "Standard Check");
    // The fields are cast to their common base because a braced list in a range loop needs one
    // element type.
    for (RectControl* field : {static_cast<RectControl*>(main->TfAmount), static_cast<RectControl*>(main->TfCheckNo),
                               static_cast<RectControl*>(main->TfDate), static_cast<RectControl*>(main->TfFor),
                               static_cast<RectControl*>(main->TfPayee)})
        EXPECT_TRUE(field->Visible()) << field->Name().toStdString();
    EXPECT_TRUE(main->MICRLineBox1->Visible());
}

TEST_F(CheckFacesTest, ThePersonalElementsStandWhereTheyPrint)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_TRUE(ModuleGlobals::PersonalCheck);
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    // The title at start differs from the one a switch gives: opened from the preference it is
    // Personal Check, switched to from the toolbar it is Personal "Wallet Size".
    EXPECT_EQ(main->Title(), "Personal Check");
    // The container lies over the main window from its top left corner, which is why the standard
    // fields under it have to be hidden.
    EXPECT_EQ(Place(personal), QRect(0, 0, 918, 378));

    // The stub's lines and the comments area run from 30 to 30 + 217 = 247. The vertical line
    // stands at 259, and the check's frame begins at 271. An element moved across 259 would change
    // from one part to the other. The vertical line is 306 high and so ends where the cutting line
    // starts.
    const struct {
        const char* name;
        QRect place;
    } elements[] = {
        {"LblPayTo", {281, 106, 23, 20}},       {"MovLineSignature", {648, 237, 208, 12}},
        {"ColorBackground", {272, 9, 637, 240}}, {"TfBxBankNo", {509, 21, 84, 30}},
        {"LblCheckNo", {665, 21, 72, 20}},      {"PicBxSignature", {647, 161, 209, 72}},
        {"LblLetterAmount", {307, 130, 334, 38}}, {"LblFor", {281, 215, 48, 20}},
        {"MLExactly", {275, 148, 68, 27}},      {"PicBoxDollar", {643, 93, 214, 58}},
        {"mlDate", {30, 26, 217, 20}},          {"mlNumber", {30, 61, 217, 20}},
        {"mlPay", {30, 96, 217, 20}},           {"mlTo", {30, 131, 217, 39}},
        {"mlFor", {30, 185, 217, 39}},          {"RectBorders", {271, 8, 639, 242}},
        {"BackBox1", {272, 9, 637, 240}},
        {"TfAmount", {706, 105, 131, 29}},      {"TfDate", {738, 56, 117, 27}},
        {"LblCalendar", {858, 56, 25, 30}},     {"TextBox3", {281, 147, 224, 408}},
        {"dlVertical", {259, 0, 7, 306}},       {"dlCuttingLine", {0, 306, 918, 5}},
        {"TextBox1", {281, -10, 224, 408}},     {"PbClear", {281, 335, 100, 20}},
        {"TextBox2", {501, 20, 224, 408}},      {"MICRLineBox1", {282, 268, 534, 40}},
        {"TfCheckNo", {737, 19, 117, 27}},      {"TfFor", {310, 215, 329, 27}},
        {"TfPayee", {327, 108, 313, 27}},       {"LblOrder", {203, 265, 73, 36}},
        {"MiniMenu1", {932, 321, 261, 34}},     {"TAComments", {30, 217, 217, 52}},
        {"CkbxDontClearNew", {397, 335, 147, 20}},
    };
    for (const auto& element : elements) {
        auto* control = dynamic_cast<RectControl*>(Find(*personal, QString::fromLatin1(element.name)));
        ASSERT_NE(control, nullptr) << element.name;
        EXPECT_EQ(Place(control), element.place) << element.name;
    }
    EXPECT_FALSE(personal->MiniMenu1->Visible());
    EXPECT_TRUE(main->TfPayee->Visible()) << "at start the fields wait for the container's timer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->TfPayee->Visible(); }, 3000));
}

// A height that is no number, or less than an inch, is no check's: the
// default height stands for it.
TEST_F(CheckFacesTest, ThePersonalCuttingLineFollowsThePersonalCheckHeight)
{
    // Valid heights are multiplied by 1.5: 72 is just enough and gives 108, and 210 gives 315. The
    // last three heights fall back to 204 and so give 306.
    const struct {
        const char* height;
        int top;
    } cases[] = {{"204", 306}, {"210", 315}, {"72", 108}, {"abc", 306}, {"", 306}, {"10", 306}};
    for (const auto& c : cases) {
        WindowLayoutEditor* main = StartMain({{"Personal", "True"}, {"PersonalCheckHeight", c.height}});
        EXPECT_EQ(main->CCPersonalCheck->dlCuttingLine->Top(), c.top) << c.height;
        // Set before the window closes: with it off, closing the main window does not end the
        // program, and the next round can start another one.
        app->AutoQuit = false;
        main->CloseNow();
        // Runs what the closed window left in the event queue before the next round opens a new
        // window.
        Flush();
    }
}

TEST_F(CheckFacesTest, AddedSignatureBoxesAreCentredAndCounted)
{
    WindowLayoutEditor* main = StartMain();
    // One box is added by the menu and one by the method, so with the box the face opened with
    // there are three.
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("EditAddPictureBox")));
    main->AddPictureBox();
    ASSERT_EQ(main->picBoxes.size(), 3u);
    // A box's index is its place in the vector, counted from the face's own box at 0.
    EXPECT_EQ(main->picBoxes[1]->Index(), 1);
    EXPECT_EQ(main->picBoxes[2]->Index(), 2);
    // The stored value is the highest index and not the count: three boxes store 2.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("WindowLayoutEditor.PicBoxes.ubound"), "2");
    // Centred on the check: (918 - 260) / 2 = 329 across, and (310 - 84) / 2 = 113 down, 310 being
    // the height of the check's background.
    EXPECT_EQ(Place(main->picBoxes[1]), QRect(329, 113, 260, 84));
    EXPECT_TRUE(main->picBoxes[1]->CloseButton);
    EXPECT_EQ(main->picBoxes[1]->marginBottom, 61) << "an added box opens like the first";
    EXPECT_EQ(main->picBoxes[1]->Win, main);

    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPersonal);
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("EditAddPictureBox")));
    ASSERT_EQ(personal->picBoxes.size(), 2u) << "the personal check shown gets the box";
    EXPECT_EQ(main->picBoxes.size(), 3u);
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CCPersCheck.PicBoxes.ubound"), "1");
    // The same rule with the personal sizes: (918 - 209) / 2 = 354.5 is cut to 354, and (240 - 72)
    // / 2 = 84.
    EXPECT_EQ(Place(personal->picBoxes[1]), QRect(354, 84, 209, 72));
}

// A new box opens over the middle of the payee; a plain click there is
// meant for the payee, and so are the keys typed next. Moving the box
// stays a Ctrl+Shift-drag.
TEST_F(CheckFacesTest, APlainClickOnANewBoxOverThePayeeGivesThePayeeTheFocus)
{
    WindowLayoutEditor* main = StartMain();
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("EditAddPictureBox")));
    PicBox* added = main->picBoxes.back();
    QMainWindow* frame = Native::FrameWidget(*main);
    QWidget* content = Native::ContentWidget(*main);
    // The middle of the box across and the middle of the payee down, here 459 and 148. The box
    // reaches from 113 to 197, so the point lies in both.
    const QPoint onPayee(added->Left() + added->Width() / 2, main->TfPayee->Top() + main->TfPayee->Height() / 2);
    ASSERT_TRUE(Place(added).contains(onPayee) && Place(main->TfPayee).contains(onPayee));
    // Makes sure the box really is what the press meets first; otherwise the payee would get the
    // focus without the box having passed anything on.
    ASSERT_EQ(RectControl::FromWidget(frame->childAt(content->mapTo(frame, onPayee))), added) << "the box lies on top";

    // Takes the focus away first, so that the payee cannot pass merely by having held it from the
    // start.
    main->ClearFocus();
    // The click goes to the window and not to a widget, so Qt looks up the widget under the point
    // as it does for a real press.
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, content->mapTo(frame, onPayee));
    QCoreApplication::processEvents();
    EXPECT_TRUE(main->TfPayee->HasFocus()) << "the click gave the payee the focus, not the box";
    // Typed into whichever widget holds the focus, which shows where a user's keys would go.
    QTest::keyClicks(QApplication::focusWidget(), "Acme");
    EXPECT_EQ(main->TfPayee->Text(), "Acme");
    EXPECT_EQ(Place(added).topLeft(), QPoint(329, 113)) << "the click moved nothing";
}

TEST_F(CheckFacesTest, APictureInTheFirstPersonalSignatureBoxTakesThePlaceOfTheLine)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    // The handler gets the box's index as its argument. With no picture in box 0 the signature
    // line stays.
    personal->PicBxSignature_Paint(0);
    EXPECT_TRUE(personal->MovLineSignature->Visible());
    // Only the presence of a picture counts here, so a small empty one will do.
    personal->picBoxes[0]->Image = std::make_shared<Picture>(10, 10, 32);
    personal->PicBxSignature_Paint(0);
    EXPECT_FALSE(personal->MovLineSignature->Visible());
    personal->PicBxSignature_Paint(1);
    EXPECT_TRUE(personal->MovLineSignature->Visible()) << "another box's paint shows the line";
}

} // namespace

// The text blocks and the MICR line are transparent containers much larger
// than their previews (TextBox1 spans the whole left of the check, TextBox2
// reaches from the top to the MICR line): a press where they show nothing,
// or on a preview over a field, must reach what the user sees there.
TEST_F(CheckFacesTest, PressesThroughTheTextBlocksReachTheFieldsUnderThem)
{
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    QMainWindow* frame = Native::FrameWidget(*main);
    QWidget* content = Native::ContentWidget(*main);
    // Elements are placed in content coordinates, while hit tests and clicks here use those of the
    // frame. Points from the table have to be mapped first, or they would be off by whatever the
    // frame sets beside or above the content.
    const auto inFrame = [&](QPoint at) { return content->mapTo(frame, at); };

    // Each point lies in both the expected control and the block over it. For example 400, 150 is
    // inside the payee, 100 to 610 across and 135 to 162 down, and inside TextBox2, 325 to 549
    // across and 30 to 378 down.
    const struct {
        QPoint at;
        RectControl* expected;
        const char* what;
    } presses[] = {
        {{400, 150}, main->TfPayee, "payee under TextBox2's preview"},
        {{200, 150}, main->TfPayee, "payee under TextBox1's empty area"},
        {{150, 300}, main->TfFor, "memo under TextBox3's preview"},
        {{60, 352}, main->PbClear, "Reset under TextBox1's empty area"},
        {{main->LblFor->Left() + 10, main->LblFor->Top() + 10}, main->LblFor, "For: under TextBox3's empty preview"},
        {{500, 40}, main->TfDate, "date under TextBox2's empty top"},
    };
    // The previews learn where they are empty when they first paint.
    const QPoint onFor(main->LblFor->Left() + 10, main->LblFor->Top() + 10);
    // Waits for that first paint; the presses below would otherwise be tested against previews
    // that still claim their whole area.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RectControl::FromWidget(frame->childAt(inFrame(onFor))) == main->LblFor; }));
    for (const auto& press : presses) {
        QWidget* hit = frame->childAt(inFrame(press.at));
        ASSERT_NE(hit, nullptr) << press.what;
        EXPECT_EQ(RectControl::FromWidget(hit), press.expected) << press.what;
    }
    // The previews themselves still take their presses.
    EXPECT_EQ(RectControl::FromWidget(frame->childAt(inFrame({400, 70}))), main->TextBox2->ShowMe);

    // A real click puts the caret in the payee and typing lands there.
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, inFrame({400, 150}));
    // The focus may arrive only after further events, so it is awaited; typing before that could
    // be lost.
    QTRY_VERIFY(Native::Widget(*main->TfPayee)->hasFocus());
    QTest::keyClicks(Native::Widget(*main->TfPayee), "Alice");
    EXPECT_EQ(main->TfPayee->Text(), "Alice");

    // A double click on the MICR line where TextBox2 overlaps it opens the
    // routing and account fields.
    MICRLineBox* micr = main->MICRLineBox1;
    // Ten pixels into the line, at 348, which is still above TextBox2's lower edge at 378, so the
    // block covers the point.
    const QPoint onLine = QPoint(400, micr->Top() + 10);
    ASSERT_GT(onLine.x(), micr->Left());
    // The position is set in the test's input as well as sent with the event, in screen
    // coordinates, so that code reading either one sees the same place.
    input->mouse = content->mapToGlobal(onLine);
    input->button = false;
    QTest::mouseDClick(frame->windowHandle(), Qt::LeftButton, {}, inFrame(onLine));
    QTRY_VERIFY(micr->TfRoutingNo->Visible());
    QTRY_VERIFY(Native::Widget(*micr->TfRoutingNo)->hasFocus());
}

// Openbox, Xfwm and KWin move the window on an Alt-drag and the element
// never sees the press: the program's Option also answers to Ctrl+Shift,
// which none of them binds to a mouse button.
TEST_F(CheckFacesTest, CtrlShiftDragMovesAFieldAndResizesAPictureBoxAsOptionDoes)
{
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    // Performs one whole drag: presses with Ctrl+Shift held, moves the mouse in steps, releases,
    // and takes the keys back. The point is relative to the element, so the caller chooses which
    // part of it is grabbed.
    const auto dragBy = [&](RectControl& element, ElementDrag& drag, QPoint at, QPoint by) {
        input->command = true;
        input->shift = true;
        input->button = true;
        input->mouse = Native::Widget(element)->mapToGlobal(at);
        QTest::mousePress(Native::Widget(element), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, at);
        ASSERT_TRUE(drag.MouseClickDown) << "Ctrl+Shift armed the drag";
        // Four equal steps, so the distance should divide by four in both directions: 40, -12
        // makes steps of 10, -3. QPoint rounds the quotient, so a distance of 10 would become
        // steps of 3 and end at 12.
        for (int step = 1; step <= 4; ++step) {
            input->mouse += by / 4;
            // No move event is sent. The wait keeps the event loop running so that the drag can
            // pick up the new position from the input.
            QTest::qWait(60);
        }
        // The button goes up in the input before the release event, so both sources agree when the
        // drag ends.
        input->button = false;
        QTest::mouseRelease(Native::Widget(element), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, at);
        QTest::qWait(60);
        input->command = false;
        input->shift = false;
    };

    const QRect payee = Place(main->TfPayee);
    dragBy(*main->TfPayee, main->TfPayee->Drag(), {5, 5}, {40, -12});
    EXPECT_EQ(Place(main->TfPayee), payee.translated(40, -12));

    PicBox* signature = main->PicBxSignature(0);
    const QRect box = Place(signature);
    // Two pixels inside the lower right corner, which is the part that resizes. The top left
    // corner has to stay where it was.
    dragBy(*signature, signature->Drag(), {box.width() - 2, box.height() - 2}, {24, 8});
    EXPECT_EQ(Place(signature), QRect(box.topLeft(), box.size() + QSize(24, 8))) << "the corner resizes";
    // Uses the middle of the box as it was before the resize. That point, 130, 42, is still well
    // away from the corner of the enlarged box.
    dragBy(*signature, signature->Drag(), {box.width() / 2, box.height() / 2}, {-20, 0});
    EXPECT_EQ(Place(signature).topLeft(), box.topLeft() - QPoint(20, 0)) << "the rest of the box moves";

    // Ctrl alone is the Command key and moves nothing.
    input->command = true;
    input->button = true;
    input->mouse = Native::Widget(*main->TfPayee)->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(Native::Widget(*main->TfPayee), Qt::LeftButton, Qt::ControlModifier, {5, 5});
    // Checked while the button is still down, since a release could clear the flag and hide a drag
    // that had started.
    EXPECT_FALSE(main->TfPayee->Drag().MouseClickDown);
    input->button = false;
    input->command = false;
    QTest::mouseRelease(Native::Widget(*main->TfPayee), Qt::LeftButton, Qt::ControlModifier, {5, 5});
}
