// Filling a check on the check itself: what each field lets in, how it
// formats, where Tab goes, what it writes through to the register row the
// check shows, and the payee and memo suggestions.
#include "app/PreferredText.h"
#include "framework/Native.h"
#include "FaceTestSupport.h"
#include "support/ShownMessageBox.h"
#include "support/WindowKeys.h"

#include "app/Messages.h"
#include "checkface/ElementDrag.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MICRText.h"
#include "checkface/MovableLabel.h"
#include "framework/app/Beep.h"
#include "framework/core/Timer.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "register/DatePicker.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <functional>
#include "app/CheckNumbers.h"

namespace {

// The tests start from one of two states. After ShowingARegisterRow() the face stands on row 1 and
// edits are written through to that row; after StartMain() alone, or with AddRows, it stands on a
// new check and the register stays as it is. Cells are addressed by column: 0 date, 1 number, 2
// payee, 3 memo, 5 amount, 6 balance.
class FieldEntryTest : public FaceTest
{
protected:
    // A main window whose register holds one check, shown on the face.
    WindowLayoutEditor* ShowingARegisterRow()
    {
        // AddRows leaves the current row one past the last, which means a new check. Row 0 exists
        // from the start, so the added check is row 1 and has to be selected by hand.
        WindowLayoutEditor* main = StartMain();
        AddRows({{"01/02/2020", "5", "Oak Hall", "Rent", "-125.00"}});
        ModuleGlobals::CurrentCheckRow = 1;
        return main;
    }
    // The list comes only after a pause in typing, so its state is waited for instead of read at
    // once. A failed wait ends this helper, not the test.
    void WaitForSuggestions(const MiniMenu* list, bool shown)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->Visible() == shown; }, 3000));
    }
};

// Follows one amount through its three forms: as typed (1234.5), as left (1,234.50) and as edited
// again (1234.50). The register row holds the same text with a minus in front at each step.
TEST_F(FieldEntryTest, AnAmountTypedAndLeftIsWrittenOutInWordsAndFormatted)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    // Read before any typing, to be compared after the amount in the same row has changed.
    const QString balance = Register().Cell(1, 6);
    Type(main->TfAmount, "1234.5");
    EXPECT_EQ(main->TfAmount->Text(), "1234.5");
    EXPECT_EQ(Register().Cell(1, 5), "-1234.5") << "written through while typed";
    EXPECT_EQ(main->LblLetterAmount->Text(), ModuleGlobals::AmountInWords(1234.5));

    Key(main->TfAmount, Qt::Key_Tab);
    EXPECT_TRUE(main->TfFor->HasFocus()) << "Tab goes to the memo";
    EXPECT_EQ(main->TfAmount->Text(), "1,234.50");
    EXPECT_EQ(Register().Cell(1, 5), "-1,234.50");
    EXPECT_EQ(Register().Cell(1, 6), balance) << "the balance is not walked by the write-through";

    main->TfAmount->SetFocus();
    EXPECT_EQ(main->TfAmount->Text(), "1234.50") << "edited without its commas";
    // Seven characters, 1234.50, are the whole text: focus selects everything once the comma is
    // gone.
    EXPECT_EQ(main->TfAmount->SelLength(), 7);
    EXPECT_EQ(Register().Cell(1, 5), "-1234.50");
}

// The amount selects its whole text when it gets the focus, by a click as
// by Tab, so that typing replaces it wherever the click lands; a later
// click inside the selected field places the caret as usual.
TEST_F(FieldEntryTest, AClickIntoTheAmountSelectsItSoThatTypingReplacesIt)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    QWidget* amount = Native::Widget(*main->TfAmount);
    const int middle = amount->height() / 2;
    // Left edge, middle and right edge: without the selection these clicks would put the caret in
    // different places and the 9 would land among the old digits.
    for (const int x : {3, amount->width() / 2, amount->width() - 3}) {
        SCOPED_TRACE(x);
        main->TfAmount->SetText(QString());
        // Typed and then left by Tab, so that the click below is one that brings the focus; a
        // click into a field that already has it behaves differently.
        Type(main->TfAmount, "1234.5");
        Key(main->TfAmount, Qt::Key_Tab);
        ASSERT_TRUE(main->TfFor->HasFocus());
        QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, QPoint(x, middle));
        ASSERT_TRUE(main->TfAmount->HasFocus());
        EXPECT_EQ(main->TfAmount->SelLength(), 7) << "1234.50, all of it";
        QTest::keyClicks(amount, "9");
        EXPECT_EQ(main->TfAmount->Text(), "9");
        EXPECT_EQ(Register().Cell(1, 5), "-9");
    }
    // The field still has the focus and holds "9". A click that selected again would let the 1
    // replace it and leave "1"; the caret in front of the 9 gives "19".
    QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, QPoint(3, middle));
    QTest::keyClicks(amount, "1");
    EXPECT_EQ(main->TfAmount->Text(), "19") << "the caret where the later click put it";
}

