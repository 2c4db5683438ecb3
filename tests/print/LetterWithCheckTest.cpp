// The letter printed with a check: filled from the check, drawn on the
// check's page where its area lies, only when the check prints alone with
// an amount, and given back to the editor as it was.
#include "PrintTestSupport.h"

#include "framework/Native.h"
#include "support/Ink.h"

#include "formattedtext/control/FTControlSupport.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTUndoManager.h"
#include "checkface/CheckPrintContext.h"
#include "print/PrintedLetter.h"
#include "framework/gfx/Picture.h"

#include <QRegularExpression>

#include <cmath>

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
        letter().setRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 Dear #PAYEE,\\par "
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
        CheckPrintContext c(*g, *checkFace);
        c.PS = ModuleGlobals::PrintScale;
        c.LS = ModuleGlobals::LayoutScale;
        c.check.cents = std::llround(amount * 100);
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
    // The user's last edit, which printing must leave undoable.
    const int end = letter().getDoc()->getParagraph(1)->getLength();
    letter().getDoc()->selectSegment(1, end, 1, end);
    letter().InsertTextWithUndo(QStringLiteral(" Yours."));
    const QByteArray before = letter().getDoc()->getRTF();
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
    ASSERT_TRUE(letter().getUndoManager()->isUndoable()) << "the editor's history is kept";
    letter().getUndoManager()->undo();
    EXPECT_EQ(letter().getDoc()->getParagraph(1)->getText(false), "we send #Amount for #For.");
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
        CheckPrintContext c(*g, *checkFace);
        c.PS = ModuleGlobals::PrintScale;
        c.check.cents = 1000;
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

// What does not fit in the letter's area prints on the following sheets of
// the same job, at the letter's top margin from the sheet's top: every line
// once, in order.
TEST_F(LetterWithCheckTest, ALongLetterGoesOnOnTheFollowingSheets)
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 Dear #PAYEE,\\par ");
    for (int i = 1; i <= 80; ++i)
        rtf += "Line L" + QByteArray::number(i) + "\\par ";
    rtf += "Closing\\par}";
    letter().setRTF(rtf);

    const QList<Word> words = PrintLetter(10, 1);
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const int pages = PdfText::PageCount(pdf);
    ASSERT_EQ(pages, 3) << "the check's sheet and two more";
    QStringList lines;
    for (int page = 1; page <= pages; ++page) {
        const QList<Word> onPage = PdfText::Words(pdf, page);
        double firstTop = 1e9;
        for (const Word& w : onPage)
            if (QRegularExpression(QStringLiteral("^(L\\d+|Closing)$")).match(w.text).hasMatch()) {
                lines << w.text;
                firstTop = std::min(firstTop, w.yMin);
            }
        if (page == 1) {
            EXPECT_TRUE(Find(onPage, QStringLiteral("Jane")));
            // Middle position: 1.5 check heights from two heights plus 0.3 inch.
            const double bottom = 2 * 252 + 0.3 * 72 + 1.5 * 252;
            for (const Word& w : onPage)
                EXPECT_LT(w.yMax, std::min(bottom, 792.0) + 1) << qPrintable(w.text) << " stays in the area";
        } else {
            EXPECT_GT(firstTop, 36 - 1) << "page " << page << ": the top margin from the sheet's top";
            EXPECT_LT(firstTop, 36 + 6) << "page " << page;
        }
    }
    QStringList expected;
    for (int i = 1; i <= 80; ++i)
        expected << QStringLiteral("L%1").arg(i);
    expected << "Closing";
    EXPECT_EQ(lines, expected) << "every line once, in order";
}

// Printing a check fills and prints a copy: the letter's form, caret,
// scroll, margins and undo history are as they were, and no change of
// text is reported.
TEST_F(LetterWithCheckTest, PrintingLeavesTheLetterBeingWrittenUntouched)
{
    FormattedText& ft = letter();
    ft.setRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 Dear {\\b #}Payee, see our site.\\par "
                             "Yours, #For\\par}"));
    FTDocument& doc = *ft.getDoc();
    doc.selectSegment(0, 13, 0, 21); // "see our site"
    ft.changeHyperLink(QStringLiteral("https://example.org/"), false);
    Picture logo(40, 20, 32);
    doc.setInsertionPoint(1, 6, false);
    ft.insertPicture(&logo, nullptr);
    doc.setInsertionPoint(0, 9, false); // mid-text, inside "Payee"
    ft.getUndoManager()->clear();
    ft.changeBoldStyle(); // one undoable step, nothing selected
    doc.setInsertionPoint(0, 9, false);
    const QString xml = doc.getXML();
    const FTInsertionOffset caret = doc.getInsertionOffset();
    const QString undoName = ft.getUndoManager()->getUndoName();
    const int undoCount = ft.getUndoManager()->undoCount(), redoCount = ft.getUndoManager()->redoCount();
    const double left = ft.myLeftMargin, top = ft.myTopMargin, right = ft.myRightMargin;
    const int scroll = ft.getYDisplayPosition();
    const int pagesShown = doc.getNumberOfPages();
    const bool selected = doc.isSelected();
    ASSERT_TRUE(xml.contains("example.org"));
    ASSERT_EQ(undoName, "Bold");
    editor->textChanges = 0;

    const QList<Word> words = PrintLetter(10, 0);
    ASSERT_TRUE(Find(words, QStringLiteral("Jane"))) << "the copy was filled";
    EXPECT_TRUE(Find(words, QStringLiteral("Rent")));

    EXPECT_EQ(doc.getXML(), xml);
    EXPECT_EQ(ft.getDoc(), &doc) << "the same document";
    EXPECT_EQ(doc.getInsertionOffset().paragraph, caret.paragraph);
    EXPECT_EQ(doc.getInsertionOffset().offset, caret.offset);
    EXPECT_EQ(doc.isSelected(), selected);
    EXPECT_EQ(ft.getUndoManager()->getUndoName(), undoName);
    EXPECT_EQ(ft.getUndoManager()->undoCount(), undoCount);
    EXPECT_EQ(ft.getUndoManager()->redoCount(), redoCount);
    EXPECT_EQ(ft.myLeftMargin, left);
    EXPECT_EQ(ft.myTopMargin, top);
    EXPECT_EQ(ft.myRightMargin, right);
    EXPECT_EQ(ft.getYDisplayPosition(), scroll);
    EXPECT_EQ(doc.getNumberOfPages(), pagesShown);
    EXPECT_EQ(editor->textChanges, 0);
    ft.getUndoManager()->undo();
    EXPECT_NE(doc.getXML(), xml) << "the step is still there to undo";
}

} // namespace
