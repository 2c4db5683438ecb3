// What the user commits is on the disk a moment later while the program
// goes on running: a check committed with Return, a register edit, a Print
// Later, a queue run and a letter edit each reach their files without a
// quit; the register, the queue and the next check number agree about every
// check whatever step a kill cuts their writing at; a full disk leaves the
// files whole and is said once.
#include "PrintWorkflowTestSupport.h"

#include "print/CheckFiles.h"
#include "mainwindow/WriteThrough.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/io/FileGroup.h"
#include "letter/LetterFormattedText.h"
#include "mainwindow/MainWindowLetter.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "app/CheckNumbers.h"
#include "../framework/core/QtPrinters.h"
#include "../framework/io/FullDisk.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstring>

namespace {

class WriteThroughTest : public PrintWorkflowTest
{
protected:
    void TearDown() override
    {
        CheckFiles::SetInterruption({});
        PrintWorkflowTest::TearDown();
    }

    WindowLayoutEditor* StartWithARegister()
    {
        ModuleGlobals::EnsureDataFolder();
        TextFile::WriteAll(DataFile("Default.csv"), "01/02/2020\t\t\tBeginning balance\t0\t0.00\t500.00\t\n",
                           TextEncoding::MacRoman);
        main = StartMain({{"CurrentCheckNumber", "41"}, {"Routing", "123456789"}, {"Account", "42"}});
        return main;
    }

    static QString Read(const QString& name)
    {
        const FolderItem file = DataFile(name);
        return file.Exists() ? TextFile::ReadAllUTF8Else(file, TextEncoding::MacRoman) : QString();
    }
    // The account's next check number as the next start reads it.
    static QString NextNumber()
    {
        Dictionary prefs;
        KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), prefs);
        return prefs.Lookup(ModuleGlobals::NextCheckNumberKey("Default"), prefs.Lookup("CurrentCheckNumber", QString()));
    }
    // The files, read from the disk while the program runs, come to hold
    // what the test waits for within three seconds.
    static bool OnDisk(const std::function<bool()>& holds) { return QTest::qWaitFor(holds, 3000); }

    // A new check filled in and committed with Return in the memo.
    void CommitWithReturn(const QString& payee)
    {
        Type(main->TfPayee, payee);
        Type(main->TfAmount, "125.00");
        Type(main->TfFor, "Rent");
        Key(main->TfFor, Qt::Key_Return);
    }

    WindowLayoutEditor* main = nullptr;
};

} // namespace

TEST_F(WriteThroughTest, EachKindOfChangeIsOnTheDiskWithoutAQuit)
{
    StartWithARegister();
    ASSERT_TRUE(WriteThrough::Running());

    CommitWithReturn("Oak Hall");
    EXPECT_TRUE(OnDisk([] {
        return Read("Default.csv").contains("\t41\tOak Hall\tRent\t0\t-125.00\t") && Read("Default.pq").contains("Oak Hall")
               && NextNumber() == "42";
    })) << "the register row, the queue record and the next number";

    main->TfPayee->SetText("Elm Street");
    main->TfAmount->SetText("80.00");
    main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintLater);
    EXPECT_TRUE(OnDisk([] {
        return Read("Default.pq").contains("Elm Street") && Read("Default.csv").contains("Elm Street")
               && NextNumber() == "43";
    })) << "Print Later";

    Register().SetCell(1, RegisterRow::CellMemo, "Rent for May");
    EXPECT_TRUE(OnDisk([] { return Read("Default.csv").contains("\tRent for May\t"); })) << "a register edit";
    Records::Instance()->InsertRow();
    EXPECT_TRUE(OnDisk([] { return TextFile::SplitLines(Read("Default.csv")).size() == 4; })) << "Insert Row";


    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(pdf->Files().size(), 1);
    EXPECT_FALSE(DataFile("Default.pq").Exists()) << "the checks printed left the queue's file with the job";

    main->Letter().Text().SetFocus();
    QTest::keyClicks(Native::Widget(main->Letter().Text()), "Dear Sir");
    EXPECT_TRUE(QTest::qWaitFor([] { return Read("DefaultLetter.rtf").contains("Dear Sir"); }, 5000))
        << "the letter, once typing has paused";
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
}

// A committed check does not wait for the next look: its write starts on
// the event loop's next pass, with its queue record and its number.
TEST_F(WriteThroughTest, ACommittedCheckIsWrittenAtOnceInOneGroup)
{
    StartWithARegister();
    ASSERT_TRUE(OnDisk([] { return Read("Default.csv").contains("Beginning balance"); }));
    const struct {
        const char* command;
        std::function<void()> commit;
        const char* payee;
        const char* number;
    } commands[] = {
        {"Return in the memo", [this] { CommitWithReturn("Oak Hall"); }, "Oak Hall", "42"},
        {"Print Later",
         [this] {
             main->TfPayee->SetText("Elm Street");
             main->TfAmount->SetText("80.00");
             main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintLater);
             Flush();
         },
         "Elm Street", "43"},
    };
    for (const auto& c : commands) {
        c.commit();
        CheckFiles::Writer().Wait();
        EXPECT_TRUE(Read("Default.csv").contains(QStringLiteral("\t%1\t").arg(c.payee))) << c.command;
        EXPECT_TRUE(Read("Default.pq").contains(c.payee)) << c.command;
        EXPECT_EQ(NextNumber(), c.number) << c.command;
    }
}

