// Typing, caret keys and deletion keys, driven by real key events.
#include "FTInputSupport.h"
#include "support/Paints.h"

#include "formattedtext/model/FTPicture.h"
#include "framework/app/Keyboard.h"

#include <QImage>

namespace {

using FormattedTextKeysTest = FTInputTest;

// Each paragraph's typing is a step: one undo never takes back more than
// the paragraph being typed.
TEST_F(FormattedTextKeysTest, TypedKeysLandWhereTheyWereTypedAndUndoAParagraphAtATime)
{
    window->textChanges = 0;
    type(QStringLiteral("Dear Sir"));
    key(Qt::Key_Return);
    type(QStringLiteral("Thanks"));
    EXPECT_EQ(texts(), QStringList({"Dear Sir", "Thanks"}));
    EXPECT_EQ(caret(), std::make_tuple(1, 6));
    // One change for each key: 8 for "Dear Sir", 1 for Return and 6 for "Thanks" make 15.
    EXPECT_EQ(window->textChanges, 15);
    EXPECT_EQ(undoName(), "Typing");
    // The first undo takes back "Thanks" together with the Return before it, so the caret returns
    // to offset 8 of the first paragraph. The second takes "Dear Sir".
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"Dear Sir"}));
    EXPECT_EQ(caret(), std::make_tuple(0, 8)) << "where the undone typing began";
    ft->editUndoAction();
    EXPECT_EQ(text(), "");
    ft->editRedoAction();
    EXPECT_EQ(texts(), QStringList({"Dear Sir"}));
    ft->editRedoAction();
    EXPECT_EQ(texts(), QStringList({"Dear Sir", "Thanks"}));
}

// A key typed into a paragraph whose lines keep their heights draws only
// the rows of the lines it changed again (a mark elsewhere on the display
// stays), and they show what a whole redraw shows; typing that adds a line,
// or a paragraph, draws everything again.
TEST_F(FormattedTextKeysTest, TypingDrawsOnlyTheLinesItChangedWhileTheyStandAndShowsWhatAWholeRedrawShows)
{
    const QString wrapping = QStringLiteral("words that wrap, ").repeated(12);
    ft->setText(QStringLiteral("First paragraph\rThe paragraph typed into\r") + wrapping + QStringLiteral("\rLast"));
    // Without a paragraph of several lines the rounds below could not move words from one line to
    // the next.
    ASSERT_GT(doc->getParagraph(2)->getLineCount(), 2);
    ft->setInsertionPoint(1, 10, true);
    settle();
    const Color red = Color::RGB(0xFF, 0, 0);
    // A spot near the bottom of the display, away from the lines being typed into, so only a whole
    // redraw wipes it.
    const QPoint mark(100, ft->getDisplayHeight() - 10);
    // Puts a red pixel on the display by hand, types, and lets the control redraw as it sees fit.
    // Then it draws everything and compares the two pictures. The result tells whether the mark
    // outlived the first redraw, that is, whether only some rows were drawn.
    auto typeAndDraw = [&](const QString& keys) {
        Graphics& g = *ft->getDisplay();
        g.SetForeColor(red);
        g.FillRect(mark.x(), mark.y(), 1, 1);
        type(keys);
        ft->updateDraw();
        QImage quick = Native::Image(*ft->getDisplayPicture());
        const bool markStayed = displayPixel(*ft, mark.x(), mark.y()) == red;
        ft->draw();
        const QImage whole = Native::Image(*ft->getDisplayPicture());
        // The mark is the one pixel allowed to differ, so it is taken from the whole redraw before
        // the pictures are compared.
        quick.setPixel(mark, whole.pixel(mark));
        EXPECT_EQ(quick, whole) << "after typing " << keys.toStdString();
        return markStayed;
    };
    EXPECT_TRUE(typeAndDraw(QStringLiteral("x"))) << "one key, the line as high as it was";
    EXPECT_TRUE(typeAndDraw(QStringLiteral("yz"))) << "two keys before the redraw";
    // Offset 10 falls between "The paragr" and "aph"; x, y and z went in there in turn.
    EXPECT_EQ(texts(), QStringList({"First paragraph", "The paragrxyzaph typed into", wrapping, "Last"}));
    // Into the lines of a long paragraph: each key, whether it moves words
    // to the next line or not, shows as a whole redraw shows it.
    int quick = 0;
    // Four places with three strings each make twelve rounds. Every round must match the whole
    // redraw, and at least seven must have kept the mark. The last place is reckoned from the
    // text's first length, 204 - 3 = 201, though the rounds before it have added 12 characters.
    for (const int at : {0, 40, 75, int(wrapping.size()) - 3}) {
        ft->setInsertionPoint(2, at, true);
        settle();
        for (const QString& keys : {QStringLiteral("i"), QStringLiteral(" "), QStringLiteral("mn")})
            quick += typeAndDraw(keys) ? 1 : 0;
    }
    EXPECT_GT(quick, 6);
    EXPECT_FALSE(typeAndDraw(QString(QLatin1Char('w')).repeated(90))) << "a line more";
    EXPECT_FALSE(typeAndDraw(QStringLiteral("\r"))) << "a paragraph more";
    ft->setInsertionPoint(0, 2, true);
    settle();
    ft->selectAll();
    EXPECT_FALSE(typeAndDraw(QStringLiteral("a"))) << "typed over a selection";
}

