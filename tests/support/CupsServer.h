#pragma once
// A CUPS scheduler of the test's own in a temporary folder, on a socket of
// its own, with one printer, the default, named "Checks": its paper is A4
// and its backend keeps the job it is sent and the job's options. While it
// runs, this process's print system (libcups, and Qt's printers through
// it) talks to it alone, and so do the programs it starts that inherit its
// environment.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>
#include <unistd.h>

class CupsServer
{
public:
    static constexpr int Generous = 30000;
    static inline const QString Printer = QStringLiteral("Checks");

    ~CupsServer()
    {
        Stop();
        if (serving) {
            cupsSetServer(nullptr);
            if (hadServer)
                qputenv("CUPS_SERVER", before);
            else
                qunsetenv("CUPS_SERVER");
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
                                  "printf '%s\\n' \"$4\" > \"$out.copies\"\n"
                                  "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out.part\"\n"
                                  "chmod 644 \"$out.options\" \"$out.copies\" \"$out.part\"\n"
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
        Restore();
        Run("lpadmin", {"-d", Printer});
        if (!Run("lpstat", {"-d"}).contains(Printer))
            return QStringLiteral("the printer cannot be set up: ") + Read("log/error_log");
        hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
        before = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", Socket().toUtf8());
        cupsSetServer(Socket().toUtf8().constData());
        serving = true;
        return QString();
    }

    // The printer taking jobs, made anew when it was deleted, and no job it
    // printed before.
    void Restore() const
    {
        Run("lpadmin", {"-p", Printer, "-E", "-v", "keep:" + Output(), "-P",
                        QStringLiteral(QM_FIXTURES_DIR "/cups/A4Printer.ppd")});
        QFile::remove(Output());
    }
    // The printer as the print dialog may find it: taking jobs, refusing
    // them (cupsreject), holding them without printing (cupsdisable), or
    // gone (lpadmin -x).
    void Reject() const { Run("cupsreject", {Printer}); }
    void Pause() const { Run("cupsdisable", {Printer}); }
    void Delete() const { Run("lpadmin", {"-x", Printer}); }
    // The scheduler ends: no request reaches it any more.
    void Stop()
    {
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            cupsd.waitForFinished(10000);
        }
    }

    QString Socket() const { return Path("cups.sock"); }
    // The job the printer was sent last (its file), its options and copies;
    // EXPECT_TRUE(Printed()) waits for it.
    QString Output() const { return Path("out/job"); }
    bool Printed() const
    {
        return QTest::qWaitFor([&] { return QFile::exists(Output()); }, Generous);
    }
    QString Options() const { return Read("out/job.options"); }
    QString Copies() const { return Read("out/job.copies").trimmed(); }
    // The jobs waiting at the printer, one line each (lpstat -o).
    QStringList Waiting() const { return Run("lpstat", {"-o"}).split(u'\n', Qt::SkipEmptyParts); }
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
    bool serving = false;
    bool hadServer = false;
    QByteArray before;
};
