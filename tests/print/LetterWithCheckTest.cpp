// The letter printed with a check: filled from the check, drawn on the
// check's page where its area lies, only when the check prints alone with
// an amount, and given back to the editor as it was.
#include "PrintTestSupport.h"

#include "framework/Native.h"
#include "support/Ink.h"

#include "formattedtext/control/FTControlSupport.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTUndoManager.h"
#include "print/CheckPrintContext.h"
#include "print/PrintedLetter.h"

#include <gtest/gtest.h>

namespace {

using PdfText::Word;

class LetterWithCheckTest : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        editor = new FTHostWindow(false, 600, 300);
        editor->ft->myLeftMargin = 1.0f;
        editor->ft->myRightMargin = 1.0f;
        editor->ft->myTopMargin = 0.5f;
        editor->ft->myBottomMargin = 0.5f;
        editor->EnsureOpen();
        letter().setRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 Dear #PAYEE,\\par "
                                       "we send #Amount for #For.\\par}"));
        editor->textChanges = 0;
    }
    void TearDown() override
    {
        if (editor)
            editor->Close();
        PrintTest::TearDown();
    }

    FormattedText& letter() { return *editor->ft; }

    // Prints the letter alone on a page of a 300-dpi PDF, as the engine's
    // last step for a check with these texts; answers the page's words.
    QList<Word> PrintLetter(double amount, int position)
    {
        UsePdf(300);
        EXPECT_TRUE(ModuleGlobals::ensurePageSetup());
        MakeFace();
        std::shared_ptr<Graphics> g = OpenJob();
        CheckPrintContext c(*g, *face);
        c.PS = ModuleGlobals::PrintScale;
        c.LS = ModuleGlobals::LayoutScale;
        c.amount = amount;
        c.position = position;
        c.kept.payee = QStringLiteral("Jane {Q.} Sample");
        c.kept.amount = QStringLiteral("1,234.50");
        c.kept.memo = QStringLiteral("Rent");
        g->DrawString(QStringLiteral("Check"), 100, 100); // the page is never empty
        PrintedLetter::PrintWithCheck(c, letter());
        EXPECT_TRUE(g->EndJob());
        return PdfText::Words(dir.filePath(QStringLiteral("job.pdf")));
    }

    static const Word* Find(const QList<Word>& words, const QString& text)
    {
        for (const Word& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }

    FTHostWindow* editor = nullptr;
};

TEST_F(LetterWithCheckTest, TheFilledLetterPrintsInItsAreaAndTheEditorGetsItsLetterBack)
{
    const QString before = letter().getDoc()->getRTF();
    const QList<Word> words = PrintLetter(1234.50, 0);

    ASSERT_TRUE(Find(words, QStringLiteral("Jane")));
    EXPECT_TRUE(Find(words, QStringLiteral("{Q.}"))) << "braces in a payee print as typed";
    EXPECT_TRUE(Find(words, QStringLiteral("1,234.50")));
    EXPECT_TRUE(Find(words, QStringLiteral("Rent.")));
    EXPECT_FALSE(Find(words, QStringLiteral("#PAYEE,")));

    // Standard face at the top: one check height plus 0.3 inch down; the
    // letter's own margins count from the paper's edges.
    const Word& dear = *Find(words, QStringLiteral("Dear"));
    const double areaTop = 252 + 0.3 * 72;
    EXPECT_NEAR(dear.xMin, 72, 1.5) << "the left print margin, 1 inch";
    EXPECT_GT(dear.yMin, areaTop + 36 - 1);
    EXPECT_LT(dear.yMin, areaTop + 36 + 6) << "the top print margin, half an inch";

    EXPECT_EQ(letter().getDoc()->getRTF(), before);
    EXPECT_FALSE(letter().getUndoManager()->isUndoable());
}

// A letter without a top margin starts right at the top of its area, its
// first line whole, although the printer cannot print at the paper's edge.
TEST_F(LetterWithCheckTest, ALetterWithoutTopMarginStartsAtTheTopOfItsAreaWithItsFirstLineWhole)
{
    PicturePrintBackend& pages = UsePictures(300);
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup());
    ASSERT_NE(ModuleGlobals::PageSetup->PageTop(), 0) << "a printer with a margin of its own";
    editor->ft->myTopMargin = 0;
    MakeFace();
    {
        std::shared_ptr<Graphics> g = OpenJob();
        CheckPrintContext c(*g, *face);
        c.PS = ModuleGlobals::PrintScale;
        c.amount = 10;
        c.position = 0;
        PrintedLetter::PrintWithCheck(c, letter());
        ASSERT_TRUE(g->EndJob());
    }
    const QImage& page = Native::Image(*pages.JobPages(pages.JobCount() - 1).front());
    const int areaTop = int(252 * ModuleGlobals::PrintScale + 0.3 * 300);
    const Ink::Box ink = Ink::Inked(page, QRect(0, areaTop, page.width(), 300));
    ASSERT_GT(ink.h, 0);
    EXPECT_LT(ink.y - areaTop, 20) << "the first line starts at the area's top";
    EXPECT_GT(ink.h, 50) << "the first line is whole (12 points are 50 dots)";
    EXPECT_NEAR(ink.x, 300, 8) << "1 inch from the paper's left edge";
}

TEST_F(LetterWithCheckTest, AtTheBottomOfTheStandardPageTheLetterStandsAboveTheCheck)
{
    const QList<Word> words = PrintLetter(10, 2);
    const Word* dear = Find(words, QStringLiteral("Dear"));
    ASSERT_TRUE(dear);
    EXPECT_GT(dear->yMin, 36 - 1);
    EXPECT_LT(dear->yMin, 36 + 6);
}

TEST_F(LetterWithCheckTest, NoLetterWithoutAnAmountThreeToAPageOrOnTheTestPage)
{
    struct Case
    {
        const char* what;
        double amount;
        int position;
        bool testPage;
    };
    const Case cases[] = {
        {"no amount", 0, 0, false},
        {"three to a page", 25, 3, false},
        {"the preferences' test page", 25, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleGlobals::TestPrintFlag = c.testPage;
        const QList<Word> words = PrintLetter(c.amount, c.position);
        ModuleGlobals::TestPrintFlag = false;
        EXPECT_TRUE(Find(words, QStringLiteral("Check")));
        EXPECT_FALSE(Find(words, QStringLiteral("Dear")));
        EXPECT_EQ(editor->textChanges, 0) << "the letter is not touched";
    }
}

TEST_F(LetterWithCheckTest, OnlyTheLettersFirstPagePrintsWithTheCheck)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 Dear #PAYEE,\\par ");
    for (int i = 0; i < 80; ++i)
        rtf += QStringLiteral("Line %1\\par ").arg(i);
    rtf += QStringLiteral("Closing\\par}");
    letter().setRTF(rtf);
    ASSERT_GT(letter().getDoc()->getNumberOfPages(), 1);

    const QList<Word> words = PrintLetter(10, 1);
    EXPECT_TRUE(Find(words, QStringLiteral("Jane")));
    EXPECT_FALSE(Find(words, QStringLiteral("Closing")));
    EXPECT_EQ(PdfText::PageCount(dir.filePath(QStringLiteral("job.pdf"))), 1);
    // Middle position: 1.5 check heights from two heights plus 0.3 inch.
    const double bottom = 2 * 252 + 0.3 * 72 + 1.5 * 252;
    for (const Word& w : words)
        EXPECT_LT(w.yMax, bottom + 1) << qPrintable(w.text) << " stays inside the letter's area";
}

} // namespace
