#include "print/PrintQueueRun.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckHost.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Window.h"
#include "print/BackPicture.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckPrintJob.h"
#include "print/PrintCheck.h"
#include "print/PrintServices.h"
#include "print/WinBlankChecks.h"

namespace ModuleGlobals {

namespace {

// The records drawn in the open job, in queue order, until the job ends.
QList<QueueRecord>& DrawnInJob()
{
    static QList<QueueRecord> drawn;
    return drawn;
}

// Whether the job's page holds a check: the next page starts only when
// there is a check for it, so that a run leaves no empty page behind.
bool pageUsed = false;

int PreferenceValue(const QString& key)
{
    return Prefs->HasKey(key) ? ToInt32(Val(Prefs->Value(key))) : 0;
}

// Ends the job; when its document did not reach the printer, the checks
// drawn in it wait in the queue again, first.
bool EndJob()
{
    // The checks drawn leave the queue's file before the job can reach the
    // printer: a crash after it must not print them a second time.
    if (!DrawnInJob().isEmpty())
        PrintServices::WriteCheckFilesNow();
    const bool printed = EndCheckPrintJob();
    if (!printed)
        PrintQueue = DrawnInJob() + PrintQueue;
    DrawnInJob().clear();
    return printed;
}

// The face the queue prints on: the main window's face in use, as it
// stands at each tick; none once the main window is gone.
CheckFace* FaceToPrint()
{
    CheckHost* main = PrintServices::MainWindow();
    if (!main || main->Face().IsClosed())
        return nullptr;
    return &main->FaceInUse();
}

// One check, or a page of three; or, with nothing left to print, the end
// of the run.
void PrintTick(Timer& timer)
{
    CheckFace* face = FaceToPrint();
    int p = PreferenceValue(QStringLiteral("CheckPosition"));
    const int H = PreferenceValue(face && face->IsPersonal() ? QStringLiteral("PersonalCheckHeight")
                                                             : QStringLiteral("StandardCheckHeight"));
    const bool threeUp = p == 3;
    if (threeUp)
        p = 0;
    Graphics& g = *PrinterGraphics;
    for (;;) {
        if (!face || PrintQueue.isEmpty() || !PrintQueue.first().IsCheck()) {
            const bool done = PrintQueue.isEmpty();
            timer.SetMode(Timer::ModeOff);
            const bool printed = EndJob();
            if (done && printed) {
                if (BlankChecksWindow)
                    BlankChecksWindow->Close();
                PrintServices::QueueEmptied();
            } else if (!printed) {
                PrintServices::QueueChanged();
            }
            return;
        }
        // A check queued while the run went on was not asked about before
        // the job: one whose MICR line would overprint itself stays queued.
        if (const QString misfit = MICRLineMisfit(*face->MICRLineBox1, {PrintQueue.first()}); !misfit.isEmpty()) {
            timer.SetMode(Timer::ModeOff);
            EndJob();
            PrintServices::QueueChanged();
            Alerts::Show(misfit);
            return;
        }
        if (pageUsed && (!threeUp || p == 0))
            g.NextPage();
        const int y = ToInt32(H * p * PrintScale);
        PrintBackPicture(&g, face->Face(), y);
        PrintCheck(&g, *face, PrintQueue.first(), y);
        pageUsed = true;
        DrawnInJob() << PrintQueue.takeFirst();
        if (threeUp && !PrintQueue.isEmpty() && p < 2) {
            ++p;
            continue;
        }
        return;
    }
}

} // namespace

void StartPrintQueueTimer()
{
    if (PrintTimer)
        PrintTimer->SetMode(Timer::ModeOff);
    DrawnInJob().clear();
    pageUsed = false;
    PrintTimer = std::make_shared<Timer>();
    PrintTimer->AddActionHandler([](Timer& timer) { PrintQueueTimerAction(timer); });
    PrintTimer->SetPeriod(10);
    PrintTimer->SetMode(Timer::ModeMultiple);
}

void PrintQueueTimerAction(Timer& timer)
{
    if (!PrinterGraphics) {
        timer.SetMode(Timer::ModeOff);
        return;
    }
    try {
        PrintTick(timer);
    } catch (...) {
        // The job ends with what it holds; the check being drawn stays queued.
        timer.SetMode(Timer::ModeOff);
        EndJob();
        throw;
    }
}

bool PrintQueueRunning()
{
    return PrintTimer && PrintTimer->Mode() != Timer::ModeOff;
}

} // namespace ModuleGlobals
