/*
 * Turns the result of SingleInstance::Acquire into one of three outcomes and shows the message
 * that goes with it.
 */
#include "shell/StartLock.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "framework/app/SingleInstance.h"

namespace StartLock {

Outcome Take(SingleInstance& instance)
{
    switch (instance.Acquire()) {
    case SingleInstance::Start::First:
        return Outcome::GoOn;
    case SingleInstance::Start::Unguarded:
        // Nothing can be written there either: a second run could not save
        // over this one's files.
        qWarning("Quillmark: the data folder cannot be locked (%s); another start would not be noticed.",
                 qPrintable(instance.Obstacle()));
        return Outcome::GoOn;
    case SingleInstance::Start::Running:
        // The message is the fallback for when the running program could not be activated; the
        // outcome is the same either way.
        if (!instance.ActivateRunning())
            Alerts::Show(Messages::AlreadyRunning());
        return Outcome::AlreadyRunning;
    // Leaves the switch for the message below, which names the lock file and adds the obstacle on
    // a new line if there is one.
    case SingleInstance::Start::Unjudged:
        break;
    }
    QString message = Messages::LockNotUsable().arg(instance.LockFile().ShellPath());
    if (!instance.Obstacle().isEmpty())
        message += QLatin1Char('\n') + instance.Obstacle();
    Alerts::Show(message);
    return Outcome::Blocked;
}

} // namespace StartLock
