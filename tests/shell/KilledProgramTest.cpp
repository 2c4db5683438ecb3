// The real program on a virtual X display, driven by key and mouse events
// as a user drives it, and killed (SIGKILL: nothing runs after it) a few
// seconds after each kind of change: the change is on the disk. A print
// run cut short, by SIGKILL or by SIGTERM, leaves each check once, on
// paper or in the queue. Skipped where Xvfb or xdotool is missing.
#include "RealProgramTestSupport.h"
#include "support/PdfText.h"

#include <QRegularExpression>

#include <csignal>
#include <set>

namespace {

class KilledProgramTest : public RealProgramTest
{
protected:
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

    // Starts the program with `checks` checks in its queue and prints the
    // queue to the file the print dialog offers, as a user accepts the page
    // setup and the print dialog.
    void StartQueueRun(int checks)
    {
        Queue(checks);
        Launch();
        ClickPrint();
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
