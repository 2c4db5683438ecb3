#include "framework/io/FileReplacement.h"

#include "framework/core/RuntimeException.h"
#include "framework/io/ReplacedLinks.h"
#include "framework/io/UnreadFiles.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError(int error = errno)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A name beside the file that nothing is likely to hold.
QByteArray TemporaryName(const QByteArray& path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// Makes the file's place ready for a new file renamed over it; the failure's
// text, empty when ready. What this run could not read and is no plain file
// (a folder, a pipe, a link to a device) goes aside at once: the new file
// must not be written through it. Anything else that is no plain file is
// refused: renaming over it would replace it, not write to it.
QString ClearPlace(const FolderItem& file)
{
    const QByteArray path = file.NativePath();
    struct stat entry = {};
    struct stat target = {};
    const bool isLink = ::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    const bool otherThanAFile = ::stat(path.constData(), &target) == 0 && !S_ISREG(target.st_mode);
    if ((isLink || otherThanAFile) && UnreadFiles::Contains(file)) {
        try {
            UnreadFiles::SetAside(file);
        } catch (const IOException& failure) {
            return failure.Message;
        }
    } else if (path.isEmpty() || otherThanAFile) {
        return QStringLiteral("not a regular file");
    }
    return QString();
}

// What the link in the file's place reads; none when no link is there.
std::optional<QByteArray> LinkTarget(const QByteArray& path)
{
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (length < 0)
        return std::nullopt;
    target.truncate(qsizetype(length));
    return target;
}

// Renames the new file over the file's place, a link there included, and
// notes the link it replaced; the failure's text, empty when done.
QString RenameInto(const QByteArray& from, const FolderItem& file)
{
    const QByteArray path = file.NativePath();
    const std::optional<QByteArray> link = LinkTarget(path);
    if (::rename(from.constData(), path.constData()) != 0)
        return SystemError();
    if (link)
        ReplacedLinks::Note(file, *link);
    return QString();
}

mode_t ModeOf(QFileDevice::Permissions permissions)
{
    const std::pair<QFileDevice::Permissions, mode_t> bits[] = {
        {QFileDevice::ReadOwner | QFileDevice::ReadUser, S_IRUSR},
        {QFileDevice::WriteOwner | QFileDevice::WriteUser, S_IWUSR},
        {QFileDevice::ExeOwner | QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& [flags, bit] : bits)
        if (permissions & flags)
            mode |= bit;
    return mode;
}

// The one rule for the mode of every file written in another's place: the
// mode of the file whose place it takes, with its owner always free to read
// and write it. A file of mode 0000 or 0200 written again at its own mode
// would be as unreadable at the next start as the old one was. With no
// file there, the new file's own mode (the process's default), read and
// write for the owner added.
mode_t KeptMode(const QByteArray& place, int descriptor)
{
    struct stat info = {};
    if (::stat(place.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        ::fstat(descriptor, &info);
    return (info.st_mode & 07777) | S_IRUSR | S_IWUSR;
}

} // namespace

FileReplacement::FileReplacement(const FolderItem& file, const FolderItem& modeOf) : file(file), modeOf(modeOf) {}

FileReplacement::~FileReplacement()
{
    Discard();
}

bool FileReplacement::Fail(const QString& why)
{
    error = why;
    Discard();
    return false;
}

QString FileReplacement::FailureMessage() const
{
    return QStringLiteral("Cannot write %1: %2").arg(file.ShellPath(), error);
}

bool FileReplacement::Open(std::optional<QFileDevice::Permissions> permissions)
{
    if (const QString refused = ClearPlace(file); !refused.isEmpty())
        return Fail(refused);
    const QByteArray path = file.NativePath();
    // Made without a name where the file system can, so that a kill in the
    // midst of a long write leaves nothing behind; named at the commit.
    descriptor = ::open(FolderOf(path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    for (int attempt = 0; descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && attempt < 100;
         ++attempt) {
        temporary = TemporaryName(path);
        descriptor = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) {
        const int failure = errno;
        temporary.clear();
        return Fail(SystemError(failure));
    }
    const mode_t mode = permissions ? ModeOf(*permissions) : KeptMode(modeOf.IsNull() ? path : modeOf.NativePath(), descriptor);
    if (::fchmod(descriptor, mode) != 0)
        return Fail(SystemError());
    return true;
}

bool FileReplacement::Write(const char* data, qint64 size)
{
    if (!IsOpen())
        return false;
    // Straight to the disk, each write checked: a full disk or a file-size
    // limit fails this write, not a later flush that might go unseen.
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return Fail(SystemError());
        if (written == 0)
            return Fail(QStringLiteral("the disk is full"));
        data += written;
        size -= written;
    }
    return true;
}

bool FileReplacement::NameTemporary()
{
    if (!temporary.isEmpty())
        return true;
    const QByteArray path = file.NativePath();
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = TemporaryName(path);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0
            || (errno != EEXIST && ::linkat(descriptor, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)) {
            temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return Fail(SystemError());
    }
    return Fail(SystemError(EEXIST));
}

bool FileReplacement::Commit()
{
    if (!IsOpen())
        return false;
    // A file system that reserves space late (or over the network) reports
    // a full disk only when the data reach it.
    if (::fdatasync(descriptor) != 0)
        return Fail(SystemError());
    // A file this run could not read is never written over: it goes aside
    // first, and when it cannot, the new file does not take its place.
    try {
        keptAside = UnreadFiles::SetAside(file);
    } catch (const IOException& failure) {
        return Fail(failure.Message);
    }
    if (!NameTemporary())
        return false;
    const int closing = descriptor;
    descriptor = -1;
    if (::close(closing) != 0)
        return Fail(SystemError());
    if (const QString failed = RenameInto(temporary, file); !failed.isEmpty())
        return Fail(failed);
    temporary.clear();
    return true;
}

void FileReplacement::Discard()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    temporary.clear();
}

QString FileReplacement::MoveIntoPlace(const FolderItem& whole, const FolderItem& file)
{
    QString failed = ClearPlace(file);
    if (failed.isEmpty()) {
        try {
            UnreadFiles::SetAside(file);
        } catch (const IOException& error) {
            failed = error.Message;
        }
    }
    if (failed.isEmpty())
        failed = RenameInto(whole.NativePath(), file);
    return failed.isEmpty() ? QString() : QStringLiteral("Cannot write %1: %2").arg(file.ShellPath(), failed);
}
