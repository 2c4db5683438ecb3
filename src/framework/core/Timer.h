#pragma once
// The framework's Timer over QTimer. A timer starts Off; set its Mode to
// run it. Single fires once (and turns Off before its action runs; setting
// Single again re-arms it), Multiple fires every Period milliseconds. A
// Period of 0 fires on the next pass of the event loop. Actions run inside
// the exception guard; the firing timer is passed to each handler.
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class Timer
{
public:
    enum Modes { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
    using ActionHandler = std::function<void(Timer&)>;

    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Modes Mode() const { return mode; }
    void SetMode(Modes value);
    int Period() const { return period; }
    void SetPeriod(int milliseconds);
    // Starts the current period over without changing the mode.
    void Reset();

    int AddActionHandler(ActionHandler handler);
    void RemoveActionHandler(int id);

protected:
    // Runs the added handlers; subclasses override it to act themselves.
    virtual void Action();

private:
    void Arm();
    void Fire();

    QTimer timer;
    Modes mode = ModeOff;
    int period = 1000;
    int nextHandlerId = 1;
    std::vector<std::pair<int, ActionHandler>> handlers;
    // Lets Fire notice that an action deleted its own timer.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