TEST_F(FieldEntryTest, TheAmountLetsOnlyDigitsAndThePointIn)
{
    WindowLayoutEditor* main = StartMain();
    // The letter, the blank, the minus and the comma fall out one by one, and 123.4 is left.
    Type(main->TfAmount, "1a2 -3,.4");
    EXPECT_EQ(main->TfAmount->Text(), "123.4");
    ASSERT_EQ(dialogs->asides.size(), 1) << "the first comma warns, aside";
    EXPECT_EQ(dialogs->asides[0].message, Messages::NoComma());
    EXPECT_TRUE(alerts.isEmpty()) << "no modal box takes the keys after it";
    // The second comma is dropped like the first but adds no warning, so the count stays at one.
    Type(main->TfAmount, ",");
    EXPECT_EQ(dialogs->asides.size(), 1) << "once per run";

    int beeps = 0;
    // The handler refers to a local variable, so it has to be taken out again before the test
    // returns.
    SetBeepHandler([&] { ++beeps; });
    const struct {
        const char* typed;
        const char* left;
        // Worked through: "12.3.4" loses its second point with one beep and gives 12.34, and
        // "1..5" becomes 1.5 and is left as 1.50. An empty field and a plain 0 are not formatted,
        // and .5 gains a digit behind the point but no zero in front.
        int beeps; // a second decimal point is refused aloud
    } cases[] = {{"12.3.4", "12.34", 1}, {"1..5", "1.50", 1}, {"", "", 0}, {"0", "0", 0},
                 {"0.00", "0.00", 0}, {".5", ".50", 0}};
    for (const auto& c : cases) {
        main->TfAmount->SetText(QString());
        beeps = 0;
        Type(main->TfAmount, c.typed);
        // Counted before Tab, so that the beeps belong to the typing and not to leaving the field.
        EXPECT_EQ(beeps, c.beeps) << c.typed;
        Key(main->TfAmount, Qt::Key_Tab);
        EXPECT_EQ(main->TfAmount->Text(), c.left) << c.typed;
    }
    // A point typed over a selection that holds the point replaces it.
    main->TfAmount->SetFocus();
    main->TfAmount->SetText(QStringLiteral("12.5"));
    // The selection covers ".5" of "12.5". The point typed over it is therefore the only one left,
    // which gives 12.7 without a beep.
    main->TfAmount->SetSelStart(2);
    main->TfAmount->SetSelLength(2);
    beeps = 0;
    QTest::keyClicks(Native::Widget(*main->TfAmount), ".7");
    EXPECT_EQ(main->TfAmount->Text(), "12.7");
    EXPECT_EQ(beeps, 0);
    SetBeepHandler({});
    main->TfAmount->SetFocus();
    Key(main->TfAmount, Qt::Key_Return);
    EXPECT_TRUE(main->TfAmount->HasFocus()) << "Return does nothing in the amount";
}

// The first comma typed in the amount warns aside: the keys typed after it
// at a typist's pace still reach the amount, Tab included.
TEST_F(FieldEntryTest, KeysTypedAfterTheAmountsFirstCommaReachTheAmount)
{
    WindowLayoutEditor* main = StartMain();
    // The warning's real road: the system's message box.
    Alerts::SetPresenter({});
    DialogService::Install(nullptr);
    QTest::mouseClick(Native::Widget(*main->TfAmount), Qt::LeftButton, {}, QPoint(5, 5));
    // The keys go to the window, not to the field's widget, so they land wherever the focus is. A
    // box that took the focus would swallow them, which is what this test has to notice.
    WindowKeys::TypeAhead(Native::FrameWidget(*main)->windowHandle(), "1,234.56\t");
    EXPECT_TRUE(main->TfFor->HasFocus()) << "Tab reached the amount";
    EXPECT_EQ(main->TfAmount->Text(), "1,234.56");
    EXPECT_EQ(main->LblLetterAmount->Text(), ModuleGlobals::AmountInWords(1234.56));

    QMessageBox* warning = ShownMessageBox();
    // Checked after the typing, to show that the keys went past a warning that was open and did
    // not close it.
    ASSERT_NE(warning, nullptr) << "the warning still stands";
    EXPECT_EQ(warning->text(), Messages::NoComma());
    EXPECT_FALSE(warning->isModal());
    // Nothing else closes this box, and left open it would still be on the screen for later tests.
    warning->close();
}

