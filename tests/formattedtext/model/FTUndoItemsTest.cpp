// Every kind of recorded edit: done, undone, redone, undone and redone again,
// with the document's XML form compared with the expected one after each step.
#include "FTUndoTestSupport.h"

#include <functional>
#include <QRegularExpression>
#include <random>

namespace {

// The XML form of two paragraphs, the second right-aligned, each with tab
// stops of its own.
QString twoParagraphForm()
{
    // Built in a host of its own, so the fixture's document is not touched. The form is returned
    // as a string and does not depend on this host, which goes at the return.
    FTStandardHost other;
    FTDocument& source = other.open();
    // The CR splits the text, so paragraph 1 exists from here on and can be formatted below.
    source.insertString(QStringLiteral("pasted one\rpasted two"), nullptr);
    source.getParagraph(0)->setTabStops(0, {1.25, 4});
    source.getParagraph(1)->setAlignment(3);
    source.getParagraph(1)->setTabStops(0, {2.5});
    return source.getXML();
}

// RTF of two whole paragraphs with tab stops, centred, that brings a style
// sheet whose paragraph style takes the name of one of the document's.
const QByteArray styledRtf = "{\\rtf1\\ansi{\\stylesheet{\\s7\\qc Body;}{\\*\\cs9\\b Strong;}}"
                             "\\pard\\s7\\qc\\tx1080 one\\par two\\par}";

} // namespace

