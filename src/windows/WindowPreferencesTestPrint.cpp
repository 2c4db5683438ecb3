// The preferences window's test page: three checks of the stored format,
// one under the other, one stored check height apart, filled with trial
// values and drawn with their cutting lines, so that the user can lay the
// page over the check paper and adjust the offsets and heights.
//
// The page prints from the hidden print copies that the print queue also
// uses, with the settings stored by the last OK (not what the window shows
// now) and the layout of the check on show. It prints no letter and writes
// nothing into the register, the queue or the user's letter.
#include "windows/WindowPreferences.h"

#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/CCPersCheck.h"
#include "checkface/CheckHost.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckPrintJob.h"
#include "print/PageSetup.h"
#include "print/PrintCheck.h"
#include "print/PrintCopy.h"
#include "print/PrintQueueRun.h"
#include "print/PrintServices.h"

namespace {

// Personal when the stored check format says so; while none is stored,
// the face in use decides.
bool PersonalFormat()
{
    const auto& prefs = *ModuleGlobals::Prefs;
    if (prefs.HasKey(QStringLiteral("Personal")))
        return TextEquals(prefs.Value(QStringLiteral("Personal")), QStringLiteral("True"));
    return ModuleGlobals::PersonalCheck;
}

// The copy takes the layout of the check on show: what the user moved or
// restyled since the copy was made is stored and applied to it.
void TakeLayoutOnShow(CheckFace& trial)
{
    if (CheckHost* main = PrintServices::MainWindow()) {
        CheckFace* shown = trial.IsPersonal() ? static_cast<CheckFace*>(main->PersonalFace()) : main;
        if (shown)
            ModuleGlobals::SaveLayoutToPrefs(shown->Face());
    }
    ModuleGlobals::ApplyLayout(trial.Face());
}

// Fixed texts, the same in every language, set as typed so that the
// amount in words, the MICR number and the stub follow.
void FillTrialValues(CheckFace& face)
{
    face.TfAmount->SetText(QStringLiteral("12345.67"));
    face.TfPayee->SetText(QStringLiteral("Mister Beneficiary"));
    face.TfFor->SetText(QStringLiteral("Goods and Services - Trial Print"));
    face.TfDate->SetText(ModuleGlobals::FormatDateShortYear());
    face.TfCheckNo->SetText(QStringLiteral("123"));
}

void DrawTrialChecks(Graphics* g, CheckFace& face, const QString& heightKey)
{
    for (int i = 0; i < 3; ++i) {
        // Read on every turn, as the print engine reads its settings.
        const double height = Val(ModuleGlobals::Prefs->Value(heightKey));
        const int y = ToInt32(i * height * ModuleGlobals::PrintScale);
        ModuleGlobals::PrintCheck(g, face, y);
    }
}

// While it lives the trial page is being drawn: the cutting lines print
// whatever the preference says. Afterwards, however the drawing ended, the
// main face's MICR line shows its own number again, not the trial's.
class TrialPage
{
public:
    TrialPage() { ModuleGlobals::TestPrintFlag = true; }
    ~TrialPage()
    {
        ModuleGlobals::TestPrintFlag = false;
        ModuleGlobals::ResetMICRCheckNumber();
    }
    TrialPage(const TrialPage&) = delete;
    TrialPage& operator=(const TrialPage&) = delete;
};

} // namespace

void WindowPreferences::PbPrintTest_Action()
{
    ClearFocus();
    // A queue run fills the same copies tick by tick.
    if (ModuleGlobals::PrintQueueRunning()) {
        Beep();
        return;
    }
    const bool personal = PersonalFormat();
    CheckFace& face = ModuleGlobals::PrintCopyFace(personal);
    TakeLayoutOnShow(face);
    FillTrialValues(face);
    if (!ModuleGlobals::MICRLinesFit(*face.MICRLineBox1, {ModuleGlobals::MICRRecord(face)}))
        return;
    if (!ModuleGlobals::ensurePageSetup() || !ModuleGlobals::OpenCheckPrintJob())
        return;
    const QString heightKey = personal ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
    {
        TrialPage page;
        try {
            DrawTrialChecks(ModuleGlobals::PrinterGraphics.get(), face, heightKey);
        } catch (...) {
            ModuleGlobals::EndCheckPrintJob();
            throw;
        }
    }
    ModuleGlobals::EndCheckPrintJob();
}
