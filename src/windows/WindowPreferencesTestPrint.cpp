// The preferences window's test page: three checks of the format on show,
// one under the other, one stored check height apart, filled with trial
// values and drawn with their cutting lines, so that the user can lay the
// page over the check paper and adjust the offsets and heights. Where fewer
// lie whole on the paper, the page shows those, as a page of three a page
// takes them, once the user agreed.
//
// The page prints from the check on show, as it stands (its layout, print
// flags, fonts, pictures and text blocks) with the trial values, and with
// the settings stored by the last OK (not what the window shows now). It
// prints no letter and writes nothing into the register, the queue, the
// user's letter or the face.
#include "windows/WindowPreferences.h"

#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/CheckHost.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckOnPaper.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/PrintCheck.h"
#include "print/PrintQueueRun.h"
#include "print/PrintServices.h"

namespace {

// Fixed texts, the same in every language, with the bank numbers the
// face's MICR line shows.
QueueRecord TrialRecord(const CheckFace& face)
{
    QueueRecord trial = face.ShownRecord();
    trial.check.cents = 1234567;
    trial.check.payee = QStringLiteral("Mister Beneficiary");
    trial.check.memo = QStringLiteral("Goods and Services - Trial Print");
    trial.check.date = ModuleGlobals::FormatDateShortYear();
    trial.check.number = QStringLiteral("123");
    return trial;
}

// The trial checks that lie on the paper, up to three.
void DrawTrialChecks(Graphics* g, CheckFace& face, const QueueRecord& trial, const QString& heightKey)
{
    const int checks = PrintModule::ChecksAPage(face);
    for (int i = 0; i < checks; ++i) {
        // Read on every turn, as the print engine reads its settings.
        const double height = Val(ModuleGlobals::Prefs->Value(heightKey));
        const int y = ToInt32(i * height * ModuleGlobals::PrintScale);
        PrintModule::PrintCheck(g, face, trial, y);
    }
}

// While it lives the trial page is being drawn: the cutting lines print
// whatever the preference says.
class TrialPage
{
public:
    TrialPage() { ModuleGlobals::TestPrintFlag = true; }
    ~TrialPage() { ModuleGlobals::TestPrintFlag = false; }
    TrialPage(const TrialPage&) = delete;
    TrialPage& operator=(const TrialPage&) = delete;
};

} // namespace

void WindowPreferences::PbPrintTest_Action()
{
    ClearFocus();
    // A queue run holds the print job until it ends.
    CheckHost* main = PrintServices::MainWindow();
    if (PrintModule::PrintQueueRunning() || !main) {
        Beep();
        return;
    }
    CheckFace& face = main->FaceInUse();
    const QueueRecord trial = TrialRecord(face);
    if (!PrintModule::MICRLinesFit(*face.MICRLineBox1, {trial}))
        return;
    if (!ModuleGlobals::ensurePageSetup() || !PrintModule::ChecksOnThePaper(face, 3, 3)
        || !PrintModule::OpenCheckPrintJob())
        return;
    const QString heightKey =
        face.IsPersonal() ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
    {
        TrialPage page;
        try {
            DrawTrialChecks(ModuleGlobals::PrinterGraphics.get(), face, trial, heightKey);
        } catch (...) {
            PrintModule::EndCheckPrintJob();
            throw;
        }
    }
    PrintModule::EndCheckPrintJob();
}
