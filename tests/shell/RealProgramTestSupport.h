#pragma once
// The real program on a virtual X display of its own, with a data folder
// and a home folder of its own, driven by key and mouse events as a user
// drives it (xdotool). Skipped where Xvfb or xdotool is missing.
#include "app/DataFolder.h"
#include "framework/io/TextFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class RealProgramTest : public ::testing::Test
{
protected:
    static constexpr int Generous = 30000;

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        // The screen the coordinates below were taken on; Xvfb picks a free display.
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"});
        ASSERT_TRUE(xvfb.waitForStarted(Generous));
        ASSERT_TRUE(QTest::qWaitFor([&] { return xvfb.canReadLine(); }, Generous));
        display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
        ASSERT_TRUE(dataFolder.CreateAsFolder());
        // The crash-report question answered, so that no dialog stands over the check.
        TextFile::WriteBytes(dataFolder.Child("Vire.csv"),
                             "ReportCrashes\t;\tFalse\nRouting\t;\t123456780\nAccount\t;\t2222\n");
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(Generous);
        }
        if (xvfb.state() != QProcess::NotRunning) {
            xvfb.terminate();
            xvfb.waitForFinished(Generous);
        }
    }

    // Starts the program, with these variables set besides the test's own,
    // and waits until its main window is shown.
    void Launch(const QList<QPair<QString, QString>>& variables = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        // The print dialog offers its file in the home folder.
        env.insert("HOME", home.path());
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        // No print server of the machine's: a default printer there would
        // take the jobs that the tests read from the dialog's file. A test
        // of printing through a server names its own.
        env.insert("CUPS_SERVER", home.filePath("no-print-server"));
        for (const auto& [name, value] : variables)
            env.insert(name, value);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QM_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(Generous));
        // The main window is shown (a sanitizer build starts slowly), then laid out.
        Xdotool({"search", "--sync", "--onlyvisible", "--class", "quillmark"});
        QTest::qWait(1500);
    }

    // What xdotool printed.
    QString Xdotool(const QStringList& args)
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", args);
        EXPECT_TRUE(xdotool.waitForFinished(Generous));
        QTest::qWait(150);
        return QString::fromLatin1(xdotool.readAllStandardOutput());
    }
    void ClickAndType(int x, int y, const QString& text)
    {
        Xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
        Xdotool({"type", "--delay", "20", text});
    }

    // `checks` checks in the default account's queue, payees P0001 ...
    void Queue(int checks)
    {
        QString queue;
        for (int n = 1; n <= checks; ++n)
            queue += QStringLiteral("123456780\t2222\t%1\t03/14/2026\tP%2\t12.50\tRent\n").arg(n).arg(n, 4, 10, QLatin1Char('0'));
        TextFile::WriteBytes(dataFolder.Child("Default.pq"), queue.toUtf8());
    }
    // Print, then the page setup and the print dialog: `setPage` acts in
    // the page setup before it is confirmed, the print dialog is confirmed
    // as it shows.
    void ClickPrint(const std::function<void()>& setPage = {})
    {
        Xdotool({"mousemove", "1134", "43", "click", "1"});
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "Page Setup"});
        if (setPage)
            setPage();
        Xdotool({"key", "Return"});
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Print$"});
        Xdotool({"key", "Return"});
    }

    QString Read(const QString& name) const
    {
        const FolderItem file = dataFolder.Child(name);
        return file.Exists() ? QString::fromUtf8(TextFile::ReadBytes(file)) : QString();
    }

    QProcess xvfb;
    QProcess program;
    QString display;
    QTemporaryDir home;
    FolderItem dataFolder = FolderItem(home.path()).Child(ModuleGlobals::AppDataFolder);
};
