#include "framework/app/SingleInstance.h"

#include "framework/core/ExceptionGuard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a later start sends; nothing else is acted on.
const QByteArray ActivateRequest("activate\n");
// What the running instance answers once its event loop has the request:
// a process that holds the lock but hangs takes the request into the
// socket's buffer all the same, and never answers.
const QByteArray ActivateAnswer("activated\n");

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SingleInstance::SingleInstance(const FolderItem& folder) : folder(folder) {}

SingleInstance::~SingleInstance()
{
    server.reset();
    if (lockDescriptor < 0)
        return;
    // Removed while still held, and only when it is still this lock's file:
    // a start that opened it meanwhile finds it gone once it holds it, and
    // tries again on a new one.
    const QByteArray path = LockFile().NativePath();
    struct stat held = {};
    struct stat named = {};
    if (::fstat(lockDescriptor, &held) == 0 && ::lstat(path.constData(), &named) == 0 && SameFile(held, named))
        ::unlink(path.constData());
    ::close(lockDescriptor);
}

QString SingleInstance::LockFileName()
{
    return QStringLiteral("Quillmark.lock");
}

FolderItem SingleInstance::LockFile() const
{
    return folder.Child(LockFileName());
}

QString SingleInstance::ServerName(const FolderItem& folder)
{
    // In the user's own runtime folder when there is one, so that no other
    // user can take the name or reach the socket.
    const QByteArray key = QByteArray::number(uint(::getuid())) + ':' + folder.NativePath();
    const QString name =
        QStringLiteral("quillmark-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

SingleInstance::Start SingleInstance::Acquire()
{
    obstacle.clear();
    // A few tries: another start, or a run ending, may replace or remove
    // the file between its opening and its locking.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (const std::optional<Start> start = TryLock()) {
            if (*start == Start::First)
                Listen();
            return *start;
        }
    }
    obstacle = SystemError(EBUSY);
    return Start::Unjudged;
}

std::optional<SingleInstance::Start> SingleInstance::TryLock()
{
    const QByteArray path = LockFile().NativePath();
    // Never through a link, never waiting on a pipe, never a terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        struct stat there = {};
        if (::lstat(path.constData(), &there) != 0) {
            // Nothing is there, and no lock can be made (the folder is
            // missing, read-only or full).
            obstacle = SystemError(error);
            return Start::Unguarded;
        }
        // An empty folder holds nothing to lose; one with files in it is
        // the user's.
        if (S_ISDIR(there.st_mode) && ::rmdir(path.constData()) == 0)
            return std::nullopt;
        // A file that cannot be opened says why; a folder, a link or a
        // special file is simply no lock.
        if (S_ISREG(there.st_mode))
            obstacle = SystemError(error);
        return Start::Unjudged;
    }
    struct stat held = {};
    const bool regular = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode);
    const int locked = regular ? ::flock(fd, LOCK_EX | LOCK_NB) : 0;
    const int lockError = errno;
    if (!regular || locked != 0) {
        ::close(fd);
        if (!regular)
            return Start::Unjudged;
        if (lockError == EWOULDBLOCK)
            return Start::Running;
        obstacle = SystemError(lockError);
        return Start::Unjudged;
    }
    struct stat named = {};
    if (::lstat(path.constData(), &named) != 0 || !SameFile(held, named)) {
        ::close(fd);
        return std::nullopt;
    }
    // Who holds it, for a person who looks: nothing reads it back.
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8()
                             + "\nQuillmark\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, owner.constData(), size_t(owner.size()), 0);
    }
    lockDescriptor = fd;
    return Start::First;
}

void SingleInstance::Listen()
{
    const QString name = ServerName(folder);
    // Only the lock's holder gets here: a socket of that name is left over
    // from a run that crashed.
    QLocalServer::removeServer(name);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        qWarning("Quillmark: later starts cannot reach this one: %s", qPrintable(server->errorString()));
        return;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->bytesAvailable() > ActivateRequest.size() * 4) {
                    peer->abort();
                    return;
                }
                if (!peer->canReadLine())
                    return;
                const QByteArray request = peer->readLine(ActivateRequest.size() + 1);
                if (request == ActivateRequest)
                    peer->write(ActivateAnswer);
                peer->disconnectFromServer(); // once the answer is written
                if (request == ActivateRequest && OnActivate)
                    ExceptionGuard::Run(OnActivate);
            });
        }
    });
}

bool SingleInstance::ActivateRunning(int milliseconds) const
{
    const QString name = ServerName(folder);
    const QDeadlineTimer deadline(milliseconds);
    const auto left = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    // The running instance may hold the lock and not listen yet.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(left())) {
            socket.write(ActivateRequest);
            bool answered = socket.waitForBytesWritten(left());
            while (answered && !socket.canReadLine())
                answered = socket.waitForReadyRead(left());
            answered = answered && socket.readLine(ActivateAnswer.size() + 1) == ActivateAnswer;
            socket.abort();
            return answered;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}