TEST_F(FTUndoTest, EveryKindOfEditIsUndoneAndRedoneExactly)
{
    struct Case
    {
        // Shown by SCOPED_TRACE when a check of this case fails.
        const char* name;
        QString text;
        std::function<void()> prepare; // not recorded
        std::function<void()> edit;
        // Expected as the undo name after the edit and as the redo name once all the steps are
        // undone.
        QString undoName;
        // Typing x, Return, y takes 2 undos: x is one step, and the Return opens a second that y
        // joins. The same text committed at once would be one step.
        int steps = 1; // each paragraph's typing is a step of its own
    };
    // The offsets in the table count on these lengths: 10, 11 and 10 characters.
    const QString three = QStringLiteral("first line\rsecond line\rthird line");
    // The lambdas capture by reference and run in the loop below, after start() has put in fresh
    // text. Paragraphs and pictures are therefore looked up at that time, not when the table is
    // built.
    const Case cases[] = {
        {"typing in a paragraph", three, nullptr, [&] { caretTo(1, 6); type(QStringLiteral("ab")); }, "Typing"},
        {"typing with a Return", three, nullptr, [&] { caretTo(0, 5); type(QStringLiteral("x\ry")); }, "Typing", 2},
        {"only Returns", three, nullptr, [&] { caretTo(1, 3); type(QStringLiteral("\r\r")); }, "Typing", 2},
        {"Returns around a run", three, nullptr, [&] { caretTo(2, 5); type(QStringLiteral("\rab\r")); }, "Typing", 2},
        {"a committed text with CR", three, nullptr, [&] { caretTo(1, 0); commit(QStringLiteral("one\rtwo\r")); },
         "Typing"},
        {"Backspace keys", three, nullptr, [&] { caretTo(0, 10); backspace(); backspace(); backspace(); }, "Backspace"},
        {"Backspace joining paragraphs", three,
         [&] {
             // Joining drops paragraph 1 as a paragraph of its own, so its alignment and margin
             // must come back from what the undo item kept.
             doc->getParagraph(1)->setAlignment(2);
             doc->getParagraph(1)->setLeftMargin(0.5);
         },
         [&] {
             // The first key removes the "s" before the caret. The second is pressed at offset 0
             // and joins the paragraph to the one above. Both belong to one Backspace step.
             caretTo(1, 1);
             backspace();
             backspace();
         },
         "Backspace"},
        {"forward delete keys", three, nullptr, [&] { caretTo(0, 8); forwardDelete(); forwardDelete(); forwardDelete(); },
         "Forward Delete"},
        {"a deleted selection over three paragraphs", three, [&] { doc->getParagraph(2)->setAlignment(3); },
         [&] {
             // Leaves "fir" and "d line" joined in one paragraph. With a selection, backspace()
             // records a "Delete" and not a "Backspace".
             select(0, 3, 2, 4);
             backspace();
         },
         "Delete"},
        {"bold inside a paragraph", three, nullptr, [&] { bold(1, 2, 1, 8); }, "Bold"},
        {"bold over paragraphs from the middle", three, nullptr, [&] { bold(0, 6, 2, 5); }, "Bold"},
        {"centring with the caret only", three, nullptr, [&] { caretTo(1, 3); centre(); }, "Center Alignment"},
        {"centring a selection ending inside a paragraph", three, nullptr,
         [&] {
             // The selection touches both paragraphs in part, but alignment belongs to whole
             // paragraphs.
             select(0, 4, 1, 3);
             centre();
         },
         "Center Alignment"},
        {"paste of two paragraphs", three, nullptr, [&] { caretTo(1, 7); paste(twoParagraphForm()); }, "Paste"},
        {"paste over a selection", three, [&] { doc->getParagraph(1)->setAlignment(2); },
         [&] {
             // Takes out "line" and "second", so the paste lands between "first " and " line". One
             // undo must remove the pasted text and restore the selected text with paragraph 1's
             // alignment.
             select(0, 6, 1, 6);
             paste(twoParagraphForm());
         },
         "Paste"},
        {"paste of two paragraphs at a paragraph's start", three,
         [&] { doc->getParagraph(1)->setTabStops(0, {3}); }, [&] { caretTo(1, 0); paste(twoParagraphForm()); },
         "Paste"},
        {"RTF with a style sheet pasted at a paragraph's start", three,
         [&] {
             // A letter read from RTF, as the pasted text is: runs of one look.
             doc->setRTF("{\\rtf1\\ansi first line\\par second line\\par third line}");
             doc->addParagraphStyle(std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Body")));
             doc->getParagraph(1)->setTabStops(0, {3});
         },
         [&] { caretTo(1, 0); pasteRtf(styledRtf); }, "Paste"},
        {"a drop", three, [&] { select(0, 0, 0, 5); }, [&] { drop(twoParagraphForm(), 2, 6); }, "Drop"},
        {"a drop at a paragraph's start", three, [&] { doc->getParagraph(2)->setTabStops(0, {3}); },
         [&] { drop(twoParagraphForm(), 2, 0); }, "Drop"},
        {"a word moved later in its paragraph", three, nullptr,
         [&] { move(at(1, 0), at(1, 7), at(1, 4)); }, "Move"},
        {"two paragraphs moved above the first", three,
         [&] {
             // The three paragraphs get different tab stops, so a format that ends up on the wrong
             // paragraph shows in the XML form.
             doc->getParagraph(0)->setTabStops(0, {3});
             doc->getParagraph(1)->setAlignment(2);
             doc->getParagraph(1)->setTabStops(0, {1});
             doc->getParagraph(2)->setAlignment(3);
             doc->getParagraph(2)->setTabStops(0, {2});
         },
         [&] { move(at(1, 0), at(2, 10), at(0, 0)); }, "Move"},
        {"two paragraphs moved into the first", three,
         [&] {
             // Here the target lies inside "first line", which is split around the moved
             // paragraphs, while the case above inserts in front of it.
             doc->getParagraph(1)->setAlignment(2);
             doc->getParagraph(2)->setAlignment(3);
         },
         [&] { move(at(1, 0), at(2, 10), at(0, 5)); }, "Move"},
        {"a page break in a paragraph", three, [&] { doc->getParagraph(1)->setAlignment(2); },
         [&] {
             caretTo(1, 4);
             pageBreak();
         },
         "Page Break"},
        {"a page break over a selection", three, nullptr,
         [&] {
             // pageBreak() deletes the selection itself and hands its XML form to the page break
             // item, so text and break are undone in one step and no "Delete" is recorded.
             select(0, 3, 1, 2);
             pageBreak();
         },
         "Page Break"},
        {"Backspace over a picture", three, [&] { insertPicture(0, 5, 40, 20); },
         [&] {
             // The picture takes one position: "first" fills 1 to 5, the picture 6 and the space
             // 7. From caret 7 the first key removes the space and the second the picture, so one
             // item holds a text run and a picture.
             caretTo(0, 7);
             backspace();
             backspace();
         },
         "Backspace"},
        {"a picture resized", three, [&] { insertPicture(1, 2, 200, 100); },
         [&] { resizePicture(*pictureIn(1), 300, 150); }, "Image Resize"},
        {"the page size", three, nullptr, [&] { pageSize(8.5, 14); }, "Page Size"},
        {"the margins", three, nullptr, [&] { margins(1.5, 1, 1, 1); }, "Margins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New text and a cleared history, so a case can't undo into the one before it.
        start(c.text);
        doc->getParagraph(0)->setBeforeSpace(0.1); // attributes that must survive
        // A nullptr in the table makes an empty function, which tests false here; calling it would
        // throw.
        if (c.prepare)
            c.prepare();
        // state() merges equal neighbouring runs in the document itself before reading it, so runs
        // merely split by an edit don't count as a difference.
        const QString before = state();
        c.edit();
        const QString after = state();
        // Without this, an edit that did nothing would pass all the comparisons below.
        ASSERT_NE(after, before);
        EXPECT_EQ(undo->getUndoName(), c.undoName);
        // The second round undoes what a redo has built, not what the edit itself did, so an item
        // must still hold all it needs after its first use.
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < c.steps; ++step)
                undo->undo();
            EXPECT_EQ(state(), before) << "undo, round " << round;
            EXPECT_EQ(undo->getRedoName(), c.undoName);
            for (int step = 0; step < c.steps; ++step)
                undo->redo();
            EXPECT_EQ(state(), after) << "redo, round " << round;
        }
        // Undo and redo switch updates off while they work; the flag must not stay set afterwards.
        EXPECT_FALSE(host.inhibitUpdates);
    }
}

