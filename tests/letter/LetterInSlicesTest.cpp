// The write-through's RTF of the letter is made between events, a slice at
// a time, and is the letter as it stood when the making ended.
#include "LetterTestSupport.h"

#include "app/DataFolder.h"
#include "framework/gfx/Picture.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFiles.h"
#include "letter/LetterInSlices.h"
#include "letter/LetterStorage.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTParagraphStyle.h"
#include "formattedtext/model/FTUndoManager.h"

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
        FillLetter();
    }
    // A letter of new paragraphs, none of whose RTF was made before.
    void FillLetter()
    {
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
    // A copy of a paragraph put in on the model's own road, past the
    // editing, where the letter is kept in blocks of 256 paragraphs: between
    // two of them, nothing around it changed.
    void PutInBetweenBlocks()
    {
        FTDocument& document = *ft->getDoc();
        document.insertParagraph(*document.getParagraph(7), 256);
        document.updateParagraphIndexes(256);
    }
    // More changes between two writes than the letter keeps a record of,
    // one of them in a paragraph of its own.
    void MoreChangesThanRecorded()
    {
        FTParagraph& centred = *ft->getDoc()->getParagraph(3500);
        FTUtilities::ParagraphAttributes attributes = centred.getParagraphAttributes();
        attributes.alignment = attributes.alignment == 2 ? 3 : 2;
        centred.setParagraphAttributes(attributes);
        FTParagraph& paragraph = *ft->getDoc()->getParagraph(0);
        for (int i = 0; i < 100'000; ++i)
            paragraph.setParagraphAttributes(paragraph.getParagraphAttributes());
    }
    // Another letter of as many paragraphs read in its place, as Open
    // Letter reads one.
    void AnotherLetterOpened()
    {
        const int count = ft->getDoc()->getParagraphCount();
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 0; i < count; ++i)
            rtf += "Another letter's paragraph " + QByteArray::number(i) + (i + 1 < count ? "\\par " : "}");
        ft->setRTF(rtf);
        ASSERT_EQ(ft->getDoc()->getParagraphCount(), count);
    }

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

// A change the write was not told of, made between two slices, is in the
// file all the same: what is written is the letter as it stands at the end.
TEST_F(LetterInSlicesTest, AChangeNotToldBetweenSlicesIsWrittenToo)
{
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"typing in a paragraph made", [this] { ft->setInsertionPoint(0, 0, true); ft->insertText(QStringLiteral("untold ")); }},
        {"a paragraph made removed", [this] { ft->selectSegment(1, 0, 2, 0); ft->deleteSelected(); }},
        {"a paragraph added at the end", [this] {
             ft->setInsertionPoint(ft->getDoc()->getParagraphCount() - 1, 0, true);
             ft->insertText(QStringLiteral("\n"));
         }},
        {"a paragraph put in between two blocks", [this] { PutInBetweenBlocks(); }},
        {"a paragraph put in before all", [this] { ft->getDoc()->insertNewParagraph(); }},
        {"more changes than are recorded", [this] { MoreChangesThanRecorded(); }},
        {"another letter opened", [this] { AnotherLetterOpened(); }},
    };
    for (const auto& [name, edit] : edits) {
        FillLetter();
        LetterModule::WriteDefaultLetterInSlices(Source());
        QCoreApplication::processEvents();
        ASSERT_TRUE(LetterModule::DefaultLetterBeingMade()) << name;
        edit();
        ASSERT_TRUE(MadeWithin(10000)) << name;
        LetterModule::WaitForDefaultLetter();
        EXPECT_EQ(LetterModule::DefaultLetterWriter().TakeOutcome().succeeded, 1) << name;
        EXPECT_TRUE(Written() == ft->getDoc()->getRTF()) << name;
    }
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

