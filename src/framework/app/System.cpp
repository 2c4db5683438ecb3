#include "framework/app/System.h"

#include "framework/app/InputState.h"

#include <QElapsedTimer>

namespace {

const QElapsedTimer& Clock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

} // namespace

namespace System {

int MouseX() { return InputState::Current().MousePosition().x(); }
int MouseY() { return InputState::Current().MousePosition().y(); }
bool MouseDown() { return InputState::Current().MouseButtonDown(); }
int64_t Ticks() { return Clock().nsecsElapsed() * 60 / 1000000000; }
double Microseconds() { return double(Clock().nsecsElapsed()) / 1000.0; }

} // namespace System