// A paste goes through the same filter as typed keys, character by character, while a dropped file
// is not read as text at all.
TEST_F(FieldEntryTest, TextPastedOrDroppedInTheAmountKeepsWhatTypingItThereLetsIn)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    TextField& amount = *main->TfAmount;
    QWidget* field = Native::Widget(amount);
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    // Of the path only its point could count, and 12.00 already has one: refused with one beep.
    // "12.5" with "7.25" added keeps the digits 7, 2 and 5 and refuses the point, which gives
    // 12.5725.
    const struct {
        const char* before;
        bool overAll; // pasted over the whole text, or at its end
        const char* pasted;
        const char* after;
        int beeps;
    } cases[] = {
        {"12.00", false, "/tmp/qm/pic.png", "12.00", 1}, // the path's point is a second one
        {"12", false, "abc", "12", 0},
        {"7", true, "$1,250.00", "1250.00", 0}, // the comma warns as a typed one does
        {"12.5", false, "7.25", "12.5725", 1},
        {"", false, "45.10", "45.10", 0},
        {"3", false, "x", "3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // The focus comes before the text and the caret, because taking it selects the whole text
        // and would undo a position set earlier.
        amount.SetFocus();
        amount.SetText(QString::fromLatin1(c.before));
        if (c.overAll)
            amount.SelectAll();
        else
            amount.SetSelStart(int(amount.Text().size()));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        beeps = 0;
        // Ctrl is given twice: in the scripted input state, which stands in for the keyboard when
        // the program asks, and in the key event that Qt delivers. It is reset at once so that
        // later keys count as plain.
        input->command = true;
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        input->command = false;
        Flush();
        EXPECT_EQ(amount.Text(), c.after);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_EQ(Register().Cell(1, 5), "-" + amount.Text()) << "the register row takes what the face shows";
    }
    // One warning for all the cases together: only one of the pasted texts has a comma, and the
    // warning comes once per run.
    ASSERT_EQ(dialogs->asides.size(), 1);
    EXPECT_EQ(dialogs->asides[0].message, Messages::NoComma());

    // A file dropped on the amount was aimed at the dollar box around it:
    // refused as the box refuses it, its path never read as digits.
    amount.SetFocus();
    // Typed state first, then Tab, so that the drop meets a formatted amount without the focus.
    amount.SetText(QStringLiteral("12"));
    Key(main->TfAmount, Qt::Key_Tab);
    ASSERT_EQ(amount.Text(), "12.00");
    QMimeData file;
    // The data offers the path as text as well as a file. Its digits, 2024, would show up in the
    // amount if the text were taken.
    file.setText(QStringLiteral("/tmp/2024/logo.png"));
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/2024/logo.png"))});
    const QPoint end(field->width() - 3, field->height() / 2);
    // Enter, move and drop are sent in the order of a real drag, since Qt offers a drop only to a
    // target that has seen the drag come in.
    QDragEnterEvent enter(end, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(end, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent drop(QPointF(end), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
    beeps = 0;
    QCoreApplication::sendEvent(field, &drop);
    Flush();
    EXPECT_EQ(amount.Text(), "12.00");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(alerts.back(), Messages::DollarBoxTakesNoPicture());
    // The text and the amount behind it are checked apart: 12.00 has to remain 1200 cents.
    EXPECT_EQ(main->TheCheck().cents, 1200);
    EXPECT_EQ(Register().Cell(1, 5), "-12.00");
    SetBeepHandler({});
}

// Runs one sequence over five fields of both faces. The text is made of digits because the amount
// takes nothing else but the point.
TEST_F(FieldEntryTest, EveryFieldOfBothFacesAnswersTheEditingShortcuts)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    // The personal face is shown by hand, since a field has to be visible to take clicks and the
    // focus.
    personal->Host()->SetVisible(true);
    // The scripted command key is down for this one key only; were it left on, the plain typing
    // that follows would happen with Ctrl held.
    const auto shortcut = [&](RectControl* field, Qt::Key key) {
        input->command = true;
        QTest::keyClick(Native::Widget(*field), key, Qt::ControlModifier);
        input->command = false;
        Flush();
    };
    const struct {
        const char* face;
        CheckFace* fields;
    } faces[] = {{"standard", main}, {"personal", personal}};
    for (const auto& face : faces) {
        for (RectControl* field : std::initializer_list<RectControl*>{
                 face.fields->TfAmount, face.fields->TfPayee, face.fields->TfFor, face.fields->TfDate,
                 face.fields->TfCheckNo}) {
            auto* text = dynamic_cast<TextField*>(field);
            ASSERT_NE(text, nullptr);
            const std::string where = std::string(face.face) + " " + field->Name().toStdString();
            text->SetText(QString());
            Type(field, "555");
            shortcut(field, Qt::Key_A);
            QTest::keyClicks(Native::Widget(*field), "7");
            EXPECT_EQ(text->Text(), "7") << where << ": select all, then typing replaces";
            // After copy and cut the field is empty, and two pastes make "77". One undo gives "7",
            // so each paste has to be an undo step of its own.
            shortcut(field, Qt::Key_A);
            shortcut(field, Qt::Key_C);
            shortcut(field, Qt::Key_X);
            EXPECT_EQ(text->Text(), "") << where << ": copy, then cut";
            shortcut(field, Qt::Key_V);
            shortcut(field, Qt::Key_V);
            EXPECT_EQ(text->Text(), "77") << where << ": pasted twice";
            shortcut(field, Qt::Key_Z);
            EXPECT_EQ(text->Text(), "7") << where << ": the last paste undone";
        }
    }
    MICRLineBox& micr = *main->MICRLineBox1;
    // The two MICR fields can be typed into only while the editor is open.
    micr.ShowEditor();
    for (TextField* field : {micr.TfRoutingNo, micr.TfAccountNo}) {
        field->SetText(QString());
        Type(field, "555");
        shortcut(field, Qt::Key_A);
        QTest::keyClicks(Native::Widget(*field), "7");
        EXPECT_EQ(field->Text(), "7") << field->Name().toStdString();
    }
}

TEST_F(FieldEntryTest, ThePersonalFaceWarnsOfCommasOnItsOwnAndWritesItsStub)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    // This uses up the standard face's warning, so the second one below can only come from the
    // personal face.
    Type(main->TfAmount, ",");
    CCPersCheck* personal = main->CCPersonalCheck;
    personal->Host()->SetVisible(true);
    Type(personal->TfAmount, ",0.5");
    EXPECT_EQ(dialogs->asides.size(), 2) << "each face warns once";
    // The comma is dropped and 0.5 is left. The stub shows it formatted as .50 while the field is
    // still being edited.
    EXPECT_EQ(personal->mlPay->Text(), "Pay $ .50");
    Key(personal->TfAmount, Qt::Key_Tab);
    EXPECT_TRUE(personal->TfFor->HasFocus());
}

// What is stored is a pattern as wide as the number and not the zeros typed: 00123 leaves five
// zeros. A number without a zero in front stores an empty pattern.
TEST_F(FieldEntryTest, TheCheckNumberRemembersTheZerosTypedBeforeIt)
{
    WindowLayoutEditor* main = StartMain();
    const struct {
        const char* typed;
        const char* zeros;
    } standard[] = {{"00123", "00000"}, {"123", ""}, {"000", "000"}};
    for (const auto& c : standard) {
        main->TfCheckNo->SetText(QString());
        Type(main->TfCheckNo, c.typed);
        Key(main->TfCheckNo, Qt::Key_Tab);
        EXPECT_TRUE(main->TfPayee->HasFocus()) << "Tab goes to the payee";
        EXPECT_EQ(ModuleGlobals::Prefs->Value("LeadingZeros"), c.zeros) << c.typed;
    }
    // The number has 61 characters but only 53 zeros are stored, so the pattern's width is
    // bounded.
    const QString longNumber = "0" + QString(60, '1');
    main->TfCheckNo->SetText(longNumber);
    // Storing happens when the field is left, so it gets the focus and loses it again.
    main->TfCheckNo->SetFocus();
    main->TfPayee->SetFocus();
    EXPECT_EQ(ModuleGlobals::Prefs->Value("LeadingZeros"), QString(53, '0'));

    // A new check pads the next number to the remembered width.
    const struct {
        const char* zeros;
        const char* next;
        const char* shown;
    } padded[] = {{"00000", "124", "00124"}, {"000", "7", "007"}, {"00", "13", "13"}, {"", "12345", "12345"}};
    // The pattern sets a least width: 124 under five zeros becomes 00124. One that is no longer
    // than the number changes nothing, so 13 under two zeros stays 13.
    for (const auto& c : padded) {
        ModuleGlobals::Prefs->Value("LeadingZeros", c.zeros);
        ModuleGlobals::Prefs->Value("CurrentCheckNumber", c.next);
        EXPECT_EQ(CheckFace::PaddedCheckNumber(), c.shown) << c.zeros << " " << c.next;
    }
}

// Unlike the standard face, this one stores just the zeros that were typed and puts them in front
// of the next number whatever its length.
TEST_F(FieldEntryTest, ThePersonalCheckNumberPutsItsZerosInFront)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    personal->Host()->SetVisible(true);
    const struct {
        const char* typed;
        const char* zeros;
        const char* left;
    } cases[] = {{"00123", "00", "00123"}, {"124", "00", "00124"}, {"0", "0", "0"}, {"5", "0", "05"}};
    // The order of the cases matters. 00123 stores two zeros, which the next case, 124, picks up
    // and shows as 00124; likewise the single 0 turns the 5 after it into 05.
    for (const auto& c : cases) {
        personal->TfCheckNo->SetText(QString());
        Type(personal->TfCheckNo, c.typed);
        Key(personal->TfCheckNo, Qt::Key_Tab);
        EXPECT_EQ(ModuleGlobals::Prefs->Value("LeadingZeros"), c.zeros) << c.typed;
        EXPECT_EQ(personal->TfCheckNo->Text(), c.left) << c.typed;
    }
    ModuleGlobals::Prefs->Remove("LeadingZeros");
    personal->TfCheckNo->SetText(QString());
    Type(personal->TfCheckNo, "123");
    Key(personal->TfCheckNo, Qt::Key_Tab);
    EXPECT_EQ(personal->TfCheckNo->Text(), "123") << "no zeros stored: the number stays";
}

