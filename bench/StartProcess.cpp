// The program's start as a process, beside a plain Qt program's: each is
// started as the user starts it (a new process, on the display of the
// environment) and timed from just before it is spawned until it has first
// painted a window (the line FirstPaintStamp prints), then ended by SIGTERM
// and waited for. The program starts over a register of 20,000 rows with
// the 200-page letter kept, and with no letter; the peer
// (bench/peer/QtLetterProgram.cpp) shows the same letter in a QTextEdit,
// read by Qt's own reader. The three are started in turn, in an order that
// turns each round, so that the machine's load falls on each alike; the
// medians and their ratios are printed with the load.
//
//     DISPLAY=:1 build/bench/bench_StartProcess [--runs N] [--keep FOLDER] [--before PROGRAM]
//
// With --keep, the two data homes are made in FOLDER (letter/, no-letter/)
// and stay there, for starting the program over them by hand. With
// --before, another build of the program (main's, say) starts in the same
// rounds over the same folders, so that a change is measured beside what it
// changed under the same load.
#include "LongLetterStart.h"
#include "ProgramData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    const char* name;
    std::vector<std::string> argv;
    std::string dataHome;
    std::vector<double> ms;
};

// The environment of the children: this process's own (the display), the
// data folder and the stamp asked for.
std::vector<std::string> ChildEnvironment(const std::string& dataHome, const std::string& platform)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + dataHome);
    env.push_back("QM_FIRST_PAINT_STAMP=1");
    if (!platform.empty())
        env.push_back("QT_QPA_PLATFORM=" + platform);
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Milliseconds from the spawn to the first paint, or a negative number when
// the process ended or said nothing within 30 s.
double TimeOnce(Start& start, const std::string& platform)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<std::string> env = ChildEnvironment(start.dataHome, platform);
    std::vector<std::string> args = start.argv;
    std::vector<char*> envp = Pointers(env);
    std::vector<char*> argv = Pointers(args);
    pid_t pid = 0;
    const long long spawned = Now();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    double ms = -1;
    if (!failed) {
        std::string said;
        const long long deadline = spawned + 30000000000LL;
        for (;;) {
            const size_t at = said.find("first paint ");
            if (at != std::string::npos && said.find('\n', at) != std::string::npos) {
                ms = double(std::stoll(said.substr(at + 12)) - spawned) / 1e6;
                break;
            }
            pollfd fd{pipeFds[0], POLLIN, 0};
            const long long left = (deadline - Now()) / 1000000;
            if (left <= 0 || poll(&fd, 1, int(left)) <= 0)
                break;
            char buffer[4096];
            const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            said.append(buffer, size_t(got));
        }
        if (ms < 0)
            std::fprintf(stderr, "%s painted nothing; it said:\n%s\n", start.name, said.c_str());
        kill(pid, SIGTERM);
        // What it says while it quits is read and dropped, so that it never
        // waits on a full pipe.
        char buffer[4096];
        while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeFds[0]);
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').mid(0, 3).join(' ').toStdString() : std::string("?");
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 9;
    QString keep;
    std::string before;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0)
            before = argv[i + 1];
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--keep") == 0)
            keep = QString::fromLocal8Bit(argv[i + 1]);
    }
    // The children start on the display this process was given; this
    // process makes their files offscreen.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && platform.isEmpty()) {
        std::fprintf(stderr, "no DISPLAY (or QT_QPA_PLATFORM) to start the programs on\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);

    QTemporaryDir temporary;
    const QDir homes(keep.isEmpty() ? temporary.path() : keep);
    const QString withLetter = homes.filePath(QStringLiteral("letter"));
    const QString withoutLetter = homes.filePath(QStringLiteral("no-letter"));
    qputenv("XDG_DATA_HOME", withoutLetter.toUtf8());
    ProgramData::Write(20000);
    qputenv("XDG_DATA_HOME", withLetter.toUtf8());
    ProgramData::Write(20000);
    const FolderItem letter = LongLetterStart::WriteLetter();
    const QString html = QDir(withLetter).filePath(QStringLiteral("letter.html"));
    {
        QFile file(html);
        if (!file.open(QIODevice::WriteOnly) || file.write(LongLetterStart::Html(letter).toUtf8()) < 0)
            return 1;
    }

    std::vector<Start> starts{
        {"program, 20,000 rows and a 200-page letter", {QM_PROGRAM}, withLetter.toStdString(), {}},
        {"plain QTextEdit program, the same letter", {QM_PEER, html.toStdString()}, withLetter.toStdString(), {}},
        {"program, 20,000 rows and no letter", {QM_PROGRAM}, withoutLetter.toStdString(), {}},
    };
    if (!before.empty()) {
        starts.push_back({"before: 20,000 rows and a 200-page letter", {before}, withLetter.toStdString(), {}});
        starts.push_back({"before: 20,000 rows and no letter", {before}, withoutLetter.toStdString(), {}});
    }
    const std::string childPlatform = platform.toStdString();
    const std::string loadBefore = Load();
    // One start of each untimed: the files and libraries in the cache.
    for (Start& start : starts)
        if (TimeOnce(start, childPlatform) < 0)
            return 1;
    for (int round = 0; round < runs; ++round)
        for (size_t i = 0; i < starts.size(); ++i) {
            Start& start = starts[(i + size_t(round)) % starts.size()];
            const double ms = TimeOnce(start, childPlatform);
            if (ms < 0)
                return 1;
            start.ms.push_back(ms);
        }
    std::printf("start to the first paint, %d runs each, interleaved; load %s before, %s after\n", runs,
                loadBefore.c_str(), Load().c_str());
    const double peer = Median(starts[1].ms);
    for (const Start& start : starts) {
        const auto [low, high] = std::minmax_element(start.ms.begin(), start.ms.end());
        std::printf("  %-44s median %7.1f ms (%.1f-%.1f)  %.2f of the QTextEdit program's\n", start.name,
                    Median(start.ms), *low, *high, Median(start.ms) / peer);
    }
    return 0;
}
