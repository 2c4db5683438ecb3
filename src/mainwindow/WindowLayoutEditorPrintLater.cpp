// Print Later: the check shown is committed to the register when it is
// new and queued; the Print Later item shows the number of queued checks.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/ModuleGlobals.h"
#include "mainwindow/ToolbarCaptions.h"
#include "checkface/MovingTextField.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Listbox.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "app/CheckNumbers.h"

void WindowLayoutEditor::ToolItemPrintLaterMethod()
{
    CheckFace& face = FaceInUse();
    if (face.TheCheck().cents > 0) {
        bool committed = false;
        if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount()) {
            ModuleGlobals::AddCheckToRegister(face.RegisterFields());
            ModuleGlobals::CurrentCheckRow += 1;
            committed = true;
        }
        // Queueing the same register row twice in a row gives one record;
        // a check just committed is a new row, always queued.
        if (committed || ModuleGlobals::CurrentCheckRow != ModuleGlobals::LastQueuedRow)
            AddCheckToPrintQueue();
        ModuleGlobals::LastQueuedRow = ModuleGlobals::CurrentCheckRow;
    }
    const int rows = CheckRegister::Current().RowCount();
    if (ModuleGlobals::CurrentCheckRow >= rows - 1) {
        ModuleGlobals::CurrentCheckRow = rows;
        updateLblCurrentCheck();
        PrepareNewCheck(FaceInUse(), QString::number(ModuleGlobals::NextCheckNumber()));
    }
}

void WindowLayoutEditor::AddCheckToPrintQueue()
{
    CheckFace& face = FaceInUse();
    const Check check = face.TheCheck();
    const auto& prefs = *ModuleGlobals::Prefs;
    ModuleGlobals::PrintQueue.append(QueueRecord::Of(prefs.Lookup(QStringLiteral("Routing"), QString()),
                                                     prefs.Lookup(QStringLiteral("Account"), QString()), check));
    face.TfPayee->SetFocus();
    updateBadge();
    if (ModuleGlobals::CurrentCheckRow >= CheckRegister::Current().RowCount()) {
        ModuleGlobals::CheckNumberUsed(check.NumberValue());
        PrepareNewCheck(face, QString::number(ModuleGlobals::NextCheckNumber()));
    }
}

void WindowLayoutEditor::updateBadge()
{
    ModuleGlobals::UpdatePrintQueueBadge(int(ModuleGlobals::PrintQueue.size()));
}
