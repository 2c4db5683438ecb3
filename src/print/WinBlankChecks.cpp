/*
 * Takes a run of numbered blank checks from the user's input to the print queue. Opening the
 * window fills in the next check number and the stored choices; the radio buttons and the check
 * box write to the preferences at once, and PbPrint_Action reads the check position back from
 * there. Printing passes a chain of questions and conditions, any of which can end it with the
 * queue unchanged. Only when the print job is open does the run join PrintQueue, and the timer
 * that prints the queue starts after that.
 */
#include "print/WinBlankChecks.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckHost.h"
#include "checkface/MICRLineBox.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextField.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckOnPaper.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/PrintQueueRun.h"
#include "print/PrintServices.h"
#include "register/CheckRegister.h"
#include "register/RegisterRow.h"

#include <algorithm>

namespace {

// Set by the constructor, cleared on closing and on destruction. Both of these compare it with
// their own window first, so the end of an older window does not clear the pointer to a newer one.
WinBlankChecks* openWindow = nullptr;

Label* Caption(Window* window, const QString& name, int left, int top, int width, const QString& text)
{
    auto* label = new Label(window, name);
    label->SetBounds(left, top, width, 20);
    label->SetText(text);
    return label;
}

TextField* NumberField(Window* window, const QString& name, int left, int top, const QString& text)
{
    auto* field = new TextField(window, name);
    field->SetBounds(left, top, 80, 22);
    field->SetText(text);
    return field;
}

} // namespace

WinBlankChecks::WinBlankChecks()
{
    SetTitle(Messages::BlankPrintBlankChecks());
    SetFrame(FrameMovableModal);
    SetWidth(418);
    SetHeight(321);
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);

    LblNumberOfChecks = Caption(this, QStringLiteral("LblNumberOfChecks"), 31, 29, 262,
                                Messages::BlankNumberOfChecks());
    TfNumberOfChecks = NumberField(this, QStringLiteral("TfNumberOfChecks"), 292, 28, QStringLiteral("1"));
    LblNumberToStart = Caption(this, QStringLiteral("LblNumberToStart"), 32, 61, 259,
                               Messages::BlankNumberToStartAt());
    TfNumberToStartAt = NumberField(this, QStringLiteral("TfNumberToStartAt"), 293, 60, QStringLiteral("0"));

    CkbxAddBlankChecksToRegister = new CheckBox(this, QStringLiteral("CkbxAddBlankChecksToRegister"));
    CkbxAddBlankChecksToRegister->SetBounds(31, 93, 166, 20);
    CkbxAddBlankChecksToRegister->SetCaption(Messages::AddToRegister());

    GroupBox1 = new GroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(23, 123, 270, 124);
    GroupBox1->SetCaption(Messages::BlankTypeOfPaper());
    const QString captions[4] = {Messages::BlankOneCheckTop(), Messages::BlankOneCheckMiddle(),
                                 Messages::BlankOneCheckBottom(), Messages::BlankThreeChecks()};
    const int tops[4] = {148, 172, 195, 218};
    // The index doubles as the check position saved in the preferences, so the order of the
    // buttons must not change. The first is the default until RbTypeOfChecks_Open selects the
    // stored position.
    for (int i = 0; i < 4; ++i) {
        RadioButton* button = new RadioButton(this, QStringLiteral("RbTypeOfChecks"), i);
        button->SetBounds(32, tops[i], 241, 20);
        button->SetCaption(captions[i]);
        button->SetParent(GroupBox1);
        button->SetValue(i == 0);
        button->OnOpen = [this, button] { RbTypeOfChecks_Open(*button); };
        button->OnAction = [this, button] { RbTypeOfChecks_Action(*button); };
        types[i] = button;
    }

    PbCancel = new PushButton(this, QStringLiteral("PbCancel"));
    PbCancel->SetBounds(31, 281, 80, 20);
    PbCancel->SetCaption(Messages::Cancel());
    PbCancel->SetCancel(true);
    PbCancel->OnAction = [this] { Close(); };

    PbPrint = new PushButton(this, QStringLiteral("PbPrint"));
    PbPrint->SetBounds(305, 281, 80, 20);
    PbPrint->SetCaption(Messages::ToolBarPrint());
    PbPrint->SetDefault(true);
    PbPrint->OnAction = [this] { PbPrint_Action(); };

    CkbxAddBlankChecksToRegister->OnAction = [this] { CkbxAddBlankChecksToRegister_Action(); };
    // Comes last, so that a window found through Open() has its controls.
    openWindow = this;
}

WinBlankChecks::~WinBlankChecks()
{
    if (openWindow == this)
        openWindow = nullptr;
}

WinBlankChecks* WinBlankChecks::Open()
{
    return openWindow;
}

QueueRecord WinBlankChecks::BlankCheckRecord(qint64 number)
{
    const auto& prefs = *ModuleGlobals::Prefs;
    return QueueRecord::Blank(prefs.Value(QStringLiteral("Routing")), prefs.Value(QStringLiteral("Account")),
                              Format(double(number), QStringLiteral("###")));
}

void WinBlankChecks::Event_Open()
{
    // A run goes on with the account's checkbook: it starts at its next number.
    TfNumberToStartAt->SetText(QString::number(ModuleGlobals::NextCheckNumber()));
    const auto& prefs = *ModuleGlobals::Prefs;
    // With no stored choice the box keeps its initial state. The value is stored as "True" and
    // compared here with "true", which relies on TextEquals ignoring letter case.
    if (prefs.HasKey(QStringLiteral("AddBlankChecksToRegister")))
        CkbxAddBlankChecksToRegister->SetValue(
            TextEquals(prefs.Value(QStringLiteral("AddBlankChecksToRegister")), QStringLiteral("true")));
}

