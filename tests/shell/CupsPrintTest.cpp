// Checks printed by the real program through a CUPS queue: a print server
// the test starts on a socket of its own, with a printer whose own paper is
// A4 and whose backend keeps the job it is sent and the job's options. The
// paper the page setup holds reaches the printer, and a first page setup
// offers the locale's paper. Skipped, with the reason, where cupsd cannot
// run at all.
#include "RealProgramTestSupport.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// A CUPS scheduler of the test's own in a temporary folder, with one
// printer, the default, named "Checks".
class CupsServer
{
public:
    ~CupsServer()
    {
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            cupsd.waitForFinished(10000);
        }
    }

    // Empty once the printer takes jobs; else why it cannot.
    QString Start()
    {
        for (const char* program : {"cupsd", "lpadmin", "lpstat"})
            if (QStandardPaths::findExecutable(program, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}).isEmpty())
                return QStringLiteral("%1 is not installed").arg(program);
        if (!QDir("/usr/lib/cups/filter").exists("pdftopdf"))
            return QStringLiteral("the CUPS filters are not installed");
        // A scheduler run by root runs its backends as "lp": the folders are open to it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "out", "bin/backend"}) {
            QDir().mkpath(Path(sub));
            if (QString(sub) != "bin/backend" && QString(sub) != "conf")
                QFile::setPermissions(Path(sub), QFileDevice::Permissions(0x7777));
        }
        for (const char* part : {"daemon", "filter", "cgi-bin", "notifier", "monitor", "driver"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + part, Path("bin/") + part);
        Write("bin/backend/keep", "#!/bin/sh\n"
                                  "# Keeps the job and its options where the device names.\n"
                                  "[ $# -eq 0 ] && { echo 'direct keep \"Unknown\" \"Kept jobs\"'; exit 0; }\n"
                                  "out=\"${DEVICE_URI#keep:}\"\n"
                                  "printf '%s\\n' \"$5\" > \"$out.options\"\n"
                                  "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out.part\"\n"
                                  "chmod 644 \"$out.options\" \"$out.part\"\n"
                                  "mv \"$out.part\" \"$out\"\n");
        QFile::setPermissions(Path("bin/backend/keep"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                           | QFile::ExeOther);
        Write("conf/cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n"
                                                "</Location>\n<Policy default>\n<Limit All>\nOrder allow,deny\n"
                                                "Allow all\n</Limit>\n</Policy>\n")
                                     .arg(Socket()));
        QString files = QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                                       "ServerBin %6\nDataDir /usr/share/cups\nErrorLog %7\nAccessLog %8\n"
                                       "PageLog %8\n")
                            .arg(Path("conf"), Path("spool"), Path("spool/tmp"), Path("cache"), Path("state"),
                                 Path("bin"), Path("log/error_log"), Path("log/access_log"));
        if (::getuid() != 0)
            files += QStringLiteral("User %1\nGroup %1\n").arg(QString::number(::getuid()));
        Write("conf/cups-files.conf", files);
        cupsd.start("cupsd", {"-f", "-c", Path("conf/cupsd.conf"), "-s", Path("conf/cups-files.conf")});
        if (!cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd does not start");
        if (!QTest::qWaitFor([&] { return Run("lpstat", {"-r"}).contains("is running"); }, 10000))
            return QStringLiteral("cupsd does not run: ") + QString::fromUtf8(cupsd.readAllStandardError())
                   + Read("log/error_log");
        Run("lpadmin", {"-p", "Checks", "-E", "-v", "keep:" + Output(), "-P",
                        QStringLiteral(QM_FIXTURES_DIR "/cups/A4Printer.ppd")});
        Run("lpadmin", {"-d", "Checks"});
        if (!Run("lpstat", {"-d"}).contains("Checks"))
            return QStringLiteral("the printer cannot be set up: ") + Read("log/error_log");
        return QString();
    }

    QString Socket() const { return Path("cups.sock"); }
    // The job the printer was sent last (its file), and its options.
    QString Output() const { return Path("out/job"); }
    QString Options() const { return Read("out/job.options"); }
    QString Log() const { return Read("log/error_log"); }

private:
    QString Path(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QString& text) const
    {
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    QString Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString Run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", Socket());
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }

    QTemporaryDir dir;
    QProcess cupsd;
};

class CupsPrintTest : public RealProgramTest
{
protected:
    void SetUp() override
    {
        RealProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString why = cups.Start();
        if (!why.isEmpty())
            GTEST_SKIP() << "cupsd cannot run here: " << why.toStdString();
    }

    // The program started for a user of that locale, printing through the
    // test's CUPS queue.
    void LaunchIn(const QString& locale)
    {
        Launch({{"CUPS_SERVER", cups.Socket()}, {"LC_ALL", locale}, {"LANG", locale}});
    }
    // The paper of the job the printer got, "612 x 792" (points).
    QString PrintedPaper()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(cups.Output()); }, Generous)) << cups.Log().toStdString();
        const QString info = PdfText::Run("pdfinfo", {cups.Output()});
        return QRegularExpression("Page size:\\s+([\\d.]+ x [\\d.]+) pts").match(info).captured(1);
    }

    CupsServer cups;
};

} // namespace

// The page setup offers the paper of a locale that measures in inches,
// whatever the printer's own, and the printer gets it.
TEST_F(CupsPrintTest, AFirstPageSetupOffersTheLocalesPaperAndThePrinterGetsIt)
{
    Queue(1);
    LaunchIn(QStringLiteral("en_US.UTF-8"));
    ClickPrint();
    EXPECT_EQ(PrintedPaper(), "612 x 792");
    EXPECT_TRUE(cups.Options().contains("media=Letter")) << cups.Options().toStdString();
}

// The paper chosen in the page setup reaches the printer, not the paper the
// print dialog finds the printer set to.
TEST_F(CupsPrintTest, ThePaperChosenInThePageSetupReachesThePrinter)
{
    Queue(1);
    LaunchIn(QStringLiteral("en_GB.UTF-8"));
    ClickPrint([this] {
        // The page size list of the printer's papers: A4 shown, US Letter next.
        Xdotool({"search", "--onlyvisible", "--name", "Page Setup", "mousemove", "--window", "%1", "198", "58",
                 "click", "1"});
        Xdotool({"key", "Down"});
    });
    EXPECT_EQ(PrintedPaper(), "612 x 792");
    EXPECT_TRUE(cups.Options().contains("media=Letter")) << cups.Options().toStdString();
}
