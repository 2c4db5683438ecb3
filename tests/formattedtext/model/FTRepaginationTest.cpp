// After an edit the pages are laid out again from the first page the edit
// touches to the first page after it that starts as it started, and the
// result is always the one a whole layout from scratch gives.
#include "FTUndoTestSupport.h"

#include <QImage>
#include <QRandomGenerator>
#include <functional>
#include <tuple>

namespace {

// Page view with the fixed-pitch measurer: 78 characters a line, lines 15
// high, 10.8 after each paragraph, 648 to a page.
QString paragraphOfLines(int index, int lines)
{
    QString text = QStringLiteral("paragraph %1 ").arg(index);
    while (text.size() < lines * 78 - 20)
        text += QStringLiteral("words of the letter ");
    return text;
}

// Paragraphs of one to nine lines.
QString letterOf(int paragraphs)
{
    QRandomGenerator random(5);
    QStringList out;
    for (int i = 0; i < paragraphs; ++i)
        out << paragraphOfLines(i, 1 + int(random.bounded(9)));
    return out.join(QLatin1Char('\r'));
}

} // namespace

class FTRepaginationTest : public FTUndoTest
{
protected:
    // Each slice as the pages list it: the page's place, the number the page
    // and the slice carry, the paragraph, its lines and where they start.
    using Slice = std::tuple<int, int, int, int, int, int, double>;

    std::vector<Slice> pagesAsTheyStand() const
    {
        std::vector<Slice> out;
        for (int i = 0; i < doc->getNumberOfPages(); ++i) {
            FTPage* page = doc->getPage(i);
            for (int k = 0; k < page->getParagraphCount(); ++k) {
                auto s = page->getParagraph(k);
                out.emplace_back(i, page->getAbsolutePage(), s->getPage(), s->getParent()->getAbsoluteIndex(),
                                 s->getLineStart(), s->getLineEnd(), s->getComposePosition());
            }
        }
        return out;
    }

    // Every paragraph's own slices are the ones the pages list, in order.
    void expectParagraphsAndPagesAgree() const
    {
        std::vector<FTParagraphProxy*> listed;
        for (int i = 0; i < doc->getNumberOfPages(); ++i)
            for (int k = 0; k < doc->getPage(i)->getParagraphCount(); ++k)
                listed.push_back(doc->getPage(i)->getParagraph(k).get());
        std::vector<FTParagraphProxy*> owned;
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            for (int k = 0; k < doc->getParagraph(i)->getProxyItemCount(); ++k)
                owned.push_back(doc->getParagraph(i)->getProxyItem(k).get());
        EXPECT_EQ(owned, listed);
    }

    // The layout the edit left, beside the one composing everything again gives.
    void expectAsAWholeLayout(const std::string& step)
    {
        SCOPED_TRACE(step);
        const auto incremental = pagesAsTheyStand();
        expectParagraphsAndPagesAgree();
        doc->markAllParagraphsDirty();
        doc->markAllPagesDirty();
        doc->compose();
        const auto whole = pagesAsTheyStand();
        ASSERT_EQ(incremental.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i)
            ASSERT_EQ(incremental[i], whole[i]) << "slice " << i;
    }

    // The paragraph in the middle of a page, and one whose last line is the
    // page's last.
    int middleOf(int page) const
    {
        FTPage& p = *doc->getPage(page);
        return p.getParagraph(p.getParagraphCount() / 2)->getParent()->getAbsoluteIndex();
    }
    int lastOn(int page) const
    {
        FTPage& p = *doc->getPage(page);
        return p.getParagraph(p.getParagraphCount() - 1)->getParent()->getAbsoluteIndex();
    }

