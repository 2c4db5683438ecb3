// A check typed on the face and not yet in the register is never dropped
// without a word: Quit, an account switch, Load Records (of either
// window) and Reset (its button, Escape) ask first whether to record it
// (as Return in the memo does), discard it, or go back to it.
#include "FaceTestSupport.h"

#include "app/Messages.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MovableTextArea.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Toolbar.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "text/QueueRecord.h"
#include "register/RegisterModule.h"

#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// Sends a typed check down each road that clears or replaces the face and checks three things: how
// often the question came up, whether the road went on, and where the check ended up. A test
// starts the program, types through TypeCheck or Type, puts the answer in dialogs->buttons, and
// only then takes the road, because the question is answered while the road runs. Asked() counts
// the questions from the recorded messages, RegisterHolds and Queued look at the register and
// queue in memory, and Read looks at the files on disk. The roads share one running program, so
// each pass has to leave the face empty and the Default account open for the next.
class TypedCheckTest : public FaceTest
{
protected:
    // Each test sets this from StartMain before anything else; TypeCheck and PickAccount use it
    // without a check for null.
    WindowLayoutEditor* main = nullptr;

    // The memo is the fixed word "Typed", which the tests look for beside the payee in the
    // register and queue files.
    void TypeCheck(const QString& payee, const QString& amount)
    {
        Type(main->TfPayee, payee);
        Type(main->TfAmount, amount);
        Type(main->TfFor, "Typed");
    }
    // Picks the account entry of the toolbar's account menu.
    void PickAccount(const QString& entry)
    {
        // The entry is found by its text and handed straight to the toolbar's handler, with no
        // menu opened. An entry that is not there does nothing and reports nothing, so a caller
        // has to look at CurrentAccount() or at a later effect.
        MenuItem* menu = main->ToolbarLayoutEditor1->ToolItemBank->DropDownMenu();
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Text() == entry)
                main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemBank,
                                                 menu->Item(i));
    }
    // Counts over all the messages recorded so far, with other messages left out. Nothing here
    // sets it back, so a test that asks more than once compares with a count taken before the
    // step.
    int Asked() const
    {
        return int(std::count_if(dialogs->messages.begin(), dialogs->messages.end(), [](const MessageRequest& m) {
            return m.message == Messages::CheckNotInTheRegister();
        }));
    }
    bool RegisterHolds(const QString& payee)
    {
        for (int r = 0; r < Register().ListCount(); ++r)
            if (Register().Cell(r, RegisterRow::CellPayee) == payee)
                return true;
        return false;
    }
    bool Queued(const QString& payee) const
    {
        return std::any_of(ModuleGlobals::PrintQueue.begin(), ModuleGlobals::PrintQueue.end(),
                           [&](const QueueRecord& record) { return record.check.payee == payee; });
    }
    static QString Read(const FolderItem& file) { return TextFile::ReadAll(file, TextEncoding::MacRoman); }

    QTemporaryDir dir;
};