// The MICR line takes the number that the text begins with, or 0 if there is none, while the
// register row takes the text unchanged, letters and zeros included.
TEST_F(FieldEntryTest, TheCheckNumberFeedsTheMICRLineAndTheRegisterRow)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    const struct {
        const char* text;
        // Sixty-four bits wide, because the last case has fourteen digits and a 32-bit number ends
        // at 2147483647.
        qint64 micr;
    } cases[] = {{"12ab", 12}, {"abc", 0}, {"00123", 123}, {"12345678901234", 12345678901234}};
    for (const auto& c : cases) {
        main->TfCheckNo->SetText(c.text);
        EXPECT_EQ(CheckFaceModule::MICRCheckNumber, c.micr) << c.text;
        EXPECT_EQ(Register().Cell(1, 1), c.text);
    }
}

TEST_F(FieldEntryTest, SingleLineFieldsDropTabsAndLineBreaks)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    for (MovingTextField* field : {main->TfPayee, main->TfFor, main->TfDate, main->TfCheckNo}) {
        // The text is set and not typed, as a paste or a loaded value would bring it: a tab typed
        // as a key would move the focus.
        field->SetText("12\t3\r\n4");
        EXPECT_EQ(field->Text(), "1234") << field->Name().toStdString();
    }
    EXPECT_EQ(Register().Cell(1, 2), "1234") << "the row never sees the breaks";
}

TEST_F(FieldEntryTest, TheDateWritesThroughAndTheCalendarOpensUnderItsButton)
{
    WindowLayoutEditor* main = ShowingARegisterRow();
    main->TfDate->SetText("03/04/2021");
    EXPECT_EQ(Register().Cell(1, 0), "03/04/2021");
    main->TfDate->SetFocus();
    Key(main->TfDate, Qt::Key_Tab);
    EXPECT_TRUE(main->TfCheckNo->HasFocus());

    QTest::mouseClick(Native::Widget(*main->LblCalendar), Qt::LeftButton, {}, QPoint(5, 5));
    DatePicker* picker = main->DatePick;
    ASSERT_NE(picker, nullptr);
    // The calendar is a window of its own, so its place is compared with the button's in screen
    // coordinates: top edge at the button's lower edge, right edges in line.
    const QPoint button = Native::Widget(*main->LblCalendar)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(picker->Top(), button.y() + main->LblCalendar->Height());
    EXPECT_EQ(picker->Left() + picker->Width(), button.x() + main->LblCalendar->Width());
    EXPECT_EQ(picker->Tf, main->TfDate);
    Date day = Date::Now();
    // Every month has a ninth, so the date is valid whenever the test runs.
    day.SetDay(9);
    // Stands for a click on a day. The picker writes to the field in Tf, and the field's own
    // write-through then carries the date to the register row.
    picker->Action(day);
    EXPECT_EQ(main->TfDate->Text(), ModuleGlobals::FormatDate(day));
    EXPECT_EQ(Register().Cell(1, 0), ModuleGlobals::FormatDate(day));
    picker->CloseNow();
}

TEST_F(FieldEntryTest, ANewCheckWritesNothingIntoTheRegister)
{
    WindowLayoutEditor* main = StartMain();
    AddRows({{"01/02/2020", "5", "Oak Hall", "Rent", "-125.00"}});
    // All five fields are changed, since each has a write-through of its own that has to hold back
    // on a new check.
    for (MovingTextField* field : {main->TfPayee, main->TfFor, main->TfDate, main->TfCheckNo, main->TfAmount})
        field->SetText("9");
    EXPECT_EQ(Register().Cell(1, 2), "Oak Hall");
    EXPECT_EQ(Register().Cell(1, 5), "-125.00");
    // Row 0 and the added check: no row was appended for the new check either.
    EXPECT_EQ(Register().ListCount(), 2);
}

