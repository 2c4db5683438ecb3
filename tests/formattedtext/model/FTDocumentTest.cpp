/*
 * Checks the document model without a visible control, from page defaults and style lookup to
 * caret movement, selection, dirty paragraphs and spelling marks. Some tests work on the fixture's
 * shared host and document; others open a document from a small host subclass that supplies a
 * style, records notifications, counts spelling checks or fakes a scroll position. Text is
 * inserted with \r between paragraphs, an operation runs, and the model is read back. Order
 * matters for dirty marks and pages: several tests compose first, so that the marks seen
 * afterwards come from the operation under test.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTTab.h"

#include <QImage>

namespace {
// Supplies a default paragraph style whose id and alignment both differ from the usual defaults,
// so that a test can tell which of the two the document takes over.
class StyleHost : public FTStandardHost
{
public:
    std::shared_ptr<FTParagraphStyle> callDefaultParagraphStyle() override
    {
        auto style = std::make_shared<FTParagraphStyle>(this, QStringLiteral("host"));
        style->setId(7);
        style->alignment.set(2);
        return style;
    }
};

// Keeps each reported caret position as its dump, such as "(1, 2, False)" for paragraph, offset
// and bias, and counts selection notifications. Because reports accumulate, a test can also show
// that a call reported nothing.
class RecordingHost : public FTStandardHost
{
public:
    void insertionPointChanged(const FTInsertionOffset&, const FTInsertionOffset& now) override { moves << now.dump(); }
    void selectionChanged() override { ++selectionChanges; }
    QStringList moves;
    int selectionChanges = 0;
};
} // namespace

class FTDocumentTest : public FTModelTest
{
};

TEST_F(FTDocumentTest, ANewDocumentIsEmptyWithDefaultGeometry)
{
    FTDocument fresh(&host, Color::RGB(200, 200, 200));
    EXPECT_EQ(fresh.getParagraphCount(), 0);
    EXPECT_EQ(fresh.getNumberOfPages(), 0);
    EXPECT_EQ(fresh.getLength(), 0);
    EXPECT_FALSE(fresh.HasContent());
    EXPECT_FALSE(fresh.isSelected());
    EXPECT_EQ(fresh.getPageWidth(), 8.5);
    EXPECT_EQ(fresh.getPageHeight(), 11.0);
    EXPECT_EQ(fresh.getLeftMargin(), 1.0);
    EXPECT_EQ(fresh.getPageSpace(), 10);
    EXPECT_EQ(fresh.getAnchor(), FTDocument::AnchorNone);
    EXPECT_EQ(fresh.getSpellCheckTimer()->mode(), FTBaseTimer::ModeOff);
}

TEST_F(FTDocumentTest, TheDefaultParagraphStyle)
{
    auto style = doc->getDefaultParagraphStyle();
    EXPECT_EQ(style->getId(), 0);
    EXPECT_EQ(style->getStyleName(), QString());
    EXPECT_EQ(style->fontName.get(), host.DefaultFont);
    EXPECT_EQ(style->afterSpace.get(), 0.15);
    EXPECT_FALSE(style->alignment.isDefined());
    // The default style leaves alignment undefined, so the paragraph falls back to 1, while the
    // spacing of 0.15 comes through from the style.
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 1);
    EXPECT_EQ(doc->getParagraph(0)->getAfterParagraphSpace(), 0.15);

    StyleHost styled;
    FTDocument& other = styled.open();
    // The host's style carries id 7 but reads back as 0, the id under which the default style is
    // looked up. Its alignment of 2 is kept and reaches the paragraph.
    EXPECT_EQ(other.getDefaultParagraphStyle()->getId(), 0);
    EXPECT_EQ(other.getParagraph(0)->getAlignment(), 2);
}

TEST_F(FTDocumentTest, StyleRegistries)
{
    auto a = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Heading"));
    auto b = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("HEADING"));
    doc->addParagraphStyle(a);
    doc->addParagraphStyle(b);
    // Paragraph style names ignore case, so "HEADING" displaces "Heading". The displaced style can
    // no longer be found by its id either, and a failed lookup by id or name yields the default
    // style rather than null.
    EXPECT_EQ(doc->getParagraphStyle(QStringLiteral("heading")), b);
    EXPECT_EQ(doc->getParagraphStyle(a->getId()), doc->getDefaultParagraphStyle());
    EXPECT_EQ(doc->getParagraphStyle(QStringLiteral("none")), doc->getDefaultParagraphStyle());
    EXPECT_EQ(doc->getParagraphStyle(0), doc->getDefaultParagraphStyle());

    auto c1 = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("Same"));
    auto c2 = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("Same"));
    doc->addCharacterStyle(c1);
    doc->addCharacterStyle(c2);
    // Character styles follow another rule: two with the same name both stay reachable by id, and
    // an unknown id gives null instead of a default, so a caller has to check the result.
    EXPECT_EQ(doc->getCharacterStyle(c1->getId()), c1);
    EXPECT_EQ(doc->getCharacterStyle(c2->getId()), c2);
    EXPECT_TRUE(doc->hasCharacterStyle(QStringLiteral("same")));
    EXPECT_EQ(doc->getCharacterStyle(-1), nullptr);
}

TEST_F(FTDocumentTest, ParagraphStylesApplyToTheSelectedParagraphs)
{
    setText(QStringLiteral("a\rb\rc"));
    auto centred = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Centred"));
    centred->alignment.set(2);
    centred->bold.set(true);
    doc->addParagraphStyle(centred);
    // The range ends in paragraph 1, so paragraphs 0 and 1 take the style and paragraph 2 keeps
    // the fallback alignment of 1. The style's bold reaches the runs as well, and the selection
    // survives the change.
    doc->selectSegment(at(0, 0), at(1, 1));
    doc->setParagraphStyle(centred->getId());
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 2);
    EXPECT_EQ(doc->getParagraph(1)->getAlignment(), 2);
    EXPECT_EQ(doc->getParagraph(2)->getAlignment(), 1);
    EXPECT_TRUE(run(1, 0).look().bold);
    EXPECT_TRUE(doc->isSelected());
}

TEST_F(FTDocumentTest, DefaultTabStops)
{
    doc->addDefaultTabStops(1, 0.5);
    const auto& stops = doc->getDefaultTabStops();
    // With a spacing of 0.5 the last of the 200 stops is at 200 * 0.5 = 100. The count depends on
    // the spacing, as the 345 stops for 0.025 show.
    ASSERT_EQ(stops.size(), 200u);
    EXPECT_EQ(stops.front()->getTabStop(), 0.5);
    EXPECT_DOUBLE_EQ(stops.back()->getTabStop(), 100.0);
    doc->addDefaultTabStops(1, 0.025);
    EXPECT_EQ(doc->getDefaultTabStops().size(), 345u);
    // Composing clears the marks left by the change of spacing. Without it, the next check could
    // not show that repeating the same spacing marks nothing.
    doc->compose();
    doc->addDefaultTabStops(1, 0.025); // unchanged: nothing is marked dirty
    EXPECT_FALSE(doc->hasDirtyParagraphs());
    // A spacing of zero empties the list. The single stops that follow are then added out of
    // order, which exercises insertion at the front (1.0), at the end (3.0) and in the middle
    // (2.5).
    doc->addDefaultTabStops(1, 0);
    EXPECT_TRUE(doc->getDefaultTabStops().empty());
    doc->addDefaultTabStop(1, 2.0);
    doc->addDefaultTabStop(1, 1.0);
    doc->addDefaultTabStop(1, 3.0);
    doc->addDefaultTabStop(1, 2.5);
    QList<double> positions;
    for (const auto& s : doc->getDefaultTabStops())
        positions << s->getTabStop();
    EXPECT_EQ(positions, (QList<double>{1.0, 2.0, 2.5, 3.0}));
}

// Paragraphs marked in any order, some twice, and some cleaned again are
// listed once each, in ascending order: composition walks them that way.
TEST_F(FTDocumentTest, DirtyParagraphsAreListedOnceInOrderWhateverOrderTheyAreMarkedIn)
{
    setText(QStringLiteral("a\rb\rc\rd\re\rf"));
    doc->compose();
    ASSERT_TRUE(doc->getDirtyIndexes().empty());
    for (int index : {4, 1, 4, 5, 0, 1, 3})
        doc->setDirtyParagraph(index);
    EXPECT_EQ(doc->getDirtyIndexes(), (std::vector<int>{0, 1, 3, 4, 5}));
    doc->setCleanParagraph(3);
    doc->setCleanParagraph(2); // not marked: nothing changes
    doc->setCleanParagraph(5);
    EXPECT_EQ(doc->getDirtyIndexes(), (std::vector<int>{0, 1, 4}));
    doc->setDirtyParagraph(2);
    EXPECT_EQ(doc->getDirtyIndexes(), (std::vector<int>{0, 1, 2, 4}));
    doc->compose();
    EXPECT_FALSE(doc->hasDirtyParagraphs());
}

TEST_F(FTDocumentTest, ParagraphListAndDirtyTracking)
{
    setText(QStringLiteral("a\rb\rc\rd"));
    doc->compose();
    FTParagraph* added = doc->addNewParagraph(doc->getParagraph(1));
    // The new paragraph goes after the one passed in, so "c" moves from 2 to 3 and "d" from 3 to
    // 4. Their numbers are updated at once, but renumbering does not make them dirty: just the new
    // paragraph is marked.
    EXPECT_EQ(added->getAbsoluteIndex(), 2);
    EXPECT_EQ(doc->getParagraph(3)->getText(false), QStringLiteral("c"));
    EXPECT_EQ(doc->getParagraph(4)->getAbsoluteIndex(), 4);
    EXPECT_EQ(doc->getDirtyIndexes(), (std::vector<int>{2}));
    // Indexes just outside the list, -1 and the paragraph count, are ignored, so the single mark
    // at 2 remains.
    doc->setDirtyParagraph(-1);
    doc->setDirtyParagraph(doc->getParagraphCount());
    EXPECT_EQ(doc->getDirtyIndexes().size(), 1u);
    doc->markAllParagraphsDirty();
    EXPECT_EQ(doc->getDirtyIndexes().size(), 5u);
    // Starts count characters without paragraph marks: "a" and "b" give 1 + 1 and the new empty
    // paragraph adds 0, so "c" starts at 2. A paragraph that is not in the list gets the
    // document's length instead.
    EXPECT_EQ(doc->getParagraphStart(3), 2);
    FTParagraph stranger(&host, 0, 0, doc);
    EXPECT_EQ(doc->getParagraphStart(&stranger), doc->getLength());
    doc->removeParagraph(1);
    // Removal leaves the stored numbers stale: the paragraph now at position 1 still says 2. Code
    // that removes paragraphs must renumber before it relies on getAbsoluteIndex().
    EXPECT_EQ(doc->getParagraph(1)->getAbsoluteIndex(), 2); // until renumbered
    // The last paragraph has no successor to join with, so the call changes nothing and the count
    // stays at 5 - 1 = 4.
    doc->combineParagraphs(doc->getParagraphCount() - 1);
    EXPECT_EQ(doc->getParagraphCount(), 4);
}

TEST_F(FTDocumentTest, CloneRenumbersTheCopiesAndBindsThemToTheNewControl)
{
    setText(QStringLiteral("one\rtwo\rthree"));
    doc->addCharacterStyle(std::make_shared<FTCharacterStyle>(&host, QStringLiteral("x")));
    // The page size and the character style are set to values a new document lacks, so that the
    // checks below can show that clone() does not carry them over: the copy has the default width
    // of 8.5 and no style "x".
    doc->setPageSize(5, 5);
    FTStandardHost other;
    other.doc = doc->clone(&other);
    FTDocument& copy = *other.doc;
    ASSERT_EQ(copy.getParagraphCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.getParagraph(i)->getAbsoluteIndex(), i);
        EXPECT_EQ(copy.getParagraph(i)->parentControl, &other);
        EXPECT_EQ(copy.getParagraph(i)->doc, &copy);
        EXPECT_EQ(copy.getParagraph(i)->getText(false), doc->getParagraph(i)->getText(false));
    }
    EXPECT_EQ(copy.getCharacterStyle(QStringLiteral("x")), nullptr);
    EXPECT_EQ(copy.getPageWidth(), 8.5);
    copy.compose();
    EXPECT_EQ(copy.getNumberOfPages(), 1);
    // Equality is judged without the page size or the registered styles, since both differ here
    // and the result is still 0. A null document compares as -1.
    EXPECT_EQ(doc->compare(&copy), 0);
    EXPECT_EQ(doc->compare(nullptr), -1);
}

TEST_F(FTDocumentTest, CharactersAndWordCounts)
{
    setText(QStringLiteral("ab\rhello big world"));
    EXPECT_EQ(doc->getCharacter(at(0, 0)), QStringLiteral("a"));
    EXPECT_EQ(doc->getCharacter(at(0, 1)), QStringLiteral("b"));
    // Offset 2 is the end of "ab", where the paragraph mark stands; it reads as an empty string,
    // not as a character of the next paragraph.
    EXPECT_EQ(doc->getCharacter(at(0, 2)), QString());
    EXPECT_EQ(doc->getWordCount(), 4);
    EXPECT_TRUE(doc->HasContent());
}

TEST_F(FTDocumentTest, CaretMovesAreClampedAndReported)
{
    RecordingHost recording;
    FTDocument& d = recording.open();
    d.insertString(QStringLiteral("abc\rde\rfghi"), nullptr);
    // Inserting the text moves the caret too, so those reports are dropped before the first move
    // is checked.
    recording.moves.clear();
    d.setInsertionPoint(1, 2, false);
    EXPECT_EQ(recording.moves, (QStringList{"(1, 2, False)"}));
    // A paragraph past the end puts the caret at the end of the last one, whatever offset was
    // asked for: (9, 0) becomes (2, 4), the end of "fghi". With a valid paragraph just the offset
    // is clamped, so -3 becomes 0 and 99 becomes 3.
    d.setInsertionPoint(9, 0, false);
    EXPECT_EQ(d.getInsertionOffset().paragraph, 2);
    EXPECT_EQ(d.getInsertionOffset().offset, 4);
    d.setInsertionPoint(0, -3, false);
    EXPECT_EQ(d.getInsertionOffset().offset, 0);
    d.setInsertionPoint(0, 99, false);
    EXPECT_EQ(d.getInsertionOffset().offset, 3);
    int before = int(recording.moves.size());
    d.setInsertionPoint(0, 3, false);
    EXPECT_EQ(int(recording.moves.size()), before); // no move, no report
}

TEST_F(FTDocumentTest, SelectionSetters)
{
    RecordingHost recording;
    FTDocument& d = recording.open();
    d.insertString(QStringLiteral("abc\rde\rfghi"), nullptr);
    FTInsertionOffset s(&d, 1, 0, false), e(&d, 1, 2, true);
    d.setSelectionRange(s, e);
    FTInsertionOffset gotStart, gotEnd;
    d.getSelectionRange(gotStart, gotEnd);
    // The bias passed in is replaced: this start at offset 0 comes back true although it was given
    // as false, and the end comes back false although it was given as true.
    EXPECT_TRUE(gotStart.bias);
    EXPECT_FALSE(gotEnd.bias);
    s.offset = 1; // the document keeps its own copies
    d.getSelectionRange(gotStart, gotEnd);
    EXPECT_EQ(gotStart.offset, 0);
    int changes = recording.selectionChanges;
    // A reversed range is not swapped by this setter. It clears the selection and still sends one
    // notification. selectSegment() below does put reversed ends in order.
    d.setSelectionRange(FTInsertionOffset(&d, 2, 2, false), FTInsertionOffset(&d, 0, 1, false));
    EXPECT_FALSE(d.isSelected());
    EXPECT_EQ(recording.selectionChanges, changes + 1);
    d.setSelectionRange(0, 0, 2, 9);
    d.getSelectionRange(gotStart, gotEnd);
    // A selection end may go one past the text to take in the paragraph mark: offset 9 in "fghi"
    // is cut to 4 + 1 = 5. The caret, by contrast, stops at 4.
    EXPECT_EQ(gotEnd.offset, 5);
    EXPECT_FALSE(gotEnd.bias);
    d.selectSegment(FTInsertionOffset(&d, 2, 1, false), FTInsertionOffset(&d, 0, 1, false));
    d.getSelectionRange(gotStart, gotEnd);
    EXPECT_EQ(gotStart.paragraph, 0);
    EXPECT_EQ(gotEnd.paragraph, 2);
    int first = 0, last = 0;
    d.getSelectedParagraphIndexes(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    d.deselectAll();
    EXPECT_FALSE(d.isSelected());
}

TEST_F(FTDocumentTest, ALinesDescentComesFromItsTextAndPicturesOnly)
{
    setText(QStringLiteral("ab"));
    QImage image(20, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    auto picture = std::make_shared<FTPicture>(&host, image, true);
    FTLine line(doc->getParagraph(0), 1);
    line.addObject(std::make_shared<FTTab>(&host, true));
    line.addObject(picture);
    line.computeDecent();
    EXPECT_DOUBLE_EQ(picture->getDescent(), 10.0); // 5 % of the picture: the tab has no say
    // Once the line holds text, the text decides: the run's height of 15 less its ascent of 12
    // gives 3, which replaces the 10 taken from the picture although it is smaller.
    line.addObject(std::make_shared<FTStyleRun>(&host, QStringLiteral("x"), true));
    line.computeDecent();
    EXPECT_DOUBLE_EQ(picture->getDescent(), 15 - 12);
}

TEST_F(FTDocumentTest, SelectionLengthAndMembership)
{
    setText(QStringLiteral("abc\r\rfghi"));
    EXPECT_EQ(doc->getSelectionLength(), 0);
    // The ends are given in reverse and get swapped to (0, 1) and (2, 1). The length is 4: "bc",
    // "f" and one more, so of the two paragraph marks crossed just one is counted.
    doc->selectSegment(2, 1, 0, 1);
    EXPECT_EQ(doc->getSelectionLength(), 2 + 1 + 1);
    EXPECT_TRUE(doc->isPositionSelected(at(0, 1)));
    // The end position itself counts as selected; the next offset does not.
    EXPECT_TRUE(doc->isPositionSelected(at(2, 1)));
    EXPECT_FALSE(doc->isPositionSelected(at(2, 2)));
    doc->setInsertionPoint(0, 1, false);
    // Without an argument the anchor is worked out from the caret and the selection. The caret is
    // at the selection's start, which gives AnchorLeft; with no selection, as further down, the
    // result is AnchorNone.
    doc->setAnchor();
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorLeft);
    // Both ends are the same position, yet something is selected, because in an empty paragraph
    // this covers its mark.
    doc->selectSegment(1, 0, 1, 0);
    EXPECT_TRUE(doc->isSelected());
    doc->deselectAll();
    doc->setAnchor();
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorNone);
    host.InhibitSelections = true;
    doc->selectAll();
    EXPECT_FALSE(doc->isSelected());
}

TEST_F(FTDocumentTest, KeyboardSelectionPutsTheCaretOnTheMovingEnd)
{
    setText(QStringLiteral("abc\rde\rfghi"));
    doc->setAnchor(FTDocument::AnchorRight);
    // The anchor names the end that moves: AnchorRight puts the caret at the later position (2,
    // 2), AnchorLeft at the earlier one (0, 1). Passing false drops both the selection and the
    // anchor.
    doc->updateSelectionAndAnchor(true, at(0, 1), at(2, 2));
    EXPECT_TRUE(doc->isSelected());
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 2);
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);
    doc->setAnchor(FTDocument::AnchorLeft);
    doc->updateSelectionAndAnchor(true, at(0, 1), at(2, 2));
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 0);
    doc->updateSelectionAndAnchor(false, at(0, 1), at(2, 2));
    EXPECT_FALSE(doc->isSelected());
    EXPECT_EQ(doc->getAnchor(), FTDocument::AnchorNone);
    // Inhibiting selections must not block caret travel: nothing gets selected, but the caret
    // still goes to paragraph 1.
    host.InhibitSelections = true;
    doc->setAnchor(FTDocument::AnchorRight);
    doc->updateSelectionAndAnchor(true, at(0, 1), at(1, 1));
    EXPECT_FALSE(doc->isSelected());
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 1);
}

namespace {
// Stands in for a spelling checker that knows one mistake, "teh", and counts how often it is
// asked. It composes when an update requests it, as a control would, so the lines are current
// afterwards.
class CountingSpellHost : public FTStandardHost
{
public:
    std::vector<std::pair<int, int>> callSpellCheckParagraph(const QString& text) override
    {
        ++checks;
        int at = int(text.indexOf(QLatin1String("teh")));
        if (at < 0)
            return {};
        // Each pair is a start counted from 1 and a length, so "teh" at the beginning of the text
        // gives {1, 3}. Returning the plain index would shift the mark by one character.
        return {{at + 1, 3}};
    }
    void update(bool compose, bool) override
    {
        if (compose)
            getDoc()->compose();
        ++updates;
    }
    int checks = 0;
    int updates = 0;
};
} // namespace

TEST_F(FTDocumentTest, StylePlaceholdersAndStyleCopies)
{
    setText(QStringLiteral("abcd"));
    FTParagraph& p = *doc->getParagraph(0);
    FTCharacterStyle plain(&host, QString());
    plain.bold.set(false);
    doc->insertStyleAtInsertion(&p, 2, &plain); // the run already has the look
    EXPECT_EQ(p.getItemCount(), 1);
    FTCharacterStyle bold(&host, QString());
    bold.bold.set(true);
    // The run is split at offset 2 into "ab", an empty bold run and "cd", hence three items. The
    // empty run is flagged as saved, which keeps optimizeParagraph() from dropping it before text
    // arrives.
    doc->insertStyleAtInsertion(&p, 2, &bold);
    ASSERT_EQ(p.getItemCount(), 3);
    EXPECT_EQ(run(0, 1).getLength(), 0);
    EXPECT_TRUE(run(0, 1).isSaved());
    EXPECT_TRUE(run(0, 1).look().bold);
    p.optimizeParagraph();
    EXPECT_EQ(p.getItemCount(), 3); // a saved placeholder survives the tidy-up

    setText(QStringLiteral("ab"));
    doc->changeBoldStyle(at(0, 0), at(0, 1), true);
    doc->compose();
    FTStyleRun target(&host, true);
    doc->getParagraph(0)->copyStyleAtOffset(0, target);
    EXPECT_TRUE(target.look().bold);
    FTStyleRun untouched(&host, true);
    // An offset past the paragraph's end leaves the target run as it was, so it keeps its own
    // look.
    doc->getParagraph(0)->copyStyleAtOffset(99, untouched);
    EXPECT_FALSE(untouched.look().bold);
}

TEST_F(FTDocumentTest, CharacterStyleOverThreeParagraphs)
{
    setText(QStringLiteral("abcd\refgh\rijkl"));
    FTCharacterStyle italic(&host, QString());
    italic.italic.set(true);
    // The first and last paragraphs are styled in part and the middle one in full: from offset 2
    // in "abcd", all of "efgh", and up to offset 1 in "ijkl".
    doc->updateWithStyle(at(0, 2), at(2, 1), &italic);
    auto italicText = [&](int i) {
        QString out;
        for (int k = 0; k < doc->getParagraph(i)->getItemCount(); ++k)
            if (run(i, k).look().italic)
                out += run(i, k).getText(false);
        return out;
    };
    EXPECT_EQ(italicText(0), QStringLiteral("cd"));
    EXPECT_EQ(italicText(1), QStringLiteral("efgh"));
    EXPECT_EQ(italicText(2), QStringLiteral("i"));
}

namespace {
// A display scrolled so that its top and bottom both lie inside page 3.
class ScrolledHost : public FTStandardHost
{
public:
    // The view runs from 3 * 802 + 100 = 2506 to 2806. With 802 units a page, page 3 covers 2406
    // to 3208, so both edges fall inside it.
    int getYDisplayPosition() const override { return -(3 * 802 + 100); }
    int getDisplayHeight() const override { return 300; }
};
} // namespace

TEST_F(FTDocumentTest, VisibleParagraphsOfPageView)
{
    ScrolledHost scrolled;
    FTDocument& d = scrolled.open();
    QStringList paragraphs;
    for (int i = 0; i < 10; ++i)
        paragraphs << QStringLiteral("page %1").arg(i);
    d.insertString(paragraphs.join(QLatin1Char('\r')), nullptr);
    // Breaks before paragraphs 1 to 9 give each of the ten paragraphs its own page, so a paragraph
    // index equals its page index and the expected lists can be read as pages.
    for (int i = 1; i < 10; ++i)
        d.getParagraph(i)->setPageBreak(true);
    d.compose();
    ASSERT_EQ(d.getNumberOfPages(), 10);
    struct Case { int before, after, first, last; };
    // The extra pages are cut off at the ends of the document: 5 before page 3 starts at 0, not
    // -2, and 20 after it stops at 9.
    const Case cases[] = {{0, 0, 3, 3}, {1, 1, 2, 4}, {5, 0, 0, 3}, {0, 20, 3, 9}};
    for (const auto& c : cases) {
        // Marks add up, so each case has to start from none; otherwise the pages of the previous
        // case would still be listed.
        d.clearDirtyParagraphs();
        d.markAllVisibleParagraphsDirty(c.before, c.after);
        std::vector<int> expected;
        for (int i = c.first; i <= c.last; ++i)
            expected.push_back(i);
        EXPECT_EQ(d.getDirtyIndexes(), expected) << c.before << " " << c.after;
    }
}

TEST_F(FTDocumentTest, SpellingMarksFollowTheControlsSetting)
{
    CountingSpellHost spelling;
    FTDocument& d = spelling.open();
    d.insertString(QStringLiteral("one\r\rthree"), nullptr);
    d.compose();
    d.markDirtyParagraphsForSpellCheck(); // live checking is off
    EXPECT_FALSE(d.getParagraph(0)->isSpellingDirty());
    d.checkSpelling(false);
    EXPECT_EQ(spelling.checks, 2); // the empty paragraph is not checked
    spelling.SpellCheckWhileTyping = true;
    d.setInsertionPoint(0, 3, false);
    // With live checking on, the edit marks paragraph 0 alone. The compose that follows therefore
    // adds one check to the two made earlier, which gives 3.
    d.insertString(QStringLiteral("x"), nullptr);
    EXPECT_TRUE(d.getParagraph(0)->isSpellingDirty());
    d.compose(); // composition checks a paragraph whose spelling is dirty
    EXPECT_FALSE(d.getParagraph(0)->isSpellingDirty());
    EXPECT_EQ(spelling.checks, 3);

    // Misspelled words are marked on their own runs, and the lines carry them.
    d.setInsertionPoint(2, 0, false);
    d.insertString(QStringLiteral("teh "), nullptr);
    d.compose();
    FTParagraph& p = *d.getParagraph(2);
    ASSERT_GE(p.getItemCount(), 2);
    // "teh " goes in before "three", and the checker's pair splits the text so that "teh" is a run
    // of its own. The line must hold the new run as well, and the paragraph must not be left dirty
    // by the split.
    EXPECT_TRUE(static_cast<FTStyleRun&>(*p.getItem(0)).misspelled);
    EXPECT_EQ(p.getItem(0)->getText(false), QStringLiteral("teh"));
    EXPECT_TRUE(p.getLine(0)->getItem(0)->getText(false) == QStringLiteral("teh"));
    EXPECT_FALSE(p.isDirty());
    d.checkSpelling(false); // a full check updates the control
    EXPECT_GT(spelling.updates, 0);
}

TEST_F(FTDocumentTest, TheCaretStandsAtMostAtTheEndOfItsParagraph)
{
    setText(QStringLiteral("abc\r\rfghi"));
    struct Case { int paragraph, offset; int expected; bool atEnd; };
    const Case cases[] = {{0, 2, 2, false}, {0, 3, 3, true}, {0, 9, 3, true}, {1, 0, 0, true}, {2, 0, 0, false}};
    for (const auto& c : cases) {
        doc->setInsertionPoint(c.paragraph, c.offset, false);
        EXPECT_EQ(doc->getInsertionOffset().offset, c.expected) << c.paragraph << "," << c.offset;
        EXPECT_EQ(doc->getInsertionPoint().isAtEndOfParagraph(), c.atEnd) << c.paragraph << "," << c.offset;
    }
}

TEST_F(FTDocumentTest, ShiftArrowsGrowAndShrinkTheSelection)
{
    // Paragraph lengths 3, 0, 4.
    setText(QStringLiteral("abc\r\rfghi"));
    using A = FTDocument::AnchorTag;
    // One call of addToSelection() and the state expected after it. The start and end are compared
    // just when a selection is expected, so steps without one leave them empty.
    struct Step { int characters; FTInsertionOffset start, end; bool selected; A anchor; int caretParagraph, caretOffset; };
    auto run = [&](int p, int o, std::vector<Step> steps, const char* name) {
        // Each sequence starts from a clean state, because a selection or anchor left by the
        // previous one would change what the first step extends. Within a sequence the steps build
        // on each other.
        doc->deselectAll();
        doc->setAnchor(A::AnchorNone);
        doc->setInsertionPoint(p, o, false);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            doc->addToSelection(s.characters);
            EXPECT_EQ(doc->isSelected(), s.selected) << name << " step " << i;
            EXPECT_EQ(doc->getAnchor(), s.anchor) << name << " step " << i;
            if (s.selected) {
                FTInsertionOffset start, end;
                doc->getSelectionRange(start, end);
                EXPECT_EQ(start.dump(), s.start.dump()) << name << " step " << i;
                EXPECT_EQ(end.dump(), s.end.dump()) << name << " step " << i;
            }
            EXPECT_EQ(doc->getInsertionOffset().paragraph, s.caretParagraph) << name << " step " << i;
            EXPECT_EQ(doc->getInsertionOffset().offset, s.caretOffset) << name << " step " << i;
        }
    };
    auto pos = [&](int p, int o, bool b) { return FTInsertionOffset(doc, p, o, b); };
    run(0, 1, {{1, pos(0, 1, false), pos(0, 2, false), true, A::AnchorRight, 0, 2},
               {1, pos(0, 1, false), pos(0, 3, false), true, A::AnchorRight, 0, 3},
               // The end crosses the mark of "abc" into the empty paragraph.
               {1, pos(0, 1, false), pos(1, 0, false), true, A::AnchorRight, 1, 0},
               {-1, pos(0, 1, false), pos(0, 3, false), true, A::AnchorRight, 0, 3},
               {-2, {}, {}, false, A::AnchorNone, 0, 1}},
        "grow right, shrink back");
    // An empty paragraph's own mark is one character.
    run(1, 0, {{1, pos(1, 0, true), pos(1, 0, false), true, A::AnchorRight, 1, 0},
               {-1, {}, {}, false, A::AnchorNone, 1, 0}},
        "empty paragraph");
    // Passing the fixed end swaps the roles of the ends.
    run(2, 2, {{1, pos(2, 2, false), pos(2, 3, false), true, A::AnchorRight, 2, 3},
               {-1, {}, {}, false, A::AnchorNone, 2, 2},
               {-1, pos(2, 1, false), pos(2, 2, false), true, A::AnchorLeft, 2, 1},
               {-1, pos(2, 0, true), pos(2, 2, false), true, A::AnchorLeft, 2, 0},
               // Crossing back over the empty paragraph's mark.
               {-1, pos(1, 0, true), pos(2, 2, false), true, A::AnchorLeft, 1, 0}},
        "grow left");
    // At the ends of the document nothing is selected.
    run(0, 0, {{-1, {}, {}, false, A::AnchorNone, 0, 0}}, "start of the document");
    // The caret at (2, 4) has no character after it, so extending right changes nothing and sets
    // no anchor.
    run(2, 4, {{1, {}, {}, false, A::AnchorNone, 2, 4}}, "end of the document");
    // After Select All the anchor is none: characters keep the selection.
    doc->selectAll();
    doc->setAnchor(A::AnchorNone);
    doc->addToSelection(1);
    FTInsertionOffset s, e;
    doc->getSelectionRange(s, e);
    EXPECT_EQ(s.dump(), pos(0, 0, true).dump());
    EXPECT_EQ(e.dump(), pos(2, 4, false).dump());
}