TEST_F(FTUndoTest, StylingPartOfALookLeavesTheRestAndUndoBringsItBack)
{
    start(QStringLiteral("first line\rsecond line"));
    // Returns a copy of the look, so a value kept from before an edit doesn't change with the run.
    // Both getters are called first, which puts all the compared looks through the same calls.
    auto lookOf = [&](int paragraph, int item) {
        FTStyleRun& r = run(paragraph, item);
        r.font();
        r.getFontSize();
        return r.look();
    };
    const FTLook typed = lookOf(1, 0);
    ASSERT_TRUE(lookOf(0, 0) == typed);
    bold(0, 2, 0, 5);
    // Bold from 2 to 5 cuts "first line" into "fi", "rst" and " line".
    ASSERT_EQ(doc->getParagraph(0)->getItemCount(), 3);
    EXPECT_TRUE(run(0, 1).look().bold);
    EXPECT_TRUE(lookOf(0, 0) == typed);
    EXPECT_TRUE(lookOf(0, 2) == typed);
    EXPECT_TRUE(lookOf(1, 0) == typed);
    undo->undo();
    // Undo may leave the text in several runs; merging them is what allows the count of 1 below.
    doc->optimizeAllParagraphs();
    ASSERT_EQ(doc->getParagraph(0)->getItemCount(), 1);
    EXPECT_TRUE(lookOf(0, 0) == typed);
    // Compares addresses, not values: the runs of both paragraphs share one look object. Styling a
    // part must therefore give that part a look of its own and not change the shared one.
    EXPECT_EQ(&run(0, 0).look(), &run(1, 0).look());
    undo->redo();
    EXPECT_TRUE(run(0, 1).look().bold);
    EXPECT_TRUE(lookOf(1, 0) == typed);
}

