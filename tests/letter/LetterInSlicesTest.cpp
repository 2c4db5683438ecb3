// The write-through's RTF of the letter is made between events, a slice at
// a time, and is the letter as it stood when the making ended.
#include "LetterTestSupport.h"

#include "app/DataFolder.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFiles.h"
#include "letter/LetterInSlices.h"
#include "letter/LetterStorage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

class LetterInSlicesTest : public LetterTest
{
protected:
    void SetUp() override
    {
        LetterTest::SetUp();
        Open(false);
        QStringList paragraphs;
        for (int i = 0; i < Paragraphs; ++i)
            paragraphs << QStringLiteral("Paragraph %1 of the letter, with a few more words in it.").arg(i);
        ft->setText(paragraphs.join(QLatin1Char('\n')));
        ASSERT_EQ(ft->getDoc()->getParagraphCount(), Paragraphs);
        LetterModule::DefaultLetterWriter().TakeOutcome();
    }
    void TearDown() override
    {
        LetterModule::WaitForDefaultLetter();
        LetterModule::DefaultLetterWriter().TakeOutcome();
        LetterTest::TearDown();
    }
    LetterModule::LetterSource Source()
    {
        return {[this] { return gone ? nullptr : ft; }, [this] { return changes; }};
    }
    static bool MadeWithin(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (LetterModule::DefaultLetterBeingMade() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents();
        return !LetterModule::DefaultLetterBeingMade();
    }
    static QByteArray Written() { return TextFile::ReadBytes(LetterModule::DefaultLetterFile()); }

    static constexpr int Paragraphs = 6000;
    unsigned long long changes = 0;
    bool gone = false;
};

TEST_F(LetterInSlicesTest, ALongLetterIsMadeBetweenEventsAsItStandsAtTheEnd)
{
    LetterModule::WriteDefaultLetterInSlices(Source());
    QCoreApplication::processEvents();
    EXPECT_TRUE(LetterModule::DefaultLetterBeingMade()) << "a pass of the event loop makes a slice, not the whole";

    // A change in a paragraph already made, and one in the last.
    ft->setInsertionPoint(0, 0, true);
    ft->insertText(QStringLiteral("Changed "));
    ft->setInsertionPoint(Paragraphs - 1, 0, true);
    ft->insertText(QStringLiteral("Last "));
    ++changes;
    ASSERT_TRUE(MadeWithin(10000));
    LetterModule::WaitForDefaultLetter();
    const BackgroundWriter::Outcome outcome = LetterModule::DefaultLetterWriter().TakeOutcome();
    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_TRUE(outcome.failures.isEmpty());

    const QByteArray rtf = Written();
    EXPECT_TRUE(rtf.contains("Changed Paragraph 0 of")) << "the change made after the making began";
    EXPECT_TRUE(rtf.contains(QStringLiteral("Last Paragraph %1 of").arg(Paragraphs - 1).toLatin1()));
    EXPECT_EQ(rtf.count("Paragraph 3000 of"), 1) << "every paragraph once";
    EXPECT_EQ(rtf.count("\\par}"), Paragraphs - 1);
}

// A wait for the writer makes what is left at once: it never waits for
// slices that the waiting event loop cannot make.
TEST_F(LetterInSlicesTest, AWaitMakesTheRestAtOnce)
{
    LetterModule::WriteDefaultLetterInSlices(Source());
    LetterModule::WaitForDefaultLetter();
    EXPECT_FALSE(LetterModule::DefaultLetterBeingMade());
    EXPECT_TRUE(Written().contains(QStringLiteral("Paragraph %1 of").arg(Paragraphs - 1).toLatin1()));
    EXPECT_EQ(LetterModule::DefaultLetterWriter().TakeOutcome().succeeded, 1);
}

// A letter that goes while it is being made writes nothing, and its write
// still ends, so that the next one comes.
TEST_F(LetterInSlicesTest, ALetterGoneWritesNothing)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    TextFile::WriteBytes(LetterModule::DefaultLetterFile(), "{\\rtf1 kept}");
    LetterModule::WriteDefaultLetterInSlices(Source());
    QCoreApplication::processEvents();
    gone = true;
    ASSERT_TRUE(MadeWithin(10000));
    LetterModule::WaitForDefaultLetter();
    EXPECT_EQ(Written(), "{\\rtf1 kept}");
    EXPECT_EQ(LetterModule::DefaultLetterWriter().TakeOutcome().succeeded, 1);
}

} // namespace
