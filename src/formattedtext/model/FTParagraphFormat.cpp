// Character formatting of FTParagraph: whole-paragraph variants change every
// item and mark the paragraph dirty; range variants (positions from 1) split
// the runs at both ends first (setupChange) and change the items between.
#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTStyleRun.h"

namespace {
// This check is what makes the static_cast to FTStyleRun valid in the methods below; casting a tab
// or a picture that way would be undefined behaviour.
bool isRun(const FTObject& item)
{
    return item.kind() == FTObject::Kind::StyleRun;
}
} // namespace

// Needs no split because the whole list is covered. The loop walks the live list, so change may
// alter an item but must not add or remove one. The paragraph is marked dirty even when the list
// is empty.
void FTParagraph::forAll(const std::function<void(FTObject&)>& change)
{
    for (const auto& item : items)
        change(*item);
    makeDirty();
}

// setupChange turns the positions into item indexes, and the bounds are inclusive: first 1 and
// last 3 in a list of five change items 1, 2 and 3.
void FTParagraph::forRange(int start, int end, const std::function<void(FTObject&)>& change)
{
    int first = 0, last = 0;
    // A refused range ends here, before any item is changed and before revise runs.
    if (!setupChange(start, end, first, last))
        return;
    for (int i = first; i <= last && i < int(items.size()); ++i)
        change(*items[size_t(i)]);
    revise();
}

// Tabs and pictures are passed over, but the paragraph still becomes dirty through forAll. The
// lambdas may capture by reference since they are called before forAll returns.
void FTParagraph::forAllRuns(const std::function<void(FTStyleRun&)>& change)
{
    forAll([&](FTObject& item) {
        if (isRun(item))
            change(static_cast<FTStyleRun&>(item));
    });
}

// The split at both ends comes from forRange and happens even when the range turns out to hold no
// run.
void FTParagraph::forRangeRuns(int start, int end, const std::function<void(FTStyleRun&)>& change)
{
    forRange(start, end, [&](FTObject& item) {
        if (isRun(item))
            change(static_cast<FTStyleRun&>(item));
    });
}

// Without a colour, the items get their own call without arguments, so what that means for a tab
// or a picture is settled in the item. The same goes for changeMark.
void FTParagraph::changeBackgroundColor()
{
    forAll([](FTObject& i) { i.changeBackgroundColor(); });
}

void FTParagraph::changeBackgroundColor(const Color& color)
{
    forAll([&](FTObject& i) { i.changeBackgroundColor(color); });
}

void FTParagraph::changeBackgroundColor(int start, int end)
{
    forRange(start, end, [](FTObject& i) { i.changeBackgroundColor(); });
}

void FTParagraph::changeBackgroundColor(int start, int end, const Color& color)
{
    forRange(start, end, [&](FTObject& i) { i.changeBackgroundColor(color); });
}

// Style, colour, font, size and letter case go to runs alone; background, mark, links, opacity,
// shadow and changeStyle go to items of any kind.
void FTParagraph::changeCharacterStyle(int styleId)
{
    forAllRuns([&](FTStyleRun& r) { r.changeCharacterStyle(styleId); });
}

void FTParagraph::changeCharacterStyle(int start, int end, int styleId)
{
    forRangeRuns(start, end, [&](FTStyleRun& r) { r.changeCharacterStyle(styleId); });
}

void FTParagraph::changeColor(const Color& color)
{
    forAllRuns([&](FTStyleRun& r) { r.changeColor(color); });
}

void FTParagraph::changeColor(int start, int end, const Color& color)
{
    forRangeRuns(start, end, [&](FTStyleRun& r) { r.changeColor(color); });
}

void FTParagraph::changeFont(const QString& name)
{
    forAllRuns([&](FTStyleRun& r) { r.changeFont(name); });
}

void FTParagraph::changeFont(int start, int end, const QString& name)
{
    forRangeRuns(start, end, [&](FTStyleRun& r) { r.changeFont(name); });
}