// A key paints again across its page alone: a scrollbar over the edge of
// the display (the letter's lies on the control) is not painted again for
// each key, as it is when the whole display is.
TEST_F(FormattedTextKeysTest, AKeyPaintsItsRowsAcrossThePageAloneNotWhatLiesOverTheDisplaysEdge)
{
    ft->setText(QStringLiteral("Typed into"));
    ft->setInsertionPoint(0, 5, true);
    // A display wider than the page, as the letter's is.
    const int sheetWidth = doc->visibleSheets(0, 0, ft->getDisplayHeight()).front().width;
    // The window grows by 140 and the control by 120 over the page's width, which leaves a strip
    // beside the page for the edge widget.
    window->SetWidth(ft->Left() + sheetWidth + 140);
    ft->SetWidth(sheetWidth + 120);
    ft->resize();
    settle();
    ASSERT_LT(sheetWidth + 40, ft->getDisplayWidth()) << "the page narrower than the display";
    QWidget* control = Native::Widget(*ft);
    // Declared before the edge widget, so it is destroyed after it and the filter never outlives
    // its target's use of it. Returning false lets each event go on to the widget, which still
    // paints as usual.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QWidget edge(control);
    edge.setGeometry(control->width() - 17, 0, 16, control->height());
    edge.installEventFilter(&counter);
    edge.show();
    // Showing the widget causes a paint of its own. It is let through here, before the counter is
    // set to zero.
    QCoreApplication::processEvents();
    // The test's clock counts microseconds, so this is one second: far more than a tick since the
    // last redraw, and the key need not wait.
    now += 1000000;
    counter.paints = 0;
    type(QStringLiteral("a"));
    ft->updateDraw();
    QCoreApplication::processEvents();
    EXPECT_EQ(text(), QStringLiteral("Typeda into"));
    EXPECT_EQ(counter.paints, 0) << "painted again with the key's rows";
    // The counterpart of the zero above: a whole redraw must reach the counter, which proves that
    // the filter does see paints on this widget.
    ft->update(false, true);
    ft->Invalidate(false);
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 5000); // a whole redraw paints it
}

