#include "print/PrintQueueRun.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckHost.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Window.h"
#include "print/BackPicture.h"
#include "print/BankNumbersQuestion.h"
#include "print/CheckOnPaper.h"
#include "print/CheckPrintJob.h"
#include "print/PrintCheck.h"
#include "print/PrintServices.h"
#include "print/WinBlankChecks.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace PrintModule {

namespace {

// The run's timer; none before the first run.
std::shared_ptr<Timer>& RunTimer()
{
    static std::shared_ptr<Timer> timer;
    return timer;
}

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
    return ModuleGlobals::Prefs->HasKey(key) ? ToInt32(Val(ModuleGlobals::Prefs->Value(key))) : 0;
}

// Whether a record is a blank check, as a blank run queues it.
bool IsBlank(const QueueRecord& record)
{
    return record.IsCheck() && record == QueueRecord::Blank(record.routing, record.account, record.check.number);
}

// Ends the job. The checks it handed to the printer leave the queue's file
// at once, and not before: until then a kill leaves them queued, and once
// on paper they are queued no more; the account's next number moves past
// the blank checks among them. When the printer did not take the job, the
// checks drawn in it wait in the queue again, first, and its blank checks
// are dropped with their numbers unused: the blank run that queued them
// prints them again.
bool EndJob()
{
    const bool printed = EndCheckPrintJob();
    const QList<QueueRecord> drawn = std::exchange(DrawnInJob(), {});
    if (!printed) {
        QList<QueueRecord> again;
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(again),
                     [](const QueueRecord& record) { return !IsBlank(record); });
        ModuleGlobals::PrintQueue = again + ModuleGlobals::PrintQueue;
        return false;
    }
    qint64 lastBlank = -1;
    for (const QueueRecord& record : drawn)
        if (IsBlank(record))
            lastBlank = std::max(lastBlank, record.check.NumberValue());
    if (lastBlank >= 0) {
        ModuleGlobals::CheckNumberUsed(lastBlank);
        PrintServices::RenumberNewCheck();
    }
    if (!drawn.isEmpty())
        PrintServices::WriteCheckFilesNow();
    return true;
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
    // A page takes as many checks as lie whole on its paper.
    const int perPage = threeUp && face ? ChecksAPage(*face) : 1;
    Graphics& g = *ModuleGlobals::PrinterGraphics;
    for (;;) {
        if (!face || ModuleGlobals::PrintQueue.isEmpty() || !ModuleGlobals::PrintQueue.first().IsCheck()) {
            const bool done = ModuleGlobals::PrintQueue.isEmpty();
            timer.SetMode(Timer::ModeOff);
            const bool printed = EndJob();
            if (done && printed) {
                if (WinBlankChecks* blank = WinBlankChecks::Open())
                    blank->Close();
                PrintServices::QueueEmptied();
            } else if (!printed) {
                PrintServices::QueueChanged();
            }
            return;
        }
        // A check queued while the run went on was not asked about before
        // the job, and the heights and margins may have changed since: one
        // whose MICR line would overprint itself, or that would print off
        // the paper, stays queued with those after it.
        QString misfit = MICRLineMisfit(*face->MICRLineBox1, {ModuleGlobals::PrintQueue.first()});
        if (misfit.isEmpty())
            misfit = OffThePaper(*face, p);
        if (!misfit.isEmpty()) {
            timer.SetMode(Timer::ModeOff);
            EndJob();
            PrintServices::QueueChanged();
            Alerts::Show(misfit);
            return;
        }
        if (pageUsed && (!threeUp || p == 0))
            g.NextPage();
        const int y = ToInt32(H * p * ModuleGlobals::PrintScale);
        PrintBackPicture(&g, face->Face(), y);
        PrintCheck(&g, *face, ModuleGlobals::PrintQueue.first(), y);
        pageUsed = true;
        DrawnInJob() << ModuleGlobals::PrintQueue.takeFirst();
        if (threeUp && !ModuleGlobals::PrintQueue.isEmpty() && p + 1 < perPage) {
            ++p;
            continue;
        }
        return;
    }
}

} // namespace

void StartPrintQueueTimer()
{
    std::shared_ptr<Timer>& timer = RunTimer();
    if (timer)
        timer->SetMode(Timer::ModeOff);
    DrawnInJob().clear();
    pageUsed = false;
    timer = std::make_shared<Timer>();
    timer->AddActionHandler([](Timer& t) { PrintQueueTimerAction(t); });
    timer->SetPeriod(10);
    timer->SetMode(Timer::ModeMultiple);
}

void EndPrintQueueRun()
{
    if (!PrintQueueRunning())
        return;
    RunTimer()->SetMode(Timer::ModeOff);
    if (EndJob())
        PrintServices::QueueChanged();
}

QList<QueueRecord> QueueToKeep()
{
    return DrawnInJob() + ModuleGlobals::PrintQueue;
}

void PrintQueueTimerAction(Timer& timer)
{
    if (!ModuleGlobals::PrinterGraphics) {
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
    const std::shared_ptr<Timer>& timer = RunTimer();
    return timer && timer->Mode() != Timer::ModeOff;
}

} // namespace PrintModule
