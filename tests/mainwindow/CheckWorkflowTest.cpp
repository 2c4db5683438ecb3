// The check workflow on a window in the place of the main window: moving
// between register rows, a new check prepared, committed and queued, the
// same row queued once in a row, and a check typed on the face settled
// before what the face shows is dropped. The same through the main window's
// toolbar, the personal face and the printer: tests/shell/CheckWorkflowTest.cpp.
#include "TestCheckHost.h"

#include "app/CheckNumbers.h"
#include "app/Messages.h"
#include "app/PreferredText.h"
#include "framework/app/Dialogs.h"
#include "mainwindow/CheckWorkflow.h"
#include "register/CheckRegister.h"
#include "register/RegisterRow.h"
#include "support/app/ScriptedDialogs.h"

namespace {

class CheckWorkflowTest : public CheckFaceTest
{
protected:
    void SetUp() override
    {
        CheckFaceTest::SetUp();
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        // The first check number, as the program's settings start with it.
        ModuleGlobals::Prefs->Value("CurrentCheckNumber", "1");
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        ListboxModel& rows = Rows();
        rows.DeleteAllRows();
        RegisterRow::AppendOpeningRow(rows, RegisterRow::Opening::StartUp);
        ModuleGlobals::CurrentCheckRow = rows.ListCount();
        ModuleGlobals::LastQueuedRow = 0;
        ModuleGlobals::PrintQueue.clear();
        host = Window::Create<TestCheckHost>();
        face = host;
        workflow = std::make_unique<CheckWorkflow>(*host, [this] { ++rowsShown; }, [this] { ++queueChanges; });
    }
    void TearDown() override
    {
        workflow.reset();
        ModuleGlobals::PrintQueue.clear();
        CheckFaceTest::TearDown();
        DialogService::Install(nullptr);
    }

    static ListboxModel& Rows() { return CheckRegister::Current().Rows(); }
    // Three checks after the opening row, and the face on the new check after them.
    void ThreeChecks()
    {
        for (const QStringList& cells : {QStringList{"01/02/2020", "5", "Oak Hall", "Rent", "", "-125.00"},
                                         QStringList{"02/02/2020", "6", "Garden", "Seeds", "", "+500.00"},
                                         QStringList{"03/02/2020", "7", "Bakery", "Bread", "", "-3.10"}}) {
            QStringList row = cells;
            row.resize(13);
            Rows().AddRow(row);
        }
        ModuleGlobals::CurrentCheckRow = Rows().ListCount();
        workflow->DisplayCheck();
    }
    void Fill(const QString& payee, const QString& amount, const QString& memo = QString())
    {
        host->TfPayee->SetText(payee);
        host->TfAmount->SetText(amount);
        host->TfFor->SetText(memo);
    }

    std::shared_ptr<ScriptedDialogs> dialogs;
    TestCheckHost* host = nullptr;
    std::unique_ptr<CheckWorkflow> workflow;
    int rowsShown = 0;
    int queueChanges = 0;
};

TEST_F(CheckWorkflowTest, TheMovesStayWithinTheRegisterAndAMoveThatGoesNowhereChangesNothing)
{
    ThreeChecks();
    using Move = CheckWorkflow::Move;
    const struct {
        Move move;
        int from;
        int to;
        const char* payee; // what the face shows after the move
    } moves[] = {
        {Move::First, 3, 1, "Oak Hall"}, {Move::Back, 3, 2, "Garden"},   {Move::Forward, 2, 3, "Bakery"},
        {Move::Forward, 3, 4, ""},       {Move::Last, 2, 4, ""},         {Move::Back, 1, 1, "typed"},
        {Move::Forward, 4, 4, "typed"},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(int(m.move)) + " from " + std::to_string(m.from));
        ModuleGlobals::CurrentCheckRow = m.from;
        host->TfPayee->SetText("typed");
        rowsShown = 0;
        workflow->Go(m.move);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, m.to);
        EXPECT_EQ(host->TfPayee->Text(), m.payee);
        EXPECT_EQ(rowsShown, m.from == m.to ? 0 : 1) << "the row counter is told of each move";
    }
    EXPECT_EQ(host->TfCheckNo->Text(), "1") << "the new check after the last row has the account's next number";
    EXPECT_EQ(host->TfAmount->Text(), "");
    EXPECT_EQ(host->TfDate->Text(), ModuleGlobals::FormatDate());
}