TEST_F(FieldEntryTest, ThePayeeOffersTheRegistersPayeesThatBeginWithWhatIsTyped)
{
    WindowLayoutEditor* main = StartMain();
    // Three payees begin with "gar" if case is ignored. "garden" differs from "Garden" only in
    // case and is not offered again, so two entries remain.
    AddRows({{"", "1", "Oak Hall"}, {"", "2", "Garden"}, {"", "3", "Gardenia"}, {"", "4", "garden"}, {"", "5", ""}});
    Type(main->TfPayee, "gar");
    EXPECT_TRUE(main->LblLetterAmount->Visible()) << "nothing covers it until the list comes";
    WaitForSuggestions(main->MiniMenu1, true);
    EXPECT_FALSE(main->LblLetterAmount->Visible()) << "the list covers the amount in words";
    EXPECT_EQ(main->MiniMenu1->ListCount(), 2);
    EXPECT_EQ(main->MiniMenu1->Cell(0, 0), "Garden");
    EXPECT_EQ(main->MiniMenu1->Cell(1, 0), "Gardenia");
    // One pixel is left free between the field and its list.
    EXPECT_EQ(main->MiniMenu1->Top(), main->TfPayee->Top() + main->TfPayee->Height() + 1);
    EXPECT_EQ(main->MiniMenu1->Left(), main->TfPayee->Left());

    // A click on the first entry puts it into the field; Gardenia comes back,
    // also after the list stood on the screen past its monitor's tick, as a
    // user's list always does.
    QTest::qWait(250);
    // The viewport is the part of a scroll area that receives the mouse, so the clicks have to go
    // there and not to the list's outer widget.
    QWidget* list = static_cast<QAbstractScrollArea*>(Native::Widget(*main->MiniMenu1))->viewport();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(main->TfPayee->Text(), "Garden");
    EXPECT_FALSE(main->MiniMenu1->Visible());
    EXPECT_TRUE(main->LblLetterAmount->Visible());
    EXPECT_TRUE(main->TfPayee->HasFocus()) << "the list never takes the focus";
    // Picking an entry changes the field's text and so starts a new search. "Garden" is not
    // offered again, because the field already says it, and Gardenia alone is left.
    WaitForSuggestions(main->MiniMenu1, true);
    ASSERT_EQ(main->MiniMenu1->ListCount(), 1);
    EXPECT_EQ(main->MiniMenu1->Cell(0, 0), "Gardenia");

    // A click below the last entry picks nothing.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, list->height() - 2));
    EXPECT_EQ(main->TfPayee->Text(), "Garden");
    EXPECT_FALSE(main->MiniMenu1->Visible());

    // Leaving the field without a list open must still find the amount in words visible.
    Key(main->TfPayee, Qt::Key_Tab);
    EXPECT_TRUE(main->TfAmount->HasFocus()) << "Tab goes to the amount";
    EXPECT_TRUE(main->LblLetterAmount->Visible());
}

// The list's place and what it hides are worked out from where the field stands now, not from the
// layout the face opened with.
TEST_F(FieldEntryTest, APayeeFieldMovedKeepsTheAmountInWordsAndDropsItsListWhereItStands)
{
    WindowLayoutEditor* main = StartMain();
    AddRows({{"", "1", "Garden"}});
    // Gives the face some words to show, so that their visibility means something later.
    Type(main->TfAmount, "42");
    Key(main->TfAmount, Qt::Key_Tab);
    ASSERT_TRUE(main->LblLetterAmount->Visible());

    // Ctrl+Shift-drag of the payee field 40 pixels down and 20 right: the
    // press also gives it the focus.
    const QPoint from(main->TfPayee->Left(), main->TfPayee->Top());
    input->command = input->shift = true;
    input->button = true;
    // The starting point is arbitrary: the drag follows the difference between two mouse
    // positions, not the position itself.
    input->mouse = QPoint(500, 500);
    QTest::mousePress(Native::Widget(*main->TfPayee), Qt::LeftButton, {}, QPoint(5, 5));
    // The keys are needed only for the press. From here on the pressed button alone keeps the drag
    // going.
    input->command = input->shift = false;
    ElementDrag& drag = main->TfPayee->Drag();
    ASSERT_TRUE(drag.MouseClickDown) << "the press started a drag";
    // The move is made in the scripted input state and not by a mouse event, because a timer of
    // the drag follows the mouse from there.
    input->mouse += QPoint(20, 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->TfPayee->Top() != from.y(); }, 5000));
    input->button = false;
    QTest::mouseRelease(Native::Widget(*main->TfPayee), Qt::LeftButton, {}, QPoint(5, 5));
    // Letting go is noticed by that timer too. The position is final once it has switched itself
    // off, so it is compared only after this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drag.TimerFollowMouse->Mode() == Timer::ModeOff; }, 5000));
    EXPECT_EQ(QPoint(main->TfPayee->Left(), main->TfPayee->Top()), from + QPoint(20, 40));
    EXPECT_TRUE(main->TfPayee->HasFocus());
    QTest::qWait(700); // past the list's pause: it has nothing to offer for an empty payee
    EXPECT_TRUE(main->LblLetterAmount->Visible()) << "no list covers the amount in words";

    // Typing into the field where it now stands drops its list under it.
    QTest::keyClicks(Native::Widget(*main->TfPayee), "Gar");
    WaitForSuggestions(main->MiniMenu1, true);
    EXPECT_EQ(main->MiniMenu1->Top(), main->TfPayee->Top() + main->TfPayee->Height() + 1);
    EXPECT_EQ(main->MiniMenu1->Left(), main->TfPayee->Left());
    EXPECT_FALSE(main->LblLetterAmount->Visible()) << "the list drops over the amount in words";
    // Leaving the field has to close the list and bring back what it covered, at the new place as
    // at the old.
    Key(main->TfPayee, Qt::Key_Tab);
    EXPECT_FALSE(main->MiniMenu1->Visible());
    EXPECT_TRUE(main->LblLetterAmount->Visible());
}

