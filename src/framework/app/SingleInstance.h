#pragma once
// One running instance of the program per data folder. The first start
// holds a lock on a file in the folder and listens on a local socket whose
// name comes from a hash of the folder's path; a later start for the same
// folder finds the lock held, asks the running instance through the socket
// to come to the front, and ends without touching any file. The running
// instance answers the request from its event loop, so that a start can
// tell a running instance from one that hangs.
//
// The lock is the system's own lock on the open file (flock), which the
// system lets go when its process ends, however it ends: whatever a file
// left by a run that crashed holds (nothing, another process's number,
// another host's name, bytes of no meaning), no process holds it, and the
// next start takes it over. An empty folder in its place is removed; what
// else stands there (a folder with files in it, a link, a pipe, a file that
// cannot be opened, a disk that cannot lock) cannot be judged and is left
// as it is.
#include "framework/io/FolderItem.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

class SingleInstance
{
public:
    // The folder must exist for the lock to be taken.
    explicit SingleInstance(const FolderItem& folder);
    // Lets the lock go, and removes its file.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Start {
        First,      // this process holds the lock and listens for later starts
        Running,    // another process holds it for this folder
        Unjudged,   // something stands where the lock goes that cannot be told from a lock
        Unguarded,  // no lock can be made (the folder is missing or not writable)
    };
    Start Acquire();
    // The lock's file, as Acquire found it.
    FolderItem LockFile() const;
    // After Unjudged or Unguarded: the system's reason, when one stopped the
    // lock ("Permission denied", "No locks available" ...); empty when what
    // stands there is simply no file (a folder with files in it, a link, a
    // pipe).
    QString Obstacle() const { return obstacle; }

    // From a later start: asks the running instance to come to the front,
    // trying for up to `milliseconds` (it may be starting still). True when
    // the running instance answered: one that holds the lock and hangs
    // does not.
    bool ActivateRunning(int milliseconds = 5000) const;

    // In the first instance: run on the event loop each time a later start
    // asks for the program to come to the front.
    std::function<void()> OnActivate;

    // The socket name for the folder (the same in every process of the user).
    static QString ServerName(const FolderItem& folder);
    // The lock file's name in the folder.
    static QString LockFileName();

private:
    // One try at the lock; nothing when something changed the file under it
    // meanwhile (another start, a run ending) and it is worth trying again.
    std::optional<Start> TryLock();
    void Listen();

    FolderItem folder;
    int lockDescriptor = -1;
    QString obstacle;
    std::unique_ptr<QLocalServer> server;
};
