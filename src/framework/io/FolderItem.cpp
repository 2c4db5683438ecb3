/*
 * Turns a path's text into system calls and back again. The constructor makes each path absolute
 * and clean, which lets the other methods split it at its last slash. DecodePath and EncodePath
 * convert between the system's bytes and the text an item keeps, and they have to stay exact
 * inverses for names that are no UTF-8. An item holds nothing about the disk: each query asks the
 * system anew, so an answer can be outdated by the next call. Failures come back as false, zero or
 * an empty list.
 */
#include "framework/io/FolderItem.h"

#include "framework/io/FileReplacement.h"
#include "framework/io/UnreadFiles.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A byte that is no part of a UTF-8 character, kept as a character of its
// own that no decoded text holds.
constexpr char16_t EscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at `at` (no overlong form, no
// surrogate, nothing beyond U+10FFFF); 0 when there is none.
qsizetype CharacterAt(const QByteArray& bytes, qsizetype at)
{
    // Past the end this gives 0, which is no continuation byte, so a character cut short at the
    // end of the path is refused without a bounds check in each branch.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so the two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return IsContinuation(byte(at + 1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char second = byte(at + 1);
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one from 0xA0 up would
        // be a surrogate. The bytes ED B2 80, which would spell U+DC80, are thus escaped one by
        // one and cannot be confused with an escaped 0x80.
        const bool fits = (lead == 0xE0 ? second >= 0xA0 : true) && (lead == 0xED ? second < 0xA0 : true);
        return IsContinuation(second) && fits && IsContinuation(byte(at + 2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char second = byte(at + 1);
        // F0 8F would be overlong, and F4 90 would begin U+110000, beyond the last character.
        const bool fits = (lead == 0xF0 ? second >= 0x90 : true) && (lead == 0xF4 ? second < 0x90 : true);
        return IsContinuation(second) && fits && IsContinuation(byte(at + 2)) && IsContinuation(byte(at + 3)) ? 4 : 0;
    }
    return 0;
}

// The name "caf" followed by the single byte E9 shows the round trip: E9 announces three bytes,
// none follow, so it becomes U+DCE9, and EncodePath turns that back into E9.
QString DecodePath(const QByteArray& bytes)
{
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = CharacterAt(bytes, at);
        if (length == 0) {
            // ASCII has length 1, so a byte that gets here is 0x80 or more and lands in U+DC80 to
            // U+DCFF, the range EncodePath looks for.
            path += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            path += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return path;
}

QByteArray EncodePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t c = path[at].unicode();
        // Both halves of a pair are converted and skipped together, since the low half may lie in
        // the escape range: U+1F480 is D83D DC80, and its DC80 must not become the byte 80.
        const bool pair = QChar::isHighSurrogate(c) && at + 1 < path.size() && QChar::isLowSurrogate(path[at + 1].unicode());
        if (c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF) {
            bytes += char(c - EscapeBase);
        } else {
            bytes += QStringView(path).mid(at, pair ? 2 : 1).toUtf8();
            at += pair ? 1 : 0;
        }
    }
    return bytes;
}

// What is at the path, a link followed (or not): none when nothing is.
std::optional<struct stat> StatOf(const QByteArray& path, bool followLink = true)
{
    struct stat info = {};
    // Any failure gives none, a refused permission as well as a missing entry.
    const int result = followLink ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    return result == 0 ? std::optional(info) : std::nullopt;
}

// The current folder, for a relative path.
QString CurrentFolder()
{
    // With a null buffer getcwd allocates the room itself, hence the free below, which does
    // nothing on null.
    char* cwd = ::getcwd(nullptr, 0);
    QString folder = cwd ? DecodePath(QByteArray(cwd)) : QDir::currentPath();
    std::free(cwd);
    return folder;
}

} // namespace

// In /home/u, "a/../b/" becomes "/home/u/b". The cleaning works on the text alone, so ".." after a
// link drops the link's name and does not go to the parent of its target. An empty path stays
// empty, which is what IsNull tests.
FolderItem::FolderItem(const QString& path)
    : path(path.isEmpty() ? QString()
                          : QDir::cleanPath(path.startsWith(QLatin1Char('/')) ? path
                                                                              : CurrentFolder() + QLatin1Char('/') + path))
{
}

FolderItem FolderItem::FromNativePath(const QByteArray& path)
{
    return FolderItem(DecodePath(path));
}

QByteArray FolderItem::NativePath() const
{
    return EncodePath(path);
}

