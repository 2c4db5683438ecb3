#pragma once
// The bracket around a change of several steps: the control's updates are
// inhibited while it lasts, and on every way out (an exception included)
// the inhibition it found is given back, and so is the control's pointer
// when the bracket showed the wait pointer. Undo, redo, the content
// replacements and the view changes run inside one.
class FTHost;

class FTUpdateGuard
{
public:
    explicit FTUpdateGuard(FTHost* control, bool showWait = false);
    ~FTUpdateGuard();
    FTUpdateGuard(const FTUpdateGuard&) = delete;
    FTUpdateGuard& operator=(const FTUpdateGuard&) = delete;

    // Gives everything back now (before the caller redraws); the
    // destructor then does nothing.
    void release();

private:
    FTHost* control;
    bool previousInhibit = false;
    bool restoreCursor = false;
    int previousCursor = -1;
};
