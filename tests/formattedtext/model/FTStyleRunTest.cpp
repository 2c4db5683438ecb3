/*
 * Checks one style run at a time: its text edits, its measured widths, and the look it shares with
 * other runs. Most tests build runs with make and never place them in a paragraph, so the host
 * supplies just the defaults and the fixed-pitch measurer gives widths that can be worked out by
 * hand. Tests of character styles first register them with the document, because a run is handed
 * only the style's id. The last test also reads back a composed paragraph. Character positions
 * start at 1 and ranges include both ends.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTTab.h"

#include <functional>

class FTStyleRunTest : public FTModelTest
{
protected:
    std::shared_ptr<FTStyleRun> make(const QString& text)
    {
        return std::make_shared<FTStyleRun>(&host, text, true);
    }
};

TEST_F(FTStyleRunTest, FallbackFontAndSizeAreResolvedOnce)
{
    // The first reading fixes the size, so the later change of the host's default goes unseen.
    // Setting size 0 forgets the stored value, and the next reading takes the new default, 20.
    auto r = make(QStringLiteral("x"));
    EXPECT_EQ(r->font(), QStringLiteral("Arial"));
    EXPECT_EQ(r->getFontSize(), 12);
    host.DefaultFontSize = 20;
    EXPECT_EQ(r->getFontSize(), 12);
    r->setFontSize(0);
    EXPECT_EQ(r->getFontSize(), 20);
}

TEST_F(FTStyleRunTest, ScriptLevelKeepsTheFullSize)
{
    auto r = make(QStringLiteral("x"));
    r->setFontSize(12);
    // Code 5 is superscript and 6 subscript. Size 12 shows as 7 in either, and going straight from
    // one to the other does not shrink the 7 again, because the full size is kept and returns when
    // the level is cleared.
    r->changeStyle(5, true);
    EXPECT_EQ(r->getFontSize(), 7);
    EXPECT_EQ(r->look().scriptLevel, 1);
    r->changeStyle(6, true);
    EXPECT_EQ(r->getFontSize(), 7);
    EXPECT_EQ(r->look().scriptLevel, -1);
    r->changeStyle(6, false);
    EXPECT_EQ(r->getFontSize(), 12);
    EXPECT_EQ(r->look().scriptLevel, 0);
}

TEST_F(FTStyleRunTest, SplitOnTabs)
{
    struct Case { const char* text; QStringList pieces; };
    // A tab always stands alone with a text piece on both sides, even an empty one, so n tabs give
    // 2n + 1 pieces: "a\t\tb" has two tabs and five pieces, and the empty text still gives one.
    const Case cases[] = {
        {"a\tb", {"a", "\t", "b"}},
        {"\ta", {"", "\t", "a"}},
        {"a\t", {"a", "\t", ""}},
        {"a\t\tb", {"a", "\t", "", "\t", "b"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        auto r = make(QString::fromLatin1(c.text));
        r->changeLook([&](FTLook& l) { l.bold = true; });
        QStringList got;
        for (const auto& piece : r->splitOnTabs()) {
            got << piece->getText(false);
            // A tab piece is not a style run, so the kind must be checked before the cast. Text
            // pieces keep the id and the look of the run they were cut from.
            if (piece->kind() == FTObject::Kind::StyleRun) {
                EXPECT_EQ(piece->getId(), r->getId());
                EXPECT_TRUE(static_cast<FTStyleRun&>(*piece).look().bold);
            }
        }
        EXPECT_EQ(got, c.pieces) << c.text;
    }
}

TEST_F(FTStyleRunTest, Deletions)
{
    auto r = make(QStringLiteral("abcd"));
    // Characters 2 to 3, "bc", go and "ad" stays.
    r->deleteMid(2, 3);
    EXPECT_EQ(r->getText(false), QStringLiteral("ad"));
    // The argument is the number of characters to keep, so 5 leaves the two-character text alone
    // and 0, further down, empties it.
    r->deleteRight(5);
    EXPECT_EQ(r->getText(false), QStringLiteral("ad"));
    r->setSaveState(true);
    // Nothing stands before character 1, so the text stays the same, yet the call still clears the
    // saved mark.
    r->deleteLeft(1);
    EXPECT_EQ(r->getText(false), QStringLiteral("ad"));
    EXPECT_FALSE(r->isSaved());
    r->deleteRight(0);
    EXPECT_EQ(r->getLength(), 0);
}

TEST_F(FTStyleRunTest, PositionsCountCodePoints)
{
    // The emoji takes two UTF-16 units in a QString but counts as one position, so the length is 3
    // and deleting position 2 removes the whole pair.
    auto r = make(QStringLiteral("a😀b"));
    EXPECT_EQ(r->getLength(), 3);
    EXPECT_EQ(r->getText(2, 2), QStringLiteral("😀"));
    r->setPosition(1);
    r->deleteText(2);
    EXPECT_EQ(r->getText(false), QStringLiteral("ab"));
}

// Runs keep one byte a character while they can; edits, cuts and reads give
// the same text whatever characters the run holds.
TEST_F(FTStyleRunTest, EditsAndCutsWorkWhateverCharactersTheRunHolds)
{
    // At the one-byte limit, past it, and outside the 16-bit range.
    for (const QString& x : {QStringLiteral("\u00FF"), QStringLiteral("\u015D"), QStringLiteral("😀")}) {
        SCOPED_TRACE(x.toStdString());
        // X in a pattern stands for the character under test, so one set of expectations serves
        // all three.
        const auto with = [&](const char* pattern) { return QString::fromLatin1(pattern).replace(QLatin1Char('X'), x); };
        auto r = make(with("aX bc"));
        EXPECT_EQ(r->getLength(), 5);
        EXPECT_EQ(r->getText(2, 3), with("X "));
        EXPECT_EQ(r->getCharacter(2), x);
        r->setPosition(1);
        r->insertText(1, x);
        EXPECT_EQ(r->getText(false), with("aXX bc"));
        // Characters 3 to 4 of "aXX bc" are the second X and the blank.
        r->deleteMid(3, 4);
        EXPECT_EQ(r->getText(false), with("aXbc"));
        r->appendText(with("\tX"));
        QStringList pieces;
        for (const auto& piece : r->splitOnTabs())
            pieces << piece->getText(false);
        EXPECT_EQ(pieces, QStringList({with("aXbc"), "\t", x}));
        // Splitting has left the run itself whole, as "aXbc\tX". deleteLeft(2) drops what stands
        // before character 2, and deleteRight(1) then keeps one character.
        r->deleteLeft(2);
        EXPECT_EQ(r->getText(false), with("Xbc\tX"));
        r->deleteRight(1);
        EXPECT_EQ(r->getText(false), x);
        EXPECT_EQ(r->getLength(), 1);
    }
}

TEST_F(FTStyleRunTest, CaseChangesKeepTheLength)
{
    // The usual capital form of ß is "SS", which would lengthen the run and shift every position
    // behind it, so the letter stays as it is.
    auto r = make(QStringLiteral("straße ǆ"));
    int before = r->getLength();
    r->changeToUpperCase();
    EXPECT_EQ(r->getLength(), before);
    EXPECT_TRUE(r->getText(false).startsWith(QStringLiteral("STRAßE")));
    auto t = make(QStringLiteral("ample text"));
    // The argument is the text in front of the run. After "x" the run's first letter continues a
    // word and stays small; with nothing in front it begins one and is raised.
    t->changeToTitleCase(QStringLiteral("x"));
    EXPECT_EQ(t->getText(false), QStringLiteral("ample Text"));
    auto u = make(QStringLiteral("ample text"));
    u->changeToTitleCase(QString());
    EXPECT_EQ(u->getText(false), QStringLiteral("Ample Text"));
}

TEST_F(FTStyleRunTest, SeekEndPositionBreaksAfterTheLastFittingCharacterAndHangsBlanks)
{
    // The result is the position of the last character that fits, counted from the start of the
    // run and not from where the search began: starting at 3 gives 3. Taking at least one
    // character, even at width 0, lets a composer move on.
    auto r = make(QStringLiteral("abc def"));
    // 6 units a character: "abc d" is 30 wide, "abc de" 36.
    EXPECT_EQ(r->seekEndPosition(1, 33), 5);
    // Width 20 holds three characters, 18 units. The blank after them would end at 24 but is taken
    // anyway.
    EXPECT_EQ(r->seekEndPosition(1, 20), 4); // the blank hangs beyond the width
    EXPECT_EQ(r->seekEndPosition(1, 0), 1);
    EXPECT_EQ(r->seekEndPosition(3, 2), 3); // the first character always goes
}

TEST_F(FTStyleRunTest, RememberedWidthsFollowEveryTextChange)
{
    // Whole and partial widths are remembered; each change of the text must
    // forget them, in the run and in a copy of it.
    struct Case
    {
        const char* name;
        std::function<void(FTStyleRun&)> change;
    };
    const Case cases[] = {
        {"insert", [](FTStyleRun& r) { r.insertText(0, QStringLiteral("xyz")); }},
        {"append", [](FTStyleRun& r) { r.appendText(QStringLiteral("xyz")); }},
        {"deleteLeft", [](FTStyleRun& r) { r.deleteLeft(3); }},
        {"deleteRight", [](FTStyleRun& r) { r.deleteRight(2); }},
        {"deleteMid", [](FTStyleRun& r) { r.deleteMid(2, 3); }},
        {"deleteText", [](FTStyleRun& r) { r.deleteText(2); }},
        {"setText", [](FTStyleRun& r) { r.setText(QStringLiteral("a")); }},
    };
    for (const auto& c : cases) {
        auto original = make(QStringLiteral("abcd"));
        original->setPosition(1);
        // These two readings fill the remembered widths before anything changes: four characters
        // at 6 units are 24, and characters 1 to 2 are 12. Without them a stale width could not
        // show up.
        EXPECT_EQ(original->getWidth(1.0, 0), 24);
        EXPECT_EQ(original->getWidth(1, 2, 1.0, 0), 12);
        // The copy is made after measuring, so it too is tested for widths carried over from
        // before the change.
        auto copy = original->cloneRun();
        for (FTStyleRun* r : {original.get(), copy.get()}) {
            r->setPosition(1);
            c.change(*r);
            // A run newly made from the resulting text has nothing remembered, so its widths are
            // the reference. Both are asked for characters 1 to 2 even when setText has left a
            // single one.
            auto fresh = make(r->getText(false));
            EXPECT_EQ(r->getWidth(1.0, 0), fresh->getWidth(1.0, 0)) << c.name;
            EXPECT_EQ(r->getWidth(1, 2, 1.0, 0), fresh->getWidth(1, 2, 1.0, 0)) << c.name;
        }
    }
}

TEST_F(FTStyleRunTest, BackgroundInUseIsPartOfTheStyle)
{
    auto a = make(QStringLiteral("a"));
    auto b = make(QStringLiteral("b"));
    EXPECT_TRUE(a->isSameStyle(*b));
    a->changeBackgroundColor(Color::RGB(255, 255, 0));
    EXPECT_FALSE(a->isSameStyle(*b));
    // Without an argument the call switches the background off.
    a->changeBackgroundColor();
    EXPECT_TRUE(a->isSameStyle(*b)); // both off: the stored colours do not matter
    b->changeBackgroundColor(Color::RGB(0, 255, 0));
    // Now both backgrounds are in use, so yellow against green makes the styles differ.
    a->changeBackgroundColor(Color::RGB(255, 255, 0));
    EXPECT_FALSE(a->isSameStyle(*b));
}

TEST_F(FTStyleRunTest, CharacterStylesApplyOnlyWhatTheyDefine)
{
    auto r = make(QStringLiteral("x"));
    r->changeLook([&](FTLook& l) { l.italic = true; });
    r->changeLook([&](FTLook& l) { l.textColor = Color::RGB(255, 0, 0); });
    FTCharacterStyle bold(&host, QStringLiteral("B"));
    bold.bold.set(true);
    EXPECT_TRUE(FTCharacterStyle(&host, QString()).getId() != bold.getId());
    // Bold is set, and italic, which the style leaves undefined, survives. The red text colour
    // does not: it is black afterwards, although the test gave the style nothing but bold.
    r->updateWithStyle(&bold);
    EXPECT_TRUE(r->look().bold);
    EXPECT_TRUE(r->look().italic);
    EXPECT_EQ(r->look().textColor, Color::RGB(0, 0, 0));
    EXPECT_TRUE(r->isSameCharacterStyle(bold));
    // Only what a style defines is compared, so one with nothing set matches this run too.
    EXPECT_TRUE(r->isSameCharacterStyle(FTCharacterStyle(&host, QStringLiteral("nothing"))));
}

TEST_F(FTStyleRunTest, CharacterStyleIdsRestoreTheSavedLook)
{
    auto a = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("A"));
    a->italic.set(true);
    auto b = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("B"));
    b->bold.set(true);
    // The run receives just an id, so both styles must be known to the document before they are
    // applied.
    doc->addCharacterStyle(a);
    doc->addCharacterStyle(b);
    auto r = make(QStringLiteral("x"));
    r->changeCharacterStyle(a->getId());
    r->changeCharacterStyle(b->getId());
    // Id 0 takes the current style off. B's bold goes but A's italic stays, so the run returns to
    // the look it had when B was put on, not to the one before A.
    r->changeCharacterStyle(0);
    EXPECT_TRUE(r->look().italic);
    EXPECT_FALSE(r->look().bold);
}

TEST_F(FTStyleRunTest, RunsOfOneLookShareItAndEachChangesAlone)
{
    auto style = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("S"));
    style->italic.set(true);
    doc->addCharacterStyle(style);
    const Color red = Color::RGB(255, 0, 0);
    struct Case
    {
        const char* name;
        std::function<void(FTStyleRun&)> change;
    };
    // The numbers given to changeStyle are 0 plain, 1 bold, 2 italic, 3 underline, 4
    // strike-through and 5 superscript. Each case must really alter the look prepared below, or
    // the check that the second run differs fails.
    const Case cases[] = {
        {"bold", [](FTStyleRun& r) { r.changeStyle(1, true); }},
        {"italic", [](FTStyleRun& r) { r.changeStyle(2, true); }},
        {"underline off", [](FTStyleRun& r) { r.changeStyle(3, false); }},
        {"strike-through", [](FTStyleRun& r) { r.changeStyle(4, true); }},
        {"superscript", [](FTStyleRun& r) { r.changeStyle(5, true); }},
        {"plain", [](FTStyleRun& r) { r.changeStyle(0, true); }},
        {"colour", [&](FTStyleRun& r) { r.changeColor(red); }},
        {"background", [&](FTStyleRun& r) { r.changeBackgroundColor(red); }},
        {"mark", [&](FTStyleRun& r) { r.changeMark(red); }},
        {"opacity", [](FTStyleRun& r) { r.ChangeOpacity(50); }},
        {"font", [](FTStyleRun& r) { r.changeFont(QStringLiteral("Courier")); }},
        {"size", [](FTStyleRun& r) { r.changeSize(20); }},
        {"character style", [&](FTStyleRun& r) { r.changeCharacterStyle(style->getId()); }},
        {"lines cleared", [](FTStyleRun& r) { r.clearLines(); }},
    };
    for (const auto& c : cases) {
        auto first = make(QStringLiteral("one"));
        // Underline and mark are set beforehand so that "underline off", "plain" and "lines
        // cleared" have something to remove.
        first->changeStyle(3, true);
        first->changeMark(Color::RGB(0, 0, 255));
        auto second = first->cloneRun();
        // The third run reaches the same look by another route, built on its own and then given
        // the first run's style, so sharing is not tested on clones alone.
        auto third = make(QStringLiteral("three"));
        first->copyStyleData(*third);
        third->changeMark(Color::RGB(0, 0, 255));
        // Copies and runs given the same look share one record of it.
        EXPECT_EQ(&first->look(), &second->look()) << c.name;
        EXPECT_EQ(&first->look(), &third->look()) << c.name;
        // A copy by value, since the reference that look returns could not show whether the shared
        // record itself had been altered.
        const FTLook before = first->look();
        c.change(*second);
        EXPECT_FALSE(second->look() == before) << c.name;
        EXPECT_TRUE(first->look() == before) << c.name;
        EXPECT_TRUE(third->look() == before) << c.name;
        // Runs changed alike share again.
        c.change(*third);
        // Addresses are compared, not values: equal looks reached separately must end in one
        // record.
        EXPECT_EQ(&second->look(), &third->look()) << c.name;
    }
}

TEST_F(FTStyleRunTest, TakingACharacterStyleOffRestoresTheSharedLook)
{
    auto style = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("S"));
    style->bold.set(true);
    style->fontSize.set(30);
    doc->addCharacterStyle(style);
    auto styled = make(QStringLiteral("x"));
    styled->changeStyle(2, true);
    auto untouched = styled->cloneRun();
    // The style brings bold and size 30 to this run only; its clone shares the old look and must
    // not follow.
    styled->changeCharacterStyle(style->getId());
    EXPECT_TRUE(styled->look().bold);
    EXPECT_EQ(styled->getFontSize(), 30);
    EXPECT_FALSE(untouched->look().bold);
    styled->changeCharacterStyle(0);
    // The same address is expected, so the run is back on the record its clone still uses and not
    // on an equal duplicate.
    EXPECT_EQ(&styled->look(), &untouched->look());
    // A copy made while the style was on takes it off the same way.
    styled->changeCharacterStyle(style->getId());
    // The clone has to carry the look saved under the style, or id 0 would have nothing to return
    // to. Taking the style off the clone leaves the styled run bold.
    auto copy = styled->cloneRun();
    copy->changeCharacterStyle(0);
    EXPECT_EQ(&copy->look(), &untouched->look());
    EXPECT_TRUE(styled->look().bold);
}

TEST_F(FTStyleRunTest, TabWidthReachesItsStopAndIsNeverNegative)
{
    FTTab tab(&host, true);
    // At 72 units to the inch the stop lies at 108. From 40 that leaves 68, at scale 2 from 0 it
    // is 216, and from 200, already past the stop, the width is 0 and not -92.
    tab.setTabPosition(1.5);
    EXPECT_EQ(tab.getWidth(1.0, 40), 68);
    EXPECT_EQ(tab.getWidth(2.0, 0), 216);
    EXPECT_EQ(tab.getWidth(1.0, 200), 0);
    EXPECT_EQ(tab.getText(true), QStringLiteral("\t"));
    // Reading a range gives a blank for the tab, while reading the whole text with true gives the
    // tab character.
    EXPECT_EQ(tab.getText(1, 1), QStringLiteral(" "));
}

TEST_F(FTStyleRunTest, DebugListings)
{
    auto r = make(QStringLiteral("hi"));
    // The end position is inclusive: two characters starting at 4 end at 5.
    r->setPosition(4);
    QStringList lines;
    r->dump(lines);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Style Run", "", "Start Position: 4", "End Position: 5", "text: \"hi\""}));
    auto other = make(QStringLiteral("x"));
    other->changeLook([&](FTLook& l) { l.bold = true; });
    QStringList difference = r->findDifference(*other).split(QLatin1Char('\n'));
    ASSERT_EQ(difference.size(), 12);
    // The listing puts this run's value first and the other run's second.
    EXPECT_EQ(difference.first(), QStringLiteral("bold: False True"));
    // setText also composes, which the line listings below depend on.
    setText(QStringLiteral("a\tb"));
    EXPECT_TRUE(doc->getParagraph(0)->dumpLines().contains(QStringLiteral("Line index: 0")));
    EXPECT_EQ(doc->getParagraph(0)->getLine(0)->dump(), QStringLiteral("a<tab-36>b"));
}
