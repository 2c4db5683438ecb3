// The letter in the main window's editor prints with the checks of the
// Print command and of the queue run, filled from each check, and the
// editor keeps its letter.
#include "PrintWorkflowTestSupport.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTUndoManager.h"
#include "letter/LetterFormattedText.h"
#include "mainwindow/MainWindowLetter.h"

namespace {

// Both tests put a letter with tags in the editor, print, read the words back from the PDF, and
// compare the editor's RTF before and after.
class LetterWithPrintedCheckTest : public PrintWorkflowTest
{
protected:
    // Returns the live letter by reference, not a copy, so a test can edit it before printing and
    // examine the same object afterwards.
    FormattedText& Letter(WindowLayoutEditor* main)
    {
        FormattedText& letter = main->Letter().Text();
        letter.setRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 "
                                     "Dear #PAYEE,\\par please find #Amount enclosed.\\par}"));
        return letter;
    }
    // The words of the line that starts with `first`.
    static QStringList Line(const QList<PdfText::Word>& words, const QString& first)
    {
        // `first` must occur exactly once among the words. With no match or several, the result is
        // an empty list, which fails the caller's comparison instead of picking a line by chance.
        const QList<PdfText::Word> start = Find(words, first);
        if (start.size() != 1)
            return {};
        QList<PdfText::Word> line;
        // Words belong to the line when their tops differ by less than 1 from the start word's;
        // anything to its left is left out.
        for (const PdfText::Word& w : words)
            if (std::abs(w.yMin - start[0].yMin) < 1 && w.xMin >= start[0].xMin)
                line << w;
        std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const PdfText::Word& w : line)
            texts << w.text;
        return texts;
    }
};

TEST_F(LetterWithPrintedCheckTest, TheCheckShownPrintsWithTheLetterFilledAndTheLetterStaysAsItWas)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "0"}});
    FormattedText& letter = Letter(main);
    // The user's last edit, which printing must leave undoable.
    const int end = letter.getDoc()->getParagraph(1)->getLength();
    // Equal start and end offsets select nothing, so the text goes in after "enclosed." at the end
    // of the second paragraph (index 1).
    letter.getDoc()->selectSegment(1, end, 1, end);
    letter.InsertTextWithUndo(QStringLiteral(" Yours."));
    // Taken after the edit, so it holds " Yours." and the unfilled tags.
    const QByteArray before = letter.getDoc()->getRTF();
    Fill(*main, QStringLiteral("Oak Hall"), QStringLiteral("1,250.00"), QStringLiteral("41"));
    ClickPrint(main);

    ASSERT_EQ(pdf->Files().size(), 1);
    const QList<PdfText::Word> words = Words();
    EXPECT_EQ(Line(words, QStringLiteral("Dear")), (QStringList{"Dear", "Oak", "Hall,"}));
    EXPECT_EQ(Line(words, QStringLiteral("please")), (QStringList{"please", "find", "1,250.00", "enclosed.", "Yours."}));
    // Below the check's slot: one check height and 0.3 inch down (the
    // letter's top print margin is 0).
    EXPECT_NEAR(Find(words, QStringLiteral("Dear"))[0].yMin, 252 + 0.3 * 72, 4);

    // Compared before the undo below, which itself changes the letter.
    EXPECT_EQ(letter.getDoc()->getRTF(), before);
    ASSERT_TRUE(letter.getUndoManager()->isUndoable()) << "the editor's history is kept";
    // One undo must take back " Yours." and nothing else: a step left on the history by printing
    // would be undone in its place.
    letter.getUndoManager()->undo();
    EXPECT_EQ(letter.getDoc()->getParagraph(1)->getText(false), "please find #Amount enclosed.");
}

TEST_F(LetterWithPrintedCheckTest, EachQueuedCheckCarriesTheLetterFilledWithItsOwnPayee)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "1"}});
    FormattedText& letter = Letter(main);
    const QByteArray before = letter.getDoc()->getRTF();
    // The two records differ only in number and payee.
    auto record = [](const char* number, const char* payee) {
        return QueueRecord::FromLine(
            QStringList{"123456789", "123456789012", number, "03/14/2026", payee, "20.00", "Rent"}.join(u'\t'));
    };
    ModuleGlobals::PrintQueue = {record("101", "Ann"), record("102", "Bob")};
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());

    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(Line(Words(0, 1), QStringLiteral("Dear")), (QStringList{"Dear", "Ann,"}));
    // "Bob," on the second page shows that its fill began from the tag, not from text already
    // filled with "Ann".
    EXPECT_EQ(Line(Words(0, 2), QStringLiteral("Dear")), (QStringList{"Dear", "Bob,"}));
    EXPECT_EQ(letter.getDoc()->getRTF(), before);
}

} // namespace
