#include "framework/app/SingleInstance.h"

#include "framework/core/ExceptionGuard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// What a later start sends; nothing else is acted on.
const QByteArray ActivateRequest("activate\n");

} // namespace

SingleInstance::SingleInstance(const FolderItem& folder) : folder(folder) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockFileName()
{
    return QStringLiteral("Quillmark.lock");
}

QString SingleInstance::ServerName(const FolderItem& folder)
{
    // In the user's own runtime folder when there is one, so that no other
    // user can take the name or reach the socket.
    const QByteArray key = QByteArray::number(uint(::getuid())) + ':' + folder.ShellPath().toUtf8();
    const QString name =
        QStringLiteral("quillmark-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

SingleInstance::Start SingleInstance::Acquire()
{
    lock = std::make_unique<QLockFile>(folder.Child(LockFileName()).ShellPath());
    // Never stale by age: a program may run for weeks. A lock whose process
    // is gone is stale whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        const bool held = lock->error() == QLockFile::LockFailedError;
        lock.reset();
        return held ? Start::Running : Start::Unguarded;
    }
    Listen();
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
                peer->disconnectFromServer();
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
    // The running instance may hold the lock and not listen yet.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(ActivateRequest);
            const bool sent = socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return sent;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}