// Typing that goes on without a pause is on the disk within a second of
// each key, not only once it stops.
TEST_F(WriteThroughTest, UnbrokenTypingReachesTheDiskWithinASecond)
{
    main = StartWithARegister();
    QWidget* letter = Native::Widget(main->Letter().Text());
    main->Letter().Text().SetFocus();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> typedAt;
    for (int word = 0; clock.elapsed() < 4000; ++word) {
        QTest::keyClicks(letter, QStringLiteral("w%1 ").arg(word));
        typedAt.push_back(clock.elapsed());
        QTest::qWait(40); // a key every 40 ms or so: no pause the letter waits for
        const QString onDisk = Read("DefaultLetter.rtf");
        const qint64 now = clock.elapsed();
        for (int earlier = 0; earlier <= word; ++earlier) {
            if (now - typedAt[size_t(earlier)] > 1000) {
                ASSERT_TRUE(onDisk.contains(QStringLiteral("w%1 ").arg(earlier)))
                    << "w" << earlier << " typed " << now - typedAt[size_t(earlier)] << " ms ago";
            }
        }
    }
}

// Steps of the group: the journal, the preferences, the register, the
// queue, then the removal of the journal. Cut 0: the journal cannot be
// written; cut 5: nothing is cut.
class WriteThroughCutTest : public WriteThroughTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(WriteThroughCutTest, ACutAtAnyStepLeavesTheCheckInAllThreeFilesOrInNone)
{
    const int cut = GetParam();
    StartWithARegister();
    WriteThrough::Stop(); // the test makes the looks itself
    int steps = 0;
    CheckFiles::SetInterruption([&steps, cut] { return ++steps < cut; });
    CommitWithReturn("Oak Hall");
    // The new row's balance is walked first: the register is written once it is done.
    ASSERT_TRUE(QTest::qWaitFor([] { return !RegisterModule::BalanceWalkRunning(); }));
    {
        std::optional<FullDisk> full;
        if (cut == 0)
            full.emplace(0);
        WriteThrough::Look();
        CheckFiles::Writer().Wait();
    }
    // The next start.
    CheckFiles::Recover();
    const bool row = Read("Default.csv").contains("\tOak Hall\t");
    const bool queued = Read("Default.pq").contains("Oak Hall");
    const bool numbered = NextNumber() == "42";
    EXPECT_EQ(row, cut != 0);
    EXPECT_EQ(queued, row);
    EXPECT_EQ(numbered, row);
    EXPECT_FALSE(DataFile(CheckFiles::JournalName).Exists());
}

INSTANTIATE_TEST_SUITE_P(Steps, WriteThroughCutTest, ::testing::Range(0, 6));

TEST_F(WriteThroughTest, AFullDiskLeavesEveryFileWholeAndIsSaidOnce)
{
    StartWithARegister();
    const QString registerBefore = Read("Default.csv");
    const QString preferencesBefore = Read("Vire.csv");
    {
        FullDisk full(0);
        ASSERT_TRUE(full.Limited());
        for (const QString payee : {"Oak Hall", "Elm Street", "Ash Lane"}) {
            CommitWithReturn(payee);
            QTest::qWait(2 * WriteThrough::Period);
        }
        main->Letter().Text().SetFocus();
        QTest::keyClicks(Native::Widget(main->Letter().Text()), "Dear Sir");
        QTest::qWait(WriteThrough::LetterPause + 4 * WriteThrough::Period);
        EXPECT_EQ(Read("Default.csv"), registerBefore);
        EXPECT_EQ(Read("Vire.csv"), preferencesBefore);
        EXPECT_FALSE(DataFile("Default.pq").Exists());
        EXPECT_FALSE(DataFile("DefaultLetter.rtf").Exists());
        EXPECT_EQ(alerts, QStringList(2, Alerts::ErrorAccessingFile))
            << "once for the checks' files, once for the letter: " << alerts.join('|').toStdString();
        // Each names the file and why it could not be written.
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        EXPECT_EQ(alertDetails, QStringList({"Cannot write " + DataFile("Vire.csv").ShellPath() + ": " + tooLarge,
                                             "Cannot write " + DataFile("DefaultLetter.rtf").ShellPath() + ": " + tooLarge}));
    }
    // With room again the next try writes all that waited, without a word.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return Read("Default.csv").contains("Ash Lane") && Read("Default.pq").contains("Oak Hall")
                   && NextNumber() == "44" && Read("DefaultLetter.rtf").contains("Dear Sir");
        },
        WriteThrough::RetryAfterFailure + 3000));
    EXPECT_EQ(alerts.size(), 2);
}
