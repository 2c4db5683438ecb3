/*
 * Puts a document through long random sequences of edits and checks its structure after every
 * step. Each step picks two positions and one of fourteen operations, applies it, composes, and
 * then compares paragraphs, lines and pages with each other. Composing has to come before the
 * checks, since they require clean paragraphs and lines already placed on pages. The random
 * generator has a fixed seed, so a failure can be repeated.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QImage>
#include <QRandomGenerator>

// Long random editing sessions through the document's public operations,
// positions chosen anywhere (reversed, past the end): nothing crashes, the
// paragraphs stay numbered, every paragraph's lines tile it and every line
// is on a page.
class FTEditingSessionTest : public FTModelTest
{
protected:
    FTInsertionOffset anywhere(QRandomGenerator& random)
    {
        // The paragraph ranges from -1 to the paragraph count, one beyond the list on either side;
        // the clamp serves just to read a length from an existing paragraph. The offset may exceed
        // that length by up to 2.
        int p = int(random.bounded(doc->getParagraphCount() + 1)) - (random.bounded(8) == 0 ? 1 : 0);
        FTParagraph* paragraph = doc->getParagraph(std::clamp(p, 0, doc->getParagraphCount() - 1));
        int o = int(random.bounded(paragraph->getLength() + 3));
        return at(p, o);
    }

    // The caret is checked after the operations that place it; range
    // deletion and joining leave it to their caller.
    void checkInvariants(bool caretPlaced)
    {
        ASSERT_GE(doc->getParagraphCount(), 1);
        int placedLines = 0;
        for (int i = 0; i < doc->getParagraphCount(); ++i) {
            FTParagraph& p = *doc->getParagraph(i);
            ASSERT_EQ(p.getAbsoluteIndex(), i);
            ASSERT_FALSE(p.isDirty());
            expectTiled(p);
            int sliceLines = 0;
            for (int k = 0; k < p.getProxyItemCount(); ++k)
                sliceLines += p.getProxyItem(k)->getLineCount();
            // Lines are counted in three places that must agree: in each paragraph, in its proxy
            // items and on the pages. A line missing from a page, for example, makes onPages
            // smaller than placedLines.
            ASSERT_EQ(sliceLines, p.getLineCount()) << "paragraph " << i;
            placedLines += sliceLines;
        }
        int onPages = 0;
        for (int i = 0; i < doc->getNumberOfPages(); ++i)
            onPages += doc->getPage(i)->getPageLineCount();
        ASSERT_EQ(onPages, placedLines);
        FTParagraph* caretParagraph = doc->getInsertionPoint().getCurrentParagraph();
        ASSERT_TRUE(caretParagraph);
        if (caretPlaced) {
            ASSERT_LE(doc->getInsertionOffset().offset, caretParagraph->getLength());
        }
    }
};

TEST_F(FTEditingSessionTest, RandomSessionsKeepTheModelConsistent)
{
    QRandomGenerator random(4242);
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    // The emoji takes two UTF-16 units in a QString, so a random offset can also fall inside a
    // character.
    const QStringList texts = {"a", "word ", "two words ", "\t", "\r", "line\rbreaks\r", "  ", "é😀ß", "x\ty"};
    for (int session = 0; session < 8; ++session) {
        setText(QStringLiteral("start of the letter\rsecond paragraph"));
        for (int step = 0; step < 250; ++step) {
            FTInsertionOffset a = anywhere(random), b = anywhere(random);
            FTParagraphPtr joined;
            int operation = int(random.bounded(14));
            switch (operation) {
            case 0: case 1: case 2: case 3:
                doc->setInsertionPoint(a, false);
                doc->insertString(texts.at(int(random.bounded(texts.size()))), nullptr);
                break;
            case 4: doc->setInsertionPoint(a, false); doc->deleteCharacter(random.bounded(2) == 0, joined); break;
            case 5: doc->deleteSegment(a, b); break;
            case 6: doc->selectSegment(a, b); doc->deleteSelected(); break;
            case 7: doc->setInsertionPoint(a, false); doc->insertPicture(image); break;
            case 8: doc->changeStyle(a, b, int(random.bounded(7)), random.bounded(2) == 0); break;
            // Sizes run from -2 to 27, so zero and negative ones are tried too.
            case 9: doc->changeSize(int(random.bounded(30)) - 2, a, b); break;
            case 10: doc->setInsertionPoint(a, false); doc->insertPageBreak(doc->getInsertionOffset()); break;
            case 11: doc->combineParagraphs(a.paragraph); break;
            case 12: doc->selectSegment(a, b); doc->setParagraphAlignment(int(random.bounded(4))); doc->deselectAll(); break;
            default: doc->changeBackgroundColor(a, b, Color::RGB(255, 255, 0)); break;
            }
            doc->compose();
            // The operations excluded here are called with a range or a paragraph and do not place
            // the caret first, so its offset is not checked after them.
            checkInvariants(operation != 5 && operation != 8 && operation != 9 && operation != 11 && operation != 13);
            // A failed ASSERT leaves checkInvariants() but not this loop, so the failure is tested
            // here to stop and name the session and step.
            if (HasFatalFailure()) {
                ADD_FAILURE() << "session " << session << " step " << step;
                return;
            }
        }
    }
}
