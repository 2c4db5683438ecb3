#pragma once
// A background walk over the document's paragraphs, one paragraph per tick,
// on the event loop. tick() is one firing; tests call it directly.
#include "framework/core/Timer.h"

class FTDocument;
class FTParagraph;

class FTBaseTimer
{
public:
    enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    FTBaseTimer(FTDocument* document, int periodMilliseconds);
    virtual ~FTBaseTimer() = default;
    FTBaseTimer(const FTBaseTimer&) = delete;
    FTBaseTimer& operator=(const FTBaseTimer&) = delete;

    // Asks for a walk: runs until the walk reaches the end of the list.
    void restart();
    // Stops and detaches from the document.
    void kill();
    // One firing: the work on one paragraph, or the end of a walk.
    void tick();

    Modes mode() const { return timerMode; }
    int period() const { return timer.Period(); }
    int index() const { return walkIndex; }

protected:
    virtual void work(FTParagraph& paragraph) = 0;

private:
    void setMode(Modes mode);

    FTDocument* doc;
    int walkIndex = 0;
    bool needsRestart = false;
    Modes timerMode = ModeOff;
    Timer timer;
};

class FTSpellCheckTimer : public FTBaseTimer
{
public:
    explicit FTSpellCheckTimer(FTDocument* document) : FTBaseTimer(document, 1) {}

protected:
    void work(FTParagraph& paragraph) override;
};

class FTUpdateDataTimer : public FTBaseTimer
{
public:
    explicit FTUpdateDataTimer(FTDocument* document) : FTBaseTimer(document, 25) {}

protected:
    void work(FTParagraph& paragraph) override;
};