void FTParagraph::ChangeHyperLink(const QString& link, bool newWindow)
{
    forAll([&](FTObject& i) { i.ChangeHyperLink(link, newWindow); });
}

void FTParagraph::ChangeHyperLink(int start, int end, const QString& link, bool newWindow)
{
    forRange(start, end, [&](FTObject& i) { i.ChangeHyperLink(link, newWindow); });
}

// The four colours n, r, v, d and the four flags un, ur, uv, ud are handed on by position. Keep
// the order identical here and in the range variant: two swapped arguments of one type would still
// compile.
void FTParagraph::ChangeHyperLinkColor(const Color& n, const Color& r, const Color& v, const Color& d, bool un,
                                       bool ur, bool uv, bool ud)
{
    forAll([&](FTObject& i) { i.ChangeHyperLinkColor(n, r, v, d, un, ur, uv, ud); });
}

void FTParagraph::ChangeHyperLinkColor(int start, int end, const Color& n, const Color& r, const Color& v,
                                       const Color& d, bool un, bool ur, bool uv, bool ud)
{
    forRange(start, end, [&](FTObject& i) { i.ChangeHyperLinkColor(n, r, v, d, un, ur, uv, ud); });
}

void FTParagraph::changeMark()
{
    forAll([](FTObject& i) { i.changeMark(); });
}

void FTParagraph::changeMark(const Color& color)
{
    forAll([&](FTObject& i) { i.changeMark(color); });
}

void FTParagraph::changeMark(int start, int end)
{
    forRange(start, end, [](FTObject& i) { i.changeMark(); });
}

void FTParagraph::changeMark(int start, int end, const Color& color)
{
    forRange(start, end, [&](FTObject& i) { i.changeMark(color); });
}

void FTParagraph::changeMisspelledWord(int start, int end, bool on)
{
    // Nothing is split or marked dirty unless some run would change.
    updatePositions(false);
    int index = 0, offset = 0;
    // The search relies on the positions refreshed just above. A negative index means no item was
    // found for start, and the call ends with nothing touched.
    findRunItem(start, index, offset);
    if (index < 0)
        return;
    for (int i = index; i < int(items.size()); ++i) {
        if (isRun(*items[size_t(i)]) && static_cast<FTStyleRun&>(*items[size_t(i)]).misspelled != on) {
            // This one call covers the whole range, so the scan stops after it. Going on would be
            // wrong also because the split may have changed the list that i indexes.
            forRangeRuns(start, end, [&](FTStyleRun& r) { r.changeMisspelledWord(on); });
            return;
        }
    }
}

void FTParagraph::ChangeOpacity(double value)
{
    forAll([&](FTObject& i) { i.ChangeOpacity(value); });
}

void FTParagraph::ChangeOpacity(int start, int end, double value)
{
    forRange(start, end, [&](FTObject& i) { i.ChangeOpacity(value); });
}

void FTParagraph::ChangeShadow(bool on, const Color& c, double offset, double blur, double opacity, double angle)
{
    forAll([&](FTObject& i) { i.ChangeShadow(on, c, offset, blur, opacity, angle); });
}

void FTParagraph::ChangeShadow(int start, int end, bool on, const Color& c, double offset, double blur,
                               double opacity, double angle)
{
    forRange(start, end, [&](FTObject& i) { i.ChangeShadow(on, c, offset, blur, opacity, angle); });
}

void FTParagraph::changeSize(int size)
{
    forAllRuns([&](FTStyleRun& r) { r.changeSize(size); });
}

void FTParagraph::changeSize(int start, int end, int size)
{
    forRangeRuns(start, end, [&](FTStyleRun& r) { r.changeSize(size); });
}

void FTParagraph::changeStyle(int which, bool on)
{
    forAll([&](FTObject& i) { i.changeStyle(which, on); });
}