FolderItem FolderItem::Child(const QString& name) const
{
    if (IsNull())
        return FolderItem();
    return FolderItem(path + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const
{
    if (IsNull() || path == QLatin1String("/"))
        return FolderItem();
    // "/home" has its last slash at 0, and the text left of it would be empty, hence Nil; the root
    // is named outright instead.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return FolderItem(slash <= 0 ? QStringLiteral("/") : path.left(slash));
}

QList<FolderItem> FolderItem::Children() const
{
    QList<FolderItem> children;
    DIR* folder = IsNull() ? nullptr : ::opendir(NativePath().constData());
    if (!folder)
        return children;
    QStringList names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        // Child would clean these two into the folder itself and its parent, and a walk down the
        // tree would never end.
        if (name != "." && name != "..")
            names << DecodePath(name);
    }
    ::closedir(folder);
    // Ordered by character code, not by the user's language: "B" comes before "a".
    std::sort(names.begin(), names.end());
    for (const QString& name : names)
        children.append(Child(name));
    return children;
}

QString FolderItem::URLPath() const
{
    if (IsNull())
        return QString();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // The slash depends on the disk at this moment: a folder not yet created gets none.
    return Directory() && !url.endsWith(QLatin1Char('/')) ? url + QLatin1Char('/') : url;
}

bool FolderItem::Exists() const
{
    return !IsNull() && StatOf(NativePath()).has_value();
}

bool FolderItem::Directory() const
{
    const auto info = IsNull() ? std::nullopt : StatOf(NativePath());
    return info && S_ISDIR(info->st_mode);
}

bool FolderItem::IsLink() const
{
    const auto info = IsNull() ? std::nullopt : StatOf(NativePath(), false);
    return info && S_ISLNK(info->st_mode);
}

QString FolderItem::Name() const
{
    return path == QLatin1String("/") ? path : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

int64_t FolderItem::Length() const
{
    // 0 stands for a missing file as well as an empty one; Exists tells them apart.
    const auto info = IsNull() ? std::nullopt : StatOf(NativePath());
    return info ? int64_t(info->st_size) : 0;
}

Date FolderItem::ModificationDate() const
{
    const auto info = IsNull() ? std::nullopt : StatOf(NativePath());
    if (!info)
        return Date::FromQDateTime(QDateTime());
    return Date::FromQDateTime(
        QDateTime::fromMSecsSinceEpoch(qint64(info->st_mtim.tv_sec) * 1000 + info->st_mtim.tv_nsec / 1000000));
}

bool FolderItem::CreateAsFolder() const
{
    if (IsNull())
        return false;
    // Each folder of the path in turn, as far as one is missing.
    const QByteArray native = NativePath();
    // For "/a/b/c" this makes "/a" and "/a/b", and the call after the loop makes the last. The
    // results are ignored because mkdir also fails on a folder that is already there; the check at
    // the end decides.
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1))
        ::mkdir(native.left(slash).constData(), 0777);
    ::mkdir(native.constData(), 0777);
    return Directory();
}

bool FolderItem::Delete() const
{
    // A file this run could not read may hold the only copy of its data.
    if (IsNull() || UnreadFiles::Contains(*this))
        return false;
    const QByteArray native = NativePath();
    // The link is not followed, so a link to a folder is itself unlinked and the folder stays.
    const auto info = StatOf(native, false);
    if (info && S_ISDIR(info->st_mode))
        return ::rmdir(native.constData()) == 0;
    return ::unlink(native.constData()) == 0;
}

bool FolderItem::CopyFileTo(const FolderItem& dest) const
{
    if (IsNull() || dest.IsNull() || Directory())
        return false;
    const FolderItem target = dest.Directory() ? dest.Child(Name()) : dest;
    // Only the paths are compared; another name for the same file, such as a link, is not noticed
    // here.
    if (target == *this)
        return true;
    const int source = ::open(NativePath().constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    FileReplacement out(target);
    bool copied = out.Open();
    char buffer[64 * 1024];
    for (ssize_t n = 0; copied && (n = ::read(source, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        // A read error ends the loop with copied false, so Commit is skipped and the replacement
        // discards its temporary file when it goes.
        copied = n > 0 && out.Write(buffer, n);
    }
    ::close(source);
    return copied && out.Commit();
}

// Works within one file system only: a rename across two fails, and no copy is made in its place.
bool FolderItem::MoveFileTo(const FolderItem& dest) const
{
    if (IsNull() || dest.IsNull())
        return false;
    const FolderItem target = dest.Directory() ? dest.Child(Name()) : dest;
    // Never over an entry that is there.
    const QByteArray from = NativePath();
    const QByteArray to = target.NativePath();
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot promise it: the name is looked at first.
    return errno == EINVAL && !StatOf(to, false).has_value() && std::rename(from.constData(), to.constData()) == 0;
}

bool FolderItem::MakeOwnerOnly() const
{
    if (IsNull())
        return false;
    // Opened without following a link and without waiting on a pipe; the
    // mode is then changed on what was opened, which a link swapped in
    // meanwhile cannot redirect.
    const int fd = ::open(NativePath().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    // A mode that is already 0600 is left untouched and counts as done. The mask takes in the
    // set-user-ID, set-group-ID and sticky bits, so 04600 is changed too.
    const bool done = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                      && ((info.st_mode & 07777) == (S_IRUSR | S_IWUSR) || ::fchmod(fd, S_IRUSR | S_IWUSR) == 0);
    ::close(fd);
    return done;
}

FolderItem GetFolderItem(const QString& path)
{
    return FolderItem(path);
}
