// Every formatting command: on the selection, on the word at the caret, on
// the pending style; each undone as one step under its name.
#include "FTInputSupport.h"

#include "formattedtext/model/FTCharacterStyle.h"

namespace {

// The offsets in these tests count through "The quick brown fox": "quick" is 4 to 9, "brown" 10 to
// 15 and "fox" 16 to 19, the end of the text.
class FormattedTextFormattingTest : public FTInputTest
{
protected:
    void SetUp() override
    {
        FTInputTest::SetUp();
        ft->setText(QStringLiteral("The quick brown fox"));
    }
    // The style run holding the character after an offset of paragraph 0.
    FTStyleRun& runAt(int offset)
    {
        FTParagraph* p = doc->getParagraph(0);
        // The cast is unchecked, so the offset has to fall on text. The 1 is added because an item
        // is looked up by the offset after its character.
        return static_cast<FTStyleRun&>(*p->getItem(p->findItem(offset + 1, false)));
    }
    int selectionEvents = 0;
};

TEST_F(FormattedTextFormattingTest, EachCharacterCommandChangesTheSelectionAndUndoesAsOneStep)
{
    const Color red = Color::RGB(0xFF, 0, 0);
    struct Case
    {
        const char* name;
        std::function<void()> apply;
        std::function<bool(FTStyleRun&)> applied;
        // Whether the command is expected to raise the host's text change notice. Some commands
        // change the document and can be undone, yet raise none.
        bool textChanged;
    };
    // Each name is the one the command records for undo, and must match to the letter, capitals
    // included. The sizes 13 and 11 are one step up and one down from a start of 12, which holds
    // because every case is undone before the next.
    const std::vector<Case> cases = {
        {"Bold", [&] { ft->changeBoldStyle(); }, [](FTStyleRun& r) { return r.look().bold; }, true},
        {"Italic", [&] { ft->changeItalicStyle(); }, [](FTStyleRun& r) { return r.look().italic; }, true},
        {"Underline", [&] { ft->changeUnderlineStyle(); }, [](FTStyleRun& r) { return r.look().underline; }, true},
        {"Strikethrough", [&] { ft->changeStrikeThrough(); }, [](FTStyleRun& r) { return r.look().strikeThrough; }, true},
        {"Subscript", [&] { ft->changeSubscript(); }, [](FTStyleRun& r) { return r.look().scriptLevel < 0; }, true},
        {"Superscript", [&] { ft->changeSuperscript(); }, [](FTStyleRun& r) { return r.look().scriptLevel > 0; }, true},
        {"Font", [&] { ft->changeFont(QStringLiteral("Courier")); },
         [](FTStyleRun& r) { return r.font() == QLatin1String("Courier"); }, true},
        {"Size", [&] { ft->changeSize(20); }, [](FTStyleRun& r) { return r.getFontSize() == 20; }, true},
        {"Size", [&] { ft->makeFontBigger(); }, [](FTStyleRun& r) { return r.getFontSize() == 13; }, false},
        {"Size", [&] { ft->makeFontSmaller(); }, [](FTStyleRun& r) { return r.getFontSize() == 11; }, false},
        {"Text Color", [&] { ft->changeTextColor(red); }, [&](FTStyleRun& r) { return r.look().textColor == red; }, true},
        {"Background Color", [&] { ft->changeBackgroundColor(red); },
         [](FTStyleRun& r) { return r.useBackgroundColor(); }, true},
        {"Mark", [&] { ft->changeMark(red); }, [](FTStyleRun& r) { return r.look().marked; }, true},
        {"opacity", [&] { ft->ChangeOpacity(40); }, [](FTStyleRun& r) { return r.look().colorOpacity == 40; }, true},
        {"Shadow", [&] { ft->ChangeShadow(true, red, 2, 3, 50, 45); }, [](FTStyleRun& r) { return r.shadow().hasShadow; },
         true},
        {"Upper Case", [&] { ft->changeToUpperCase(); },
         [](FTStyleRun& r) { return r.getText(false).contains(QLatin1String("BROWN")); }, true},
        {"Title Case", [&] { ft->changeToTitleCase(); },
         [](FTStyleRun& r) { return r.getText(false).contains(QLatin1String("Brown")); }, true},
        {"hyperlink", [&] { ft->changeHyperLink(QStringLiteral("https://example.org"), false); },
         [](FTStyleRun& r) { return r.isHyperlink(); }, false},
    };
    for (const Case& c : cases) {
        // "brown" is selected anew for every case, and the run is then looked up at offset 11,
        // well inside it.
        ft->selectSegment(0, 10, 0, 15);
        const QString before = doc->getXML();
        // The notices are counted as a difference, since the number goes on rising from case to
        // case.
        const int changes = window->textChanges;
        c.apply();
        EXPECT_TRUE(c.applied(runAt(11))) << c.name;
        EXPECT_EQ(undoName(), c.name);
        EXPECT_EQ(window->textChanges, changes + (c.textChanged ? 1 : 0)) << c.name;
        EXPECT_EQ(selection(), std::vector<int>({0, 10, 0, 15})) << "the selection stays: " << c.name;
        // The whole XML is compared, so a command that needed two steps, or left a trace in the
        // styles, would fail here.
        ft->editUndoAction();
        EXPECT_EQ(doc->getXML(), before) << "undone: " << c.name;
    }
}

TEST_F(FormattedTextFormattingTest, TogglesMakeAPartlyStyledSelectionWholeThenPlain)
{
    // Only "quick" is made italic, directly in the document, to give a selection that is partly
    // styled. The first toggle must then complete the style, and not remove it.
    doc->changeItalicStyle(doc->newInsertionOffset(0, 4), doc->newInsertionOffset(0, 9), true);
    ft->selectSegment(0, 0, 0, 19);
    ft->changeItalicStyle();
    EXPECT_TRUE(ft->selectionItalic(false));
    ft->changeItalicStyle();
    EXPECT_FALSE(ft->selectionItalic(true));
    doc->changeSubscript(doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, 19), true);
    // Subscript and superscript exclude each other: the command replaces the one with the other
    // instead of first going back to normal.
    ft->changeSuperscript();
    EXPECT_TRUE(ft->selectionSuperscript(false)) << "subscript text becomes superscript";
}