// A key typed a tick (55 ms) or more after the last redraw shows on the
// next turn of the event loop; keys typed within a tick of a redraw wait
// for that tick's end and share one redraw, whatever else asks for one
// meanwhile (the caret's blink).
TEST_F(FormattedTextKeysTest, AKeyShowsOnTheNextTurnOfTheEventLoopAndKeysWithinATickShareOneRedraw)
{
    ft->setText(QStringLiteral("Typed into"));
    ft->setInsertionPoint(0, 5, true);
    int redraws = 0;
    ft->OnPostDisplayDraw = [&](Graphics&) { ++redraws; };
    // Redraws still due from setting the text and the caret are let through first, so that the
    // count starts with the key alone.
    QCoreApplication::processEvents();
    now += 1000000;
    redraws = 0;
    type(QStringLiteral("a"));
    QCoreApplication::processEvents();
    EXPECT_EQ(redraws, 1) << "on the next turn of the event loop";

    now += 10000; // 10 ms after that redraw
    type(QStringLiteral("bc"));
    // Another request for a redraw while one is already waiting. It must neither draw at once nor
    // start the wait anew, so the timer's period is checked after it.
    ft->blinkCaret(false);
    EXPECT_EQ(ft->updateTimer->Mode(), Timer::ModeSingle);
    EXPECT_EQ(ft->updateTimer->Period(), FTUpdateTimer::Tick - 10) << "when the tick since the redraw ends";
    // 10 ms and 45 ms make the full tick of 55 ms on the test's clock. That clock is moved by
    // hand, while the macro below waits in real time for the timer to fire.
    now += 45000;
    QTRY_COMPARE_WITH_TIMEOUT(redraws, 2, 5000);
    EXPECT_EQ(text(), QStringLiteral("Typedabc into"));
    // Nothing may be left pending, or a third redraw would follow for the same keys.
    EXPECT_FALSE(ft->updateFlag);
}

TEST_F(FormattedTextKeysTest, TheHostMayReplaceAKeyAndTheUndoRecordsWhatWasTyped)
{
    // The handler gets the key by reference, and what it leaves there is what enters the text. So
    // the Return makes no paragraph, "a" and the tab share one, and a single undo takes both.
    ft->OnKeyPress = [](QString& key) {
        if (key == QStringLiteral("\r"))
            key = QStringLiteral("\t");
    };
    type(QStringLiteral("a"));
    key(Qt::Key_Return);
    EXPECT_EQ(texts(), QStringList({"a\t"})) << "the Return went through the key path, the host made it a tab";
    ft->editUndoAction();
    EXPECT_EQ(text(), "") << "the record matches what was typed";
}

TEST_F(FormattedTextKeysTest, TypingOverASelectionRecordsADeleteThenTheTyping)
{
    ft->setText(QStringLiteral("hello world"));
    // Selects "hello". The Return replaces it, leaving an empty paragraph before " world". Undo
    // then goes backwards through two steps, first the typing and then the deletion, and only the
    // second brings the word back.
    ft->selectSegment(0, 0, 0, 5);
    key(Qt::Key_Return);
    EXPECT_EQ(texts(), QStringList({"", " world"}));
    EXPECT_EQ(undoName(), "Typing");
    ft->editUndoAction();
    EXPECT_EQ(undoName(), "Delete");
    ft->editUndoAction();
    EXPECT_EQ(text(), "hello world");
}

TEST_F(FormattedTextKeysTest, CtrlShortcutsAreLeftToTheMenusButMoveWithNavigationKeys)
{
    ft->setText(QStringLiteral("one two three"));
    ft->setInsertionPoint(0, 0, true);
    // Pressed without a release, so Ctrl is held while callKeyDown is given a bare "b" with no
    // modifiers of its own. It has to be released before the real key events that follow.
    QTest::keyPress(widget(), Qt::Key_Control);
    EXPECT_FALSE(ft->callKeyDown(QStringLiteral("b"))) << "Ctrl with a letter is a shortcut";
    QTest::keyRelease(widget(), Qt::Key_Control);
    EXPECT_EQ(text(), "one two three");
    // Going right stops at the ends of words, 3 and 7, and going left at their starts, so from 7
    // the caret comes back to 4 and not to 3.
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 3)) << "the end of the word";
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 7));
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 4)) << "the start of the word";
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 7)) << "Alt moves by words as Ctrl does";
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 13));
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(caret(), std::make_tuple(0, 0));
}

