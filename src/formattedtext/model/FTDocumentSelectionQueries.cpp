// The attributes of the selection, as the formatting bar and the style
// toggles ask for them. With a selection the queries read copies of the
// selected paragraph pieces (the document is never cut); without one they
// answer for the caret: its style run, its paragraph, and for six on/off
// attributes the style pending for the next typed text.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTStyleRun.h"

namespace {

// Answers what the selection looks like by walking copies of its pieces with small visitors that
// can stop the walk early. Three reducers sit on that walk: one for on/off attributes, one that
// tests a candidate value against the common one, and one that returns the first value and tells
// whether it is shared. The public queries pick a reducer, the kind of items to visit and the
// value to read. Without a selection they read the caret's run or paragraph instead, and some ask
// the host's pending style first.
enum class Items { All, StyleRuns };

// Calls visit on each paragraph piece of the selection in order until it
// answers true (the answer is then decided).
template <class Visit>
void visitParagraphs(FTDocument& doc, Visit visit)
{
    // The segment lives only for this call, so a visitor should copy out the values it needs and
    // keep no reference to a piece.
    FTInsertionOffset start, end;
    doc.getSelectionRange(start, end);
    const FTSegment segment = doc.getSegment(start, end);
    for (int i = 0; i < segment.getNumberOfParagraphs(); ++i)
        if (visit(*segment.getParagraph(i)))
            return;
}

// The same over the pieces' items that hold characters; with StyleRuns
// only over style runs.
template <class Visit>
void visitItems(FTDocument& doc, Items which, Visit visit)
{
    // The answer true passes through both walks, so one decided item also ends the walk over the
    // paragraphs.
    visitParagraphs(doc, [&](FTParagraph& paragraph) {
        for (int k = 0; k < paragraph.getItemCount(); ++k) {
            FTObjectPtr item = paragraph.getItem(k);
            // Items of no length are passed over, so an empty run cannot sway an answer. A
            // selection of empty paragraphs alone visits nothing, and each reducer then gives its
            // starting value.
            if (item->getLength() == 0 || (which == Items::StyleRuns && item->kind() != FTObject::Kind::StyleRun))
                continue;
            if (visit(*item))
                return true;
        }
        return false;
    });
}

// The cast is not checked: call it only on items visited with Items::StyleRuns.
FTStyleRun& asRun(FTObject& item) { return static_cast<FTStyleRun&>(item); }

// any: whether one visited item has the attribute; else whether all have it.
template <class Has>
bool anyOrAll(FTDocument& doc, Items which, bool any, Has has)
{
    // The walk stops at the first item that settles the question. For bold, plain, bold, any is
    // settled as true by the first run and all as false by the second. With nothing visited, any
    // gives false and all gives true.
    bool answer = !any;
    visitItems(doc, which, [&](FTObject& item) {
        if (has(item) == any) {
            answer = any;
            return true;
        }
        return false;
    });
    return answer;
}

// The common value; `empty` when two differ. A visited value equal to the
// candidate answers the candidate at once; an empty value never becomes
// the common one.
template <class T, class Visitor, class Value, class Equal>
T candidateValue(T candidate, T empty, Visitor visitor, Value value, Equal equal)
{
    // For sizes 12 and 14, candidate 14 gives 14, while candidate 10 gives the empty value because
    // the two differ. Order matters: in 12, 14, 10 the difference is met before the 10, so
    // candidate 10 is not reached.
    T common = empty;
    bool decided = false;
    T answer = empty;
    visitor([&](auto& thing) {
        const T v = value(thing);
        if (equal(v, candidate)) {
            answer = candidate;
            decided = true;
        } else if (equal(common, empty)) {
            // While no value has been kept, the next one is taken, so leading empty values are
            // passed over. An empty value after a kept one counts as a difference.
            common = v;
        } else if (!equal(v, common)) {
            answer = empty;
            decided = true;
        }
        return decided;
    });
    // Undecided means that the candidate was not met and no two kept values differed; common is
    // still empty if nothing was visited.
    return decided ? answer : common;
}

// The first style run's value; uniform tells whether every run shares it.
template <class T, class Value>
T uniformValue(FTDocument& doc, bool& uniform, T none, Value value)
{
    // A flag marks the first run because none can also be a real value, such as black. With no
    // runs the result is none and uniform stays true.
    bool first = true;
    T common = none;
    uniform = true;
    visitItems(doc, Items::StyleRuns, [&](FTObject& item) {
        const T v = value(asRun(item));
        if (first) {
            common = v;
            first = false;
        } else if (!(v == common)) {
            uniform = false;
            return true;
        }
        return false;
    });
    return common;
}

const auto exactly = [](const auto& a, const auto& b) { return a == b; };

} // namespace