TEST_F(FTUndoTest, UndoAndRedoLeaveTheCaretAndSelectionWhereTheEditWas)
{
    const QString three = QStringLiteral("first line\rsecond line\rthird line");
    // Without a selection this gives a pair of default offsets, whatever getSelectionRange()
    // filled in.
    auto selection = [&] {
        FTInsertionOffset s, e;
        doc->getSelectionRange(s, e);
        return doc->isSelected() ? std::make_pair(s, e) : std::make_pair(FTInsertionOffset(), FTInsertionOffset());
    };

    start(three);
    caretTo(1, 6);
    type("ab");
    undo->undo();
    EXPECT_EQ(doc->getInsertionOffset(), at(1, 6)); // where the typing began
    undo->redo();
    EXPECT_EQ(doc->getInsertionOffset(), at(1, 8)); // after the last key

    start(three);
    select(0, 3, 2, 4);
    backspace();
    undo->undo();
    EXPECT_EQ(selection(), std::make_pair(at(0, 3), at(2, 4))); // the restored text is selected

    start(three);
    caretTo(1, 7);
    paste(twoParagraphForm());
    undo->undo();
    EXPECT_FALSE(doc->isSelected());
    EXPECT_EQ(doc->getInsertionOffset(), at(1, 7));
    undo->redo();
    // "pasted two" opens paragraph 2 and has 10 characters, so the content pasted at 1,7 ends at
    // 2,10, in front of the old "line".
    EXPECT_EQ(selection(), std::make_pair(at(1, 7), at(2, 10))); // the pasted content

    start(three);
    bold(1, 2, 1, 8);
    undo->undo();
    EXPECT_EQ(selection(), std::make_pair(at(1, 2), at(1, 8)));

    start(three);
    caretTo(1, 3);
    centre();
    undo->undo();
    EXPECT_EQ(selection(), std::make_pair(at(1, 0), at(1, 11))); // the whole paragraph
}

TEST_F(FTUndoTest, PicturesComeBackOutOfResizeMode)
{
    start(QStringLiteral("ab"));
    insertPicture(0, 1, 200, 100);
    FTPicture* picture = pictureIn(0);
    // The picture is in resize mode when it is deleted, so the copy kept for undo is taken from a
    // picture in that mode. The mode must not come back with it.
    doc->setResizePicture(picture, doc->getParagraph(0));
    doc->setInsertionPoint(0, 1, false);
    undo->startNewInsertion(doc->getInsertionOffset());
    forwardDelete();
    ASSERT_EQ(pictureIn(0), nullptr);
    undo->undo();
    // Looked up again, because the object that undo puts back need not be the one the earlier
    // pointer named.
    ASSERT_NE(pictureIn(0), nullptr);
    EXPECT_FALSE(pictureIn(0)->isResizeMode());
    EXPECT_EQ(doc->getInsertionOffset(), at(0, 0)); // where the deletion left it

    // A resize undone: the old size, the picture selected, resize mode over.
    resizePicture(*pictureIn(0), 300, 150);
    doc->setResizePicture(pictureIn(0), doc->getParagraph(0));
    undo->undo();
    EXPECT_EQ(std::make_pair(pictureIn(0)->shownWidth(), pictureIn(0)->shownHeight()), std::make_pair(200.0, 100.0));
    EXPECT_FALSE(doc->isInResizeMode());
    // A selected picture counts as one position.
    EXPECT_EQ(doc->getSelectionLength(), 1);
    undo->redo();
    EXPECT_EQ(pictureIn(0)->shownWidth(), 300.0);
}

TEST_F(FTUndoTest, ThePageSizeRepaintsTheBackground)
{
    start(QStringLiteral("text"));
    pageSize(8.5, 14);
    // Cleared after the edit, so the count of 1 below belongs to the undo alone.
    host.backgroundInvalidations = 0;
    undo->undo();
    EXPECT_DOUBLE_EQ(doc->getPageHeight(), 11.0);
    EXPECT_EQ(host.backgroundInvalidations, 1);
    undo->redo();
    EXPECT_DOUBLE_EQ(doc->getPageHeight(), 14.0);
}

TEST_F(FTUndoTest, ItemsWorkWhileTheControlInhibitsSelections)
{
    const QString three = QStringLiteral("first line\rsecond line\rthird line");
    const std::function<void()> edits[] = {
        [&] { bold(0, 2, 1, 4); },
        [&] {
            select(0, 2, 1, 4);
            backspace();
        },
        [&] { caretTo(1, 3); paste(twoParagraphForm()); },
        [&] { move(at(1, 0), at(1, 7), at(1, 4)); },
    };
    for (const auto& edit : edits) {
        start(three);
        const QString before = state();
        edit();
        const QString after = state();
        // Set after the edit, since some edits here need a selection themselves; undo and redo
        // must work without one. It is cleared again before the next edit.
        host.InhibitSelections = true;
        undo->undo();
        EXPECT_EQ(state(), before);
        undo->redo();
        EXPECT_EQ(state(), after);
        host.InhibitSelections = false;
    }
}

