// The print command of the check: the check shown prints at once at the
// chosen position, or the print queue prints when checks wait in it.
#include "checkface/WindowLayoutEditor.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Listbox.h"
#include "print/BackPicture.h"
#include "print/CheckPrintJob.h"
#include "print/PageSetup.h"
#include "print/PrintCheck.h"
#include "register/RegisterModule.h"


void WindowLayoutEditor::Printe()
{
    using namespace ModuleGlobals;
    // The field being edited is finished first (the amount takes its form).
    ClearFocus();
    if (CCPersonalCheck)
        CCPersonalCheck->ClearFocus();
    // The queue's job belongs to the run under way.
    if (PrintTimer && PrintTimer->Mode() != Timer::ModeOff) {
        Beep();
        return;
    }
    if (!ensurePageSetup())
        return;
    int position = Prefs->HasKey(QStringLiteral("CheckPosition"))
        ? ToInt32(Val(Prefs->Value(QStringLiteral("CheckPosition"))))
        : 0;
    // A check printed at once prints alone, at the top.
    if (position == 3)
        position = 0;
    if (Prefs->HasKey(QStringLiteral("Personal")))
        PersonalCheck = TextEquals(Prefs->Value(QStringLiteral("Personal")), QStringLiteral("True"));
    // A cancelled print dialog leaves the check as it was.
    if (!OpenCheckPrintJob())
        return;

    if (!PrintQueue.isEmpty()) {
        if (CurrentCheckRow >= RegisterTable().ListCount()) {
            CurrentCheckRow = RegisterTable().ListCount();
            updateLblCurrentCheck();
        }
        // The print queue's run is not part of the program yet.
        EndCheckPrintJob();
        Alerts::Show(QStringLiteral("Printing the print queue is not available yet."));
        return;
    }

    CheckFace& face = FaceInUse();
    const bool printing = Val(face.TfAmount->Text()) > 0;
    if (printing) {
        const QString height = PersonalCheck ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
        const int y = ToInt32(position * Val(Prefs->Lookup(height, QString())) * PrintScale);
        PrintBackPicture(PrinterGraphics.get(), face.Face(), y);
        PrintCheck(PrinterGraphics.get(), face.Face(), y);
    }
    // A check that did not reach the printer is neither registered nor
    // followed by the next number; nor is an empty check.
    if (!EndCheckPrintJob() || !printing)
        return;
    if (CurrentCheckRow >= RegisterTable().ListCount())
        AddCheckToRegister(face.Face());
    face.TfPayee->SetFocus();

    const int rows = RegisterTable().ListCount();
    if (CurrentCheckRow >= rows - 1) {
        const QString next = QString::number(ToInt64(Val(face.TfCheckNo->Text())) + 1);
        Prefs->Value(QStringLiteral("CurrentCheckNumber"), next);
        // The row first, so that the fields' changes write into no row.
        CurrentCheckRow = rows;
        updateLblCurrentCheck();
        PrepareNewCheck(face, next);
    }
}