TEST_F(FormattedTextKeysTest, HomeAndEndGoToTheLinesEnds)
{
    // 20 characters of 6 points are 120 points of text width. The first line then holds "aaaa bbbb
    // cccc dddd " with its blank, and the second runs from 20 to 29.
    ft->setPageSize(2.0 + 20 * 6 / 72.0, 11); // 20 characters a line
    ft->setText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"));
    ASSERT_EQ(doc->getParagraph(0)->getLineCount(), 2);
    ft->setInsertionPoint(0, 22, true);
    key(Qt::Key_Home);
    EXPECT_EQ(caret(), std::make_tuple(0, 20));
    // Offset 20 is both the end of the first line and the start of the second. The caret's offset
    // alone cannot tell them apart; the bias does.
    EXPECT_TRUE(doc->getInsertionOffset().bias) << "at the start of the second line";
    key(Qt::Key_End);
    EXPECT_EQ(caret(), std::make_tuple(0, 29));
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({0, 20, 0, 29}));
    ft->deselectAll();
    ft->setInsertionPoint(0, 2, true);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({0, 2, 0, 20})) << "to the end of the first line, its blank included";
}

TEST_F(FormattedTextKeysTest, ArrowsCollapseTheSelectionAndShiftArrowsExtendIt)
{
    ft->setText(QStringLiteral("abcdef\rghijkl\rmnopqr"));
    ft->setInsertionPoint(1, 2, true);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({1, 2, 1, 4}));
    // The anchor stays at (1, 2) while the moving end goes from (1, 4) to the same column a
    // paragraph below.
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({1, 2, 2, 4}));
    // The arrow only gives up the selection: the caret lands on its start, (1, 2), and does not go
    // a further character left.
    key(Qt::Key_Left);
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(caret(), std::make_tuple(1, 2)) << "collapsed to the start";
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::vector<int>({1, 2, 1, 6}));
    key(Qt::Key_Up);
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(std::get<0>(caret()), 0);
}

TEST_F(FormattedTextKeysTest, UpAndDownKeepTheColumnAndDropThePendingStyle)
{
    ft->setText(QStringLiteral("abcdefgh\rab\rabcdefgh"));
    ft->setInsertionPoint(0, 5, true);
    ft->changeBoldStyle(); // the caret is inside a word: the word turns bold
    // "ab" is too short for column 5, so the caret stops at its end, 2. The next Down returns to
    // 5, which shows that the column is remembered from where the move began and not taken from
    // the short line.
    key(Qt::Key_Down);
    EXPECT_EQ(caret(), std::make_tuple(1, 2));
    key(Qt::Key_Down);
    EXPECT_EQ(caret(), std::make_tuple(2, 5));
    ft->setInsertionPoint(1, 2, true);
    ft->changeBoldStyle(); // at a paragraph's end: the pending style
    ASSERT_TRUE(ft->styleBinding);
    key(Qt::Key_Up);
    EXPECT_FALSE(ft->styleBinding);
}

TEST_F(FormattedTextKeysTest, BackspaceRunsUndoTogetherAndJoinParagraphs)
{
    ft->setText(QStringLiteral("abc\rdef"));
    ft->setInsertionPoint(1, 3, true);
    // Three presses take "def" and the fourth the paragraph break. All four make one undo step, so
    // a single undo brings back both paragraphs.
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(undoName(), "Backspace");
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"abc", "def"}));
    ft->deselectAll();
    // From here on the same is tried forwards: Delete at (1, 0) takes the "d", and at (0, 3) it
    // takes the break.
    ft->setInsertionPoint(1, 0, true);
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), "abc\ref");
    EXPECT_EQ(undoName(), "Forward Delete");
    ft->setInsertionPoint(0, 3, true);
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), "abcef") << "forward delete at a paragraph's end joins";
}

TEST_F(FormattedTextKeysTest, NothingToDeleteRecordsNothing)
{
    ft->setText(QStringLiteral("ab"));
    ft->setInsertionPoint(0, 0, true);
    // Counted after the text is set. The two keys, one at the very start and one at the very end,
    // find nothing to take and must not leave an empty step that Undo would then appear to ignore.
    const int before = ft->undo->undoCount();
    key(Qt::Key_Backspace);
    ft->setInsertionPoint(0, 2, true);
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), "ab");
    EXPECT_EQ(ft->undo->undoCount(), before);
}

