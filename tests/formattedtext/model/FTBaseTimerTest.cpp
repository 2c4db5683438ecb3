/*
 * Steps the document's background walks by hand, calling tick() directly and counting ticks until
 * the mode is off, so no test waits for real time. Each tick handles one paragraph and a last one
 * closes the walk, which makes n + 1 ticks for n paragraphs. A restart starts a walk, or asks for
 * another one if a walk is under way. The update and spelling timers are both used through their
 * common base, and a host that throws shows what a failing paragraph does to the walk.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTHost.h"
#include "framework/core/RuntimeException.h"

namespace {
// A host whose spelling check fails on one paragraph.
class FailingSpellHost : public FTStandardHost
{
public:
    std::vector<std::pair<int, int>> callSpellCheckParagraph(const QString& text) override
    {
        // Counted before the throw, so that the failing paragraph is included.
        ++checks;
        if (text == QLatin1String("bad"))
            throw RuntimeException(QStringLiteral("speller failed"));
        return {};
    }
    int checks = 0;
};
} // namespace

class FTBaseTimerTest : public FTModelTest
{
};

TEST_F(FTBaseTimerTest, AWalkTakesOneTickPerParagraphAndOneToClose)
{
    setText(QStringLiteral("a\rb\rc"));
    FTBaseTimer& timer = *doc->getUpdateDataTimer();
    EXPECT_EQ(timer.mode(), FTBaseTimer::ModeOff);
    EXPECT_EQ(timer.period(), 25);
    timer.restart();
    for (int i = 1; i <= 3; ++i) {
        timer.tick();
        EXPECT_EQ(timer.index(), i);
        // Also true after the third tick: the work is done by then, but only the closing tick
        // turns the timer off and resets the index.
        EXPECT_EQ(timer.mode(), FTBaseTimer::ModeMultiple);
    }
    timer.tick();
    EXPECT_EQ(timer.index(), 0);
    EXPECT_EQ(timer.mode(), FTBaseTimer::ModeOff);
}

TEST_F(FTBaseTimerTest, RestartDuringAWalkRunsASecondWalk)
{
    setText(QStringLiteral("a\rb\rc"));
    FTBaseTimer& timer = *doc->getUpdateDataTimer();
    timer.restart();
    timer.tick();
    timer.restart();
    // Starts at 1 for the tick already made. The restart does not cut the running walk short,
    // which would give 1 + 4 = 5 ticks.
    int ticks = 1;
    // The limit turns a walk that never ends into a failed check instead of a hanging test.
    while (timer.mode() != FTBaseTimer::ModeOff && ticks < 100) {
        timer.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 8); // two walks of three working ticks and one closing tick each
}

TEST_F(FTBaseTimerTest, TwoRestartsBeforeTheFirstTickMakeOneWalk)
{
    setText(QStringLiteral("a\rb"));
    FTBaseTimer& timer = *doc->getSpellCheckTimer();
    EXPECT_EQ(timer.period(), 1);
    // Nothing has run between the two calls, so they merge: 2 + 1 = 3 ticks, where two walks would
    // take 6.
    timer.restart();
    timer.restart();
    int ticks = 0;
    while (timer.mode() != FTBaseTimer::ModeOff && ticks < 100) {
        timer.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
}

TEST(FTBaseTimerFaults, AParagraphWhoseWorkFailsDoesNotStallTheWalk)
{
    FTUtilities::setMeasurer(std::make_shared<FTFixedPitchMeasurer>());
    FailingSpellHost host;
    FTDocument& doc = host.open();
    doc.insertString(QStringLiteral("good\rbad\rfine"), nullptr);
    FTBaseTimer& timer = *doc.getSpellCheckTimer();
    timer.restart();
    int ticks = 0;
    while (timer.mode() != FTBaseTimer::ModeOff && ticks < 100) {
        timer.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4);
    // Three checks mean that "fine", behind the failing paragraph, was still reached.
    EXPECT_EQ(host.checks, 3);
    // The measurer is shared by all documents, so it is taken back for the tests that follow.
    FTUtilities::setMeasurer(nullptr);
}

TEST_F(FTBaseTimerTest, ADocumentWithoutParagraphsEndsTheWalkAtOnce)
{
    FTDocument empty(&host, Color::RGB(255, 255, 255));
    FTBaseTimer& timer = *empty.getUpdateDataTimer();
    timer.restart();
    // With nothing to work on, the first tick is already the closing one.
    timer.tick();
    EXPECT_EQ(timer.mode(), FTBaseTimer::ModeOff);
    timer.restart();
    timer.kill();
    timer.tick(); // a killed timer has no document: it stays off
    EXPECT_EQ(timer.mode(), FTBaseTimer::ModeOff);
}
