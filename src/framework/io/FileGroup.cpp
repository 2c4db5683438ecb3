#include "framework/io/FileGroup.h"

#include "framework/io/FileReplacement.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <QStringList>

#include <algorithm>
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

// What is in the file's place now, the entry itself (a link not followed):
// its device, inode, size and time of last write, which a rename keeps
// (Change::stagedAs); withRename, also the time of its last change of any
// kind, which a rename renews (Change::before). NoFile when nothing is there.
QByteArray IdentityOf(const FolderItem& file, bool withRename = false)
{
    struct stat info = {};
    if (::lstat(file.NativePath().constData(), &info) != 0)
        return NoFile;
    QByteArray identity = QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino))
                          + ':' + QByteArray::number(qint64(info.st_size)) + ':'
                          + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
                          + QByteArray::number(qint64(info.st_mtim.tv_nsec));
    if (withRename)
        identity += ':' + QByteArray::number(qint64(info.st_ctim.tv_sec)) + '.'
                    + QByteArray::number(qint64(info.st_ctim.tv_nsec));
    return identity;
}

QByteArray StateOf(const FolderItem& file)
{
    return IdentityOf(file, true);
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
    const int fd = ::open(folder.NativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    if (!change.staged.isEmpty())
        return FileReplacement::MoveIntoPlace(folder.Child(change.staged), file);
    if (change.bytes)
        return Replace(file, *change.bytes);
    // A file this run could not read may hold the only copy of its data.
    if (UnreadFiles::Contains(file))
        return QString();
    if (::unlink(file.NativePath().constData()) != 0 && errno != ENOENT)
        return QStringLiteral("Cannot remove %1: %2").arg(file.ShellPath(), QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

// The staged files "<journal>.<n>" of the folder.
QStringList StagedFiles(const FolderItem& folder, const QString& journalName)
{
    QStringList staged;
    const QString prefix = journalName + QLatin1Char('.');
    for (const FolderItem& entry : folder.Children()) {
        const QString name = entry.Name();
        const QStringView number = QStringView(name).mid(prefix.size());
        if (name.startsWith(prefix) && !number.isEmpty()
            && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
            staged << name;
    }
    return staged;
}

void Remove(const FolderItem& folder, const QStringList& names)
{
    for (const QString& name : names)
        ::unlink(folder.Child(name).NativePath().constData());
}

QStringList StagedNames(const Changes& changes)
{
    QStringList names;
    for (const Change& change : changes)
        if (!change.staged.isEmpty())
            names << change.staged;
    return names;
}

// Each new content written whole under a staged name of its own, one that
// no file holds (a journal left by a completion that failed may still name
// one), synced with the folder. Fills in the staged name and identity and
// lets go of the bytes; the failure's text, with every staged file removed
// again, or empty.
QString Stage(const FolderItem& folder, const QString& journalName, Changes& changes)
{
    int number = 0;
    for (Change& change : changes) {
        if (!change.bytes)
            continue;
        FolderItem staged;
        do
            staged = folder.Child(journalName + QLatin1Char('.') + QString::number(++number));
        while (IdentityOf(staged) != NoFile);
        // The mode of the file whose place it takes comes with its new content.
        FileReplacement out(staged, folder.Child(change.name));
        if (!out.Open() || !out.Write(*change.bytes) || !out.Commit()) {
            Remove(folder, StagedNames(changes));
            // Said of the file the user knows, not of its staged name.
            return QStringLiteral("Cannot write %1: %2").arg(folder.Child(change.name).ShellPath(), out.ErrorString());
        }
        change.staged = staged.Name();
        change.stagedAs = IdentityOf(staged);
        change.bytes.reset();
    }
    if (QString failed = SyncFolder(folder); !failed.isEmpty()) {
        Remove(folder, StagedNames(changes));
        return failed;
    }
    return QString();
}

} // namespace

QByteArray EncodeJournal(const Changes& changes)
{
    QByteArray out = Magic;
    out += QByteArray::number(qsizetype(changes.size())) + '\n';
    for (const Change& change : changes) {
        const QByteArray name = change.name.toUtf8();
        const QByteArray before = change.before.isEmpty() ? NotKnown : change.before;
        if (!change.staged.isEmpty()) {
            const QByteArray staged = change.staged.toUtf8();
            out += "move " + QByteArray::number(name.size()) + ' ' + QByteArray::number(staged.size()) + ' ' + before
                   + ' ' + change.stagedAs + '\n' + name + staged + '\n';
            continue;
        }
        out += change.bytes ? "write " : "remove ";
        out += QByteArray::number(name.size()) + ' ' + QByteArray::number(change.bytes ? change.bytes->size() : 0)
               + ' ' + before + '\n';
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
        // "write" and "remove" carry what the file becomes; a "move" names
        // the staged file that holds it (its size, then its name's), and
        // what that file is.
        const QList<QByteArray> parts = header->split(' ');
        const QByteArray kind = parts.value(0);
        const bool move = kind == "move";
        bool nameOk = false;
        bool sizeOk = false;
        if (parts.size() != (first ? 3 : move ? 5 : 4) || (first && move)
            || (kind != "write" && kind != "remove" && !move))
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
        if (kind == "write")
            change.bytes = bytes.mid(at, size);
        if (move) {
            change.staged = QString::fromUtf8(bytes.mid(at, size));
            change.stagedAs = parts[4];
            if (!IsPlainName(change.staged) || change.staged == change.name || change.stagedAs == NoFile)
                return std::nullopt;
        }
        at += kind == "remove" ? 0 : size;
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
    Changes steps = changes;
    if (journaled) {
        if (QString failed = Stage(folder, journalName, steps); !failed.isEmpty())
            return failed;
        for (Change& change : steps) {
            const FolderItem file = folder.Child(change.name);
            change.before = UnreadFiles::Contains(file) ? UnreadFile : StateOf(file);
        }
        if (QString failed = Replace(journal, EncodeJournal(steps)); !failed.isEmpty()) {
            Remove(folder, StagedNames(steps));
            return failed;
        }
        if (QString failed = SyncFolder(folder); !failed.isEmpty())
            return failed;
        if (stopped())
            return QString();
    }
    // A file that fails does not hold up the others: with the journal in
    // place the group is complete on the disk whatever happens to each file.
    QString firstFailure;
    for (const Change& change : steps) {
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
    if (::unlink(journal.NativePath().constData()) != 0)
        return QStringLiteral("Cannot remove ") + journal.ShellPath();
    return QString();
}

Recovered Recover(const FolderItem& folder, const QString& journalName)
{
    Recovered result;
    const FolderItem journal = folder.Child(journalName);
    if (!journal.Exists() && !journal.IsLink()) {
        // What a group cut off before its journal staged.
        Remove(folder, StagedFiles(folder, journalName));
        return result;
    }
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
        if (!change.staged.isEmpty()) {
            // Renamed into its place before the cut.
            if (IdentityOf(file) == change.stagedAs)
                continue;
            if (IdentityOf(folder.Child(change.staged)) != change.stagedAs) {
                if (result.error.isEmpty())
                    result.error = QStringLiteral("Cannot complete %1: its new content, %2, is gone")
                                       .arg(file.ShellPath(), change.staged);
                continue;
            }
        }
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
        else if (::unlink(journal.NativePath().constData()) != 0)
            result.error = QStringLiteral("Cannot remove ") + journal.ShellPath();
        else
            Remove(folder, StagedFiles(folder, journalName));
    }
    result.recovery = result.error.isEmpty() ? Recovery::Completed : Recovery::Failed;
    return result;
}

} // namespace FileGroup