void WinBlankChecks::Event_Close()
{
    if (openWindow == this)
        openWindow = nullptr;
}

// Each button tests itself against the stored position. A stored value outside 0 to 3 matches none
// of them, and the first button stays chosen as the constructor left it.
void WinBlankChecks::RbTypeOfChecks_Open(RadioButton& button)
{
    const auto& prefs = *ModuleGlobals::Prefs;
    const int position = prefs.HasKey(QStringLiteral("CheckPosition"))
                             ? ToInt32(Val(prefs.Value(QStringLiteral("CheckPosition"))))
                             : 0;
    if (button.Index() == position)
        button.SetValue(true);
}

// Saved on the click, not on printing: Cancel does not take the new position back.
void WinBlankChecks::RbTypeOfChecks_Action(RadioButton& button)
{
    const QString position = QString::number(button.Index());
    ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), position);
    PrintServices::ShowCheckPosition(position);
}

void WinBlankChecks::CkbxAddBlankChecksToRegister_Action()
{
    ModuleGlobals::Prefs->Value(QStringLiteral("AddBlankChecksToRegister"),
                                CkbxAddBlankChecksToRegister->Value() ? QStringLiteral("True")
                                                                      : QStringLiteral("False"));
}

void WinBlankChecks::PbPrint_Action()
{
    const int count = std::min(ToInt32(Val(TfNumberOfChecks->Text())), MaximumCount);
    if (count == 0)
        return;
    // While a queue is printing, nothing is asked or queued, and the window stays open for another
    // try.
    if (PrintModule::PrintQueueRunning()) {
        Beep();
        return;
    }
    ClearFocus();
    // Held in 64 bits, because first + count can pass the largest 32-bit number when the start is
    // near it. A start of 120 and a count of 3 make records for 120, 121 and 122.
    const qint64 first = ToInt32(Val(TfNumberToStartAt->Text()));
    if (!UsedNumbersConfirmed(first, count))
        return;
    QList<QueueRecord> run;
    for (qint64 n = first; n < first + count; ++n)
        run << BlankCheckRecord(n);
    // The run prints after what the queue holds.
    const QList<QueueRecord> toPrint = ModuleGlobals::PrintQueue + run;
    // The questions about bank numbers and paper cover toPrint, the old queue plus the new run,
    // since both are printed together. Without a main window there is no face to compare with, and
    // both are skipped.
    CheckHost* main = PrintServices::MainWindow();
    if (main && !PrintModule::BankNumbersConfirmed(*main->FaceInUse().MICRLineBox1, toPrint))
        return;
    if (!ModuleGlobals::ensurePageSetup())
        return;
    const int position = ToInt32(Val(ModuleGlobals::Prefs->Lookup(QStringLiteral("CheckPosition"), QString())));
    if (main && !PrintModule::ChecksOnThePaper(main->FaceInUse(), position, int(toPrint.size())))
        return;
    // A run is queued only once its print job is open: a cancelled dialog
    // leaves no blank checks waiting to print with the next check.
    if (!PrintModule::OpenCheckPrintJob())
        return;
    // The account's next number moves past each blank check once its job
    // has reached the printer.
    ModuleGlobals::PrintQueue << run;
    // Started after the run has joined the queue, since the queue is what the timer prints.
    PrintModule::StartPrintQueueTimer();
}

bool WinBlankChecks::UsedNumbersConfirmed(qint64 first, int count)
{
    // With no number in the run, last would fall before first.
    if (count < 1)
        return true;
    const qint64 next = ModuleGlobals::NextCheckNumber();
    const qint64 last = first + count - 1;
    // Used is what the register holds: a number skipped by a jump of the
    // checkbook is below the next one but was never used.
    const QList<qint64> held = RegisterRow::HeldCheckNumbers(CheckRegister::Current().Settled(), first, last);
    MessageRequest ask;
    if (held.size() == 1) {
        ask.message = Messages::BlankNumberUsed().arg(held[0]).arg(next);
    } else if (!held.isEmpty()) {
        ask.message = Messages::BlankNumbersUsed().arg(NumberRanges(held)).arg(next);
    } else if (first < next) {
        // Blank checks printed before leave no row: the user may know better.
        const qint64 below = std::min(last, next - 1);
        ask.message = first == below ? Messages::BlankNumberBelowNext().arg(first).arg(next)
                                     : Messages::BlankNumbersBelowNext().arg(first).arg(below).arg(next);
    } else {
        return true;
    }
    ask.icon = 1;
    ask.cancelVisible = true;
    return DialogService::Current().ShowMessage(ask) == DialogService::ActionButton;
}

QString WinBlankChecks::NumberRanges(const QList<qint64>& numbers)
{
    QStringList ranges;
    // For 120, 121, 122, 125 the inner loop moves end from 0 to 2 and one range is added; then i =
    // 3 adds 125 alone. The index moves on only at the foot of the body. Numbers out of order
    // would split into more ranges.
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        ranges << (end == i ? QString::number(numbers[i])
                            : Messages::BlankNumberRange().arg(numbers[i]).arg(numbers[end]));
        i = end + 1;
    }
    return Alerts::FirstOf(ranges);
}

bool WinBlankChecks::Event_KeyDown(const QString& key)
{
    // The event brings only the key, so the Command key is read from the keyboard itself.
    if (!TextEquals(key, QStringLiteral("W")) || !Keyboard::AsyncCommandKey())
        return false;
    Close();
    return true;
}
