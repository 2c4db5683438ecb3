// The real program on a virtual X display, driven by key and mouse events
// as a user drives it, and killed (SIGKILL: nothing runs after it) a few
// seconds after each kind of change: the change is on the disk. A print
// run cut short, by SIGKILL or by SIGTERM, leaves each check once, on
// paper or in the queue. Skipped where Xvfb or xdotool is missing.
#include "app/DataFolder.h"
#include "framework/io/TextFile.h"
#include "support/PdfText.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <csignal>
#include <set>

namespace {

constexpr int Generous = 30000;

class KilledProgramTest : public ::testing::Test
{
protected:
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

    void Launch()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.path());
        // The print dialog offers its file in the home folder.
        env.insert("HOME", home.path());
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QM_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(Generous));
        // The main window is shown (a sanitizer build starts slowly), then laid out.
        Xdotool({"search", "--sync", "--onlyvisible", "--class", "quillmark"});
        QTest::qWait(1500);
    }

    void Xdotool(const QStringList& args)
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", args);
        ASSERT_TRUE(xdotool.waitForFinished(Generous));
        QTest::qWait(150);
    }
    void ClickAndType(int x, int y, const QString& text)
    {
        Xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
        Xdotool({"type", "--delay", "20", text});
    }
    void FillCheck(const QString& payee, const QString& amount, const QString& memo)
    {
        ClickAndType(595, 224, payee);
        ClickAndType(998, 225, amount);
        ClickAndType(567, 375, memo);
    }

    // Waits three seconds as the program runs, then kills it.
    void KillAfterThreeSeconds(int milliseconds = 3000, int signal = SIGKILL)
    {
        QTest::qWait(milliseconds);
        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(Generous));
    }

    // Starts the program with `checks` checks in its queue (payees P0001
    // ...) and prints the queue to the file the print dialog offers, as a
    // user accepts the page setup and the print dialog.
    void StartQueueRun(int checks)
    {
        QString queue;
        for (int n = 1; n <= checks; ++n)
            queue += QStringLiteral("123456780\t2222\t%1\t03/14/2026\tP%2\t12.50\tRent\n").arg(n).arg(n, 4, 10, QLatin1Char('0'));
        TextFile::WriteBytes(dataFolder.Child("Default.pq"), queue.toUtf8());
        Launch();
        Xdotool({"mousemove", "1134", "43", "click", "1"});
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "Page Setup"});
        Xdotool({"key", "Return"});
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Print$"});
        Xdotool({"key", "Return"});
    }
    // The payees of the queued checks, and of the printed ones.
    std::multiset<QString> Payees(const QString& text) const
    {
        std::multiset<QString> payees;
        QRegularExpressionMatchIterator found = QRegularExpression("\\bP\\d{4}\\b").globalMatch(text);
        while (found.hasNext())
            payees.insert(found.next().captured());
        return payees;
    }
    QString Printed() const
    {
        const QString pdf = home.filePath("print.pdf");
        return QFile::exists(pdf) ? PdfText::Run("pdftotext", {pdf, "-"}) : QString();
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

} // namespace

TEST_F(KilledProgramTest, EachChangeSurvivesAKill)
{
    // A check committed with Return in the memo: its row, its queue record
    // and the next number.
    Launch();
    FillCheck("Oak Hall", "125.00", "Rent");
    Xdotool({"key", "Return"});
    KillAfterThreeSeconds();
    EXPECT_TRUE(Read("Default.csv").contains("\t1\tOak Hall\tRent\t")) << Read("Default.csv").toStdString();
    EXPECT_TRUE(Read("Default.pq").contains("\t1\t")) << Read("Default.pq").toStdString();
    EXPECT_TRUE(Read("Vire.csv").contains("CurrentCheckNumber.Default\t;\t2\n"));

    // A check queued with Print Later, after a start over the files the kill left.
    Launch();
    FillCheck("Elm Street", "80.00", "Gas");
    Xdotool({"mousemove", "994", "43", "click", "1"});
    KillAfterThreeSeconds();
    EXPECT_TRUE(Read("Default.csv").contains("\t2\tElm Street\tGas\t"));
    EXPECT_TRUE(Read("Default.pq").contains("Oak Hall") && Read("Default.pq").contains("Elm Street"));
    EXPECT_TRUE(Read("Vire.csv").contains("CurrentCheckNumber.Default\t;\t3\n"));

    // A letter typed and killed a second and a half after the last key.
    Launch();
    ClickAndType(692, 649, "Dear Sir");
    KillAfterThreeSeconds(1500);
    EXPECT_TRUE(Read("DefaultLetter.rtf").contains("Dear Sir"));
    EXPECT_FALSE(dataFolder.Child("Checks.journal").Exists());
}

// Killed while its job is still being drawn: no check has reached the
// printer, and every one of them is still queued.
TEST_F(KilledProgramTest, AQueueRunKilledBeforeItsJobIsSentLeavesEveryCheckQueued)
{
    StartQueueRun(600);
    KillAfterThreeSeconds(1500);
    EXPECT_FALSE(QFile::exists(home.filePath("print.pdf"))) << "the job never reached the printer";
    EXPECT_EQ(Payees(Read("Default.pq")).size(), 600u);
}

// Cut short by SIGTERM (a logout): the checks drawn so far print, the
// others stay queued, and none is both on paper and in the queue.
TEST_F(KilledProgramTest, AQueueRunCutBySigtermPrintsEachCheckOnce)
{
    StartQueueRun(600);
    KillAfterThreeSeconds(1500, SIGTERM);
    const std::multiset<QString> printed = Payees(Printed());
    const std::multiset<QString> queued = Payees(Read("Default.pq"));
    EXPECT_GT(printed.size(), 0u) << "the checks drawn before the signal print";
    EXPECT_GT(queued.size(), 0u) << "the others wait";
    std::multiset<QString> all = printed;
    all.insert(queued.begin(), queued.end());
    EXPECT_EQ(all.size(), 600u);
    EXPECT_EQ(std::set<QString>(all.begin(), all.end()).size(), 600u) << "no check twice";
}
