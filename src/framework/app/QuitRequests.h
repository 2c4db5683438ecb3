#pragma once
// Requests from outside the program to end it: the termination signals a
// desktop session, a shutdown or a terminal sends (SIGTERM, SIGHUP, SIGINT),
// and the session manager's request to save before the session ends. Each
// reaches its handler on the event loop, never inside the signal: the
// signal handler only writes the signal's number into a pipe that the event
// loop watches.
//
// One object exists at a time; it installs the signal handlers when made
// and puts the previous ones back when it goes.
#include <functional>
#include <memory>

class QSocketNotifier;

class QuitRequests
{
public:
    QuitRequests();
    ~QuitRequests();
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;

    // A termination signal arrived; its number is the argument.
    std::function<void(int signal)> OnSignal;
    // The session manager asks the program to save its data (logout,
    // shutdown). The session manager is answered once the handler returns,
    // so the handler returns only when everything is saved.
    std::function<void()> OnSessionSave;

private:
    void ReadSignals();

    std::unique_ptr<QSocketNotifier> notifier;
};