// A pending style answers alone: an attribute it leaves unset counts as off, and the caret's run
// is not asked. The run is read only when the host has no pending style or there is no host.
bool FTDocument::pendingOrCaret(bool (*pending)(const FTCharacterStyle&), bool (*run)(const FTStyleRun&)) const
{
    if (parentControl)
        if (std::shared_ptr<FTCharacterStyle> style = parentControl->getCurrentStyleBinding())
            return pending(*style);
    std::shared_ptr<FTStyleRun> current = getCurrentStyleRun();
    return current && run(*current);
}

// The any flag matters only with a selection; at the caret there is one look to ask. The other
// on/off queries work the same way.
bool FTDocument::selectionBold(bool any)
{
    if (isSelected())
        return anyOrAll(*this, Items::StyleRuns, any, [](FTObject& i) { return asRun(i).look().bold; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.bold.valueOr(false); },
        [](const FTStyleRun& r) { return r.look().bold; });
}

bool FTDocument::selectionItalic(bool any)
{
    if (isSelected())
        return anyOrAll(*this, Items::StyleRuns, any, [](FTObject& i) { return asRun(i).look().italic; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.italic.valueOr(false); },
        [](const FTStyleRun& r) { return r.look().italic; });
}

bool FTDocument::selectionSubscript(bool any)
{
    // The sign of the script level carries the meaning: below 0 is subscript, above 0 superscript,
    // and 0 neither, so both queries can be false but not both true for one run.
    if (isSelected())
        return anyOrAll(*this, Items::StyleRuns, any, [](FTObject& i) { return asRun(i).look().scriptLevel < 0; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.scriptLevel.valueOr(0) < 0; },
        [](const FTStyleRun& r) { return r.look().scriptLevel < 0; });
}

bool FTDocument::selectionSuperscript(bool any)
{
    if (isSelected())
        return anyOrAll(*this, Items::StyleRuns, any, [](FTObject& i) { return asRun(i).look().scriptLevel > 0; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.scriptLevel.valueOr(0) > 0; },
        [](const FTStyleRun& r) { return r.look().scriptLevel > 0; });
}

bool FTDocument::selectionUnderline(bool any)
{
    // Underline is read from the look that every item has, so items other than style runs count
    // too and no cast to a run is needed.
    if (isSelected())
        return anyOrAll(*this, Items::All, any, [](FTObject& i) { return i.look().underline; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.underline.valueOr(false); },
        [](const FTStyleRun& r) { return r.look().underline; });
}

bool FTDocument::selectionStrikethrough(bool any)
{
    if (isSelected())
        return anyOrAll(*this, Items::All, any, [](FTObject& i) { return i.look().strikeThrough; });
    return pendingOrCaret(
        [](const FTCharacterStyle& s) { return s.strikeThrough.valueOr(false); },
        [](const FTStyleRun& r) { return r.look().strikeThrough; });
}

// Marking has no pending form here, so without a selection the caret's run alone decides.
bool FTDocument::selectionMarked(bool any)
{
    if (isSelected())
        return anyOrAll(*this, Items::All, any, [](FTObject& i) { return i.look().marked; });
    std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
    return run && run->look().marked;
}

bool FTDocument::selectionShadow(Color& color, double& blur, double& offset, double& angle, double& opacity, bool any)
{
    // The test also writes the outputs, so they hold the settings of the last item looked at. With
    // any set, that is the first item with a shadow, or the last item if there is none; otherwise
    // it is the first item without one, or the last if all have it. With no item to look at they
    // keep the caller's values.
    const auto settings = [&](FTObject& item) {
        const FTObject::Shadow& shadow = item.shadow();
        color = shadow.shadowColor;
        blur = shadow.shadowBlur;
        offset = shadow.shadowOffset;
        angle = shadow.shadowAngle;
        opacity = shadow.shadowOpacity;
        return shadow.hasShadow;
    };
    if (isSelected())
        return anyOrAll(*this, Items::All, any, settings);
    std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
    return run && settings(*run);
}

// Names that differ only in case count as the same font. The spelling returned is the candidate's
// if it matches, otherwise that of the first name kept. Differing fonts give an empty string.
QString FTDocument::selectionFontName(const QString& candidate)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        return run ? run->font() : QString();
    }
    return candidateValue<QString>(
        candidate, QString(), [&](auto visit) { visitItems(*this, Items::StyleRuns, visit); },
        [](FTObject& i) { return asRun(i).font(); },
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; });
}

