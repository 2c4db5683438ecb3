/*
 * Reads whole files up to a size limit, writes them through FileReplacement, and cuts text into
 * lines. Reads pass through ReadBytes, which keeps the UnreadFiles record up to date: a good read
 * clears the file from it, while a failed read of an entry that is there is reported through it.
 * Writes share one private function, so they succeed or fail as a whole. LineAt alone decides
 * where a line ends, which keeps SplitLines and WithoutBinaryLines in step.
 */
#include "framework/io/TextFile.h"

#include "framework/core/RuntimeException.h"
#include "framework/io/FileReplacement.h"
#include "framework/io/UnreadFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Reads errno, so it must be called before anything that may change it. The throws below build
// their text while the descriptor is still open, ahead of its close.
QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes the descriptor when it goes.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QByteArray ReadRegularFile(const FolderItem& file, qint64 limit)
{
    const QString path = file.ShellPath();
    // Opened without waiting: opening a pipe with no writer would block.
    const Descriptor in{::open(file.NativePath().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0)
        throw IOException(QStringLiteral("Cannot open %1: %2").arg(path, SystemError()));
    struct stat info = {};
    if (::fstat(in.fd, &info) != 0)
        throw IOException(QStringLiteral("Cannot read %1: %2").arg(path, SystemError()));
    // A folder also opens for reading without an error, so the kind is checked, and on the
    // descriptor, as the path may name something else by now.
    if (!S_ISREG(info.st_mode))
        throw IOException(QStringLiteral("Cannot read %1: it is not a regular file").arg(path));
    const auto tooLarge = [&] {
        return IOException(QStringLiteral("Cannot read %1: it is larger than %2 MB, more than such a file holds")
                               .arg(path)
                               .arg(limit / (qint64{1024} * 1024)));
    };
    if (info.st_size > limit)
        throw tooLarge();
    // Exactly the file's size: a resize would round the room up to a power
    // of two, and a long letter's bytes stay for as long as it is read.
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    // The file may grow while it is read: one byte more than the limit
    // tells. Its end is found by reading into a byte of its own, so that a
    // file read whole takes no more room than it holds.
    for (;;) {
        char probe = 0;
        // A file of 10 bytes fills its room in the first read; the next turn is full, reads into
        // the probe, gets 0 and ends. A file that reports size 0 but has content, as many in /proc
        // do, starts out full and grows from there.
        const bool full = done == bytes.size();
        if (full && done > limit)
            throw tooLarge();
        const ssize_t n = full ? ::read(in.fd, &probe, 1)
                               : ::read(in.fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw IOException(QStringLiteral("Cannot read %1: %2").arg(path, SystemError()));
        if (n == 0)
            break;
        if (full) {
            // If an eleventh byte turns up after those 10, the room becomes 4096 and the byte goes
            // to index 10. The cap of limit + 1 still leaves room for it, since done is at most
            // the limit here.
            bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(done * 2, 4096), limit + 1)));
            bytes[qsizetype(done)] = probe;
        }
        done += n;
    }
    if (done > limit)
        throw tooLarge();
    // The file may have shrunk meanwhile, or the room may have grown beyond what came.
    bytes.resize(qsizetype(done));
    return bytes;
}

} // namespace

QByteArray ReadBytes(const FolderItem& file, qint64 limit)
{
    if (file.IsNull())
        throw IOException(QStringLiteral("Cannot open a file without a name"));
    try {
        QByteArray bytes = ReadRegularFile(file, limit);
        UnreadFiles::Forget(file);
        return bytes;
    } catch (const IOException& error) {
        // Exists follows links, so a link leading nowhere needs the second test. With nothing at
        // the path, the plain error goes on and the file is not recorded as unread.
        if (file.Exists() || file.IsLink())
            throw UnreadFiles::Refused(file, error.Message);
        throw;
    }
}

QString ReadAll(const FolderItem& file, TextEncoding encoding, qint64 limit)
{
    return TextCodec::Decode(ReadBytes(file, limit), encoding);
}

QString ReadAllUTF8Else(const FolderItem& file, TextEncoding fallback, qint64 limit)
{
    return TextCodec::DecodeUTF8Else(ReadBytes(file, limit), fallback);
}

namespace {

void Write(const FolderItem& file, const std::vector<QByteArray>& pieces,
           std::optional<QFileDevice::Permissions> permissions)
{
    FileReplacement out(file);
    // The first step to fail skips the rest, so Commit is reached only after every piece was
    // written. With no pieces the result is an empty file. The message is taken while the
    // replacement still exists; it then discards its temporary file.
    if (!out.Open(permissions) || !std::all_of(pieces.cbegin(), pieces.cend(), [&out](const QByteArray& piece) {
            return out.Write(piece);
        }) || !out.Commit())
        throw IOException(out.FailureMessage());
}

} // namespace

void WriteBytes(const FolderItem& file, const QByteArray& bytes)
{
    Write(file, {bytes}, std::nullopt);
}

void WriteBytes(const FolderItem& file, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    Write(file, {bytes}, permissions);
}

void WritePieces(const FolderItem& file, const std::vector<QByteArray>& pieces)
{
    Write(file, pieces, std::nullopt);
}

void WriteAll(const FolderItem& file, const QString& text, TextEncoding encoding)
{
    WriteBytes(file, TextCodec::Encode(text, encoding));
}

// "a\n\nb\n" gives "a", "" and "b": an ending closes its line and opens no empty one after it. An
// empty text gives no lines.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    for (qsizetype begin = 0; begin < text.size();) {
        const LineSpan line = LineAt(text, begin);
        lines.append(text.mid(begin, line.end - begin));
        begin = line.next;
    }
    return lines;
}

// For "a\r\nb" from 0 this gives end 1 and next 3. A lone "\r" ends a line too. From any position
// inside the text, next lies beyond it, which the callers' loops need to finish.
LineSpan LineAt(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    if (end == text.size())
        return {end, end};
    const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    return {end, end + (crlf ? 2 : 1)};
}

bool EndsWithLineEnding(const QString& text)
{
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}

Readable WithoutBinaryLines(const QString& text, const std::function<bool(QStringView)>& unreadable)
{
    Readable readable;
    if (!unreadable && !text.contains(QChar(0))) {
        readable.text = text;
        return readable;
    }
    int number = 0;
    for (qsizetype begin = 0; begin < text.size();) {
        const LineSpan line = LineAt(text, begin);
        ++number;
        const QStringView content = QStringView(text).mid(begin, line.end - begin);
        // An empty std::function throws when called, hence the test before it. A line with a NUL
        // is left out without asking.
        if (content.contains(QChar(0)) || (unreadable && unreadable(content))) {
            // The lines before, read whole, taken at once.
            if (readable.leftOut.isEmpty())
                readable.text = text.left(begin);
            readable.leftOut << number;
        } else if (!readable.leftOut.isEmpty()) {
            // Copying starts only after the first line left out, and each line keeps its own
            // ending.
            readable.text += QStringView(text).mid(begin, line.next - begin);
        }
        begin = line.next;
    }
    // Nothing left out: the text as it is, not copied.
    if (readable.leftOut.isEmpty())
        readable.text = text;
    return readable;
}

} // namespace TextFile
