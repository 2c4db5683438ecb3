// Print Later: the check shown is committed to the register when it is
// new and queued; the Print Later item shows the number of queued checks.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/ModuleGlobals.h"
#include "mainwindow/ToolbarCaptions.h"
#include "checkface/MovingTextField.h"
#include "framework/core/TextFunctions.h"
#include "register/CheckRegister.h"
#include "app/CheckNumbers.h"
#include "print/BankNumbersQuestion.h"

void WindowLayoutEditor::ToolItemPrintLaterMethod()
{
    if (FaceInUse().TheCheck().cents > 0) {
        const bool committed = CommitCheck();
        // Queueing the same register row twice in a row gives one record;
        // a check just committed is a new row, always queued. A row that
        // could not be queued is tried again by the next Print Later.
        if ((committed || ModuleGlobals::CurrentCheckRow != ModuleGlobals::LastQueuedRow) && AddCheckToPrintQueue())
            ModuleGlobals::LastQueuedRow = ModuleGlobals::CurrentCheckRow;
    }
    // The last row, or a new check, moves on to a new check.
    if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount() - 1)
        MoveOnToNewCheck(FaceInUse());
}

bool WindowLayoutEditor::AddCheckToPrintQueue()
{
    CheckFace& face = FaceInUse();
    const Check check = face.TheCheck();
    const auto& prefs = *ModuleGlobals::Prefs;
    const bool queued = ModuleGlobals::QueueIfItPrints(
        *face.MICRLineBox1, QueueRecord::Of(prefs.Lookup(QStringLiteral("Routing"), QString()),
                                            prefs.Lookup(QStringLiteral("Account"), QString()), check));
    face.TfPayee->SetFocus();
    updateBadge();
    // A check just committed: the face takes the next one.
    if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount())
        PrepareNewCheck(face, QString::number(ModuleGlobals::NextCheckNumber()));
    return queued;
}

void WindowLayoutEditor::updateBadge()
{
    ModuleGlobals::UpdatePrintQueueBadge(int(ModuleGlobals::PrintQueue.size()));
}
