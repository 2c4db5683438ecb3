// The print command of the check: the check shown prints at once at the
// chosen position, or, when checks wait in the print queue, the queue
// prints. A check counts as printed (entered in the register, the face
// moved on to the next check) only once its page reached the printer.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "mainwindow/WriteThrough.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Listbox.h"
#include "print/BackPicture.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckPrintJob.h"
#include "print/PageSetup.h"
#include "print/PrintCheck.h"
#include "print/PrintQueueRun.h"
#include "register/CheckRegister.h"
#include "app/CheckNumbers.h"

void WindowLayoutEditor::Printe()
{
    using namespace ModuleGlobals;
    // The field being edited is finished first (the amount takes its form).
    ClearFocus();
    if (CCPersonalCheck)
        CCPersonalCheck->ClearFocus();
    if (PrintQueueRunning()) {
        Beep();
        return;
    }
    CheckFace& shown = FaceInUse();
    const MICRLineBox& micr = *shown.MICRLineBox1;
    if (PrintQueue.isEmpty()) {
        // An empty check would print an empty page.
        if (shown.TheCheck().cents <= 0) {
            Alerts::Show(Messages::PleaseFillUpTheCheck());
            return;
        }
        if (!BankNumbersConfirmed(micr, {shown.ShownRecord()}))
            return;
    } else if (!BankNumbersConfirmed(micr, PrintQueue)) {
        return;
    }
    // A cancelled dialog leaves the check as it was.
    if (!ensurePageSetup() || !OpenCheckPrintJob())
        return;
    int position = Prefs->HasKey(QStringLiteral("CheckPosition"))
                       ? ToInt32(Val(Prefs->Value(QStringLiteral("CheckPosition"))))
                       : 0;
    // A check printed at once prints alone, at the top.
    if (position == 3)
        position = 0;
    if (Prefs->HasKey(QStringLiteral("Personal")))
        PersonalCheck = TextEquals(Prefs->Value(QStringLiteral("Personal")), QStringLiteral("True"));

    if (!PrintQueue.isEmpty()) {
        const int rows = CheckRegister::Current().RowCount();
        if (CurrentCheckRow >= rows) {
            CurrentCheckRow = rows;
            updateLblCurrentCheck();
        }
        StartPrintQueueTimer();
        return;
    }

    CheckFace& face = FaceInUse();
    bool drawn = false;
    const Check check = face.TheCheck();
    if (check.cents > 0) {
        const QString height = PersonalCheck ? QStringLiteral("PersonalCheckHeight")
                                             : QStringLiteral("StandardCheckHeight");
        const int y = ToInt32(position * Val(Prefs->Value(height)) * PrintScale);
        try {
            PrintBackPicture(PrinterGraphics.get(), face.Face(), y);
            PrintCheck(PrinterGraphics.get(), face, y);
        } catch (...) {
            EndCheckPrintJob();
            throw;
        }
        drawn = true;
    }
    // An empty check printed nothing: it is neither registered nor
    // followed by the next number.
    if (!EndCheckPrintJob() || !drawn)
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
