#include "framework/io/FileGroup.h"

#include "framework/io/FileReplacement.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileGroup {

namespace {

// First line of a journal; its last line is End, so that a journal cut
// short (it never is, being replaced whole, but a copy may be) reads as none.
// A journal of the first form says nothing of what its files were.
const QByteArray Magic = QByteArrayLiteral("Quillmark file group 2\n");
const QByteArray FirstMagic = QByteArrayLiteral("Quillmark file group 1\n");
const QByteArray End = QByteArrayLiteral("end\n");

const QByteArray NoFile = QByteArrayLiteral("none");
const QByteArray UnreadFile = QByteArrayLiteral("unread");
const QByteArray NotKnown = QByteArrayLiteral("unknown");

// What is in the file's place now, as Change::before says it: the entry
// itself, a link not followed.
QByteArray StateOf(const FolderItem& file)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(file.ShellPath()).constData(), &info) != 0)
        return NoFile;
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
           + QByteArray::number(qint64(info.st_size)) + ':' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ':' + QByteArray::number(qint64(info.st_ctim.tv_sec))
           + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec));
}

// Whether the file in the change's place may simply be replaced: it is
// what it was when the journal was written, or is gone, or holds the new
// content already (the group was cut off after it).
bool MayReplace(const FolderItem& file, const Change& change)
{
    const QByteArray now = StateOf(file);
    if (now == NoFile || (!change.before.isEmpty() && change.before != UnreadFile && now == change.before))
        return true;
    if (!change.bytes)
        return false;
    try {
        return TextFile::ReadBytes(file, JournalReadLimit) == *change.bytes;
    } catch (const IOException&) {
        return false;
    }
}

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// A rename is on the disk only once its folder is: without this a power
// cut could undo the journal, or keep it after the files it names.
QString SyncFolder(const FolderItem& folder)
{
    const int fd = ::open(QFile::encodeName(folder.ShellPath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    return synced ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

QString Replace(const FolderItem& file, const QByteArray& bytes)
{
    FileReplacement out(file);
    if (!out.Open() || !out.Write(bytes) || !out.Commit())
        return out.FailureMessage();
    return QString();
}

QString Apply(const FolderItem& folder, const Change& change)
{
    const FolderItem file = folder.Child(change.name);
    if (change.bytes)
        return Replace(file, *change.bytes);
    // A file this run could not read may hold the only copy of its data.
    if (UnreadFiles::Contains(file))
        return QString();
    QFile existing(file.ShellPath());
    if (existing.exists() && !existing.remove())
        return QStringLiteral("Cannot remove %1: %2").arg(file.ShellPath(), existing.errorString());
    return QString();
}

} // namespace

QByteArray EncodeJournal(const Changes& changes)
{
    QByteArray out = Magic;
    out += QByteArray::number(qsizetype(changes.size())) + '\n';
    for (const Change& change : changes) {
        const QByteArray name = change.name.toUtf8();
        out += change.bytes ? "write " : "remove ";
        out += QByteArray::number(name.size()) + ' ' + QByteArray::number(change.bytes ? change.bytes->size() : 0)
               + ' ' + (change.before.isEmpty() ? NotKnown : change.before) + '\n';
        out += name;
        if (change.bytes)
            out += *change.bytes;
        out += '\n';
    }
    out += End;
    return out;
}

std::optional<Changes> DecodeJournal(const QByteArray& bytes)
{
    const bool first = bytes.startsWith(FirstMagic);
    if ((!first && !bytes.startsWith(Magic)) || !bytes.endsWith(End))
        return std::nullopt;
    qsizetype at = (first ? FirstMagic : Magic).size();
    const auto line = [&]() -> std::optional<QByteArray> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        QByteArray text = bytes.mid(at, end - at);
        at = end + 1;
        return text;
    };
    bool ok = false;
    const std::optional<QByteArray> countLine = line();
    const qsizetype count = countLine ? countLine->toLongLong(&ok) : 0;
    if (!ok || count < 0)
        return std::nullopt;
    Changes changes;
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<QByteArray> header = line();
        if (!header)
            return std::nullopt;
        const QList<QByteArray> parts = header->split(' ');
        bool nameOk = false;
        bool sizeOk = false;
        if (parts.size() != (first ? 3 : 4) || (parts[0] != "write" && parts[0] != "remove"))
            return std::nullopt;
        const qsizetype nameSize = parts[1].toLongLong(&nameOk);
        const qsizetype size = parts[2].toLongLong(&sizeOk);
        if (!nameOk || !sizeOk || nameSize < 0 || size < 0 || nameSize > bytes.size() - at
            || size > bytes.size() - at - nameSize - 1)
            return std::nullopt;
        Change change;
        if (!first && parts[3] != NotKnown)
            change.before = parts[3];
        change.name = QString::fromUtf8(bytes.mid(at, nameSize));
        at += nameSize;
        if (parts[0] == "write")
            change.bytes = bytes.mid(at, size);
        at += parts[0] == "write" ? size : 0;
        if (!IsPlainName(change.name) || bytes.at(at) != '\n')
            return std::nullopt;
        ++at;
        changes.push_back(std::move(change));
    }
    if (bytes.mid(at) != End)
        return std::nullopt;
    return changes;
}