TEST_F(TypedCheckTest, AnAccountSwitchLoadRecordsAndResetAskAboutACheckTypedOnTheFace)
{
    main = StartMain({{"Accounts", "Savings"}});
    // The place to look differs by road, so keptRegister is a function called after take: an
    // account switch leaves the check in Default.csv, a load leaves it in the .bak file, and a
    // reset leaves the register open.
    struct Road {
        const char* name;
        // Takes the road; whether it went on.
        std::function<bool()> take;
        // Where a check recorded before it went on is kept.
        std::function<QString()> keptRegister;
    };
    // Load Records of a file holding one row, of a payee of its own.
    int loads = 0;
    const auto load = [&](bool registerWindow) {
        // A new payee for each call, so the last row can match only when this very file was
        // loaded, not one from an earlier pass.
        const QString payee = QStringLiteral("Loaded %1").arg(++loads);
        const FolderItem file(dir.filePath(QStringLiteral("file%1.csv").arg(loads)));
        // The two windows are given different shapes: the register window a row parted by tabs,
        // the main window a row parted by commas after an empty first line.
        TextFile::WriteBytes(file, (registerWindow ? "03/09/17\t201\t" + payee + "\tApril\t0\t-800.00\t\t\n"
                                                   : "\n03/09/17,201," + payee + ",April,,-800.00,,,,,,,\n")
                                       .toUtf8());
        dialogs->files << file;
        if (registerWindow)
            Records::Instance()->_FileLoadRecords_Action();
        else
            main->_FileLoadRecords_Action();
        return Register().Cell(Register().ListCount() - 1, RegisterRow::CellPayee) == payee;
    };
    // The register as its file would hold it now.
    const auto registerNow = [&] {
        const FolderItem file(dir.filePath(QStringLiteral("now.csv")));
        RegisterModule::SaveRecords(file);
        return Read(file);
    };
    const Road roads[] = {
        {"account switch",
         [&] {
             PickAccount("Savings");
             // Read before switching back, since the way back would hide the result. Going back
             // lets the next pass start in Default, and as the caller expects exactly one more
             // question, it also shows that the return asks nothing.
             const bool switched = ModuleGlobals::CurrentAccount() == "Savings";
             if (switched)
                 PickAccount(Messages::AccountsDefault());
             return switched;
         },
         [&] { return Read(DataFile("Default.csv")); }},
        {"Load Records of the main window",
         [&] { return load(false); },
         [&] { return Read(DataFile("Default.csv.bak")); }},
        {"Load Records of the register window",
         [&] { return load(true); },
         [&] { return Read(DataFile("Default.csv.bak")); }},
        {"the Reset button",
         [&] {
             QTest::mouseClick(Native::Widget(*main->PbClear), Qt::LeftButton);
             return main->TfAmount->Text().isEmpty();
         },
         registerNow},
        {"Escape in the memo",
         [&] {
             Key(main->TfFor, Qt::Key_Escape);
             return main->TfAmount->Text().isEmpty();
         },
         registerNow},
    };
    // Five roads with three answers make Payee 1 to Payee 15. A number is never used twice, so a
    // payee found in a file or in the queue comes from its own pass.
    int n = 0;
    for (const Road& road : roads) {
        // Cancel goes back to the check, Alternate discards it and Action records it.
        for (const int answer : {DialogService::CancelButton, DialogService::AlternateButton, DialogService::ActionButton}) {
            SCOPED_TRACE(std::string(road.name) + ", answer " + std::to_string(answer));
            const QString payee = QStringLiteral("Payee %1").arg(++n);
            TypeCheck(payee, "12.50");
            const int asked = Asked();
            dialogs->buttons = {answer};
            const bool wentOn = road.take();
            EXPECT_EQ(Asked(), asked + 1);
            EXPECT_EQ(wentOn, answer != DialogService::CancelButton);
            switch (answer) {
            case DialogService::CancelButton:
                EXPECT_EQ(main->TfPayee->Text(), payee) << "the check stays on the face";
                EXPECT_FALSE(RegisterHolds(payee));
                // Cancel left the check on the face, so it is discarded here for the next pass.
                // This asks once more, which does no harm: the count was compared above and the
                // next pass takes a new one.
                dialogs->buttons = {DialogService::AlternateButton};
                main->PbClear->Push();
                break;
            case DialogService::AlternateButton:
                EXPECT_FALSE(road.keptRegister().contains(payee)) << "discarded";
                EXPECT_FALSE(Queued(payee));
                EXPECT_TRUE(main->TfPayee->Text().isEmpty());
                break;
            default:
                // The amount is stored as a payment, with its sign turned: Payee 3 typed with
                // 12.50 is looked for as Payee 3, Typed, 0, -12.50. The tabs around the payee make
                // it match as a whole cell.
                EXPECT_TRUE(road.keptRegister().contains("\t" + payee + "\tTyped\t0\t-12.50\t")) << "recorded";
                EXPECT_TRUE(Queued(payee)) << "and queued, as Return queues it";
                EXPECT_TRUE(main->TfPayee->Text().isEmpty());
                break;
            }
        }
    }

    // Escape leaves the focus where the keys were typed, whatever the answer
    // that keeps the face; a face with nothing typed on it resets unasked.
    TypeCheck("Oak Hall", "12.50");
    dialogs->buttons = {DialogService::CancelButton};
    Key(main->TfFor, Qt::Key_Escape);
    EXPECT_TRUE(main->TfFor->HasFocus());
    dialogs->buttons = {DialogService::AlternateButton};
    Key(main->TfFor, Qt::Key_Escape);
    EXPECT_TRUE(main->TfFor->HasFocus());
    // The Escape before this discarded the check, so both the button and the key now meet an empty
    // face.
    const int asked = Asked();
    main->PbClear->Push();
    Key(main->TfFor, Qt::Key_Escape);
    EXPECT_EQ(Asked(), asked) << "nothing typed, nothing asked";
}

TEST_F(TypedCheckTest, EscapeOnThePersonalCheckAsksAboutItsTypedCheck)
{
    main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    // Qt gives no keyboard focus to a hidden widget, so the check is shown before keys are sent to
    // its fields.
    personal->Host()->SetVisible(true);
    Type(personal->TfPayee, "Oak Hall");
    dialogs->buttons = {DialogService::CancelButton};
    Key(personal->TfPayee, Qt::Key_Escape);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(personal->TfPayee->Text(), "Oak Hall");
    dialogs->buttons = {DialogService::AlternateButton};
    Key(personal->TfPayee, Qt::Key_Escape);
    // The same check is asked about again: an earlier Cancel does not count as an answer for the
    // next Escape.
    EXPECT_EQ(Asked(), 2);
    EXPECT_TRUE(personal->TfPayee->Text().isEmpty());
}

