#include "framework/core/Timer.h"

#include "framework/core/ExceptionGuard.h"

#include <algorithm>

Timer::Timer()
{
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer()
{
    *alive = false;
}

void Timer::SetMode(Modes value)
{
    mode = value;
    Arm();
}

void Timer::SetPeriod(int milliseconds)
{
    period = std::max(milliseconds, 0);
    if (timer.isActive())
        Arm();
}

void Timer::Reset()
{
    Arm();
}

void Timer::Arm()
{
    timer.stop();
    if (mode == ModeOff)
        return;
    timer.setSingleShot(mode == ModeSingle);
    timer.start(period);
}

int Timer::AddActionHandler(ActionHandler handler)
{
    const int id = nextHandlerId++;
    handlers.emplace_back(id, std::move(handler));
    return id;
}

void Timer::RemoveActionHandler(int id)
{
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

void Timer::Action()
{
    const std::shared_ptr<bool> stillAlive = alive;
    // A handler may add or remove handlers, or delete the timer.
    const auto current = handlers;
    for (const auto& [id, handler] : current) {
        if (!*stillAlive)
            return;
        const bool stillAdded = std::any_of(handlers.begin(), handlers.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillAdded)
            handler(*this);
    }
}

void Timer::Fire()
{
    if (mode == ModeSingle)
        mode = ModeOff;
    ExceptionGuard::Run([this] { Action(); });
}