TEST_F(FieldEntryTest, TheMemosListHidesWhatItCoversUntilTheMemoIsLeft)
{
    WindowLayoutEditor* main = StartMain();
    // The suggestions for the memo come from the register's memo column; the payees are left empty
    // to show that they play no part.
    AddRows({{"", "1", "", "Seeds"}, {"", "2", "", "Seedlings"}});
    Type(main->TfFor, "See");
    WaitForSuggestions(main->MiniMenu1, true);
    EXPECT_FALSE(main->PbClear->Visible());
    EXPECT_FALSE(main->MICRLineBox1->Visible());
    // Switched off while the list is open. Bringing things back must depend on what was hidden and
    // not on the preference, or the button and the preview would stay away.
    ModuleGlobals::Prefs->Value("SuggestContent", "False");
    Key(main->TfFor, Qt::Key_Tab);
    EXPECT_TRUE(main->TfDate->HasFocus()) << "Tab goes back to the date";
    EXPECT_FALSE(main->MiniMenu1->Visible());
    EXPECT_TRUE(main->PbClear->Visible()) << "shown again whatever the preference says by then";
    EXPECT_TRUE(main->MICRLineBox1->Visible());

    // Suggestions off: nothing is offered or hidden.
    Type(main->TfFor, "S");
    EXPECT_TRUE(main->PbClear->Visible());
    // With the preference off the timer that starts the search never runs, so nothing has to be
    // waited for before checking that no list came.
    EXPECT_EQ(main->MiniMenu1->TimerAutoComplete.Mode(), Timer::ModeOff) << "no search was asked for";
    EXPECT_FALSE(main->MiniMenu1->Visible());
}

// On a fresh data folder the user types the memo, then clicks where the
// MICR preview stood (to enter the bank numbers) or on another field: the
// memo is left, and what it hid comes back on either face. A click beside
// the card took no focus, so they stayed hidden until a print or a queue.
TEST_F(FieldEntryTest, WhatTheMemoHidComesBackWhenItIsLeftByAClick)
{
    WindowLayoutEditor* main = StartMain();
    // Offered for "Seeds" typed once and again on each way of leaving (the
    // personal face takes over the standard face's memo).
    AddRows({{"", "1", "", "SeedsSeedsSeedsSeedsSeeds and bulbs"}});
    const auto leaveTheMemo = [&](CheckFace& f, const char* face) {
        // The preview's centre, worked out while it is still in place, as the spot a user would
        // aim at after it has gone.
        const QPoint preview(f.MICRLineBox1->Left() + f.MICRLineBox1->Width() / 2,
                             f.MICRLineBox1->Top() + f.MICRLineBox1->Height() / 2);
        const std::function<void()> leaves[] = {
            [&] {
                // To whatever lies there once the preview is hidden, as a real click.
                QWidget* content = Native::ContentWidget(f.Face());
                // childAt passes over hidden widgets, so it finds what the click would really
                // meet. It answers null where only the content itself lies, and then the content
                // gets the click.
                QWidget* under = content->childAt(preview);
                QWidget* target = under ? under : content;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(content, preview));
            },
            [&] { QTest::mouseClick(Native::Widget(*f.TfPayee), Qt::LeftButton, {}, QPoint(5, 5)); },
        };
        for (size_t leave = 0; leave < std::size(leaves); ++leave) {
            SCOPED_TRACE(std::string(face) + " face, way of leaving " + std::to_string(leave));
            // The memo is not emptied between the rounds. After two ways of leaving on each of two
            // faces it holds "Seeds" four times, and the register's memo has it five times, so the
            // text still matches.
            Type(f.TfFor, "Seeds");
            WaitForSuggestions(f.MiniMenu1, true);
            ASSERT_FALSE(f.MICRLineBox1->Visible()) << "hidden while the memo's list is there";
            leaves[leave]();
            Flush();
            EXPECT_FALSE(f.TfFor->HasFocus());
            EXPECT_TRUE(f.MICRLineBox1->Visible());
            // The Clear button is checked on the standard face only; the preview is checked on
            // both.
            if (!f.IsPersonal()) {
                EXPECT_TRUE(f.PbClear->Visible());
            }
        }
    };
    leaveTheMemo(*main, "standard");
    // Changes faces through the toolbar's own handler, so the personal face takes over the memo as
    // it does for a user.
    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPersonal);
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    main->CCPersonalCheck->Host()->SetVisible(true);
    leaveTheMemo(*main->CCPersonalCheck, "personal");
}

// Return in the memo does the whole commit: it adds a register row and a queue entry, moves the
// check number on and empties the face. The two refusals, no amount and an existing row, are tried
// around it.
TEST_F(FieldEntryTest, ReturnInTheMemoCommitsANewCheckWithAnAmount)
{
    WindowLayoutEditor* main = StartMain();
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", "41");
    main->TfCheckNo->SetText("41");
    // The row count before the commit is also the index of the row it will add, hence Cell(rows,
    // ...) below.
    const int rows = Register().ListCount();

    Type(main->TfFor, "Seeds");
    Key(main->TfFor, Qt::Key_Return);
    EXPECT_EQ(Register().ListCount(), rows) << "no amount: nothing is committed";

    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("12.50");
    main->TfFor->SetFocus();
    Key(main->TfFor, Qt::Key_Return);
    ASSERT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(Register().Cell(rows, 1), "41");
    EXPECT_EQ(Register().Cell(rows, 2), "Garden");
    EXPECT_EQ(Register().Cell(rows, 3), "Seeds");
    EXPECT_EQ(Register().Cell(rows, 5), "-12.50");
    // One past the last row is the number that stands for a new check.
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, rows + 1) << "the face shows a new check";
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    // The entry is one line with tabs between its fields; the first two are passed over. The
    // amount is positive here, while the register row holds it with a minus.
    EXPECT_EQ(ModuleGlobals::PrintQueue[0].Line().split('\t').mid(2),
              (QStringList{"41", ModuleGlobals::FormatDate(), "Garden", "12.50", "Seeds"}));
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "42");
    EXPECT_EQ(main->TfCheckNo->Text(), "42");
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    EXPECT_TRUE(main->TfAmount->Text().isEmpty());
    EXPECT_TRUE(main->TfFor->Text().isEmpty());

    // On a register row Return is taken and changes nothing.
    ModuleGlobals::CurrentCheckRow = rows;
    main->Workflow().DisplayCheck();
    main->TfFor->SetFocus();
    Key(main->TfFor, Qt::Key_Return);
    EXPECT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1);
}