// Return in the memo commits a new check as one row, counts its number as
// used, queues it once and prepares the next check; on a register row it
// does nothing: the row is the check already.
TEST_F(CheckWorkflowTest, ReturnInTheMemoCommitsANewCheckOnceAndMovesOnToTheNext)
{
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", "40");
    workflow->DisplayCheck();
    ASSERT_EQ(host->TfCheckNo->Text(), "40");
    Fill("Oak Hall", "1,234.50", "Rent");
    workflow->ReturnInMemo();

    ASSERT_EQ(Rows().ListCount(), 2);
    EXPECT_EQ(Rows().Cell(1, RegisterRow::CellNumber), "40");
    EXPECT_EQ(Rows().Cell(1, RegisterRow::CellPayee), "Oak Hall");
    EXPECT_EQ(Rows().Cell(1, RegisterRow::CellMemo), "Rent");
    EXPECT_EQ(Rows().Cell(1, RegisterRow::CellAmount), "-1,234.50");
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    EXPECT_EQ(ModuleGlobals::PrintQueue[0].check.payee, "Oak Hall");
    EXPECT_EQ(queueChanges, 1);
    EXPECT_EQ(ModuleGlobals::NextCheckNumber(), 41);
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 2) << "the face stands on a new check";
    EXPECT_EQ(host->TfCheckNo->Text(), "41");
    EXPECT_TRUE(host->TfPayee->Text().isEmpty());

    ModuleGlobals::CurrentCheckRow = 1;
    workflow->DisplayCheck();
    workflow->ReturnInMemo();
    EXPECT_EQ(Rows().ListCount(), 2);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
    EXPECT_EQ(host->TfPayee->Text(), "Oak Hall");
}

TEST_F(CheckWorkflowTest, ANewCheckKeepsItsContentWhenAsked)
{
    Fill("Garden", "12");
    host->TfDate->SetText("01/01/2001");
    host->CkbxDontClearNew->SetValue(true);
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", "13");
    workflow->DisplayCheck();
    EXPECT_EQ(host->TfPayee->Text(), "Garden");
    EXPECT_EQ(host->TfAmount->Text(), "12");
    EXPECT_EQ(host->TfDate->Text(), ModuleGlobals::FormatDate());
    EXPECT_EQ(host->TfCheckNo->Text(), "13");
    EXPECT_TRUE(workflow->TypedCheckSettled()) << "what the check was prepared with is no typed check";
    EXPECT_TRUE(dialogs->messages.isEmpty());
    host->CkbxDontClearNew->SetValue(false);
    workflow->DisplayCheck();
    EXPECT_TRUE(host->TfPayee->Text().isEmpty());
}

TEST_F(CheckWorkflowTest, PrintLaterQueuesAnEarlierRowOnceInARow)
{
    ThreeChecks();
    const auto printLaterOn = [&](int row) {
        ModuleGlobals::CurrentCheckRow = row;
        workflow->DisplayCheck();
        workflow->PrintLater();
    };
    printLaterOn(1);
    printLaterOn(1);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1) << "twice on one row gives one record";
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1) << "an earlier row stays shown";
    printLaterOn(2);
    printLaterOn(1);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 3);
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "1") << "existing rows never advance the number";

    printLaterOn(3);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 4) << "the last row is queued";
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 4) << "and the face moves to a new check";
    EXPECT_EQ(Rows().ListCount(), 4);
    EXPECT_EQ(queueChanges, 4);
}

TEST_F(CheckWorkflowTest, ACheckJustCommittedIsAlwaysQueued)
{
    ThreeChecks();
    ModuleGlobals::LastQueuedRow = Rows().ListCount() + 1;
    host->TfAmount->SetText("9");
    workflow->PrintLater();
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, ModuleGlobals::LastQueuedRow);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1) << "the new row was queued though its number matched";
}

// Print Later, as Print, asks for a check with an amount, and the face
// keeps what was typed on it.
TEST_F(CheckWorkflowTest, PrintLaterRefusesACheckWithoutAnAmountAndKeepsTheFace)
{
    ThreeChecks();
    for (const char* amount : {"", "0.00", "0", "-", "abc"}) {
        SCOPED_TRACE(amount);
        alerts.clear();
        Fill("Nobody", QString::fromLatin1(amount), "Nothing");
        workflow->PrintLater();
        EXPECT_EQ(alerts, QStringList{"Please fill up the check."});
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
        EXPECT_EQ(Rows().ListCount(), 4);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 4);
        EXPECT_EQ(host->TfPayee->Text(), "Nobody");
        EXPECT_EQ(host->TfAmount->Text(), amount);
        EXPECT_EQ(host->TfFor->Text(), "Nothing");
    }
    // The last row, its amount emptied on the face, stays shown.
    ModuleGlobals::CurrentCheckRow = 3;
    workflow->DisplayCheck();
    host->TfAmount->SetText(QString());
    alerts.clear();
    workflow->PrintLater();
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 3);
    EXPECT_EQ(host->TfPayee->Text(), "Bakery");
}