TEST_F(FormattedTextKeysTest, ABackspacedStyleGoesOnInTheNextKey)
{
    ft->setText(QStringLiteral("ab"));
    // Only the "b" is bold. Once it is gone no bold text is left, so the bold of the "c" can come
    // only from the style remembered at the Backspace.
    doc->changeBoldStyle(doc->newInsertionOffset(0, 1), doc->newInsertionOffset(0, 2), true);
    ft->setInsertionPoint(0, 2, true);
    key(Qt::Key_Backspace);
    type(QStringLiteral("c"));
    EXPECT_EQ(text(), "ac");
    const FTObjectPtr run = doc->getObjectAtOffset(doc->newInsertionOffset(0, 2));
    ASSERT_TRUE(run);
    EXPECT_TRUE(static_cast<FTStyleRun&>(*run).look().bold) << "the letter takes the deleted character's style";
}

TEST_F(FormattedTextKeysTest, CtrlBackspaceAndCtrlDeleteTakeWords)
{
    struct Case
    {
        const char* text;
        int caret;
        Qt::Key key;
        const char* left;
        const char* name;
    };
    // A single blank behind a word goes with it, but of a longer run only the surplus goes: "ab cd
    // " keeps "cd" and one blank. Forwards, a word takes the blank after it, while from the end of
    // a word only the blank goes. Ctrl+Backspace is recorded as "Delete", not as "Backspace".
    const Case cases[] = {
        {"ab cd", 5, Qt::Key_Backspace, "ab ", "Delete"},
        {"ab cd ", 6, Qt::Key_Backspace, "ab ", "Delete"},
        {"ab cd   ", 8, Qt::Key_Backspace, "ab cd ", "Delete"},
        {"ab cd ef", 3, Qt::Key_Delete, "ab ef", "Forward Delete"},
        {"ab cd", 2, Qt::Key_Delete, "abcd", "Forward Delete"},
    };
    for (const Case& c : cases) {
        ft->setText(QString::fromUtf8(c.text));
        ft->setInsertionPoint(0, c.caret, true);
        key(c.key, Qt::ControlModifier);
        EXPECT_EQ(text(), QString::fromUtf8(c.left)) << c.text;
        EXPECT_EQ(undoName(), c.name) << c.text;
    }
}

TEST_F(FormattedTextKeysTest, AWordDeletionStopsAtTheParagraphBreak)
{
    struct Case
    {
        const char* text;
        int paragraph, offset;
        Qt::Key key;
        const char* left;
    };
    const Case cases[] = {
        // The first word of a paragraph goes, the break and the word before it stay.
        {"second paragraph here\rHello", 1, 5, Qt::Key_Backspace, "second paragraph here\r"},
        // The last word's rest goes, the next paragraph stays.
        {"abc def\rghi jkl", 0, 6, Qt::Key_Delete, "abc de\rghi jkl"},
        // At a paragraph's start only the break goes, as Backspace does.
        {"one two\rthree", 1, 0, Qt::Key_Backspace, "one twothree"},
        // At its end only the break, as Delete does.
        {"one two\rthree", 0, 7, Qt::Key_Delete, "one twothree"},
    };
    for (const Case& c : cases) {
        ft->setText(QString::fromUtf8(c.text));
        ft->setInsertionPoint(c.paragraph, c.offset, true);
        key(c.key, Qt::ControlModifier);
        EXPECT_EQ(text(), QString::fromUtf8(c.left)) << c.text;
    }
    // This undoes the last row of the table, whose text is still in the control. A row added at
    // the end would change what is expected below.
    ft->editUndoAction();
    EXPECT_EQ(text(), "one two\rthree") << "the break taken alone comes back with Undo";
}