TEST_F(TypedCheckTest, QuitAsksAndRecordsTheCheckWhenToldTo)
{
    main = StartMain();
    TypeCheck("Oak Hall", "25.00");
    dialogs->buttons = {DialogService::CancelButton};
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_EQ(Asked(), 1);
    // A reference into the message list, so it is read in full before the second Quit can add to
    // that list.
    const MessageRequest& asked = dialogs->messages.last();
    EXPECT_EQ(asked.actionCaption, Messages::RecordItButton());
    EXPECT_TRUE(asked.alternateVisible);
    EXPECT_EQ(asked.alternateCaption, Messages::DiscardCheckButton());
    EXPECT_TRUE(asked.cancelVisible) << "the user can go back to the check";
    EXPECT_EQ(asked.cancelCaption, Messages::Cancel());
    // Choosing the menu item succeeds even when the user cancels; only this wait tells whether the
    // program ends.
    EXPECT_FALSE(WaitForQuit(500)) << "Cancel goes back to the check";
    EXPECT_EQ(main->TfPayee->Text(), "Oak Hall");

    dialogs->buttons = {DialogService::ActionButton};
    ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
    ASSERT_TRUE(WaitForQuit());
    EXPECT_EQ(Asked(), 2) << "asked once for this quit";
    // Read after the quit, so the check has reached the disk. The register holds the amount as
    // -25.00, the queue as 25.00 and before the memo.
    EXPECT_TRUE(Read(DataFile("Default.csv")).contains("\tOak Hall\tTyped\t0\t-25.00\t"));
    EXPECT_TRUE(Read(DataFile("Default.pq")).contains("\tOak Hall\t25.00\tTyped"));
}

TEST_F(TypedCheckTest, QuitAsksAboutACheckHoldingOnlyAMemoOrComments)
{
    main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    personal->Host()->SetVisible(true);
    // Payee and amount stay empty in both cases, so one filled field alone has to bring up the
    // question.
    const struct {
        const char* what;
        std::function<void()> type;
    } checks[] = {
        {"a memo", [&] { Type(personal->TfFor, "Rent"); }},
        {"comments", [&] { personal->TAComments->SetText(QStringLiteral("Paid in full")); }},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.what);
        check.type();
        const int asked = Asked();
        dialogs->buttons = {DialogService::CancelButton};
        ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
        EXPECT_EQ(Asked(), asked + 1);
        EXPECT_FALSE(WaitForQuit(300)) << "Cancel goes back to the check";
        // Both fields are emptied whichever was filled; otherwise the memo would still be there
        // when the comments are tried alone.
        personal->TfFor->SetText(QString());
        personal->TAComments->SetText(QString());
    }
}

TEST_F(TypedCheckTest, ClosingTheMainWindowAsksAndDiscardsTheCheckWhenToldTo)
{
    main = StartMain();
    TypeCheck("Oak Hall", "25.00");
    dialogs->buttons = {DialogService::AlternateButton};
    main->Close();
    ASSERT_TRUE(WaitForQuit());
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(Read(DataFile("Default.csv")).contains("Oak Hall"));
    // A discarded check leaves no queue file either.
    EXPECT_FALSE(DataFile("Default.pq").Exists());
}

TEST_F(TypedCheckTest, OnlyACheckTypedOnANewCheckIsAskedAbout)
{
    main = StartMain({{"Accounts", "Savings"}});
    // Two switches, so a count that stays at 0 covers leaving the account and coming back.
    const auto switchBackAndForth = [&] {
        PickAccount("Savings");
        PickAccount(Messages::AccountsDefault());
    };
    switchBackAndForth();
    EXPECT_EQ(Asked(), 0) << "an empty face";

    // A register row shown on the face is in the register already.
    TypeCheck("Oak Hall", "25.00");
    Key(main->TfFor, Qt::Key_Return);
    // Return has put the check in the register; choosing a row and displaying it then fills the
    // face from the register instead of from typing.
    ModuleGlobals::CurrentCheckRow = 1;
    main->Workflow().DisplayCheck();
    switchBackAndForth();
    EXPECT_EQ(Asked(), 0) << "a register row";

    // What "Keep content" keeps for the next check was not typed there.
    main->CkbxDontClearNew->SetValue(true);
    // One past the last row stands for the new check: with three rows, 0 to 2, this is 3.
    ModuleGlobals::CurrentCheckRow = Register().ListCount();
    main->Workflow().DisplayCheck();
    TypeCheck("Kept", "7.00");
    Key(main->TfFor, Qt::Key_Return);
    // Without content still on the face, the switch below would pass for the same reason as the
    // empty face did.
    ASSERT_EQ(main->TfPayee->Text(), "Kept");
    switchBackAndForth();
    EXPECT_EQ(Asked(), 0) << "the content kept from the last check";

    // A check without an amount cannot be recorded: the switch waits.
    main->CkbxDontClearNew->SetValue(false);
    main->PbClear->Push();
    Type(main->TfPayee, "No amount yet");
    dialogs->buttons = {DialogService::ActionButton};
    PickAccount("Savings");
    // The first question of the whole test, so the reset just before, which cleared the kept
    // content, did not ask either.
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(alerts.last(), Messages::PleaseFillUpTheCheck());
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Default");
    EXPECT_EQ(main->TfPayee->Text(), "No amount yet");
}

} // namespace