TEST_F(FormattedTextFormattingTest, WithoutASelectionTheWordAtTheCaretChanges)
{
    // Offset 12 is inside "brown". The first and the last letter of the word, at 10 and 14, are
    // checked, and then the space before it, at 9.
    ft->setInsertionPoint(0, 12, true);
    ft->changeBoldStyle();
    EXPECT_TRUE(runAt(10).look().bold);
    EXPECT_TRUE(runAt(14).look().bold);
    EXPECT_FALSE(runAt(9).look().bold) << "only the word";
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(caret(), std::make_tuple(0, 12));
    EXPECT_EQ(undoName(), "Bold");
}

TEST_F(FormattedTextFormattingTest, OutsideAWordThePendingStyleChangesForTheNextText)
{
    // The caret stands right after "fox", which does not count as inside the word. The commands
    // then have no text to change and set the style for what is typed next.
    ft->setInsertionPoint(0, 19, true);
    const int undoItems = ft->undo->undoCount();
    const int changes = window->textChanges;
    ft->changeBoldStyle();
    ft->changeItalicStyle();
    EXPECT_EQ(ft->undo->undoCount(), undoItems) << "nothing recorded";
    // Each command still raises its notice, though no text has changed and no undo step was made.
    EXPECT_EQ(window->textChanges, changes + 2);
    EXPECT_TRUE(ft->selectionBold(false)) << "the queries report the pending style";
    type(QStringLiteral("!"));
    EXPECT_TRUE(runAt(19).look().bold);
    EXPECT_TRUE(runAt(19).look().italic);
    // The pending style is used up by the first text typed. A later command starts a new one, as
    // the next lines rely on.
    EXPECT_FALSE(ft->styleBinding) << "typing took it";
    ft->changeSubscript();
    ft->changeSubscript();
    EXPECT_EQ(ft->styleBinding->scriptLevel.get(), 0) << "twice: back to normal";
    // The "!" before the caret is bold, so the first toggle turns the pending bold off and the
    // second on again, equal to that character.
    ft->changeBoldStyle();
    ft->changeBoldStyle();
    EXPECT_FALSE(ft->styleBinding->bold.get() != runAt(19).look().bold) << "twice at one place: as it was";
}

TEST_F(FormattedTextFormattingTest, SizesStayWithinOneToAThousand)
{
    ft->selectSegment(0, 0, 0, 3);
    // The steps stop at the bounds: 1000 does not become 1001, and 1 does not become 0.
    ft->changeSize(1000);
    ft->makeFontBigger();
    EXPECT_EQ(ft->selectionFontSize(), 1000);
    ft->changeSize(1);
    ft->makeFontSmaller();
    EXPECT_EQ(ft->selectionFontSize(), 1);
    ft->changeSize(0);
    EXPECT_EQ(ft->selectionFontSize(), ft->DefaultFontSize) << "a size below 1 is the default";
}