// Each write makes again only the paragraphs that changed and takes the
// others' RTF as it was made before; what it writes is still, byte for
// byte, what making the whole letter gives, after every kind of edit:
// those that number a font or a colour anew before others already made
// (every later reference moves), those that change the paragraphs around
// the kept ones, and those that name what only the end knows (a link).
TEST_F(LetterInSlicesTest, EachWriteIsTheWholeLetterAfterEveryKindOfEdit)
{
    const auto select = [this](int paragraph, int from, int to) { ft->selectSegment(paragraph, from, paragraph, to); };
    const auto type = [this](int paragraph, int offset, const QString& text) {
        ft->setInsertionPoint(paragraph, offset, true);
        ft->insertText(text);
    };
    Picture logo(40, 20, 32);
    const auto style = std::make_shared<FTParagraphStyle>(ft, QStringLiteral("Centred"));
    style->alignment.set(2);
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"nothing", [] {}},
        // Paragraphs put in on the model's own roads between blocks and at
        // the letter's ends, none around them changed.
        {"a paragraph put in between two blocks", [this] { PutInBetweenBlocks(); }},
        {"a paragraph put in before all", [this] { ft->getDoc()->insertNewParagraph(); }},
        {"a paragraph put in after all", [this] { ft->getDoc()->addNewParagraph(nullptr); }},
        {"a picture", [&] { ft->setInsertionPoint(1500, 3, true); ft->insertPicture(&logo, nullptr); }},
        {"a paragraph style", [&] {
             ft->getDoc()->addParagraphStyle(style);
             ft->selectSegment(1700, 0, 1702, 0);
             ft->setParagraphStyle(style->getId());
         }},
        {"the style changed", [&] { style->alignment.set(3); }},
        {"typing", [&] { type(3000, 10, QStringLiteral("typed ")); }},
        {"bold", [&] { select(10, 0, 9); ft->changeBoldStyle(); }},
        {"a colour first met late", [&] { select(5000, 0, 9); ft->changeTextColor(Color::RGB(0x12, 0x34, 0x56)); }},
        {"a colour met before all", [&] { select(0, 0, 9); ft->changeTextColor(Color::RGB(0xAB, 0xCD, 0xEF)); }},
        {"a font met before all", [&] { select(0, 2, 5); ft->changeFont(QStringLiteral("Courier New")); }},
        {"a size", [&] { select(20, 0, 4); ft->changeSize(18); }},
        {"alignment", [&] { ft->setInsertionPoint(30, 0, true); ft->changeCenterAlignment(); }},
        {"margins", [&] { ft->changeParagraphMarigns(40, 42, 0.5, 0.25, 0.25, 0.1, 0.1); }},
        {"paragraph background", [&] { select(50, 0, 3); ft->changeParagraphBackgroundColor(Color::RGB(0xEE, 0xEE, 0)); }},
        {"a break", [&] { type(60, 5, QStringLiteral("\n")); }},
        {"a join", [&] { ft->selectSegment(70, 20, 71, 3); ft->deleteSelected(); }},
        {"a link", [&] { select(80, 0, 9); ft->changeHyperLink(QStringLiteral("https://example.org"), false); }},
        {"a tab", [&] { ft->setInsertionPoint(90, 3, true); ft->insertTab(1); }},
        {"pasted RTF", [&] { ft->setInsertionPoint(100, 0, true); ft->insertRTF("{\\rtf1 {\\b pasted} text\\par more}"); }},
        {"undo", [&] { ft->getUndoManager()->undo(); }},
        {"the case", [&] { select(110, 0, 9); ft->changeToUpperCase(); }},
        {"the last paragraph", [&] { type(ft->getDoc()->getParagraphCount() - 1, 0, QStringLiteral("end ")); }},
        {"the first paragraph removed", [&] { ft->selectSegment(0, 0, 1, 0); ft->deleteSelected(); }},
        // The letter is kept in blocks of a few hundred paragraphs: edits at
        // and across their ends, and those that change every block after.
        {"a break at the end of a block", [&] { type(255, ft->getDoc()->getParagraph(255)->getLength(), QStringLiteral("\n")); }},
        {"a break at the start of a block", [&] { type(512, 0, QStringLiteral("\n")); }},
        {"a join across a block's end", [&] { ft->selectSegment(767, 20, 768, 3); ft->deleteSelected(); }},
        {"a block's first paragraph", [&] { type(1024, 0, QStringLiteral("first ")); }},
        {"a deletion across blocks", [&] { ft->selectSegment(700, 5, 1900, 5); ft->deleteSelected(); }},
        {"its undo", [&] { ft->getUndoManager()->undo(); }},
        {"its redo", [&] { ft->getUndoManager()->redo(); }},
        {"more than a block pasted", [&] {
             QByteArray rtf = "{\\rtf1 ";
             for (int i = 0; i < 700; ++i)
                 rtf += "pasted " + QByteArray::number(i) + "\\par ";
             ft->setInsertionPoint(2000, 4, true);
             ft->insertRTF(rtf + "}");
         }},
        {"a font first met in a late block", [&] { select(4000, 0, 9); ft->changeFont(QStringLiteral("Times New Roman")); }},
        {"a font met before all, in every block's table", [&] {
             select(0, 0, 3);
             ft->changeFont(QStringLiteral("DejaVu Serif"));
         }},
        {"the font's undo", [&] { ft->getUndoManager()->undo(); }},
        {"a colour met before all", [&] { select(1, 0, 3); ft->changeTextColor(Color::RGB(0x01, 0x02, 0x03)); }},
        // Changes made on the model itself, past the editing that keeps the
        // caret and the undo: a paragraph put in or replaced inside a block,
        // the others around it as they were, and more changes between two
        // writes than the letter keeps a record of.
        {"a paragraph put inside a block", [&] { ft->getDoc()->addNewParagraph(ft->getDoc()->getParagraph(2300)); }},
        {"a paragraph replaced inside a block", [&] {
             FTDocument& document = *ft->getDoc();
             document.removeParagraph(2400);
             document.updateParagraphIndexes(2400);
             document.addNewParagraph(document.getParagraph(2399));
         }},
        {"more changes than are recorded", [&] { MoreChangesThanRecorded(); }},
        {"a write after the record was full", [] {}},
        {"everything but a paragraph removed", [&] {
             const int last = ft->getDoc()->getParagraphCount() - 1;
             ft->selectSegment(1, 0, last, ft->getDoc()->getParagraph(last)->getLength());
             ft->deleteSelected();
         }},
        {"the whole letter back", [&] { ft->getUndoManager()->undo(); }},
        {"another letter opened", [&] { AnotherLetterOpened(); }},
        {"typing in it", [&] { type(2000, 0, QStringLiteral("typed ")); }},
        {"a new letter", [&] { ft->setText(QStringLiteral("New\nletter")); }},
    };
    for (const auto& [name, edit] : edits) {
        edit();
        ++changes;
        LetterModule::WriteDefaultLetterInSlices(Source());
        LetterModule::WaitForDefaultLetter();
        EXPECT_EQ(LetterModule::DefaultLetterWriter().TakeOutcome().succeeded, 1) << name;
        const QByteArray whole = ft->getDoc()->getRTF();
        const QByteArray written = Written();
        EXPECT_EQ(written.size(), whole.size()) << name;
        EXPECT_TRUE(written == whole) << name;
    }
}

} // namespace
