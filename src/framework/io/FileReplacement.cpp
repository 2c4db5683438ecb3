#include "framework/io/FileReplacement.h"

#include "framework/core/RuntimeException.h"
#include "framework/io/UnreadFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

FileReplacement::FileReplacement(const FolderItem& file) : out(file.ShellPath()) {}

bool FileReplacement::Fail(const QString& why)
{
    error = why;
    Discard();
    return false;
}

QString FileReplacement::FailureMessage() const
{
    return QStringLiteral("Cannot write %1: %2").arg(out.fileName(), error);
}

namespace {

// Makes the file's place ready for a new file renamed over it; the failure's
// text, empty when ready. What this run could not read and is no plain file
// (a folder, a pipe, a link to a device) goes aside at once: the new file
// must not be written through it. Anything else that is no plain file is
// refused: renaming over it would replace it, not write to it.
QString ClearPlace(const QString& path)
{
    const QFileInfo info(path);
    const bool notAFile = info.isSymLink() || (info.exists() && !info.isFile());
    if (notAFile && UnreadFiles::Contains(FolderItem(path))) {
        try {
            UnreadFiles::SetAside(FolderItem(path));
        } catch (const IOException& failure) {
            return failure.Message;
        }
    } else if (path.isEmpty() || (info.exists() && !info.isFile())) {
        return QStringLiteral("not a regular file");
    }
    return QString();
}

// Without permissions given, the new file has those of the file it
// replaces; one its owner may not read (a Vire.csv of mode 0200) would be
// as unreadable at the next start as the old one was. The other bits stay.
bool LetOwnerReadAndWrite(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return false;
    const mode_t mode = info.st_mode & 07777;
    return (mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR) || ::fchmod(fd, mode | S_IRUSR | S_IWUSR) == 0;
}

} // namespace

bool FileReplacement::Open(std::optional<QFileDevice::Permissions> permissions)
{
    if (const QString refused = ClearPlace(out.fileName()); !refused.isEmpty())
        return Fail(refused);
    // Unbuffered: a buffered write that fails only when the buffer is
    // flushed inside commit() is not seen by QSaveFile, which would then
    // rename a truncated file over the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(out.errorString());
    if (permissions && !out.setPermissions(*permissions))
        return Fail(out.errorString());
    if (!permissions && !LetOwnerReadAndWrite(out.handle()))
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

QString FileReplacement::MoveIntoPlace(const FolderItem& whole, const FolderItem& file)
{
    const QString path = file.ShellPath();
    QString failed = ClearPlace(path);
    if (failed.isEmpty()) {
        try {
            UnreadFiles::SetAside(file);
        } catch (const IOException& error) {
            failed = error.Message;
        }
    }
    if (failed.isEmpty() && ::rename(QFile::encodeName(whole.ShellPath()).constData(), QFile::encodeName(path).constData()) != 0)
        failed = QString::fromLocal8Bit(std::strerror(errno));
    return failed.isEmpty() ? QString() : QStringLiteral("Cannot write %1: %2").arg(path, failed);
}

bool FileReplacement::Write(const char* data, qint64 size)
{
    if (!out.isOpen())
        return false;
    const qint64 written = out.write(data, size);
    if (written == size)
        return true;
    // A short write sets no error on the device: the disk is full or the
    // file-size limit is reached.
    return Fail(written < 0 || out.error() != QFileDevice::NoError ? out.errorString()
                                                                     : QStringLiteral("the disk is full"));
}

bool FileReplacement::Commit()
{
    if (!out.isOpen())
        return false;
    // A file system that reserves space late (or over the network) reports
    // a full disk only when the data reach it; QSaveFile's own sync before
    // the rename ignores the result.
    if (::fdatasync(out.handle()) != 0)
        return Fail(QString::fromLocal8Bit(std::strerror(errno)));
    // A file this run could not read is never written over: it goes aside
    // first, and when it cannot, the new file does not take its place.
    try {
        keptAside = UnreadFiles::SetAside(FolderItem(out.fileName()));
    } catch (const IOException& error) {
        return Fail(error.Message);
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

void FileReplacement::Discard()
{
    if (!out.isOpen())
        return;
    // With the writing cancelled, commit() removes the temporary file.
    out.cancelWriting();
    out.commit();
}
