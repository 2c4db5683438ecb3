/*
 * A signal travels from Notify through a pipe to a socket notifier, whose activation runs
 * ReadSignals and then OnSignal on the event loop. A session manager's save request arrives as a
 * Qt signal and runs OnSessionSave directly. The pipe and the previous handlers are globals,
 * because a plain signal handler gets no object; hence the limit of one object at a time.
 */
#include "framework/app/QuitRequests.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/RuntimeException.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: [0] read, [1] write.
int signalPipe[2] = {-1, -1};
struct sigaction previous[Signals.size()];

// Async-signal-safe: one write(2) of one byte, errno kept. A full pipe
// already holds a request, so a lost byte loses nothing.
void Notify(int signal)
{
    const int savedErrno = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

QuitRequests*& Current()
{
    static QuitRequests* current = nullptr;
    return current;
}

} // namespace

QuitRequests::QuitRequests()
{
    if (Current())
        throw RuntimeException(QStringLiteral("Quit requests are handled already"));
    // Non-blocking at both ends: Notify must not wait on a full pipe, and the read loop in
    // ReadSignals ends when the pipe is empty. Close-on-exec keeps the pipe out of programs
    // started from here.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw RuntimeException(QStringLiteral("Cannot make the pipe for termination signals"));
    Current() = this;
    notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] { ReadSignals(); });
    // The handlers go in only after the pipe and its notifier exist, so the first signal already
    // has somewhere to write.
    for (size_t i = 0; i < Signals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = Notify;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(Signals[i], &action, &previous[i]);
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // With the notifier as context, this connection ends when the notifier is destroyed,
        // before `this` becomes invalid.
        QObject::connect(gui, &QGuiApplication::commitDataRequest, notifier.get(), [this](QSessionManager&) {
            if (OnSessionSave)
                ExceptionGuard::Run([this] { OnSessionSave(); });
        });
    }
}

QuitRequests::~QuitRequests()
{
    // The previous handlers return first, so that Notify is no longer called for new signals when
    // the pipe closes. The notifier goes before the descriptor it watches.
    for (size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &previous[i], nullptr);
    notifier.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
    Current() = nullptr;
}

void QuitRequests::ReadSignals()
{
    char numbers[16];
    for (ssize_t n; (n = ::read(signalPipe[0], numbers, sizeof numbers)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
            const int signal = static_cast<unsigned char>(numbers[i]);
            if (OnSignal)
                ExceptionGuard::Run([this, signal] { OnSignal(signal); });
        }
    }
}