TEST_F(FormattedTextKeysTest, AReadOnlyControlMovesButDoesNotChange)
{
    ft->setText(QStringLiteral("abc"));
    // Set after the text, so that there is something to move through. The caret must end at 2, one
    // step from 1: neither the "x" nor the Backspace may move it.
    ft->setReadOnly(true);
    ft->setInsertionPoint(0, 1, true);
    type(QStringLiteral("x"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Right);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(caret(), std::make_tuple(0, 2));
}

TEST_F(FormattedTextKeysTest, KeysDuringAMousePressAreIgnored)
{
    ft->setText(QStringLiteral("abc"));
    // Set by hand in place of a real press. The direct call still answers true, so the key counts
    // as handled although it types nothing, and the key event after it is dropped as well.
    ft->inMouseDownEvent = true;
    EXPECT_TRUE(ft->callKeyDown(QStringLiteral("x")));
    type(QStringLiteral("y"));
    ft->inMouseDownEvent = false;
    EXPECT_EQ(text(), "abc");
}

TEST_F(FormattedTextKeysTest, AKeyReplacesAPictureInResizeMode)
{
    ft->setText(QStringLiteral("ab"));
    ft->setInsertionPoint(0, 1, true);
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const Picture picture(image);
    ft->insertPicture(&picture, nullptr);
    settle();
    // The picture splits "ab" into three items, "a", the picture and "b", so index 1 is the
    // picture and the cast holds.
    auto* item = static_cast<FTPicture*>(doc->getParagraph(0)->getItem(1).get());
    doc->setResizePicture(item, doc->getParagraph(0));
    type(QStringLiteral("X"));
    EXPECT_EQ(text(), "aXb");
    EXPECT_FALSE(doc->isInResizeMode());
    ft->setInsertionPoint(0, 1, true);
    ft->insertPicture(&picture, nullptr);
    doc->setResizePicture(static_cast<FTPicture*>(doc->getParagraph(0)->getItem(1).get()), doc->getParagraph(0));
    // In resize mode the first arrow goes from the picture to the place right after it. The
    // picture takes up one offset, so that is 2, and the next arrow passes the "X" to 3.
    key(Qt::Key_Right);
    EXPECT_EQ(caret(), std::make_tuple(0, 2)) << "after the picture";
    key(Qt::Key_Right);
    EXPECT_EQ(caret(), std::make_tuple(0, 3)) << "the next arrow moves on";
}

TEST_F(FormattedTextKeysTest, ControlCharactersAreDroppedAndTheKeypadEnterStartsAParagraph)
{
    ft->setText(QStringLiteral("ab"));
    ft->setInsertionPoint(0, 1, true);
    // The control character counts as handled but enters no text. That it does not move the caret
    // either shows below, where Enter still splits the text after the "a".
    EXPECT_TRUE(ft->callKeyDown(QString(QChar(2))));
    EXPECT_EQ(text(), "ab");
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(texts(), QStringList({"a", "b"}));
}

TEST_F(FormattedTextKeysTest, PageKeysScrollAndLeaveTheCaret)
{
    setLines(*ft, 200);
    settle();
    ft->setInsertionPoint(0, 2, true);
    key(Qt::Key_PageDown);
    EXPECT_GT(window->vScroll->Value(), 0);
    EXPECT_EQ(caret(), std::make_tuple(0, 2));
    // One Page Up undoes the Page Down. The second has nowhere left to go and must stay at 0.
    key(Qt::Key_PageUp);
    key(Qt::Key_PageUp);
    EXPECT_EQ(window->vScroll->Value(), 0);
}

// A Page Down paints the control once, and the caret it leaves behind,
// off the display, blinks without painting the display again.
TEST_F(FormattedTextKeysTest, PageDownPaintsTheControlOnce)
{
    // Long enough that each of the four presses still has a page to scroll, as the loop expects
    // the value to grow every time.
    setLines(*ft, 400);
    settle();
    ft->setInsertionPoint(0, 2, true);
    settle();
    // Focus and an active window are waited for, and late paints are then given 100 ms to arrive,
    // so that none of them is counted with the first press.
    QTRY_VERIFY(ft->getFocusState() && window->IsActive());
    Paints paints(widget());
    QTest::qWait(100);
    for (int press = 0; press < 4; ++press) {
        paints.Clear();
        const int before = window->vScroll->Value();
        key(Qt::Key_PageDown);
        QTest::qWait(800); // the caret blinks twice meanwhile
        EXPECT_GT(window->vScroll->Value(), before);
        EXPECT_EQ(paints.Count(), 1) << "Page Down " << press + 1;
    }
    EXPECT_EQ(caret(), std::make_tuple(0, 2));
}

} // namespace