void FTParagraph::changeStyle(int start, int end, int which, bool on)
{
    forRange(start, end, [&](FTObject& i) { i.changeStyle(which, on); });
}

void FTParagraph::changeToLowerCase()
{
    forAllRuns([](FTStyleRun& r) { r.changeToLowerCase(); });
}

void FTParagraph::changeToLowerCase(int start, int end)
{
    forRangeRuns(start, end, [](FTStyleRun& r) { r.changeToLowerCase(); });
}

void FTParagraph::changeToUpperCase()
{
    forAllRuns([](FTStyleRun& r) { r.changeToUpperCase(); });
}

void FTParagraph::changeToUpperCase(int start, int end)
{
    forRangeRuns(start, end, [](FTStyleRun& r) { r.changeToUpperCase(); });
}

// Works on item indexes with last inclusive, and neither splits runs nor marks the paragraph; both
// are left to the callers. With runs "hel" and "lo world", the second run is told "l" came before
// it, so "lo" stays small and "World" gets its capital.
void FTParagraph::changeToTitleCaseItems(int first, int last)
{
    // Each run sees the character in front of it, so that a word running
    // across two runs keeps one capital.
    for (int i = first; i <= last && i < int(items.size()); ++i) {
        auto& item = *items[size_t(i)];
        if (!isRun(item))
            continue;
        // Stays empty for the first item, after a tab or picture, and after an empty run; the look
        // back goes one item and no further.
        QString before;
        if (i > 0 && isRun(*items[size_t(i) - 1])) {
            auto& previous = static_cast<FTStyleRun&>(*items[size_t(i) - 1]);
            // Text positions count from 1 with both ends included, so for a run of three
            // characters getText(3, 3) is the last one. The length check keeps an empty run from
            // being asked for position 0.
            if (previous.getLength() > 0)
                before = previous.getText(previous.getLength(), previous.getLength());
        }
        static_cast<FTStyleRun&>(item).changeToTitleCase(before);
    }
}

// An empty list gives last = -1, so the loop does not run.
void FTParagraph::changeToTitleCase()
{
    changeToTitleCaseItems(0, int(items.size()) - 1);
    makeDirty();
}

// The split leaves the text in front of start as a run of its own, which is read but not changed.
// For "hello" with the range 3 to 5, the run "he" stays as it is and its "e" tells the next run
// that it continues a word.
void FTParagraph::changeToTitleCase(int start, int end)
{
    int first = 0, last = 0;
    if (setupChange(start, end, first, last))
        changeToTitleCaseItems(first, last);
}

// No size is passed, so the step is worked out run by run and not for the paragraph as a whole.
void FTParagraph::makeFontBigger()
{
    forAllRuns([](FTStyleRun& r) { r.makeFontBigger(); });
}

void FTParagraph::makeFontBigger(int start, int end)
{
    forRangeRuns(start, end, [](FTStyleRun& r) { r.makeFontBigger(); });
}

void FTParagraph::makeFontSmaller()
{
    forAllRuns([](FTStyleRun& r) { r.makeFontSmaller(); });
}

void FTParagraph::makeFontSmaller(int start, int end)
{
    forRangeRuns(start, end, [](FTStyleRun& r) { r.makeFontSmaller(); });
}

void FTParagraph::removeHyperlinks()
{
    forAll([](FTObject& i) { i.removeHyperlinks(); });
}

void FTParagraph::removeHyperlinks(int start, int end)
{
    forRange(start, end, [](FTObject& i) { i.removeHyperlinks(); });
}

void FTParagraph::updateWithStyle(const FTCharacterStyle* style)
{
    forAllRuns([&](FTStyleRun& r) { r.updateWithStyle(style); });
}

void FTParagraph::updateWithStyle(int start, int end, const FTCharacterStyle* style)
{
    forRangeRuns(start, end, [&](FTStyleRun& r) { r.updateWithStyle(style); });
}