// A row is queued once while its check waits in the queue: once the check
// has left it, printed or deleted, Print Later on the row queues it again.
TEST_F(CheckWorkflowTest, PrintLaterQueuesARowAgainOnceItsCheckLeftTheQueue)
{
    ThreeChecks();
    const struct {
        const char* how;
        void (*leave)();
    } roads[] = {
        {"printed", [] { ModuleGlobals::PrintQueue.removeFirst(); }},
        {"deleted", [] { ModuleGlobals::PrintQueue.clear(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.how);
        for (int row : {1, 3}) {
            ModuleGlobals::CurrentCheckRow = row;
            workflow->DisplayCheck();
            workflow->PrintLater();
            ModuleGlobals::CurrentCheckRow = row;
            workflow->DisplayCheck();
            workflow->PrintLater();
            ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1) << row << ": once while it waits";
            road.leave();
            ModuleGlobals::CurrentCheckRow = row;
            workflow->DisplayCheck();
            workflow->PrintLater();
            ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1) << row << ": queued again";
            EXPECT_EQ(ModuleGlobals::PrintQueue[0].check.payee, Rows().Cell(row, RegisterRow::CellPayee));
            ModuleGlobals::PrintQueue.clear();
        }
    }
    EXPECT_EQ(Rows().ListCount(), 4) << "no row was committed again";
}