TEST_F(FormattedTextFormattingTest, PlainKeepsFontSizeAndMark)
{
    ft->selectSegment(0, 0, 0, 3);
    ft->changeFont(QStringLiteral("Courier"));
    ft->changeBoldStyle();
    ft->changeMark(Color::RGB(0xFF, 0xFF, 0));
    // Of the looks set above, only the bold goes. Font and mark are checked because this command
    // leaves them in place.
    ft->changePlainStyle();
    EXPECT_FALSE(ft->selectionBold(true));
    EXPECT_EQ(ft->selectionFontName(), "Courier");
    EXPECT_TRUE(ft->selectionMarked(false));
    EXPECT_EQ(undoName(), "Plain");
}

TEST_F(FormattedTextFormattingTest, AReadOnlyControlIgnoresEveryCommand)
{
    ft->selectSegment(0, 0, 0, 3);
    // The selection is made first, so each command below has text to act on and only the read-only
    // state can stop it. They stand for the different kinds: look, font, alignment, letter case
    // and link.
    ft->setReadOnly(true);
    const QString before = doc->getXML();
    const int changes = window->textChanges;
    ft->changeBoldStyle();
    ft->changeFont(QStringLiteral("Courier"));
    ft->changeCenterAlignment();
    ft->changeToUpperCase();
    ft->changeHyperLink(QStringLiteral("x"), false);
    EXPECT_EQ(doc->getXML(), before);
    EXPECT_EQ(window->textChanges, changes);
}

TEST_F(FormattedTextFormattingTest, CommandsRaiseNoSelectionNotice)
{
    ft->selectSegment(0, 0, 0, 3);
    int notices = 0;
    // The handler is set after the selection is made, so that only the commands could raise the
    // notices it counts.
    ft->OnSelectionChanged = [&] { ++notices; };
    ft->changeBoldStyle();
    ft->changeCenterAlignment();
    EXPECT_EQ(notices, 0);
}

TEST_F(FormattedTextFormattingTest, ParagraphCommandsCoverEveryTouchedParagraphInOneStep)
{
    ft->setText(QStringLiteral("one\rtwo\rthree\rfour"));
    // The selection begins inside "two" and ends inside "four". A paragraph touched only in part
    // counts in full, so paragraphs 1 to 3 change and paragraph 0 does not.
    ft->selectSegment(1, 1, 3, 2);
    ft->changeCenterAlignment();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(doc->getParagraph(i)->getAlignment(), 2);
    // Alignment 1 is left and 2 is center, as the commands here show.
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 1);
    EXPECT_EQ(undoName(), "Center Alignment");
    ft->editUndoAction();
    EXPECT_EQ(doc->getParagraph(2)->getAlignment(), 1);
    // A spacing of 0 comes out as 1.0, which the paragraphs already have. As the centering was
    // undone before, the undo list must still be empty.
    ft->changeLineSpacing(0);
    EXPECT_EQ(doc->getParagraph(1)->getLineSpacing(), 1.0);
    EXPECT_FALSE(ft->isUndoActionAvailable()) << "a spacing that changes nothing is no step";
    ft->changeLineSpacing(2.0);
    EXPECT_EQ(ft->selectionLineSpacing(), 2.0);
    EXPECT_EQ(undoName(), "Line Spacing");
    // Setting the same spacing again records nothing. One undo therefore leads from 2.0 back to
    // 1.0.
    ft->changeLineSpacing(2.0);
    ft->editUndoAction();
    EXPECT_EQ(ft->selectionLineSpacing(), 1.0) << "applied twice, taken back at once";
    ft->changeParagraphBackgroundColor(Color::RGB(0xEE, 0xEE, 0xFF));
    EXPECT_EQ(doc->getParagraph(2)->getBackgroundColor(), Color::RGB(0xEE, 0xEE, 0xFF));
    EXPECT_EQ(undoName(), "Paragraph Color");
    ft->changeRightAlignment();
    ft->changeLeftAlignment();
    EXPECT_EQ(ft->selectionAlignment(), 1);
}