QString Write(const FolderItem& folder, const QString& journalName, const Changes& changes,
              const std::function<bool()>& goOn)
{
    for (const Change& change : changes)
        if (!IsPlainName(change.name))
            return QStringLiteral("Not a file name of the folder: ") + change.name;
    const auto stopped = [&] { return goOn && !goOn(); };
    const bool journaled = changes.size() > 1;
    const FolderItem journal = folder.Child(journalName);
    if (journaled) {
        Changes recorded = changes;
        for (Change& change : recorded) {
            const FolderItem file = folder.Child(change.name);
            change.before = UnreadFiles::Contains(file) ? UnreadFile : StateOf(file);
        }
        if (QString failed = Replace(journal, EncodeJournal(recorded)); !failed.isEmpty())
            return failed;
        if (QString failed = SyncFolder(folder); !failed.isEmpty())
            return failed;
        if (stopped())
            return QString();
    }
    // A file that fails does not hold up the others: with the journal in
    // place the group is complete on the disk whatever happens to each file.
    QString firstFailure;
    for (const Change& change : changes) {
        if (QString failed = Apply(folder, change); !failed.isEmpty() && firstFailure.isEmpty())
            firstFailure = failed;
        if (stopped())
            return QString();
    }
    if (!firstFailure.isEmpty())
        return firstFailure;
    if (!journaled)
        return SyncFolder(folder);
    // The files' renames reach the disk before the journal goes.
    if (QString failed = SyncFolder(folder); !failed.isEmpty())
        return failed;
    if (!QFile::remove(journal.ShellPath()))
        return QStringLiteral("Cannot remove ") + journal.ShellPath();
    return QString();
}

Recovered Recover(const FolderItem& folder, const QString& journalName)
{
    Recovered result;
    const FolderItem journal = folder.Child(journalName);
    if (!journal.Exists() && !QFileInfo(journal.ShellPath()).isSymLink())
        return result;
    std::optional<Changes> changes;
    try {
        changes = DecodeJournal(TextFile::ReadBytes(journal, JournalReadLimit));
    } catch (const IOException&) {
        // Remembered as unread: a pipe, a device, a folder or a file too large.
    }
    if (!changes) {
        result.recovery = Recovery::Unreadable;
        UnreadFiles::Remember(journal);
        try {
            result.keptAside.append({journal, UnreadFiles::SetAside(journal)});
        } catch (const IOException& failure) {
            result.error = failure.Message;
        }
        return result;
    }
    for (const Change& change : *changes) {
        const FolderItem file = folder.Child(change.name);
        QString failed;
        if (!MayReplace(file, change)) {
            UnreadFiles::Remember(file);
            try {
                result.keptAside.append({file, UnreadFiles::SetAside(file)});
            } catch (const IOException& failure) {
                failed = failure.Message;
            }
        }
        if (failed.isEmpty())
            failed = Apply(folder, change);
        if (!failed.isEmpty() && result.error.isEmpty())
            result.error = failed;
    }
    if (result.error.isEmpty()) {
        if (QString failed = SyncFolder(folder); !failed.isEmpty())
            result.error = failed;
        else if (!QFile::remove(journal.ShellPath()))
            result.error = QStringLiteral("Cannot remove ") + journal.ShellPath();
    }
    result.recovery = result.error.isEmpty() ? Recovery::Completed : Recovery::Failed;
    return result;
}

} // namespace FileGroup
