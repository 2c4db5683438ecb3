#pragma once
// Files of the kinds the control reads (a text, an RTF file, a picture)
// that cannot be read (or hold a picture too large to decode), for the paste and drop tests: each must be refused
// with a word to the host and leave the letter and its undo steps alone.
#include "formattedtext/control/FormattedText.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/OversizedPicture.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct UnreadableFile
{
    const char* what;
    QString path;
};

class UnreadableFiles
{
public:
    UnreadableFiles()
    {
        const auto path = [this](const char* name) { return dir.filePath(QLatin1String(name)); };
        const auto write = [](const QString& file, const QByteArray& bytes) {
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        // The superuser reads a file whatever its mode: that case needs a user.
        if (::geteuid() != 0) {
            write(path("locked.txt"), "secret words");
            EXPECT_TRUE(QFile::setPermissions(path("locked.txt"), QFileDevice::Permissions()));
            files.push_back({"a text the user may not read", path("locked.txt")});
            write(path("locked.png"), "\x89PNG");
            EXPECT_TRUE(QFile::setPermissions(path("locked.png"), QFileDevice::Permissions()));
            files.push_back({"a picture the user may not read", path("locked.png")});
        }
        EXPECT_EQ(::mkfifo(qPrintable(path("pipe.txt")), 0600), 0);
        files.push_back({"a pipe, which has no writer", path("pipe.txt")});
        pipePath = path("pipe.txt");
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.rtf")));
        files.push_back({"a folder", path("folder.rtf")});
        EXPECT_EQ(::symlink("/dev/zero", qPrintable(path("endless.png"))), 0);
        files.push_back({"a device, which never ends", path("endless.png")});
        // Sparse: 80 MB long, nearly nothing on the disk.
        QFile large(path("large.rtf"));
        EXPECT_TRUE(large.open(QIODevice::WriteOnly));
        EXPECT_TRUE(large.resize(qint64(80) * 1024 * 1024));
        files.push_back({"a file larger than any letter the control reads", path("large.rtf")});
        write(path("huge.png"), PngClaiming(10000, 6000));
        files.push_back({"a picture of more pixels than any the control decodes", path("huge.png")});
    }
    const std::vector<UnreadableFile>& all() const { return files; }
    const QString& pipe() const { return pipePath; }

private:
    QTemporaryDir dir;
    std::vector<UnreadableFile> files;
    QString pipePath;
};

// While one lives, a reader held up opening a pipe (it waits for a writer)
// is let go after a few seconds: a window that would hang shows as a
// failure, rescued() true, not as a test that never ends.
class PipeRescue
{
public:
    explicit PipeRescue(const QString& pipe) : path(QFile::encodeName(pipe)), watcher([this] { watch(); }) {}
    ~PipeRescue()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        watcher.join();
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;
    bool rescued() const { return wasRescued; }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (wake.wait_for(lock, std::chrono::seconds(3), [this] { return done; }))
            return;
        // A writer that comes and goes: the waiting open returns, its read ends.
        while (!done) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                wasRescued = true;
                return;
            }
            wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return done; });
        }
    }

    const QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::atomic<bool> wasRescued{false};
    std::thread watcher;
};

// Hands each file to `attempt` (a paste or a drop of it, and what the test
// checks after it), then checks that the control told its host once of the
// file, by its name, and never waited for the pipe.
inline void TryEachUnreadableFile(FormattedText& control, const std::function<void(const UnreadableFile&)>& attempt)
{
    QStringList told;
    control.OnFileNotRead = [&](const IOException& error) { told << error.Message; };
    const UnreadableFiles files;
    const PipeRescue rescue(files.pipe());
    for (const UnreadableFile& file : files.all()) {
        SCOPED_TRACE(file.what);
        told.clear();
        attempt(file);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(file.path)) << told.first().toStdString();
    }
    control.OnFileNotRead = nullptr;
    EXPECT_FALSE(rescue.rescued()) << "the control waited for the pipe's writer";
}
