#include "mainwindow/CheckWorkflow.h"

#include "app/LayoutPreferences.h"
#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/DropQuestion.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/CCPersCheck.h"
#include "checkface/CheckHost.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/TextArea.h"
#include "mainwindow/WriteThrough.h"
#include "print/BackPicture.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckOnPaper.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/PrintCheck.h"
#include "print/PrintQueueRun.h"
#include "register/CheckRegister.h"
#include "register/QueueRecordMatch.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

#include <utility>

CheckWorkflow::CheckWorkflow(CheckHost& host, std::function<void()> rowShown, std::function<void()> queueChanged)
    : host(host)
    , rowShown(std::move(rowShown))
    , queueChanged(std::move(queueChanged))
{
}

void CheckWorkflow::DisplayCheck()
{
    using namespace RegisterRow;
    if (const std::optional<bool> personal = ModuleGlobals::PersonalPreference(*ModuleGlobals::Prefs))
        ModuleGlobals::PersonalCheck = *personal;
    ListboxModel& table = CheckRegister::Current().Rows();
    const int row = ModuleGlobals::CurrentCheckRow;
    if (row < table.ListCount()) {
        CheckFace& face = host.FaceInUse();
        // Filling the face from the row must leave the row as it is.
        const CheckFace::HoldWriteThrough hold;
        face.TfDate->SetText(table.Cell(row, CellDate));
        face.TfCheckNo->SetText(table.Cell(row, CellNumber));
        face.TfPayee->SetText(table.Cell(row, CellPayee));
        face.TfFor->SetText(table.Cell(row, CellMemo));
        face.TfAmount->SetText(Replace(table.Cell(row, CellAmount), QStringLiteral("-"), QString()));
        if (face.TAComments)
            face.TAComments->SetRTFData(table.Cell(row, CellComments));
        return;
    }
    PrepareNewCheck(host, CheckFace::PaddedCheckNumber());
    if (ModuleGlobals::PersonalCheck && host.PersonalFace())
        PrepareNewCheck(*host.PersonalFace(), PersonalCheckNumber());
}

void CheckWorkflow::Go(Move move)
{
    const int rows = CheckRegister::Current().RowCount();
    const int row = ModuleGlobals::CurrentCheckRow;
    int target = row;
    switch (move) {
    case Move::First:
        target = 1;
        break;
    case Move::Back:
        if (row > 1)
            target = row - 1;
        break;
    case Move::Forward:
        if (row < rows)
            target = row + 1;
        break;
    case Move::Last:
        target = rows;
        break;
    }
    // A move that goes nowhere leaves the face as it is.
    if ((move == Move::Back || move == Move::Forward) && target == row)
        return;
    ModuleGlobals::CurrentCheckRow = target;
    rowShown();
    DisplayCheck();
}

bool CheckWorkflow::CommitCheck()
{
    const int rows = CheckRegister::Current().RowCount();
    if (ModuleGlobals::CurrentCheckRow < rows)
        return false;
    CheckFace& face = host.FaceInUse();
    const qint64 number = face.TheCheck().NumberValue();
    RegisterModule::AddCheckToRegister(face.RegisterFields());
    ModuleGlobals::CheckNumberUsed(number);
    ModuleGlobals::CurrentCheckRow = CheckRegister::Current().RowCount();
    WriteThrough::WriteCheckFilesSoon();
    // The next number cannot move past the last one: the user numbers the
    // next check.
    if (number >= ModuleGlobals::LargestCheckNumber)
        Alerts::Show(Messages::CheckNumberCannotAdvance().arg(ModuleGlobals::LargestCheckNumber));
    return true;
}

bool CheckWorkflow::NumberCannotAdvance()
{
    using namespace ModuleGlobals;
    if (CurrentCheckRow < CheckRegister::Current().RowCount()
        || host.FaceInUse().TheCheck().NumberValue() < LargestCheckNumber
        || RegisterRow::HighestCheckNumber(CheckRegister::Current().Rows()) < LargestCheckNumber)
        return false;
    Alerts::Show(Messages::CheckNumberAtTheTopUsed().arg(LargestCheckNumber));
    return true;
}

bool CheckWorkflow::ReturnInMemo()
{
    if (NumberCannotAdvance() || !CommitCheck())
        return false;
    AddCheckToPrintQueue();
    // The standard face shows its new check as every new check is shown,
    // its number with the remembered zeros.
    if (!host.FaceInUse().IsPersonal())
        DisplayCheck();
    return true;
}