TEST_F(FormattedTextFormattingTest, ParagraphMarginsMustLeaveTheTextRoom)
{
    ft->setText(QStringLiteral("one\rtwo\rthree"));
    ft->setReadOnly(true);
    // The range runs to paragraph 5 although the last one is 2, so the command has to stop at the
    // end of the document. The first two measures are the first indent and the left margin.
    ft->changeParagraphMarigns(0, 5, 0.25, 0.5, 0.5, 0.1, 0.2);
    EXPECT_EQ(doc->getParagraph(2)->getLeftMargin(), 0.5) << "read-only: the host's command still acts; stops at the end";
    EXPECT_EQ(doc->getParagraph(0)->getFirstIndent(), 0.25);
    EXPECT_EQ(undoName(), "Paragraph Margins");
    // This form takes a single paragraph. A left margin of 20 would leave the text no width, so
    // the 0.5 set before must remain.
    ft->changeParagraphMarigns(doc->getParagraph(1), 0, 20, 0, 0, 0);
    EXPECT_EQ(doc->getParagraph(1)->getLeftMargin(), 0.5) << "no room left: refused";
}

TEST_F(FormattedTextFormattingTest, LinkCommandsActOnTheWholeLinkAtTheCaret)
{
    ft->setText(QStringLiteral("see the site now"));
    // The link covers "the site", offsets 4 to 12. Making "site" bold then splits it into two
    // runs, so a command that handled only the run at the caret would miss the second.
    doc->ChangeHyperLink(doc->newInsertionOffset(0, 4), doc->newInsertionOffset(0, 12), QStringLiteral("a"), false);
    doc->changeBoldStyle(doc->newInsertionOffset(0, 8), doc->newInsertionOffset(0, 12), true);
    ft->setInsertionPoint(0, 5, true);
    ft->changeHyperLink(QStringLiteral("b"), true);
    EXPECT_EQ(runAt(10).link().HyperLink, "b") << "the whole link, across its styles";
    EXPECT_EQ(undoName(), "hyperlink");
    ft->selectSegment(0, 13, 0, 16);
    // With false as the last argument the caret moves into the link while "now" stays selected, so
    // the two compete and the command has to choose.
    ft->setInsertionPoint(0, 5, false);
    const Color green = Color::RGB(0, 0x80, 0);
    ft->changeHyperLinkColor(green, green, green, green, true, true, true, true);
    EXPECT_EQ(runAt(10).link().hyperLinkColor, green) << "the link at the caret, not the selection";
    EXPECT_EQ(undoName(), "hyperlinkcolor");
    ft->removeHyperLink();
    EXPECT_FALSE(runAt(5).isHyperlink());
    EXPECT_FALSE(runAt(10).isHyperlink());
    // The selection must go before the next case, which is about a caret alone in plain text, in
    // the word "see".
    ft->deselectAll();
    ft->setInsertionPoint(0, 1, true);
    const int items = ft->undo->undoCount();
    ft->changeHyperLink(QStringLiteral("c"), false);
    EXPECT_EQ(ft->undo->undoCount(), items) << "no link at the caret: nothing";
}

TEST_F(FormattedTextFormattingTest, CaseCommandsWithoutAWordChangeNothing)
{
    ft->setInsertionPoint(0, 9, true); // right after "quick"
    const int items = ft->undo->undoCount();
    ft->changeToUpperCase();
    EXPECT_EQ(text(), "The quick brown fox");
    EXPECT_EQ(ft->undo->undoCount(), items);
    // Offset 6 lies inside "quick", while 9 just after it did not count, so this time the word is
    // changed.
    ft->setInsertionPoint(0, 6, true);
    ft->changeToUpperCase();
    EXPECT_EQ(text(), "The QUICK brown fox");
    // Offsets 12 to 15 hold "own", the tail of "brown". Its first letter does not begin a word, so
    // title case has nothing to raise.
    ft->selectSegment(0, 12, 0, 15);
    ft->changeToTitleCase();
    EXPECT_EQ(text(), "The QUICK brown fox") << "a selection starting inside a word keeps it small";
}

TEST_F(FormattedTextFormattingTest, MarginGuidesFollowTheSwitch)
{
    // The guides are a matter of display and not of content, so the switch must work in a
    // read-only control too.
    ft->setReadOnly(true);
    ft->changeMarginGuides(true);
    EXPECT_TRUE(ft->ShowMarginGuides);
    ft->changeMarginGuides(false);
    EXPECT_FALSE(ft->ShowMarginGuides);
}

} // namespace