// At the top of the number range the next number cannot advance: that is
// said once, as the check with the last number is committed, and every
// road then refuses another new check with that number (the face keeps
// it), while a number the user types is taken.
TEST_F(CheckWorkflowTest, TheLastNumberIsCommittedOnceAndSaidOnce)
{
    const QString last = QString::number(ModuleGlobals::LargestCheckNumber);
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", last);
    workflow->DisplayCheck();
    ASSERT_EQ(host->TfCheckNo->Text(), last);
    Fill("First", "10.00");
    workflow->ReturnInMemo();
    ASSERT_EQ(Rows().ListCount(), 2);
    EXPECT_EQ(Rows().Cell(1, RegisterRow::CellNumber), last);
    EXPECT_EQ(alerts.count(Messages::CheckNumberCannotAdvance().arg(last)), 1);
    EXPECT_EQ(host->TfCheckNo->Text(), last) << "the face offers the number that cannot advance";
    // (A number so long fits no MICR line beside an account: the check is
    // in the register, not queued, and the user was told so too.)

    const struct {
        const char* road;
        std::function<void()> commit;
    } roads[] = {
        {"Return in the memo", [&] { workflow->ReturnInMemo(); }},
        {"Print Later", [&] { workflow->PrintLater(); }},
        {"Print", [&] { workflow->Print(); }},
        {"the record question", [&] {
             dialogs->buttons = {DialogService::ActionButton};
             EXPECT_FALSE(workflow->TypedCheckSettled()) << "the quit or switch stops";
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        alerts.clear();
        Fill("Second", "20.00");
        road.commit();
        EXPECT_EQ(Rows().ListCount(), 2) << "no second check with the number";
        EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
        EXPECT_EQ(alerts, QStringList{Messages::CheckNumberAtTheTopUsed().arg(last)}) << "the refusal, alone";
        EXPECT_EQ(host->TfPayee->Text(), "Second") << "the face keeps the check";
        EXPECT_EQ(host->TfCheckNo->Text(), last);
    }

    alerts.clear();
    host->TfCheckNo->SetText("500");
    workflow->ReturnInMemo();
    EXPECT_EQ(Rows().ListCount(), 3) << "a number of the user's own is taken";
    EXPECT_EQ(Rows().Cell(2, RegisterRow::CellNumber), "500");
    EXPECT_EQ(alerts.count(Messages::CheckNumberCannotAdvance().arg(last)), 0) << "said once";
}

// Before the face's check is dropped, the user says what becomes of a
// check typed on it: recorded as Return records it, discarded, or kept by
// going back to it; a check without an amount cannot be recorded.
struct TypedCheckCase
{
    const char* what;
    const char* amount;
    int answer;
    bool settled;
    int rows;          // the register's rows afterwards
    const char* payee; // what the face shows afterwards
};
void PrintTo(const TypedCheckCase& c, std::ostream* os) { *os << c.what; }

class TypedCheckAnswer : public CheckWorkflowTest, public testing::WithParamInterface<TypedCheckCase>
{
};

TEST_P(TypedCheckAnswer, SettlesTheCheckAsTheUserSays)
{
    const TypedCheckCase& c = GetParam();
    workflow->DisplayCheck();
    Fill("Baker", c.amount, "Bread");
    dialogs->buttons = {c.answer};
    EXPECT_EQ(workflow->TypedCheckSettled(), c.settled);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(Rows().ListCount(), c.rows);
    EXPECT_EQ(host->TfPayee->Text(), c.payee);
    EXPECT_EQ(alerts.size(), QString(c.amount).isEmpty() ? 1 : 0) << "the user is asked to fill the check up first";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TypedCheckAnswer,
    testing::Values(TypedCheckCase{"recorded", "25.00", DialogService::ActionButton, true, 2, ""},
                    TypedCheckCase{"discarded", "25.00", DialogService::AlternateButton, true, 1, ""},
                    TypedCheckCase{"kept", "25.00", DialogService::CancelButton, false, 1, "Baker"},
                    TypedCheckCase{"recorded without an amount", "", DialogService::ActionButton, false, 1, "Baker"}));

TEST_F(CheckWorkflowTest, NothingTypedOrNoOneToAnswerAsksNothing)
{
    workflow->DisplayCheck();
    EXPECT_TRUE(workflow->TypedCheckSettled()) << "an untouched new check";
    ThreeChecks();
    ModuleGlobals::CurrentCheckRow = 1;
    workflow->DisplayCheck();
    host->TfPayee->SetText("Changed");
    EXPECT_TRUE(workflow->TypedCheckSettled()) << "a register row is in the register already";
    ModuleGlobals::CurrentCheckRow = Rows().ListCount();
    workflow->DisplayCheck();
    Fill("Baker", "25.00");
    DialogService::SetUnattended(true);
    EXPECT_TRUE(workflow->TypedCheckSettled()) << "a quit by a signal";
    DialogService::SetUnattended(false);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(Rows().ListCount(), 4);
}

TEST_F(CheckWorkflowTest, AnyFieldTypedOnANewCheckMakesItATypedCheck)
{
    const struct {
        const char* field;
        TextField* (*of)(TestCheckHost&);
        const char* typed;
    } fields[] = {
        {"payee", [](TestCheckHost& h) -> TextField* { return h.TfPayee; }, "Baker"},
        {"amount", [](TestCheckHost& h) -> TextField* { return h.TfAmount; }, "25.00"},
        {"memo", [](TestCheckHost& h) -> TextField* { return h.TfFor; }, "Bread"},
        {"date", [](TestCheckHost& h) -> TextField* { return h.TfDate; }, "01/01/2001"},
        {"number", [](TestCheckHost& h) -> TextField* { return h.TfCheckNo; }, "205"},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        workflow->DisplayCheck();
        f.of(*host)->SetText(QString::fromLatin1(f.typed));
        const qsizetype asked = dialogs->messages.size();
        dialogs->buttons = {DialogService::AlternateButton};
        EXPECT_TRUE(workflow->TypedCheckSettled());
        EXPECT_EQ(dialogs->messages.size(), asked + 1) << "asked about";
        EXPECT_TRUE(workflow->TypedCheckSettled());
        EXPECT_EQ(dialogs->messages.size(), asked + 1) << "discarded, the check prepared anew is no typed check";
    }
    // The number the program gives the new check in place of a used one
    // was not typed.
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", "30");
    workflow->RenumberNewCheck(true);
    ASSERT_EQ(host->TfCheckNo->Text(), "30");
    const qsizetype asked = dialogs->messages.size();
    EXPECT_TRUE(workflow->TypedCheckSettled());
    EXPECT_EQ(dialogs->messages.size(), asked);
}

TEST_F(CheckWorkflowTest, ANewCheckIsRenumberedOnlyPastANumberAlreadyUsed)
{
    ModuleGlobals::Prefs->Value("CurrentCheckNumber", "20");
    workflow->DisplayCheck();
    const struct {
        const char* shown;
        bool anyNumber;
        const char* after;
    } cases[] = {{"12", false, "20"}, {"25", false, "25"}, {"25", true, "20"}};
    for (const auto& c : cases) {
        host->TfCheckNo->SetText(c.shown);
        workflow->RenumberNewCheck(c.anyNumber);
        EXPECT_EQ(host->TfCheckNo->Text(), c.after) << c.shown << (c.anyNumber ? " any number" : "");
    }
    ThreeChecks();
    ModuleGlobals::CurrentCheckRow = 1;
    workflow->DisplayCheck();
    workflow->RenumberNewCheck(true);
    EXPECT_EQ(host->TfCheckNo->Text(), "5") << "a register row keeps its number";
}

} // namespace