void CheckWorkflow::PrintLater()
{
    // A check without an amount is not queued, and the face keeps it, as
    // Print keeps it.
    if (host.FaceInUse().TheCheck().cents <= 0) {
        Alerts::Show(Messages::PleaseFillUpTheCheck());
        return;
    }
    if (NumberCannotAdvance())
        return;
    const bool committed = CommitCheck();
    // Queueing the same register row twice in a row gives one record, as
    // long as that record waits in the queue; a check just committed is a
    // new row, always queued. A row that could not be queued, or whose
    // check has left the queue (printed, deleted), is queued again.
    const int row = ModuleGlobals::CurrentCheckRow;
    if ((committed || row != ModuleGlobals::LastQueuedRow || !RowIsQueued(row)) && AddCheckToPrintQueue())
        ModuleGlobals::LastQueuedRow = row;
    // The last row, or a new check, moves on to a new check.
    if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount() - 1)
        MoveOnToNewCheck(host.FaceInUse());
}

bool CheckWorkflow::RowIsQueued(int row)
{
    // A check drawn in a job still open has not left the queue yet.
    return QueueRecordMatch::RecordOfRow(PrintModule::QueueToKeep(), CheckRegister::Current().Rows(), row) >= 0;
}

bool CheckWorkflow::AddCheckToPrintQueue()
{
    CheckFace& face = host.FaceInUse();
    const Check check = face.TheCheck();
    const auto& prefs = *ModuleGlobals::Prefs;
    const bool queued = PrintModule::QueueIfItPrints(
        *face.MICRLineBox1, QueueRecord::Of(prefs.Lookup(QStringLiteral("Routing"), QString()),
                                            prefs.Lookup(QStringLiteral("Account"), QString()), check));
    face.TfPayee->SetFocus();
    queueChanged();
    // A check just committed: the face takes the next one.
    if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount())
        PrepareNewCheck(face, QString::number(ModuleGlobals::NextCheckNumber()));
    return queued;
}

void CheckWorkflow::Print()
{
    using namespace ModuleGlobals;
    FinishEditing();
    if (PrintModule::PrintQueueRunning()) {
        Beep();
        return;
    }
    CheckFace& shown = host.FaceInUse();
    const MICRLineBox& micr = *shown.MICRLineBox1;
    if (PrintQueue.isEmpty()) {
        // An empty check would print an empty page.
        if (shown.TheCheck().cents <= 0) {
            Alerts::Show(Messages::PleaseFillUpTheCheck());
            return;
        }
        if (NumberCannotAdvance())
            return;
        if (!PrintModule::BankNumbersConfirmed(micr, {shown.ShownRecord()}))
            return;
    } else if (!PrintModule::BankNumbersConfirmed(micr, PrintQueue)) {
        return;
    }
    // A cancelled dialog leaves the check as it was.
    if (!ensurePageSetup())
        return;
    int position = Prefs->HasKey(QStringLiteral("CheckPosition"))
                       ? ToInt32(Val(Prefs->Value(QStringLiteral("CheckPosition"))))
                       : 0;
    // A check printed at once prints alone, at the top.
    if (PrintQueue.isEmpty() && position == 3)
        position = 0;
    if (const std::optional<bool> personal = PersonalPreference(*Prefs))
        PersonalCheck = *personal;
    CheckFace& face = host.FaceInUse();
    // A check off the paper stays on the face, or in the queue, unprinted.
    if (!PrintModule::ChecksOnThePaper(face, position, PrintQueue.isEmpty() ? 1 : int(PrintQueue.size()))
        || !PrintModule::OpenCheckPrintJob())
        return;

    if (!PrintQueue.isEmpty()) {
        const int rows = CheckRegister::Current().RowCount();
        if (CurrentCheckRow >= rows) {
            CurrentCheckRow = rows;
            rowShown();
        }
        PrintModule::StartPrintQueueTimer();
        return;
    }

    bool drawn = false;
    const Check check = face.TheCheck();
    if (check.cents > 0) {
        const QString height = face.IsPersonal() ? QStringLiteral("PersonalCheckHeight")
                                                 : QStringLiteral("StandardCheckHeight");
        const int y = ToInt32(position * Val(Prefs->Value(height)) * PrintScale);
        try {
            PrintModule::PrintBackPicture(PrinterGraphics.get(), face.Face(), y);
            PrintModule::PrintCheck(PrinterGraphics.get(), face, y);
        } catch (...) {
            PrintModule::EndCheckPrintJob();
            throw;
        }
        drawn = true;
    }
    // An empty check printed nothing: it is neither registered nor
    // followed by the next number.
    if (!PrintModule::EndCheckPrintJob() || !drawn)
        return;
    CommitCheck();
    face.TfPayee->SetFocus();
    // A check just committed, or the last row printed again: the face moves
    // on to a new check.
    if (CurrentCheckRow >= CheckRegister::Current().RowCount() - 1) {
        CheckNumberUsed(check.NumberValue());
        MoveOnToNewCheck(face);
    }
    // The check on paper is in the register, with its number used, at once.
    WriteThrough::WriteCheckFilesNow();
}