// Return commits the amount the words say, read by the one rule for every
// use of the amount: separators dropped, rounded to the cent; less than a
// cent is no amount. The register and the print queue get it as the field
// shows it once left.
TEST_F(FieldEntryTest, ReturnCommitsTheAmountTheWordsSay)
{
    const struct
    {
        const char* typed;
        // 0.004 rounds to no cents at all, and -5 is below zero: the words follow such an amount,
        // but nothing is committed.
        const char* committed; // nullptr: nothing is committed
        double words;
    } cases[] = {
        {"1,234.50", "1,234.50", 1234.5},
        {"1 234.50", "1,234.50", 1234.5},
        {"12.5", "12.50", 12.5},
        {"0.004", nullptr, 0},
        {"-5", nullptr, -5},
    };
    WindowLayoutEditor* main = StartMain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Read again in every round, because each committed case adds a row.
        const int rows = Register().ListCount();
        ModuleGlobals::PrintQueue.clear();
        main->TfPayee->SetText("Garden");
        // Set and not typed: typing would drop the blank and the minus before the amount was ever
        // read.
        main->TfAmount->SetText(QString::fromLatin1(c.typed));
        EXPECT_EQ(main->LblLetterAmount->Text(), ModuleGlobals::AmountInWords(c.words));
        main->TfFor->SetFocus();
        Key(main->TfFor, Qt::Key_Return);
        if (!c.committed) {
            EXPECT_EQ(Register().ListCount(), rows);
            EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
            continue;
        }
        ASSERT_EQ(Register().ListCount(), rows + 1);
        // The committed row may hold its comma as U+201A, a character that looks alike, so it is
        // turned back before comparing.
        EXPECT_EQ(Register().Cell(rows, 5).replace(QChar(0x201A), ','), QStringLiteral("-") + c.committed);
        ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
        // Field 5 of the queue's line is the amount, after the number in field 2, the date and the
        // payee.
        EXPECT_EQ(ModuleGlobals::PrintQueue[0].Line().split('\t').value(5), c.committed);
    }
}

TEST_F(FieldEntryTest, ThePersonalMemoCommitsOnlyWithAnAmount)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    personal->Host()->SetVisible(true);
    const int rows = Register().ListCount();
    Type(personal->TfFor, "Seeds");
    Key(personal->TfFor, Qt::Key_Return);
    EXPECT_EQ(Register().ListCount(), rows) << "the personal face tests the amount too";

    // The memo typed before the refused Return is still in its field, so only the amount and the
    // payee are missing.
    personal->TfAmount->SetText("20");
    personal->TfPayee->SetText("Garden");
    personal->TfFor->SetFocus();
    Key(personal->TfFor, Qt::Key_Return);
    ASSERT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(Register().Cell(rows, 2), "Garden");
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    EXPECT_TRUE(personal->TfPayee->Text().isEmpty());
    // The stub follows its fields: once the check is committed and they are empty, only the
    // captions remain.
    EXPECT_EQ(personal->mlTo->Text(), "To: ");
    EXPECT_EQ(personal->mlFor->Text(), "For: ");
}

TEST_F(FieldEntryTest, TheMICRFieldsTakeOnlyWhatTheMICRFontPrints)
{
    WindowLayoutEditor* main = StartMain();
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    MICRLineBox& micr = *main->MICRLineBox1;
    micr.ShowEditor();
    // Digits, the hyphen and the blank stay. The letter is refused with the one beep counted
    // below.
    Type(micr.TfRoutingNo, "12a3-4 5");
    EXPECT_EQ(micr.TfRoutingNo->Text(), "123-4 5");
    EXPECT_EQ(beeps, 1);
    // The third character is a capital letter O and not a zero. The count rises by one only, so
    // the line end goes without a beep.
    micr.TfAccountNo->SetText("98O7\n");
    EXPECT_EQ(micr.TfAccountNo->Text(), "987") << "a pasted letter is dropped, the line end too";
    EXPECT_EQ(beeps, 2);
    SetBeepHandler({});
}

