/*
 * Checks the items a paragraph is made of (text runs, tabs, pictures, markers) and what edits,
 * copies and attribute changes do to them. build() fills the document's first paragraph with a
 * chosen item list, a test performs an edit, and pieces() turns the result back into strings to
 * compare. Carets are offsets between characters, counted from 0, while ranges name characters
 * from 1 with both ends included. Edits work by position, so a test that edits repeatedly calls
 * updatePositions(true) in between. The later tests work on single runs, tab stops and segments
 * instead.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTMarker.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTTab.h"
#include "formattedtext/model/FTTabStop.h"

#include <QImage>

class FTParagraphItemsTest : public FTModelTest
{
protected:
    // A paragraph built from pieces: text runs (alternating bold when asked),
    // "\t" tabs, "#" pictures and "|" markers.
    FTParagraph& build(const QStringList& pieces, bool alternate = false)
    {
        FTParagraph& p = *doc->getParagraph(0);
        // clearItems(n) keeps items 0 to n, so -1 empties the paragraph. Each build() refills the
        // same paragraph, so a reference from an earlier call shows the new content.
        p.clearItems(-1);
        bool bold = false;
        for (const QString& piece : pieces) {
            if (piece == QLatin1String("\t")) {
                p.addObjectFast(std::make_shared<FTTab>(&host, true));
            } else if (piece == QLatin1String("#")) {
                QImage image(10, 10, QImage::Format_ARGB32);
                image.fill(Qt::red);
                p.addObjectFast(std::make_shared<FTPicture>(&host, image, true));
            } else if (piece == QLatin1String("|")) {
                p.addObjectFast(std::make_shared<FTMarker>(&host, 1));
            } else {
                auto run = std::make_shared<FTStyleRun>(&host, piece, true);
                // Only text pieces flip the flag. With alternate set, "ab", tab, "cd" gives a
                // plain and a bold run, and neighbouring runs differ, so normalisation has a
                // reason to keep them apart.
                run->changeLook([&](FTLook& l) { l.bold = bold; });
                bold = alternate ? !bold : bold;
                p.addObjectFast(run);
            }
        }
        // Items are appended as they come, without normalising. Updating the positions here lets
        // lookups by offset work before any composition.
        p.makeDirty();
        p.updatePositions(true);
        return p;
    }

    // A tab comes back as a backslash and a t, two characters, unlike the real tab character that
    // build() takes. An empty run appears as an empty string and so counts in comparisons.
    static QStringList pieces(FTParagraph& p)
    {
        QStringList out;
        for (int i = 0; i < p.getItemCount(); ++i) {
            auto item = p.getItem(i);
            switch (item->kind()) {
            case FTObject::Kind::Tab: out << QStringLiteral("\\t"); break;
            case FTObject::Kind::Picture: out << QStringLiteral("#"); break;
            case FTObject::Kind::Marker: out << QStringLiteral("|"); break;
            default: out << item->getText(false);
            }
        }
        return out;
    }
};

TEST_F(FTParagraphItemsTest, FindItemPrefersEmptyItemsEndingAtThePosition)
{
    FTParagraph& p = build({"ab", "|", "cd"});
    struct Case { int position; bool empty; int item; };
    // "ab" covers positions 1 and 2, the marker has no length, and "cd" covers 3 and 4. Position 2
    // gives the run, or the marker when empty items are wanted. Position 5 is past the end and
    // gives 3, the item count.
    const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 0}, {2, true, 1}, {3, true, 2}, {4, false, 2}, {5, false, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(p.findItem(c.position, c.empty), c.item) << c.position << " " << c.empty;
    int index = 0, offset = 0;
    p.findRunItem(3, index, offset);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(offset, 1);
    // Past the end findRunItem reports -1, whereas findItem reports the item count.
    p.findRunItem(9, index, offset);
    EXPECT_EQ(index, -1);
}

TEST_F(FTParagraphItemsTest, TypedTextGoesWhereTheCaretIs)
{
    struct Case { QStringList before; int offset; QStringList after; };
    // Between two runs the text joins the one before the caret. Behind a tab it goes to the front
    // of the run that follows, and if a picture or nothing follows, a new run is made for it. At
    // offset 0 it joins the first run.
    const Case cases[] = {
        {{"ab", "cd"}, 2, {"abx", "cd"}},
        {{"ab", "\t", "cd"}, 3, {"ab", "\\t", "xcd"}},
        {{"ab", "\t", "#"}, 3, {"ab", "\\t", "x", "#"}},
        {{"ab", "\t"}, 3, {"ab", "\\t", "x"}},
        {{"ab"}, 0, {"xab"}},
    };
    for (const auto& c : cases) {
        FTParagraph& p = build(c.before, true);
        p.insertString(c.offset, QStringLiteral("x"));
        EXPECT_EQ(pieces(p), c.after) << c.before.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(FTParagraphItemsTest, TextTypedBeforeALinkStaysOutOfIt)
{
    FTParagraph& p = build({"link"});
    run(0, 0).ChangeHyperLink(QStringLiteral("https://example.org"), false);
    p.insertString(0, QStringLiteral("x"));
    p.updatePositions(true);
    ASSERT_EQ(pieces(p), (QStringList{"x", "link"}));
    EXPECT_FALSE(run(0, 0).isHyperlink());
    EXPECT_TRUE(run(0, 1).isHyperlink());
    // At the link's end the text goes into a run without the link, inside it joins it.
    p.insertString(5, QStringLiteral("y"));
    p.updatePositions(true);
    p.insertString(2, QStringLiteral("z"));
    p.updatePositions(true);
    EXPECT_EQ(pieces(p), (QStringList{"x", "lzink", "y"}));
}

TEST_F(FTParagraphItemsTest, TabsSplitTheRunAndCarryItsStyleOn)
{
    FTParagraph& p = build({"abcd"});
    run(0, 0).changeLook([&](FTLook& l) { l.bold = true; });
    p.insertTabCharacter(2);
    // The empty run behind the tab keeps the bold style for text typed there. optimizeParagraph()
    // removes it below, because "cd" follows directly with the same style.
    EXPECT_EQ(pieces(p), (QStringList{"ab", "\\t", "", "cd"}));
    EXPECT_TRUE(run(0, 2).look().bold);
    p.optimizeParagraph();
    EXPECT_EQ(pieces(p), (QStringList{"ab", "\\t", "cd"}));
}

TEST_F(FTParagraphItemsTest, Normalisation)
{
    struct Case { QStringList items; bool alternate; QStringList after; };
    // Neighbours with the same style merge. In the second case the empty bold run goes first,
    // which brings two plain runs together. A lone empty run stays, so the paragraph is never
    // without one. A picture needs a run on both sides, a tab does not. Behind a tab an empty run
    // stays if its style differs from the next run's, and between a picture and a tab it stays as
    // well.
    const Case cases[] = {
        {{"ab", "cd", "ef"}, false, {"abcdef"}},
        {{"ab", "", "cd"}, true, {"abcd"}},
        {{""}, false, {""}},
        {{"#"}, false, {"", "#", ""}},
        {{"\t", "", "x"}, true, {"\\t", "", "x"}},
        {{"#", "", "x"}, false, {"", "#", "x"}},
        {{"#", "", "\t"}, false, {"", "#", "", "\\t"}},
    };
    for (const auto& c : cases) {
        FTParagraph& p = build(c.items, c.alternate);
        p.optimizeParagraph();
        EXPECT_EQ(pieces(p), c.after) << c.items.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(FTParagraphItemsTest, SetupChangeSplitsRunsAtTheRangeEnds)
{
    FTParagraph& p = build({"abcdefg"});
    int first = 0, last = 0;
    // Characters 3 to 5 are "cde". The run is cut before and after them, so the change can be
    // applied to whole items; first and last name the items to change, here the same one.
    ASSERT_TRUE(p.setupChange(3, 5, first, last));
    p.updatePositions(true);
    EXPECT_EQ(pieces(p), (QStringList{"ab", "cde", "fg"}));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    // A range that touches no character is refused, so the caller has nothing to change.
    EXPECT_FALSE(p.setupChange(0, 0, first, last));
    EXPECT_FALSE(p.setupChange(20, 30, first, last));
}

TEST_F(FTParagraphItemsTest, DeleteSegmentAcrossItems)
{
    FTParagraph& p = build({"ab", "\t", "cd", "#", "ef"});
    // The tab is character 3, the picture 6. Removing 2 to 6 cuts "ab" after the "a", drops the
    // tab, "cd" and the picture whole, and leaves "ef".
    p.deleteSegment(2, 6);
    p.optimizeParagraph();
    EXPECT_EQ(p.getText(false), QStringLiteral("aef"));
    FTParagraph& q = build({"abcdef"});
    q.deleteSegment(2, 4);
    EXPECT_EQ(q.getText(false), QStringLiteral("aef"));
}

TEST_F(FTParagraphItemsTest, LeftOversCarryTheStyleAcrossTheBreak)
{
    FTParagraph& p = build({"ab", "cd"}, true);
    // The argument is the first character to move: 3 is the "c". The paragraph keeps "ab", and the
    // moved items start with an empty plain run, so typing at the start of the new paragraph
    // continues the style before the break.
    auto rest = p.getLeftOvers(3);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0]->getText(false), QString()); // empty copy of the run before the caret
    EXPECT_FALSE(static_cast<FTStyleRun&>(*rest[0]).look().bold);
    EXPECT_EQ(rest[1]->getText(false), QStringLiteral("cd"));
    EXPECT_EQ(p.getText(false), QStringLiteral("ab"));
}

TEST_F(FTParagraphItemsTest, RefusedPicturesAndEmptyItems)
{
    FTParagraph& p = build({"ab", "cd"}, true);
    int before = p.getItemCount();
    // addObject() turns away an empty run, and a picture while the host forbids pictures, without
    // reporting it; only the item count tells. A marker is accepted although it has no length.
    p.addObject(std::make_shared<FTStyleRun>(&host, true));
    EXPECT_EQ(p.getItemCount(), before);
    host.AllowPictures = false;
    QImage image(4, 4, QImage::Format_ARGB32);
    p.addObject(std::make_shared<FTPicture>(&host, image, true));
    EXPECT_EQ(p.getItemCount(), before);
    p.addObject(std::make_shared<FTMarker>(&host, 1));
    EXPECT_EQ(p.getItemCount(), before + 1);
}

TEST_F(FTParagraphItemsTest, CloneCutsToARange)
{
    FTParagraph& p = build({"abcdefg"});
    auto copy = p.clone(3, 5);
    EXPECT_EQ(copy->getText(false), QStringLiteral("cde"));
    // The copy has no place in the document, hence index -1, and gets its own paragraph id. Its
    // items, however, keep the ids of the originals.
    EXPECT_EQ(copy->getAbsoluteIndex(), -1);
    EXPECT_NE(copy->getId(), p.getId());
    EXPECT_EQ(p.clone()->getItem(0)->getId(), p.getItem(0)->getId());
}

TEST_F(FTParagraphItemsTest, ExplicitTabStopsStayOrderedAndDefaultsFollow)
{
    FTParagraph& p = build({"x"});
    p.addTabStop(1, 2.0);
    p.addTabStop(1, 1.0);
    p.addTabStop(1, 1.5);
    const auto& stops = p.getTabStops();
    ASSERT_GE(stops.size(), 4u);
    EXPECT_EQ(stops[0]->getTabStop(), 1.0);
    EXPECT_EQ(stops[1]->getTabStop(), 1.5);
    EXPECT_EQ(stops[2]->getTabStop(), 2.0);
    EXPECT_EQ(stops[3]->getTabStop(), 2.5); // first default beyond the last explicit stop
    // findTabStop takes units and returns inches. 72 units is 1.0 inch, exactly on a stop, and the
    // answer is the next one, 1.5: a stop at the position itself does not count.
    EXPECT_EQ(p.findTabStop(72), 1.5);
    EXPECT_EQ(p.findTabStop(108), 2.0);
}

TEST_F(FTParagraphItemsTest, TabsFollowAChangeOfTheDocumentsDefaultStops)
{
    FTParagraph& p = build({"x"});
    p.addTabStop(1, 0.75);
    EXPECT_EQ(p.findTabStop(10), 0.75);
    EXPECT_EQ(p.findTabStop(54), 1.0); // the 0.5-inch defaults beyond the paragraph's own stop
    // The defaults behind the paragraph's own stop must follow the document. 54 units is 0.75
    // inch, where the next stop moves from 1.0 to 2.0; 150 units is just over 2 inches, so the
    // next is 4.0.
    doc->addDefaultTabStops(1, 2.0);
    EXPECT_EQ(p.findTabStop(54), 2.0);
    EXPECT_EQ(p.findTabStop(150), 4.0);
}

TEST_F(FTParagraphItemsTest, RangedTextAndSelectionQueries)
{
    FTParagraph& p = build({"ab", "\t", "cd", "#", "ef"});
    // In a ranged text the picture stands as a space, while getText(true) below gives it a null
    // character. An end beyond the paragraph, such as 99, is cut to its length.
    EXPECT_EQ(p.getText(2, 6), QStringLiteral("b\tcd "));
    EXPECT_EQ(p.getText(2, 99), QStringLiteral("b\tcd ef"));
    EXPECT_EQ(p.getText(true), QStringLiteral("ab\tcd") + QChar(0) + QStringLiteral("ef"));
    EXPECT_EQ(p.getWordCount(), 3);
    doc->selectSegment(at(0, 3), at(0, 6));
    EXPECT_TRUE(p.hasSelection());
    EXPECT_EQ(p.getSelectionStartOffset(), 3);
    EXPECT_EQ(p.getSelectionEndOffset(), 6);
    EXPECT_FALSE(p.isAllSelected());
    doc->selectSegment(at(0, 0), at(0, 8));
    EXPECT_TRUE(p.isAllSelected());
    doc->deselectAll();
    // Without a selection the start lies behind the end, so the two offsets form an empty range;
    // hasSelection() has to be asked before using them.
    EXPECT_GT(p.getSelectionStartOffset(), p.getSelectionEndOffset()); // nothing selected
}

TEST_F(FTParagraphItemsTest, AttributeSettersCorrectValues)
{
    FTParagraph& p = build({"x"});
    // Values out of range are replaced, not refused: alignment falls back to 1, line spacing to
    // 1.0 and a negative margin to 0.
    p.setAlignment(9);
    p.setLineSpacing(-1);
    p.setLeftMargin(-2);
    EXPECT_EQ(p.getAlignment(), 1);
    EXPECT_EQ(p.getLineSpacing(), 1.0);
    EXPECT_EQ(p.getLeftMargin(), 0.0);
    p.setAlignment(2);
    p.setLeftMargin(4);
    p.setRightMargin(3);
    // Margins of 4 and 3 are too much together. With alignment 2 both are dropped; with alignment
    // 1 below the left one is kept and the right one gives way.
    p.verifyAttibutes();
    EXPECT_EQ(p.getLeftMargin(), 0.0);
    EXPECT_EQ(p.getRightMargin(), 0.0);
    p.setAlignment(1);
    p.setLeftMargin(4);
    p.setRightMargin(3);
    p.verifyAttibutes();
    EXPECT_EQ(p.getLeftMargin(), 4.0);
    EXPECT_EQ(p.getRightMargin(), 0.0);
    auto copy = p.getParagraphAttributes();
    copy.alignment = 3;
    EXPECT_NE(copy.alignment, p.getAlignment()); // a copy: the paragraph is unchanged
}

TEST_F(FTParagraphItemsTest, PicturesAreFoundWhereTheyWereLastDrawn)
{
    FTParagraph& p = build({"ab", "#", "cd"});
    auto picture = std::static_pointer_cast<FTPicture>(p.getItem(1));
    int page = 0, x = 0, y = 0;
    picture->getLastDrawnCoordinates(page, x, y);
    EXPECT_EQ(x, -11); // never drawn
    picture->setLastDrawnCoordinates(0, 100, 50); // 10 × 10, bottom edge at 50
    // The picture covers x 100 to 110 and y 40 to 50, since y names its bottom edge. 95 is left of
    // it, and 55 is below it.
    EXPECT_EQ(p.findPictureItem(105, 45), picture.get());
    EXPECT_EQ(p.findPictureItem(95, 45), nullptr);
    EXPECT_EQ(p.findPictureItem(105, 55), nullptr);
    EXPECT_EQ(p.findOffsetOfPicture(picture.get()), 3);
    // The clone is another object, so containsPicture cannot go by address alone.
    EXPECT_TRUE(p.containsPicture(std::static_pointer_cast<FTPicture>(picture->clone()).get()));
}

TEST_F(FTParagraphItemsTest, ClearingAndReparenting)
{
    FTParagraph& plain = build({"x"});
    // Composing first makes the paragraph clean, without which the isDirty() check below would
    // prove nothing.
    doc->compose();
    plain.clearTabStops(); // no stops at all: stays clean
    EXPECT_FALSE(plain.isDirty());
    FTParagraph& p = build({"a", "\t", "b", "\t", "c"});
    doc->compose();
    p.clearItems(2);
    EXPECT_EQ(p.getItemCount(), 3);
    // An index beyond the last item removes nothing.
    p.clearItems(7);
    EXPECT_EQ(p.getItemCount(), 3);
    FTStandardHost other;
    other.open();
    // Held across the change of parent: the paragraph and its items move to the other host and
    // document at once, but lines already composed stay with the host they were made for until
    // composeLines() makes new ones.
    auto line = p.getLine(0);
    p.changeParent(&other);
    EXPECT_EQ(p.parentControl, &other);
    EXPECT_EQ(p.doc, other.getDoc());
    EXPECT_EQ(p.getItem(0)->doc, other.getDoc());
    EXPECT_EQ(line->getParentControl(), &host); // lines keep theirs
    p.setParent(&host);
    EXPECT_EQ(p.getLine(0)->getParentControl(), &host); // back, still theirs
    p.changeParent(&other);
    p.makeDirty();
    p.composeLines();
    EXPECT_EQ(p.getLine(0)->getParentControl(), &other); // composed again for the new one
}

TEST_F(FTParagraphItemsTest, MisspellingMarksSplitOnlyWhenSomethingChanges)
{
    FTParagraph& p = build({"one two three"});
    doc->compose();
    // Characters 5 to 7 are "two". Setting a mark that is already so must neither split the run
    // nor make the paragraph dirty, or checking the spelling of correct text would cause new
    // compositions.
    p.changeMisspelledWord(5, 7, false); // already unmarked: nothing happens
    EXPECT_EQ(p.getItemCount(), 1);
    EXPECT_FALSE(p.isDirty());
    p.changeMisspelledWord(5, 7, true);
    p.updatePositions(true);
    EXPECT_EQ(pieces(p), (QStringList{"one ", "two", " three"}));
    EXPECT_TRUE(run(0, 1).misspelled);
}

TEST_F(FTParagraphItemsTest, InsertedItemsKnowTheirParagraphBeforeTheNextComposition)
{
    FTParagraph& p = build({"ab", "#", "cd"});
    p.insertString(1, QStringLiteral("x"));     // a new run in front of the picture
    p.insertTabCharacter(4);                     // a tab and the run after it
    p.insertPicture(0, QImage(4, 4, QImage::Format_ARGB32));
    p.updatePositions(true);
    for (int i = 0; i < p.getItemCount(); ++i)
        EXPECT_EQ(p.getItem(i)->getParagraph(), &p) << i;
    // So a selection query answers right away.
    doc->selectSegment(at(0, 0), at(0, p.getLength()));
    for (int i = 0; i < p.getItemCount(); ++i)
        if (p.getItem(i)->getLength() > 0) {
            EXPECT_TRUE(p.getItem(i)->isSelected()) << i;
        }
}

TEST_F(FTParagraphItemsTest, LinkColoursScaleAndSelectionRectangleOfAnItem)
{
    FTStyleRun run(&host, QStringLiteral("link"), true);
    run.ChangeHyperLinkColor(Color::RGB(1, 2, 3), Color::RGB(4, 5, 6), Color::RGB(7, 8, 9), Color::RGB(10, 11, 12),
                             false, true, false, true);
    // Passing the colours already set switches custom colours off but keeps the values. The
    // underline flags of this second call are still taken over, which is why the check below
    // expects true, true, false, false.
    run.ChangeHyperLinkColor(Color::RGB(1, 2, 3), Color::RGB(4, 5, 6), Color::RGB(7, 8, 9), Color::RGB(10, 11, 12),
                             true, true, false, false); // the same colours: custom colours off
    Color n, r, v, d;
    bool un = false, ur = false, uv = false, ud = false;
    run.getHyperLinkColorAndUnderline(n, r, v, d, un, ur, uv, ud);
    // The item's own colours whether they are in use or not.
    EXPECT_FALSE(run.link().useCustomHyperLinkColor);
    EXPECT_EQ(n, Color::RGB(1, 2, 3));
    EXPECT_EQ(d, Color::RGB(10, 11, 12));
    EXPECT_TRUE(un && ur && !uv && !ud);
    host.setScale(1.5, false);
    // With true the scale handed in applies; with false it is ignored in favour of the host's 1.5.
    EXPECT_DOUBLE_EQ(run.getObjectScale(true, 4.0), 4.0);
    EXPECT_DOUBLE_EQ(run.getObjectScale(false, 4.0), 1.5);
    run.saveSelectDimensions(3, 4, 50, 15);
    auto copy = run.clone();
    int x = 0, y = 0, w = 0, h = 0;
    copy->getSelectionDimensions(x, y, w, h);
    EXPECT_EQ(std::make_tuple(x, y, w, h), std::make_tuple(3, 4, 50, 15));
}

// The value a host attaches goes with every copy of the item, and each copy
// owns its own.
TEST_F(FTParagraphItemsTest, AHostsValueFollowsCopiesOfTheItem)
{
    FTStyleRun run(&host, QStringLiteral("tagged"), true);
    EXPECT_FALSE(run.getTag().isValid());
    run.setTag(QStringLiteral("customer 7"));
    auto copy = run.clone();
    // Cleared after the copy was made, so a value shared between the two would be missing from the
    // copy as well.
    run.setTag(QVariant());
    EXPECT_FALSE(run.getTag().isValid());
    EXPECT_EQ(copy->getTag().toString(), QStringLiteral("customer 7"));
    EXPECT_FALSE(run.clone()->getTag().isValid());
    // Tab stops are copied as values.
    FTTabStop stop(&host, 0, 1.5, false);
    stop.setTag(42);
    FTTabStop assigned(&host, 1, 3.0, false);
    assigned = stop;
    auto cloned = stop.clone();
    stop.setTag(7);
    EXPECT_EQ(assigned.getTag().toInt(), 42);
    EXPECT_EQ(cloned->getTag().toInt(), 42);
    // A stop without a value assigned over one with a value takes it away.
    assigned = FTTabStop(&host, 0, 2.0, false);
    EXPECT_FALSE(assigned.getTag().isValid());
    EXPECT_EQ(stop.getTag().toInt(), 7);
}

// A copy carries the item's link and shadow, and changing one side leaves
// the other as it was.
TEST_F(FTParagraphItemsTest, ALinkAndAShadowGoWithCopiesAndStayTheirOwn)
{
    FTStyleRun run(&host, QStringLiteral("pay here"), true);
    run.ChangeHyperLink(QStringLiteral("https://bank.example.com"), true);
    run.ChangeShadow(true, Color::RGB(1, 2, 3), 4, 5, 60, 45);
    auto copy = std::static_pointer_cast<FTStyleRun>(run.clone());
    FTStyleRun styled(&host, QStringLiteral("styled"), true);
    run.copyStyleData(styled);
    // The copy loses its link and shadow after both copies were made. The checks on run and styled
    // would fail if either shared its link or shadow data with the copy.
    copy->removeHyperlinks();
    copy->ChangeShadow(false, Color::RGB(0, 0, 0), 0, 0, 0, 0);
    EXPECT_EQ(run.link().HyperLink, QStringLiteral("https://bank.example.com"));
    EXPECT_TRUE(run.link().inNewWindow);
    EXPECT_TRUE(run.shadow().hasShadow);
    EXPECT_EQ(run.shadow().shadowColor, Color::RGB(1, 2, 3));
    // The two count as the same style although only run opens its link in a new window, so
    // isSameStyle() does not compare that flag.
    EXPECT_TRUE(styled.isSameStyle(run));
    EXPECT_FALSE(styled.link().inNewWindow) << "a style copy leaves where the link opens";
    EXPECT_TRUE(copy->link().HyperLink.isEmpty());
    EXPECT_FALSE(copy->shadow().hasShadow);
    EXPECT_FALSE(copy->isSameStyle(run));
}

TEST_F(FTParagraphItemsTest, SegmentsHoldCutCopies)
{
    FTParagraph& p = build({"abcdef"});
    FTSegment segment;
    // Characters 2 to 4 are "bcd"; without a range the whole paragraph is copied. The alignment
    // set on the copy below must not reach the original.
    segment.addParagraph(p, 2, 4);
    segment.addParagraph(p);
    ASSERT_EQ(segment.getNumberOfParagraphs(), 2);
    EXPECT_EQ(segment.getParagraph(0)->getText(false), QStringLiteral("bcd"));
    EXPECT_EQ(segment.getParagraph(1)->getText(false), QStringLiteral("abcdef"));
    segment.getParagraph(1)->setAlignment(3);
    EXPECT_EQ(p.getAlignment(), 1);
    EXPECT_EQ(segment.getParagraph(2), nullptr);
}
