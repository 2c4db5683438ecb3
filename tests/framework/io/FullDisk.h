#pragma once
// Two ways to run out of disk space in a test.
//
// FullDisk: while it lives, every write past `room` bytes of a file fails as
// it does on a full disk: the file-size limit is lowered and the signal that
// a write past it raises is ignored. Both are restored when it goes. It
// works everywhere.
//
// SmallDisk: a real file system of 64 KB (tmpfs) mounted on a folder, which
// Fill() fills up, so that writes fail with ENOSPC. Mounting needs the right
// to mount (root outside a restricted container); Mounted() says whether it
// worked, so that a test can skip where it cannot.
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

class FullDisk
{
public:
    explicit FullDisk(rlim_t room = 4096)
    {
        savedSignal = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = room;
        limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, savedSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the limit could be lowered.
    bool Limited() const { return limited; }

private:
    sighandler_t savedSignal;
    rlimit saved {};
    bool limited = false;
};

class SmallDisk
{
public:
    explicit SmallDisk(const FolderItem& folder) : folder(folder)
    {
        mounted = folder.CreateAsFolder()
                  && mount("tmpfs", qPrintable(folder.ShellPath()), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            umount2(qPrintable(folder.ShellPath()), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }

    // Takes every free byte of the disk with a file of its own; whether the
    // disk is full afterwards.
    bool Fill() const
    {
        QFile filler(folder.Child(QStringLiteral(".filler")).ShellPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.write("f", 1) != 1;
    }
    // Frees the space Fill() took.
    void Empty() const { QFile::remove(folder.Child(QStringLiteral(".filler")).ShellPath()); }

private:
    FolderItem folder;
    bool mounted = false;
};
