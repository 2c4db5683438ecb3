// Which register row the check shows: the check filled from a row, a new
// check prepared, the commit of a new check, and the row counter above the
// check.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/DropQuestion.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Dialogs.h"
#include "framework/core/TextFunctions.h"
#include "mainwindow/WriteThrough.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/TextArea.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

void WindowLayoutEditor::DisplayCheck()
{
    using namespace RegisterRow;
    auto& prefs = *ModuleGlobals::Prefs;
    if (prefs.HasKey(QStringLiteral("Personal")))
        ModuleGlobals::PersonalCheck = TextEquals(prefs.Value(QStringLiteral("Personal")), QStringLiteral("True"));
    ListboxModel& table = CheckRegister::Current().Rows();
    const int row = ModuleGlobals::CurrentCheckRow;
    if (row < table.ListCount()) {
        CheckFace& face = FaceInUse();
        // Filling the face from the row must leave the row as it is.
        const HoldWriteThrough hold;
        face.TfDate->SetText(table.Cell(row, CellDate));
        face.TfCheckNo->SetText(table.Cell(row, CellNumber));
        face.TfPayee->SetText(table.Cell(row, CellPayee));
        face.TfFor->SetText(table.Cell(row, CellMemo));
        face.TfAmount->SetText(Replace(table.Cell(row, CellAmount), QStringLiteral("-"), QString()));
        if (face.TAComments)
            face.TAComments->SetRTFData(table.Cell(row, CellComments));
        return;
    }
    PrepareNewCheck(*this, CheckFace::PaddedCheckNumber());
    if (ModuleGlobals::PersonalCheck && CCPersonalCheck)
        PrepareNewCheck(*CCPersonalCheck, PersonalCheckNumber());
}

bool WindowLayoutEditor::CommitCheck()
{
    const int rows = CheckRegister::Current().RowCount();
    if (ModuleGlobals::CurrentCheckRow < rows)
        return false;
    CheckFace& face = FaceInUse();
    ModuleGlobals::AddCheckToRegister(face.RegisterFields());
    ModuleGlobals::CheckNumberUsed(face.TheCheck().NumberValue());
    ModuleGlobals::CurrentCheckRow = CheckRegister::Current().RowCount();
    WriteThrough::WriteCheckFilesSoon();
    return true;
}

void WindowLayoutEditor::ReturnInMemo()
{
    if (!CommitCheck())
        return;
    AddCheckToPrintQueue();
    // The standard face shows its new check as every new check is shown,
    // its number with the remembered zeros.
    if (!FaceInUse().IsPersonal())
        DisplayCheck();
}

void WindowLayoutEditor::MoveOnToNewCheck(CheckFace& face)
{
    // The row first, so that the fields' changes write into no row.
    ModuleGlobals::CurrentCheckRow = CheckRegister::Current().RowCount();
    updateLblCurrentCheck();
    PrepareNewCheck(face, QString::number(ModuleGlobals::NextCheckNumber()));
}

QString WindowLayoutEditor::PersonalCheckNumber() const
{
    const QString zeros = ModuleGlobals::Prefs->Lookup(QStringLiteral("leadingZeros"), QString());
    return zeros + Format(Val(TfCheckNo->Text()), QStringLiteral("###########"));
}

void WindowLayoutEditor::RenumberNewCheck(bool anyNumber)
{
    if (ModuleGlobals::CurrentCheckRow < CheckRegister::Current().RowCount())
        return;
    const qint64 next = ModuleGlobals::NextCheckNumber();
    if (anyNumber || TheCheck().NumberValue() < next)
        TfCheckNo->SetText(CheckFace::PaddedCheckNumber());
    if (CCPersonalCheck && (anyNumber || CCPersonalCheck->TheCheck().NumberValue() < next))
        CCPersonalCheck->TfCheckNo->SetText(PersonalCheckNumber());
}

void WindowLayoutEditor::PrepareNewCheck(CheckFace& face, const std::optional<QString>& number)
{
    if (number)
        face.TfCheckNo->SetText(*number);
    face.TfDate->SetText(ModuleGlobals::FormatDate());
    if (!CkbxDontClearNew->Value()) {
        face.TfAmount->SetText(QString());
        face.TfFor->SetText(QString());
        face.TfPayee->SetText(QString());
        if (face.TAComments)
            face.TAComments->SetText(QString());
    }
    prepared = {&face, face.TfPayee->Text().trimmed(), face.TfAmount->Text().trimmed()};
}

bool WindowLayoutEditor::HoldsTypedCheck()
{
    if (ModuleGlobals::CurrentCheckRow < CheckRegister::Current().RowCount())
        return false;
    const CheckFace& face = FaceInUse();
    const QString payee = face.TfPayee->Text().trimmed();
    const QString amount = face.TfAmount->Text().trimmed();
    if (payee.isEmpty() && amount.isEmpty())
        return false;
    return prepared.face != &face || prepared.payee != payee || prepared.amount != amount;
}

bool WindowLayoutEditor::TypedCheckSettled()
{
    // The field being edited is finished first (the amount takes its form).
    ClearFocus();
    if (CCPersonalCheck)
        CCPersonalCheck->ClearFocus();
    // No one is there to answer a quit by a signal or the session's end.
    if (DialogService::Unattended() || !HoldsTypedCheck())
        return true;
    const DropQuestion::Answer answer =
        DropQuestion::Ask(Messages::CheckNotInTheRegister(), Messages::CheckNotInTheRegisterExplanation(),
                          Messages::RecordItButton(), Messages::DiscardCheckButton());
    if (answer == DropQuestion::Answer::Drop) {
        PrepareNewCheck(FaceInUse(), std::nullopt);
        return true;
    }
    if (answer == DropQuestion::Answer::GoBack)
        return false;
    // Return commits no check without an amount: the user finishes it first.
    if (FaceInUse().TheCheck().cents <= 0) {
        Alerts::Show(Messages::PleaseFillUpTheCheck());
        return false;
    }
    ReturnInMemo();
    return true;
}

void WindowLayoutEditor::updateLblCurrentCheck()
{
    LblCurrentCheck->SetText(QString::number(ModuleGlobals::CurrentCheckRow) + QStringLiteral("/")
                             + QString::number(CheckRegister::Current().RowCount() - 1));
}

void WindowLayoutEditor::NewTitleBar(RectControl& control)
{
    PlaceInTitleBar(control);
}
