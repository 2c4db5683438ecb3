#pragma once
// Runs work as an ordinary user: as the user running the tests, or, for
// the superuser (who may read any file, so that every mode seems
// readable), as "nobody" in a child process, in a folder open to it.
#include "framework/io/FolderItem.h"

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Whether the work succeeded.
inline bool AsAnOrdinaryUser(const FolderItem& folder, const std::function<bool()>& work)
{
    if (::geteuid() != 0)
        return work();
    if (::chmod(folder.NativePath().constData(), 0777) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 && work() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