TEST_F(FieldEntryTest, ARoutingNumberThatFailsItsCheckDigitIsKeptOnlyWhenTheUserInsists)
{
    WindowLayoutEditor* main = StartMain();
    MICRLineBox& micr = *main->MICRLineBox1;
    // Return closes the editor and may bring up the question, so each number starts by opening it
    // again and emptying the field.
    const auto enter = [&](const QString& routing) {
        micr.ShowEditor();
        micr.TfRoutingNo->SetText(QString());
        Type(micr.TfRoutingNo, routing);
        Key(micr.TfRoutingNo, Qt::Key_Return);
        Flush();
    };
    // The digits are weighted 3, 7, 1 in turn and the sum has to be a multiple of 10. 123456780
    // gives 36 + 105 + 9 = 150 and passes; with a 9 at the end it is 159 and fails. Nine
    // characters with a hyphen among them are only eight digits.
    const struct {
        const char* routing;
        bool passes;
    } numbers[] = {{"123456780", true}, {"011000015", true}, {"123456789", false}, {"12345678", false},
                   {"12345-678", false}, {"111111111", false}};
    for (const auto& n : numbers)
        EXPECT_EQ(MICRLineBox::PassesCheckDigit(QString::fromLatin1(n.routing)), n.passes) << n.routing;

    enter("123456780");
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "a sound number is taken silently";
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Routing"), "123456780");

    // The answer is laid out before the question comes: Cancel means going back to correct the
    // number, the action button means keeping it.
    dialogs->buttons = {DialogService::CancelButton};
    enter("123456789");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].message, Messages::RoutingCheckDigit());
    EXPECT_TRUE(micr.TfRoutingNo->Visible()) << "back in the editor to correct it";
    EXPECT_TRUE(micr.TfRoutingNo->HasFocus());
    // The whole number is selected, so typing a new one replaces it.
    EXPECT_EQ(micr.TfRoutingNo->SelText(), "123456789");

    dialogs->buttons = {DialogService::ActionButton};
    // The number has not changed since the question, but it was not accepted either, so closing
    // asks again. Once it is kept, the next closing stays silent.
    Key(micr.TfRoutingNo, Qt::Key_Return);
    Flush();
    EXPECT_EQ(dialogs->messages.size(), 2) << "closed again on the same number: asked again";
    EXPECT_FALSE(micr.TfRoutingNo->Visible());
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Routing"), "123456789") << "kept: test numbers exist";

    micr.ShowEditor();
    Key(micr.TfRoutingNo, Qt::Key_Return);
    Flush();
    EXPECT_EQ(dialogs->messages.size(), 2) << "a number left as it was is not asked about again";

    // A number of another length is no check-digit matter: it does not fit
    // the MICR line's transit field, and the question says so.
    for (const char* routing : {"1234567801", "12345678", "12345-678"}) {
        // Emptied for each number, so that the one message found belongs to it.
        dialogs->messages.clear();
        dialogs->buttons = {DialogService::ActionButton};
        enter(QString::fromLatin1(routing));
        ASSERT_EQ(dialogs->messages.size(), 1) << routing;
        EXPECT_EQ(dialogs->messages[0].message, Messages::RoutingLength()) << routing;
        EXPECT_EQ(ModuleGlobals::Prefs->Value("Routing"), routing) << "kept when the user insists";
    }
}

TEST_F(FieldEntryTest, TheAccountFieldTakesWhatTheOnUsFieldHoldsBesideTheCheckNumber)
{
    WindowLayoutEditor* main = StartMain();
    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    MICRLineBox& micr = *main->MICRLineBox1;
    micr.ShowEditor();
    micr.TfAccountNo->SetText(QString());
    // Twelve characters: with the on-us symbol and a six-digit number the
    // on-us field is full. Blanks do not print and do not count.
    Type(micr.TfAccountNo, "1234 5678 90123456");
    EXPECT_EQ(micr.TfAccountNo->Text(), "1234 5678 9012");
    EXPECT_EQ(beeps, 4);
    // A character typed over a selection takes its place.
    micr.TfAccountNo->SetSelStart(0);
    // The field is full, yet one character for one keeps it at twelve, so the 7 is let in.
    // Counting the old text without taking off the selection would refuse it.
    micr.TfAccountNo->SetSelLength(1);
    QTest::keyClicks(Native::Widget(*micr.TfAccountNo), "7");
    EXPECT_EQ(micr.TfAccountNo->Text(), "7234 5678 9012");
    EXPECT_EQ(beeps, 4);
    EXPECT_TRUE(alerts.isEmpty());
    SetBeepHandler({});
}

// A pasted account that the on-us field cannot hold is refused whole, with
// the limit said: cut to its first twelve characters it would be another
// account on the paper.
TEST_F(FieldEntryTest, APastedAccountLongerThanTheOnUsFieldHoldsIsRefusedWhole)
{
    WindowLayoutEditor* main = StartMain();
    MICRLineBox& micr = *main->MICRLineBox1;
    QWidget* field = Native::Widget(*micr.TfAccountNo);
    const struct {
        const char* before;
        const char* pasted; // over the whole text, or at its end
        bool overAll;
        const char* after;  // empty: refused, the field as it was
        // The length the field would have after the paste, blanks left out: 10 + 3 = 13 is
        // refused, 10 + 2 = 12 just fits. Pasting over everything counts the new text alone, 17.
        int characters;
    } cases[] = {
        {"7234 5678 9012", "12345678901234567", true, "", 17},
        {"1234567890", "123", false, "", 13},
        {"1234567890", "99", false, "123456789099", 12},
        {"1234567890", "9 9", false, "12345678909 9", 12}, // blanks do not print
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        micr.ShowEditor();
        micr.TfAccountNo->SetFocus();
        micr.TfAccountNo->SetText(QString::fromLatin1(c.before));
        if (c.overAll)
            micr.TfAccountNo->SelectAll();
        else
            micr.TfAccountNo->SetSelStart(int(micr.TfAccountNo->Text().size()));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        // Earlier cases may have left a message, and an accepted paste has to leave none.
        alerts.clear();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        Flush();
        if (*c.after) {
            EXPECT_EQ(micr.TfAccountNo->Text(), c.after);
            EXPECT_TRUE(alerts.isEmpty());
        } else {
            EXPECT_EQ(micr.TfAccountNo->Text(), c.before) << "kept as it was";
            // The message names the limit first and then the length that was tried.
            EXPECT_EQ(alerts, QStringList{Messages::AccountTooLong().arg(12).arg(c.characters)});
        }
    }
    // A longer number read from a file stays whole: the print refuses it.
    main->ClearFocus();
    // The same seventeen digits that were refused as a paste stay when the program sets them with
    // the focus elsewhere: the limit applies to what the user enters, not to what the field can
    // hold.
    micr.TfAccountNo->SetText(QStringLiteral("12345678901234567"));
    EXPECT_EQ(micr.TfAccountNo->Text(), "12345678901234567");
}

} // namespace
