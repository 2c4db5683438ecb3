// A letter written, formatted and edited as in a word processor, with the
// real fonts, by keys and clicks only. Set QM_SHOT_DIR to a folder to keep
// what the control shows at each stage as PNGs.
#include "FTInputSupport.h"

namespace {

class FormattedTextSessionTest : public FTInputTest
{
protected:
    void SetUp() override
    {
        FTInputTest::SetUp();
        FTUtilities::setMeasurer(nullptr);
        ft->setText(QString());
    }
    void configure(FTInputWindow& w) override
    {
        FTInputTest::configure(w);
        w.ft->ShowMarginGuides = true;
        w.ft->DisplayAlignment = 1;
    }
    // Selects a paragraph by a triple click on it.
    void tripleClick(int paragraph, int offset)
    {
        const QPoint at = pointOf(paragraph, offset);
        for (int i = 0; i < 3; ++i)
            click(at);
        advance(ft->getTripleClickTime() + 1);
    }
    void doubleClick(int paragraph, int offset)
    {
        const QPoint at = pointOf(paragraph, offset);
        click(at);
        click(at);
        advance(ft->getTripleClickTime() + 1);
    }
};

TEST_F(FormattedTextSessionTest, ALetterIsWrittenFormattedAndEdited)
{
    type(QStringLiteral("Quillmark Letter"));
    key(Qt::Key_Return);
    type(QStringLiteral("Dear customer,"));
    key(Qt::Key_Return);
    type(QStringLiteral("Please find enclosed our check for the amount we agred on. The letter wraps over "
                        "several lines, so that the paragraph shows how text flows between the margins."));
    key(Qt::Key_Return);
    type(QStringLiteral("Kind regards,"));
    settle();
    shot(*ft, QStringLiteral("session-1-typed"));

    // The heading: bold, larger, centred.
    tripleClick(0, 3);
    ft->changeBoldStyle();
    ft->changeSize(20);
    ft->changeCenterAlignment();
    // A word in italics, a stretch underlined, a word in red.
    doubleClick(2, 2); // "Please"
    ft->changeItalicStyle();
    click(2, 12);
    click(2, 28, Qt::ShiftModifier); // "enclosed our che"
    advance(ft->getTripleClickTime() + 1);
    ft->changeUnderlineStyle();
    doubleClick(2, 27); // "check"
    ft->changeTextColor(Color::RGB(0xC0, 0x20, 0x20));
    settle();
    shot(*ft, QStringLiteral("session-2-formatted"));

    // Mend the typo: after "agred", one word left, into it, type the missing letter.
    click(2, 53);
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    type(QStringLiteral("e"));
    EXPECT_TRUE(texts().at(2).contains(QLatin1String("we agreed on")));
    // A word deleted with Ctrl+Backspace at the end of "several".
    const int several = texts().at(2).indexOf(QLatin1String("several")) + 7;
    click(2, several);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_FALSE(texts().at(2).contains(QLatin1String("several")));
    // "Dear customer," moved to the end by cut and paste.
    tripleClick(1, 2);
    ft->editCutAction();
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Return);
    ft->editPasteAction();
    settle();
    shot(*ft, QStringLiteral("session-3-edited"));
    EXPECT_EQ(texts().first(), "Quillmark Letter");
    EXPECT_TRUE(texts().last().startsWith(QLatin1String("Dear customer,")));
    // And back with one Undo.
    ft->editUndoAction();
    settle();
    EXPECT_EQ(undoName(), "Typing");
    shot(*ft, QStringLiteral("session-4-undone"));
}

} // namespace
