/*
 * Walks a document's paragraphs in the background, handing one to work() at each tick and
 * switching the timer off at the end of the list. restart() starts a walk, or asks a running one
 * for another pass; kill() ends it and drops the document, which is not owned here.
 */
#include "formattedtext/model/FTBaseTimer.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/core/RuntimeException.h"

FTBaseTimer::FTBaseTimer(FTDocument* document, int periodMilliseconds) : doc(document)
{
    timer.SetPeriod(periodMilliseconds);
    timer.AddActionHandler([this](Timer&) { tick(); });
}

void FTBaseTimer::setMode(Modes mode)
{
    timerMode = mode;
    // A timer already running is left alone, so repeated restarts do not disturb it.
    if (mode == ModeOff)
        timer.SetMode(Timer::ModeOff);
    else if (timer.Mode() == Timer::ModeOff)
        timer.SetMode(Timer::ModeMultiple);
}

void FTBaseTimer::restart()
{
    needsRestart = true;
    setMode(ModeMultiple);
}

void FTBaseTimer::kill()
{
    setMode(ModeOff);
    doc = nullptr;
}

void FTBaseTimer::tick()
{
    // A paragraph whose work fails is skipped: the walk never stalls on it.
    if (walkIndex == 0)
        needsRestart = false;
    if (!doc) {
        setMode(ModeOff);
        return;
    }
    if (auto paragraph = doc->getParagraph(walkIndex)) {
        try {
            work(*paragraph);
        } catch (const std::exception&) {
            // Background work is best effort; the next walk tries again.
        }
        ++walkIndex;
        return;
    }
    // A restart that came in mid-walk left needsRestart set, so the timer keeps running and the
    // next tick begins again at paragraph 0.
    walkIndex = 0;
    if (!needsRestart)
        setMode(ModeOff);
    needsRestart = false;
}

void FTSpellCheckTimer::work(FTParagraph& paragraph)
{
    paragraph.spellCheckParagraph(true);
}

void FTUpdateDataTimer::work(FTParagraph& paragraph)
{
    paragraph.updateData();
}
