#pragma once
// One running instance of the program per data folder. The first start
// takes a lock file in the folder and listens on a local socket whose name
// comes from a hash of the folder's path; a later start for the same folder
// finds the lock taken, asks the running instance through the socket to
// come to the front, and ends without touching any file. A lock left by a
// run that crashed names a process that is gone: it is stale and never
// blocks a start.
#include "framework/io/FolderItem.h"

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance
{
public:
    // The folder must exist for the lock to be taken.
    explicit SingleInstance(const FolderItem& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Start {
        First,      // this process holds the lock and listens for later starts
        Running,    // another process runs for this folder
        Unguarded,  // the lock cannot be made (folder missing or not writable)
    };
    Start Acquire();

    // From a later start: asks the running instance to come to the front,
    // trying for up to `milliseconds` (it may be starting still). True when
    // the request was delivered.
    bool ActivateRunning(int milliseconds = 5000) const;

    // In the first instance: run on the event loop each time a later start
    // asks for the program to come to the front.
    std::function<void()> OnActivate;

    // The socket name for the folder (the same in every process of the user).
    static QString ServerName(const FolderItem& folder);
    // The lock file's name in the folder.
    static QString LockFileName();

private:
    void Listen();

    FolderItem folder;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};