void CheckWorkflow::MoveOnToNewCheck(CheckFace& face)
{
    // The row first, so that the fields' changes write into no row.
    ModuleGlobals::CurrentCheckRow = CheckRegister::Current().RowCount();
    rowShown();
    PrepareNewCheck(face, QString::number(ModuleGlobals::NextCheckNumber()));
}

QString CheckWorkflow::PersonalCheckNumber() const
{
    const QString zeros = ModuleGlobals::Prefs->Lookup(QStringLiteral("leadingZeros"), QString());
    return zeros + Format(Val(host.TfCheckNo->Text()), QStringLiteral("###########"));
}

void CheckWorkflow::RenumberNewCheck(bool anyNumber)
{
    if (ModuleGlobals::CurrentCheckRow < CheckRegister::Current().RowCount())
        return;
    const qint64 next = ModuleGlobals::NextCheckNumber();
    const auto renumber = [&](CheckFace& face, const QString& number) {
        face.TfCheckNo->SetText(number);
        if (prepared.face == &face)
            prepared.texts.number = TypedOn(face).number;
    };
    if (anyNumber || host.TheCheck().NumberValue() < next)
        renumber(host, CheckFace::PaddedCheckNumber());
    CCPersCheck* personal = host.PersonalFace();
    if (personal && (anyNumber || personal->TheCheck().NumberValue() < next))
        renumber(*personal, PersonalCheckNumber());
}

void CheckWorkflow::PrepareNewCheck(CheckFace& face, const std::optional<QString>& number)
{
    if (number)
        face.TfCheckNo->SetText(*number);
    face.TfDate->SetText(ModuleGlobals::FormatDate());
    if (!host.CkbxDontClearNew->Value()) {
        face.TfAmount->SetText(QString());
        face.TfFor->SetText(QString());
        face.TfPayee->SetText(QString());
        if (face.TAComments)
            face.TAComments->SetText(QString());
    }
    prepared = {&face, TypedOn(face)};
}

void CheckWorkflow::FaceClosed(const CheckFace& face)
{
    if (prepared.face == &face)
        prepared = {};
}

CheckWorkflow::TypedTexts CheckWorkflow::TypedOn(const CheckFace& face)
{
    return {face.TfPayee->Text().trimmed(),
            face.TfAmount->Text().trimmed(),
            face.TfFor->Text().trimmed(),
            face.TfDate->Text().trimmed(),
            face.TfCheckNo->Text().trimmed(),
            face.TAComments ? face.TAComments->Text().trimmed() : QString()};
}

bool CheckWorkflow::HoldsTypedCheck()
{
    if (ModuleGlobals::CurrentCheckRow < CheckRegister::Current().RowCount())
        return false;
    const CheckFace& face = host.FaceInUse();
    const TypedTexts now = TypedOn(face);
    TypedTexts untouched = prepared.texts;
    if (prepared.face != &face) {
        untouched = {};
        untouched.date = now.date;
        untouched.number = now.number;
    }
    return now != untouched;
}

void CheckWorkflow::FinishEditing()
{
    host.Face().ClearFocus();
    if (CCPersCheck* personal = host.PersonalFace())
        personal->ClearFocus();
}

bool CheckWorkflow::TypedCheckSettled()
{
    FinishEditing();
    // No one is there to answer a quit by a signal or the session's end.
    if (DialogService::Unattended() || !HoldsTypedCheck())
        return true;
    const DropQuestion::Answer answer =
        DropQuestion::Ask(Messages::CheckNotInTheRegister(), Messages::CheckNotInTheRegisterExplanation(),
                          Messages::RecordItButton(), Messages::DiscardCheckButton());
    if (answer == DropQuestion::Answer::Drop) {
        PrepareNewCheck(host.FaceInUse(), std::nullopt);
        return true;
    }
    if (answer == DropQuestion::Answer::GoBack)
        return false;
    // Return commits no check without an amount: the user finishes it first.
    if (host.FaceInUse().TheCheck().cents <= 0) {
        Alerts::Show(Messages::PleaseFillUpTheCheck());
        return false;
    }
    return ReturnInMemo();
}