// Sizes are compared as whole numbers. The result 0 stands for differing sizes and, at the caret,
// for no run.
int FTDocument::selectionFontSize(int candidate)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        return run ? run->getFontSize() : 0;
    }
    return candidateValue<int>(
        candidate, 0, [&](auto visit) { visitItems(*this, Items::StyleRuns, visit); },
        [](FTObject& i) { return int(asRun(i).getFontSize()); }, exactly);
}

int FTDocument::selectionOpacity(int candidate)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        return run ? FTNumeric::toInt32(run->look().colorOpacity) : 0;
    }
    // Opacity is compared before it is made whole, so a candidate of 50 matches only a run at
    // exactly 50.
    return FTNumeric::toInt32(candidateValue<double>(
        double(candidate), 0.0, [&](auto visit) { visitItems(*this, Items::StyleRuns, visit); },
        [](FTObject& i) { return i.look().colorOpacity; }, exactly));
}

int FTDocument::selectionAlignment(int candidate)
{
    if (!isSelected()) {
        FTParagraph* p = insertionPoint->getCurrentParagraph();
        return p ? p->getAlignment() : 0;
    }
    // Alignment belongs to the paragraph, so whole pieces are visited and empty paragraphs count
    // as well. The result 0 is returned for differing alignments and is also a value a paragraph
    // may have.
    return candidateValue<int>(
        candidate, 0, [&](auto visit) { visitParagraphs(*this, visit); },
        [](FTParagraph& p) { return p.getAlignment(); }, exactly);
}

double FTDocument::selectionLineSpacing(double candidate)
{
    if (!isSelected()) {
        FTParagraph* p = insertionPoint->getCurrentParagraph();
        // Without a current paragraph the spacing is 1.0, whereas 0.0 from a selection means that
        // the paragraphs differ.
        return p ? p->getLineSpacing() : 1.0;
    }
    return candidateValue<double>(
        candidate, 0.0, [&](auto visit) { visitParagraphs(*this, visit); },
        [](FTParagraph& p) { return p.getLineSpacing(); }, exactly);
}

Color FTDocument::selectionFontColor(bool& uniform)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        // A false uniform at the caret says that there was no run, so the black returned with it
        // is only a default.
        uniform = run != nullptr;
        return run ? run->look().textColor : Color::RGB(0, 0, 0);
    }
    return uniformValue(*this, uniform, Color::RGB(0, 0, 0), [](FTStyleRun& r) { return r.look().textColor; });
}

Color FTDocument::selectionBackgroundColor(bool& uniform)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        uniform = run != nullptr;
        return run ? run->getBackgroundColor() : Color::RGB(0xFF, 0xFF, 0xFF);
    }
    return uniformValue(*this, uniform, Color::RGB(0, 0, 0), [](FTStyleRun& r) { return r.getBackgroundColor(); });
}

// Tells whether a background colour is in use at all, which the colour alone cannot show. For a
// selection the first run answers, and uniform tells whether the others agree.
bool FTDocument::selectionIsBackgroundColorDefined(bool& uniform)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        uniform = run != nullptr;
        return run && run->useBackgroundColor();
    }
    return uniformValue(*this, uniform, false, [](FTStyleRun& r) { return r.useBackgroundColor(); });
}

QString FTDocument::selectionHyperLink(bool& newWindow)
{
    if (!isSelected()) {
        std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
        // Without a run newWindow keeps the caller's value.
        if (!run)
            return QString();
        newWindow = run->link().inNewWindow;
        return run->link().HyperLink;
    }
    QString link;
    // The first run decides, linked or not.
    visitItems(*this, Items::StyleRuns, [&](FTObject& item) {
        newWindow = item.link().inNewWindow;
        link = item.link().HyperLink;
        // Stopping at once makes the first run that holds characters decide, even if later runs
        // carry links.
        return true;
    });
    return link;
}

bool FTDocument::selectionHyperLinkColor(Color& normal, Color& rollover, Color& visited, Color& disabled,
                                         bool& ulNormal, bool& ulRollover, bool& ulVisited, bool& ulDisabled)
{
    bool found = false;
    // Shared by both paths: runs without a link are passed over, and the first linked one fills
    // the eight outputs. If there is none the outputs stay untouched and the result is false.
    const auto take = [&](FTObject& item) {
        if (item.link().HyperLink.isEmpty())
            return false;
        item.getHyperLinkColorAndUnderline(normal, rollover, visited, disabled, ulNormal, ulRollover, ulVisited,
                                           ulDisabled);
        found = true;
        return true;
    };
    if (isSelected()) {
        visitItems(*this, Items::StyleRuns, take);
        return found;
    }
    std::shared_ptr<FTStyleRun> run = getCurrentStyleRun();
    return run && take(*run);
}