// The text style that an empty paragraph keeps for its next key is not
// content: an edit that empties a paragraph and its undo may leave another.
QString FTUndoTest::contentState()
{
    // Matches a run whose last attribute is an empty text; a run with any text in it keeps its
    // style in the comparison.
    static const QRegularExpression emptyRun(QStringLiteral("<FTStyleRun [^>]*t=\"\"/>"));
    return state().replace(emptyRun, QStringLiteral("<FTStyleRun t=\"\"/>"));
}

TEST_F(FTUndoTest, RandomEditsAreUndoneToTheFirstDocument)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The generator's sequence is fixed by the standard, and pick() uses a plain remainder,
        // not a library distribution, whose results may differ between libraries. A failing seed
        // can be repeated.
        std::mt19937 random(seed);
        // Gives 0 to n - 1, and 0 when n is 0 or less, so there is no division by zero.
        auto pick = [&](int n) { return int(random() % unsigned(std::max(n, 1))); };
        start(QStringLiteral("The first paragraph\rA second one, longer than the first\rThird"));
        doc->getParagraph(1)->setAlignment(2);
        const QString first = contentState();
        for (int i = 0; i < 40; ++i) {
            const int p = pick(doc->getParagraphCount());
            const int length = doc->getParagraph(p)->getLength();
            // The end of the paragraph is included: length 5 gives 0 to 5, and an empty paragraph
            // gives 0.
            const int o = pick(length + 1);
            const QString before = contentState();
            const int kind = pick(11);
            switch (kind) {
            case 0: caretTo(p, o); type(QStringLiteral("xy").left(1 + pick(2))); break;
            case 1: caretTo(p, o); type(QStringLiteral("\r")); break;
            case 2: caretTo(p, o); commit(QStringLiteral("ab\rc")); break;
            case 3: caretTo(p, o); backspace(); backspace(); break;
            case 4: caretTo(p, o); forwardDelete(); break;
            // The end runs from 1 to length - 1, so for length 5 it is 1 to 4 and the last
            // character stays as it was. Shorter paragraphs are left alone.
            case 5: if (length > 1) bold(p, 0, p, 1 + pick(length - 1)); break;
            case 6: caretTo(p, o); centre(); break;
            case 7: {
                const int q = p + pick(doc->getParagraphCount() - p);
                // When q equals p, the end may fall before o or on it, so backward and empty
                // selections are tried too.
                select(p, o, q, pick(doc->getParagraph(q)->getLength() + 1));
                backspace();
                break;
            }
            case 8: caretTo(p, o); paste(twoParagraphForm()); break;
            case 9: drop(twoParagraphForm(), p, o); break;
            case 10: caretTo(p, o); pageBreak(); break;
            }
            // Each edit is one step: undone and redone at once it must give
            // back the document before and after it.
            const QString after = contentState();
            // Some picks change nothing, such as Backspace at the very start, which records no
            // item. An undo now would take back an earlier edit and fail the comparison wrongly.
            if (after == before)
                continue;
            undo->undo();
            // Stops the whole test at the first mismatch, as later edits would start from a wrong
            // document.
            ASSERT_EQ(contentState(), before) << "step " << i << " kind " << kind << " at " << p << "," << o;
            undo->redo();
            ASSERT_EQ(contentState(), after) << "step " << i;
        }
        const QString last = contentState();
        // Forty edits of one step each stay below the fixture's limit of 128, so the oldest item
        // is still there and the undos reach the first document.
        while (undo->isUndoable())
            undo->undo();
        EXPECT_EQ(contentState(), first);
        while (undo->isRedoable())
            undo->redo();
        EXPECT_EQ(contentState(), last);
    }
}