    // A letter's paragraphs in a few sizes, some opening with a picture,
    // in sections that each begin a page: lines of several heights, pages
    // filled to different depths. (Pages that all end on their last line
    // can carry an edit's push down to the last page: the layout only
    // stands again where a page starts as it started.)
    void startLetter(int paragraphs)
    {
        start(letterOf(paragraphs));
        QImage picture(40, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        for (int i = 0; i < doc->getParagraphCount(); ++i) {
            if (i % 3 != 0)
                doc->getParagraph(i)->changeSize(i % 3 == 1 ? 10 : 14);
            if (i % 40 == 39)
                doc->getParagraph(i)->setPageBreak(true);
            if (i % 7 == 4) {
                doc->setInsertionPoint(i, 0, false);
                doc->insertPicture(picture);
            }
        }
        doc->compose();
        undo->clear();
    }

    // The most any composition since `most` was cleared laid out again.
    void noteCounts()
    {
        const auto& counts = doc->getLastComposition();
        most.rebuiltPages = std::max(most.rebuiltPages, counts.rebuiltPages);
        most.slicedParagraphs = std::max(most.slicedParagraphs, counts.slicedParagraphs);
    }
    FTDocument::CompositionCounts most;

    void pageBreakAt(int paragraph, int offset)
    {
        caretTo(paragraph, offset);
        undo->savePageBreak(doc->getInsertionOffset(), FTInsertionOffset(doc), QString());
        doc->insertPageBreak(doc->getInsertionOffset());
        doc->compose();
    }
};

TEST_F(FTRepaginationTest, EveryEditAndItsUndoLeaveTheLayoutOfAWholeComposition)
{
    struct Edit
    {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Edit> edits = {
        {"a letter typed in the middle of a page",
         [&] {
             caretTo(middleOf(2), 10);
             type(QStringLiteral("x"));
         }},
        {"words that add a line to the last paragraph of a page",
         [&] {
             caretTo(lastOn(1), 5);
             type(QStringLiteral("more words typed into it ").repeated(4));
         }},
        {"a Return that pushes a line onto the next page",
         [&] {
             caretTo(lastOn(3), 30);
             type(QStringLiteral("\r"));
         }},
        {"Returns at the start of a page",
         [&] {
             caretTo(doc->getPage(4)->getBeginOffset().paragraph, 0);
             type(QStringLiteral("\r\r\r"));
         }},
        {"a deletion that pulls lines back across several pages",
         [&] {
             select(middleOf(1), 4, middleOf(4), 9);
             backspace();
         }},
        {"a Backspace that joins two paragraphs",
         [&] {
             caretTo(middleOf(2) + 1, 0);
             backspace();
         }},
        {"a page break inserted", [&] { pageBreakAt(middleOf(3), 20); }},
        {"a page break removed",
         [&] {
             pageBreakAt(middleOf(2), 0);
             undo->clear();
             caretTo(doc->getPage(3)->getBeginOffset().paragraph, 0);
             backspace();
         }},
        {"a picture taller than the rest of the page",
         [&] {
             caretTo(lastOn(2), 3);
             QImage tall(60, 500, QImage::Format_RGB32);
             tall.fill(Qt::darkBlue);
             pasteBy([&] { doc->insertPicture(tall); });
         }},
        {"an edit on the last page",
         [&] {
             caretTo(doc->getParagraphCount() - 1, 0);
             type(QStringLiteral("the end\r"));
         }},
    };
    for (const Edit& edit : edits) {
        startLetter(70);
        ASSERT_GT(doc->getNumberOfPages(), 7);
        expectAsAWholeLayout(std::string(edit.name) + ", before");
        edit.make();
        expectAsAWholeLayout(edit.name);
        undo->undo();
        doc->compose();
        expectAsAWholeLayout(std::string(edit.name) + ", undone");
        undo->redo();
        doc->compose();
        expectAsAWholeLayout(std::string(edit.name) + ", done again");
    }
}

TEST_F(FTRepaginationTest, RandomEditsKeepTheLayoutOfAWholeComposition)
{
    startLetter(90);
    QRandomGenerator random(3);
    for (int step = 0; step < 120; ++step) {
        const int index = int(random.bounded(doc->getParagraphCount()));
        caretTo(index, int(random.bounded(doc->getParagraph(index)->getLength() + 1)));
        switch (random.bounded(6)) {
        case 0: type(QStringLiteral("typed words ").repeated(int(random.bounded(12)))); break;
        case 1: type(QStringLiteral("\r")); break;
        case 2: backspace(); break;
        case 3: {
            const int other = int(random.bounded(doc->getParagraphCount()));
            select(index, 0, other, 0);
            backspace();
            break;
        }
        case 4: pageBreakAt(index, 0); break;
        default: undo->undo(); doc->compose(); break;
        }
        expectAsAWholeLayout("step " + std::to_string(step));
        if (HasFatalFailure())
            return;
    }
}

// A key in the middle of a long letter lays out the few pages it changes,
// however long the letter.
TEST_F(FTRepaginationTest, AKeyInALongLetterLaysOutAFewPages)
{
    startLetter(3000);
    ASSERT_GT(doc->getNumberOfPages(), 300);
    const int middle = middleOf(doc->getNumberOfPages() / 2);
    // Keys typed at a place ("\b" a Backspace), or another edit there.
    const auto keys = [&](const QString& typed) {
        return [this, typed] {
            for (const QChar c : typed) {
                if (c == QLatin1Char('\b'))
                    backspace();
                else
                    type(QString(c));
                noteCounts();
            }
        };
    };
    const struct
    {
        const char* name;
        int paragraph;
        std::function<void()> edit;
    } cases[] = {
        {"words that add lines in the middle", middle, keys(QStringLiteral("x").repeated(200))},
        {"Returns and Backspaces in the middle", middle, keys(QStringLiteral("\r\r\b\b"))},
        {"words that add lines at the start", 0, keys(QStringLiteral("x").repeated(200))},
        {"Returns and Backspaces at the start", 0, keys(QStringLiteral("\r\r\b\b"))},
        {"a selection of paragraphs deleted in the middle", middle,
         [&] {
             select(middle, 3, middle + 4, 2);
             backspace();
             noteCounts();
         }},
        {"a page break in the middle, and its undo", middle,
         [&] {
             pageBreakAt(middle, 3);
             noteCounts();
             undo->undo();
             doc->compose();
             noteCounts();
         }},
    };
    for (const auto& edit : cases) {
        caretTo(edit.paragraph, 3);
        const int lines = doc->getParagraph(edit.paragraph)->getLineCount();
        most = {};
        edit.edit();
        if (QString(edit.name).startsWith(QLatin1String("words"))) {
            EXPECT_GT(doc->getParagraph(edit.paragraph)->getLineCount(), lines) << edit.name;
        }
        EXPECT_LE(most.rebuiltPages, 12) << edit.name;
        EXPECT_LE(most.slicedParagraphs, 60) << edit.name;
    }
    expectAsAWholeLayout("after the edits");
}
