/*
 * Holds a stretch of text that shares one look, edits and compares both, and answers how wide a
 * part of it is. Font and size may be unset; they are resolved on first reading and written into
 * the look. Text edits end in textChanged() and size or style changes in reset(), which drop the
 * kept widths. Width questions run from lookupWidth() through measureWidth() to the measurer,
 * while seekEndPosition() and getWidthWithin() walk shared stretches to fit text into a room. The
 * caches hold for one scale, so useScale() comes before they are read.
 */
#include "formattedtext/model/FTStyleRun.h"
#include "framework/core/TextFunctions.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTTab.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/RuntimeException.h"

#include <QLocale>
#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>

namespace {
// Unicode's line and paragraph separators count as line endings along with CR and LF.
bool isLineEnding(char32_t c)
{
    return c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029;
}

// A letter whose other case needs several characters stays as it is: ß remains ß in upper case
// instead of becoming SS.
char32_t mapCase(char32_t c, bool upper)
{
    // Per code point, so that the length (and every position) is kept.
    if (QChar::requiresSurrogates(c))
        return upper ? QChar::toUpper(c) : QChar::toLower(c);
    return upper ? QChar::toUpper(c) : QChar::toLower(c);
}

// The apostrophe belongs to the word, so that "don't" becomes "Don't" and not "Don'T".
bool isTitleSeparator(char32_t c)
{
    return !(QChar::isLetterOrNumber(c) || c == U'\'');
}
} // namespace

// With its shared count a run fits a block of 128 bytes (see the members).
static_assert(sizeof(FTStyleRun) <= 104);

FTStyleRun::FTStyleRun(FTHost* parent, bool assignId) : FTObject(parent, assignId)
{
    reset();
}

FTStyleRun::FTStyleRun(FTHost* parent, const QString& text, bool assignId) : FTObject(parent, assignId)
{
    setText(text);
}

FTStyleRun::~FTStyleRun() = default;

// The whole width can go along because the text is the same and cloneLook() has copied the scale
// it was measured at. The partial widths stay behind; the copy builds its own when asked.
std::shared_ptr<FTStyleRun> FTStyleRun::cloneRun() const
{
    auto c = cloneLook();
    c->runText = runText;
    c->wholeWidth = wholeWidth;
    return c;
}

std::shared_ptr<FTStyleRun> FTStyleRun::cloneEmpty() const
{
    auto c = cloneLook();
    // cloneLook() has copied the misspelled flag; with no text in the copy, this call clears it
    // again.
    c->textChanged();
    return c;
}

// Characters first to last, counted from 1 and inclusive: 2 to 4 of "abcdef" gives "bcd". A first
// below 1 counts as 1, and a last before first gives a run without text.
std::shared_ptr<FTObject> FTStyleRun::cloneSpan(int32_t first, int32_t last) const
{
    auto c = cloneLook();
    first = std::max(first, 1);
    c->setText(runText.substr(size_t(first - 1), size_t(std::max(last - first + 1, 0))));
    return c;
}

std::shared_ptr<FTStyleRun> FTStyleRun::cloneLook() const
{
    // The copy shares the look with the font and size resolved.
    auto* self = const_cast<FTStyleRun*>(this);
    // Resolving writes into this run's look too, hence the cast. Done before the copy, it spares
    // the original and the copy from each looking up the defaults later.
    self->fontName();
    self->getFontSize();
    auto c = std::make_shared<FTStyleRun>(parentControl, false);
    copy(*c);
    c->misspelled = misspelled;
    c->textCacheScale = textCacheScale;
    return c;
}

std::shared_ptr<FTObject> FTStyleRun::clone() const
{
    return cloneRun();
}

// Gives runs and tabs in turn, beginning and ending with a run, which may be empty: "a\tb" gives
// "a", a tab, "b", and a lone tab gives an empty run on either side of it. Without a tab the
// result is one copy of the run.
std::vector<FTObjectPtr> FTStyleRun::splitOnTabs() const
{
    std::vector<FTObjectPtr> out;
    size_t start = 0;
    for (;;) {
        size_t tab = runText.find(U'\t', start);
        auto piece = cloneRun();
        piece->setText(runText.substr(start, tab == FTCompactText::npos ? FTCompactText::npos : tab - start));
        out.push_back(piece);
        if (tab == FTCompactText::npos)
            break;
        out.push_back(std::make_shared<FTTab>(parentControl, true));
        start = tab + 1;
    }
    return out;
}

namespace {
// Runs are many and font names few: every run points at one kept copy of
// its font's name. Composing threads read names; the lock covers adding one.
const QString* keptFontName(const QString& name)
{
    static std::mutex lock;
    static auto* names = new std::set<QString>; // outlives every run
    const std::lock_guard locked(lock);
    // A set's elements keep their address when others are added, and nothing is removed from this
    // one, so the pointer may be held without the lock.
    return &*names->insert(name).first;
}
} // namespace

// An unset font is settled here for good: the look gets the name the host gives when none is asked
// for. The pointer returned stays valid after the run is gone.
const QString* FTStyleRun::fontName()
{
    if (!look().font) {
        const QString* kept = keptFontName(FTHost::checkFontName(QString()));
        changeLook([&](FTLook& l) { l.font = kept; });
    }
    return look().font;
}

QString FTStyleRun::font()
{
    // This thread's own copy of the kept name. The kept names are shared by
    // every thread that composes, and each copy of a shared string counts
    // itself on the string's one counter: threads measuring runs at once
    // would pass that counter's memory from core to core for every run.
    thread_local std::unordered_map<const QString*, QString> copies;
    const QString* kept = fontName();
    const auto [found, added] = copies.try_emplace(kept);
    // Building the string from its characters and size makes a buffer of its own; assigning *kept
    // would share the counter after all. The pointer can serve as the key because kept names are
    // never freed or moved.
    if (added)
        found->second = QString(kept->constData(), kept->size());
    return found->second;
}

void FTStyleRun::setFont(const QString& name)
{
    const QString* kept = keptFont(name);
    changeLook([&](FTLook& l) { l.font = kept; });
}

const QString* FTStyleRun::keptFont(QStringView name)
{
    // A letter's runs take turns among a few fonts: the last names asked
    // for keep their answers, without the lock and the search.
    struct Answer
    {
        QString name;
        const QString* kept = nullptr;
    };
    thread_local std::array<Answer, 4> answers;
    thread_local size_t next = 0;
    for (const Answer& answer : answers)
        if (answer.kept && answer.name == name)
            return answer.kept;
    // The answer is stored under the name as asked, while the kept name is the one the host
    // checked, so a repeated request skips that check as well.
    const QString* kept = keptFontName(FTHost::checkFontName(name.toString()));
    answers[next] = {name.toString(), kept};
    // The slots are overwritten in turn: after the fourth new name the next one replaces the
    // first.
    next = (next + 1) % answers.size();
    return kept;
}

int32_t FTStyleRun::getFontSize()
{
    if (look().fontSize <= 0) {
        const int32_t size = sizeOrDefault(0);
        changeLook([&](FTLook& l) { l.fontSize = size; });
    }
    return look().fontSize;
}

// A size of 1 or more stands. Anything less becomes the host's default, or 12 if that is not
// positive either. Only the second case needs a host, so a run without one throws just when its
// size is unset.
int32_t FTStyleRun::sizeOrDefault(int32_t size) const
{
    if (size >= 1)
        return size;
    if (!parentControl)
        throw NilObjectException(QStringLiteral("FTStyleRun: no control for the default size"));
    return parentControl->DefaultFontSize > 0 ? parentControl->DefaultFontSize : 12;
}

void FTStyleRun::setFontSize(int32_t size)
{
    const int32_t resolved = sizeOrDefault(size);
    changeLook([&](FTLook& l) { l.fontSize = resolved; });
    reset();
}

QString FTStyleRun::getText(bool) const
{
    // Positions in the run count code points, but the QString counts UTF-16 units: a character
    // outside the basic plane takes two, so the string can be longer than getLength().
    return runText.toQString();
}

QString FTStyleRun::getText(int first, int last) const
{
    return runText.mid(first, last);
}

QString FTStyleRun::getCharacter(int index) const
{
    return runText.mid(index, index);
}

void FTStyleRun::setText(const QString& text)
{
    runText = FTCompactText(text);
    textChanged();
    saveRun = false;
}

void FTStyleRun::setText(const FTText& text)
{
    setText(FTCompactText(text));
}

void FTStyleRun::setText(FTCompactText text)
{
    runText = std::move(text);
    textChanged();
    saveRun = false;
}

// Has to follow every change of runText, since the kept widths describe the text before it. A
// width of -1 means not measured yet; 0 would not do, being the true width of an empty run.
void FTStyleRun::textChanged()
{
    wholeWidth = -1;
    partialWidths.reset();
    if (runText.empty())
        misspelled = false;
}

void FTStyleRun::appendText(const QString& s)
{
    setText(runText.toText() + FTCodePoints::fromQString(s));
}

void FTStyleRun::insertText(int32_t offset, const QString& s)
{
    // The offset is a position in the document, and the text goes in behind the character there.
    // In a run starting at 10, offset 10 inserts after the first character and offset 9 before it;
    // offsets farther out are held to the run's ends.
    int k = std::clamp(offset - getStartPosition() + 1, 0, int(runText.size()));
    runText = runText.spliced(size_t(k), 0, FTCompactText(s));
    textChanged();
}

// The argument is the first character that stays, counted from 1: 3 on "abcde" leaves "cde". Zero
// or less changes nothing.
void FTStyleRun::deleteLeft(int32_t first)
{
    if (first > 0 && !runText.empty())
        setText(runText.substr(size_t(first - 1)));
}

// The count is how many characters stay, not how many go: 2 on "abcde" leaves "ab". A count below
// zero or beyond the length changes nothing.
void FTStyleRun::deleteRight(int32_t count)
{
    if (!runText.empty() && getLength() >= count && count >= 0)
        setText(runText.substr(0, size_t(count)));
}

void FTStyleRun::deleteMid(int32_t first, int32_t last)
{
    int n = int(runText.size());
    first = std::clamp(first, 1, n + 1);
    // The lower bound of first - 1 turns a reversed range into one of length zero, so nothing is
    // removed and the size passed on never goes negative.
    last = std::clamp(last, first - 1, n);
    setText(runText.spliced(size_t(first - 1), size_t(last - first + 1), FTCompactText()));
}

// Takes a document position, unlike deleteMid(), which counts within the run. A position outside
// the run is ignored.
void FTStyleRun::deleteText(int32_t position)
{
    int k = position - getStartPosition();
    if (k < 0 || k >= int(runText.size()))
        return;
    setText(runText.spliced(size_t(k), 1, FTCompactText()));
}

void FTStyleRun::removeLineEndings()
{
    FTText t = runText.toText();
    t.erase(std::remove_if(t.begin(), t.end(), isLineEnding), t.end());
    // Only an actual removal sets the text, so a run without line endings keeps its measured
    // widths.
    if (t.size() != runText.size())
        setText(t);
}

// Without lengthOnly a run of nothing but white space counts as empty too.
bool FTStyleRun::isEmpty(bool lengthOnly) const
{
    if (runText.empty())
        return true;
    if (lengthOnly)
        return false;
    return getText(false).trimmed().isEmpty();
}

bool FTStyleRun::isSame(const FTObject& other) const
{
    if (other.kind() != Kind::StyleRun)
        return false;
    // Comparing styles may settle an unset font or size in either run, so both lose their const
    // here. The text is compared without regard to case.
    auto& o = const_cast<FTStyleRun&>(static_cast<const FTStyleRun&>(other));
    return const_cast<FTStyleRun*>(this)->isSameStyle(o)
        && getText(false).compare(o.getText(false), Qt::CaseInsensitive) == 0;
}

void FTStyleRun::reset()
{
    textChanged();
}

// The widths by pieces of a long run are dear to make and stay. Where there are none, the whole
// block goes, the recent partial widths with it; the width of the whole run is kept in either
// case.
void FTStyleRun::forgetStretchWidths()
{
    if (partialWidths && !partialWidths->pieces)
        partialWidths.reset();
    else if (partialWidths)
        partialWidths->stretches.reset();
}

FTTextMeasurer::Beginnings& FTStyleRun::stretches(int from)
{
    if (!partialWidths)
        partialWidths = std::make_unique<PartialWidths>();
    PartialWidths& cache = *partialWidths;
    // A walk begun at or before the wanted character serves; one begun later cannot look back and
    // is made anew. The font is taken at textCacheScale, so callers set the scale first.
    if (!cache.stretches || cache.stretchesFrom > from) {
        // A long run's stretches are walked from the start of the piece the
        // first line asked for starts in, not from the run's start: typing
        // in a long paragraph composes a few lines in its middle.
        cache.stretchesFrom = getLength() < FTRunWidths::LongRun ? 0 : pieceStartAtOrBefore(from);
        cache.stretches = FTUtilities::measurer().beginnings(FTUtilities::getRunFont(*this, textCacheScale), runText,
                                                             cache.stretchesFrom);
    }
    return *cache.stretches;
}

// In "ab cd ef" character 4, the d, leads back to 3, where "cd" starts. Counting is from 0. A
// stretch with no such place before it goes back to the run's start.
int FTStyleRun::pieceStartAtOrBefore(int character) const
{
    // Where a blank gives way to another character a piece starts.
    const int n = int(runText.size());
    int i = std::clamp(character, 0, n);
    while (i > 0 && !(i < n && runText[size_t(i) - 1] == U' ' && runText[size_t(i)] != U' '))
        --i;
    return i;
}

double FTStyleRun::Ascent(double scale)
{
    return FTUtilities::getRunAscent(*this, scale);
}

double FTStyleRun::Height(double scale)
{
    return FTUtilities::getRunHeight(*this, scale);
}

double FTStyleRun::Width(double scale, double)
{
    return lookupWidth(1, getLength(), scale);
}

double FTStyleRun::PartialWidth(int first, int last, double scale, double)
{
    return lookupWidth(first, last, scale);
}

void FTStyleRun::useScale(double scale)
{
    // Widths are kept for one scale at a time: a new scale empties the cache.
    if (textCacheScale != scale) {
        wholeWidth = -1;
        partialWidths.reset();
        textCacheScale = scale;
    }
}

double FTStyleRun::lookupWidth(int first, int last, double scale)
{
    useScale(scale);
    // The whole run has a field of its own, so asking for parts cannot push its width out of the
    // small ring below.
    if (first == 1 && last == getLength()) {
        if (wholeWidth < 0)
            wholeWidth = measureWidth(first, last, scale);
        return wholeWidth;
    }
    // Both ends go into one number, first in the upper half and last in the lower: 3 to 7 becomes
    // 3 * 2^32 + 7. The unsigned cast keeps a negative last from changing the upper half.
    int64_t key = (int64_t(first) << 32) + int64_t(uint32_t(last));
    if (partialWidths)
        for (const WidthEntry& entry : partialWidths->entries)
            if (entry.key == key)
                return entry.width;
    double w = measureWidth(first, last, scale);
    // Looked at again only after measuring, because measureWidth() may have made the block itself
    // for a long run's pieces.
    if (!partialWidths)
        partialWidths = std::make_unique<PartialWidths>();
    PartialWidths& cache = *partialWidths;
    cache.entries[cache.next] = WidthEntry{key, w};
    // The ring overwrites its oldest entry once it is full.
    cache.next = uint8_t((cache.next + 1) % cache.entries.size());
    return w;
}

double FTStyleRun::measureWidth(int first, int last, double scale)
{
    if (getLength() < FTRunWidths::LongRun) {
        // Stretches already walked are used but not made just for this. They take a start from 0
        // and an exclusive end, which is the same number as the inclusive last counted from 1.
        if (partialWidths && partialWidths->stretches)
            return partialWidths->stretches->width(std::max(first, 1) - 1, last);
        return FTUtilities::getRunWidth(*this, first, last, scale);
    }
    // A line's stretch of a long run is measured as it stands: its widths
    // by pieces are made anew after every keystroke, for as long as the run.
    if (last - first + 1 < FTRunWidths::LongRun)
        return FTUtilities::getRunWidth(*this, first, last, scale);
    FTTextMeasurer& measurer = FTUtilities::measurer();
    const FTTextFont font = FTUtilities::getRunFont(*this, scale);
    if (!partialWidths)
        partialWidths = std::make_unique<PartialWidths>();
    // The pieces hold for the present text, font and scale; textChanged(), reset() and useScale()
    // discard them when one of these changes.
    if (!partialWidths->pieces)
        partialWidths->pieces = std::make_unique<FTRunWidths>(measurer, font, runText);
    return partialWidths->pieces->width(measurer, font, runText, first, last);
}

// The width of the rest of the run from first, at scale 1. A short rest, or a room without limit,
// is measured in full; for a long rest the measurer need only go as far as the room reaches. The
// result then tells how the rest compares with the room and is not its full width.
double FTStyleRun::getWidthWithin(int first, double room)
{
    const int n = getLength();
    if (n - first + 1 < FTRunWidths::LongRun || !std::isfinite(room))
        return getWidth(first, n, 1.0, 0);
    useScale(1.0);
    // A known whole width is returned even if it exceeds the room, as it costs nothing.
    if (first <= 1 && wholeWidth >= 0)
        return wholeWidth;
    const int from = std::max(first, 1) - 1;
    return stretches(from).extentWithin(from, room).width;
}

// Finds the last character, counted from 1, of the part that starts at start and fits the width.
// The measurer's word end is preferred; failing that, a guess by proportion is corrected one
// character at a time. The result is never before start, even when nothing fits, so a caller
// always moves on.
int32_t FTStyleRun::seekEndPosition(int32_t start, int32_t width, bool blankBefore)
{
    if (width <= 0)
        return start;
    useScale(1.0);
    int n = getLength();
    // Each probe is a beginning of the stretch from start: the measurer
    // finds them on one walk, where measuring each would sum the stretch
    // again.
    const int from = std::max(start, 1) - 1;
    FTTextMeasurer::Beginnings& stretch = stretches(from);
    if (const std::optional<int> end = stretch.endAtWord(from, width, blankBefore))
        return std::max(*end, start);
    // The search character by character starts where the stretch's width
    // says: the rest of a short run, or of a long run the stretch as far
    // as the room reaches (where it ends, it is no wider than that).
    int reach = n;
    double total = 0;
    if (n - start + 1 < FTRunWidths::LongRun) {
        total = getWidth(start, n, 1.0, 0);
    } else {
        const FTTextMeasurer::Beginnings::Extent extent = stretch.extentWithin(from, width);
        total = extent.width;
        reach = extent.end;
    }
    auto w = [&](int last) { return stretch.width(from, last); };
    int i = start;
    // The guess assumes characters of even width: with start 1, reach 101, width 50 and total 200
    // it is 1 + 0.25 * 100 = 26. A total of zero would divide by zero, so the guess then stays at
    // start.
    if (total > 0)
        i = start + RoundToInt32(double(width) / total * (reach - start));
    // The upper bound is raised to start because std::clamp needs bounds in order, and start may
    // lie beyond the last character.
    i = std::clamp(i, start, std::max(n, start));
    double wi = w(i);
    if (wi < width) {
        ++i;
        while (i <= n) {
            if (w(i) >= width) {
                --i;
                break;
            }
            ++i;
        }
        if (i > n)
            i = n;
    } else if (wi > width) {
        --i;
        while (i >= start) {
            if (w(i) <= width)
                break;
            --i;
        }
    }
    // Blanks after the break are taken along though they do not fit, so that the next line does
    // not begin with them. Index i, counted from 0, is the character after the i-th.
    while (i + 1 <= n && i + 1 >= 1 && runText[size_t(i)] == U' ')
        ++i;
    return std::max(i, start);
}

void FTStyleRun::changeFont(const QString& name)
{
    setFont(name);
    // setFont() changes only the look; the widths measured in the former font are dropped here.
    reset();
}

void FTStyleRun::makeFontBigger()
{
    setFontSize(std::min(1000, getFontSize() + 1));
}

void FTStyleRun::makeFontSmaller()
{
    setFontSize(std::max(1, getFontSize() - 1));
}

namespace {
void applyScriptLevel(FTLook& l, int level, bool on)
{
    // The full size is noted only when leaving the normal level. Going from level 1 straight to -1
    // therefore reduces the same original again: from 12 both levels get 12 * 0.66 = 7.92, made
    // whole, and not 0.66 of the already reduced size.
    if (l.scriptLevel == 0)
        l.originalFontSize = l.fontSize;
    if (on) {
        l.scriptLevel = int8_t(level);
        l.fontSize = std::max(1, FTNumeric::toInt32(l.originalFontSize * 0.66));
    } else {
        l.scriptLevel = 0;
        l.fontSize = FTNumeric::toInt32(l.originalFontSize);
    }
}

// A look's attributes as a character style defines them.
void writeLook(const FTLook& l, FTCharacterStyle& style)
{
    style.bold.set(l.bold);
    style.fontName.set(*l.font);
    style.fontSize.set(l.fontSize);
    style.italic.set(l.italic);
    style.textColor.set(l.textColor);
    style.underline.set(l.underline);
    style.strikeThrough.set(l.strikeThrough);
    style.scriptLevel.set(l.scriptLevel);
}
} // namespace

void FTStyleRun::changeStyle(int which, bool on)
{
    FTObject::changeStyle(which, on);
    // applyScriptLevel() computes from the size in the look, so an unset size has to be resolved
    // first.
    if (which == 5 || which == 6)
        getFontSize();
    changeLook([&](FTLook& l) {
        switch (which) {
        case 0:
            l.bold = false;
            l.italic = false;
            l.scriptLevel = 0;
            break;
        case 1:
            l.bold = on;
            break;
        case 2:
            l.italic = on;
            break;
        case 5:
            applyScriptLevel(l, 1, on);
            break;
        case 6:
            applyScriptLevel(l, -1, on);
            break;
        default:
            break;
        }
    });
    reset();
}

// An id of 0 takes the character style off; any other saves the present look and then applies the
// style. An id for which no style is found is still recorded, while the look stays as it is.
void FTStyleRun::changeCharacterStyle(int32_t styleId)
{
    std::shared_ptr<FTCharacterStyle> style;
    if (styleId != 0) {
        saveDefaultCharacterStyle();
        FTDocument* d = parentControl ? parentControl->getDoc() : doc;
        if (d)
            style = d->getCharacterStyle(styleId);
    } else if (const FTLook* before = look().beforeCharacterStyle) {
        // The look from before the style comes back, once.
        style = std::make_shared<FTCharacterStyle>(parentControl, QString());
        writeLook(*before, *style);
        // Clearing the saved look means that a second change to 0 finds nothing to bring back.
        changeLook([](FTLook& l) { l.beforeCharacterStyle = nullptr; });
    }
    changeLook([&](FTLook& l) { l.characterStyle = styleId; });
    updateWithStyle(style.get());
}

void FTStyleRun::saveDefaultCharacterStyle()
{
    if (!parentControl)
        throw NilObjectException(QStringLiteral("FTStyleRun: no control"));
    fontName();
    getFontSize();
    FTLook before = look();
    // The saved look drops its own link to an earlier one, so saved looks never form a chain.
    before.beforeCharacterStyle = nullptr;
    const FTLook* kept = FTLook::kept(before);
    changeLook([&](FTLook& l) { l.beforeCharacterStyle = kept; });
}

void FTStyleRun::updateWithStyle(const FTCharacterStyle* style)
{
    if (!style)
        return;
    FTObject::updateWithStyle(style);
    changeLook([&](FTLook& l) { takeStyle(l, *style); });
    reset();
}

// Attributes the style leaves undefined keep their value in the look, except the text colour,
// which falls back to black. A font or size from the style is resolved as if it were set directly.
void FTStyleRun::takeStyle(FTLook& l, const FTCharacterStyle& style) const
{
    if (style.bold.isDefined())
        l.bold = style.bold.get();
    if (style.italic.isDefined())
        l.italic = style.italic.get();
    if (style.underline.isDefined())
        l.underline = style.underline.get();
    if (style.strikeThrough.isDefined())
        l.strikeThrough = style.strikeThrough.get();
    if (style.scriptLevel.isDefined())
        l.scriptLevel = int8_t(style.scriptLevel.get());
    if (style.fontName.isDefined())
        l.font = keptFont(style.fontName.get());
    if (style.fontSize.isDefined())
        l.fontSize = sizeOrDefault(style.fontSize.get());
    l.textColor = style.textColor.valueOr(Color::RGB(0, 0, 0));
    bool on = false;
    if (style.isMarkDefined(on)) {
        l.marked = on;
        l.markColor = style.getMarkColor();
    }
}

void FTStyleRun::copyStyleData(FTCharacterStyle& style)
{
    fontName();
    getFontSize();
    writeLook(look(), style);
}

void FTStyleRun::copyStyleData(FTStyleRun& t)
{
    fontName();
    getFontSize();
    const FTLook& mine = look();
    // The name is looked up before the target's look is changed, and both runs end up pointing at
    // the same kept copy.
    const QString* font = keptFont(*mine.font);
    t.changeLook([&](FTLook& l) {
        l.bold = mine.bold;
        l.font = font;
        l.fontSize = mine.fontSize;
        l.originalFontSize = mine.originalFontSize;
        l.italic = mine.italic;
        l.textColor = mine.textColor;
        l.underline = mine.underline;
        l.strikeThrough = mine.strikeThrough;
        l.scriptLevel = mine.scriptLevel;
        l.colorOpacity = mine.colorOpacity;
    });
    t.misspelled = misspelled;
    Link l = link();
    l.inNewWindow = t.link().inNewWindow; // the target keeps where its link opens
    t.setLink(l);
    t.setShadow(shadow());
    // Font and size may have changed, so the target's widths are measured anew.
    t.reset();
}

void FTStyleRun::changeToLowerCase()
{
    FTText t = runText.toText();
    for (char32_t& c : t)
        c = mapCase(c, false);
    setText(t);
}

void FTStyleRun::changeToUpperCase()
{
    FTText t = runText.toText();
    for (char32_t& c : t)
        c = mapCase(c, true);
    setText(t);
}

// The text before decides whether the run begins inside a word: after "Mac" the run "donald" stays
// in lower case, after "Mac " it becomes "Donald". Letters after the first of a word are made
// small, so "McDONALD" turns into "Mcdonald".
void FTStyleRun::changeToTitleCase(const QString& textBefore)
{
    FTText before = FTCodePoints::fromQString(textBefore);
    bool startOfWord = before.empty() || isTitleSeparator(before.back());
    FTText t = runText.toText();
    for (char32_t& c : t) {
        if (isTitleSeparator(c)) {
            startOfWord = true;
            continue;
        }
        c = mapCase(c, startOfWord);
        startOfWord = false;
    }
    setText(t);
}

// Tells whether two runs look alike enough to be one. Unset fonts and sizes are resolved in both,
// so a run still on the default equals one that names the same value. Of the link only the address
// counts, without regard to case.
bool FTStyleRun::isSameStyle(FTStyleRun& o)
{
    if (look().marked != o.look().marked)
        return false;
    if (look().marked && look().markColor != o.look().markColor)
        return false;
    if (look().bold != o.look().bold)
        return false;
    // Font names are kept once each: the same name is the same pointer.
    const QString* name = fontName();
    const QString* otherName = o.fontName();
    if (name != otherName && name->compare(*otherName, Qt::CaseInsensitive) != 0)
        return false;
    if (look().italic != o.look().italic || getFontSize() != o.getFontSize() || look().textColor != o.look().textColor
        || look().underline != o.look().underline || look().scriptLevel != o.look().scriptLevel || misspelled != o.misspelled
        || look().strikeThrough != o.look().strikeThrough)
        return false;
    // A highlight switched off on part of a run must not be merged away:
    // the flag counts, and the colours only when both are in use.
    if (useBackgroundColor() != o.useBackgroundColor())
        return false;
    if (useBackgroundColor() && getBackgroundColor() != o.getBackgroundColor())
        return false;
    if (link().HyperLink.compare(o.link().HyperLink, Qt::CaseInsensitive) != 0)
        return false;
    // Likewise a shadow's details count only where there is a shadow (the
    // XML form writes them only then).
    const Shadow& mine = shadow();
    const Shadow& theirs = o.shadow();
    if (mine.hasShadow != theirs.hasShadow || (mine.hasShadow && !(mine == theirs)))
        return false;
    return look().colorOpacity == o.look().colorOpacity;
}

namespace {
QString yesNo(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString colourText(const Color& c)
{
    // Six hex digits with leading zeros, so 255 gives "&h0000FF". Only the digits are put in upper
    // case; the mask drops anything above 24 bits.
    return QStringLiteral("&h") + QStringLiteral("%1").arg(c.ToInteger() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// Lists each attribute with this run's value first and the other's second, equal ones included;
// the reader has to spot the difference.
QString FTStyleRun::findDifference(FTStyleRun& o)
{
    QStringList lines;
    lines << QStringLiteral("bold: ") + yesNo(look().bold) + QLatin1Char(' ') + yesNo(o.look().bold)
          << QStringLiteral("font: ") + font() + QLatin1Char(' ') + o.font()
          << QStringLiteral("italic: ") + yesNo(look().italic) + QLatin1Char(' ') + yesNo(o.look().italic)
          << QStringLiteral("fontSize: %1 %2").arg(getFontSize()).arg(o.getFontSize())
          << QStringLiteral("textColor: ") + colourText(look().textColor) + QLatin1Char(' ') + colourText(o.look().textColor)
          << QStringLiteral("underline: ") + yesNo(look().underline) + QLatin1Char(' ') + yesNo(o.look().underline)
          << QStringLiteral("scriptLevel: %1 %2").arg(int(look().scriptLevel)).arg(int(o.look().scriptLevel))
          << QStringLiteral("misspelled: ") + yesNo(misspelled) + QLatin1Char(' ') + yesNo(o.misspelled)
          << QStringLiteral("strikeThrough: ") + yesNo(look().strikeThrough) + QLatin1Char(' ') + yesNo(o.look().strikeThrough)
          << QStringLiteral("backgroundColor: ") + colourText(getBackgroundColor()) + QLatin1Char(' ')
                 + colourText(o.getBackgroundColor())
          << QStringLiteral("hyperlink: ") + link().HyperLink + QLatin1Char(' ') + o.link().HyperLink
          << QStringLiteral("hyperlinkcolor: ") + colourText(link().hyperLinkColor) + QLatin1Char(' ')
                 + colourText(o.link().hyperLinkColor);
    return lines.join(QLatin1Char('\n'));
}

void FTStyleRun::dump(QStringList& lines) const
{
    // Reading the font and size may resolve them, so even a dump can write the defaults into the
    // look.
    auto& self = const_cast<FTStyleRun&>(*this);
    lines << QStringLiteral("Style Run") << QString();
    FTObject::dump(lines);
    lines << QStringLiteral("text: \"%1\"").arg(getText(false)) << QStringLiteral("text length: %1").arg(getLength())
          << QStringLiteral("bold: ") + yesNo(look().bold) << QStringLiteral("font: ") + self.font()
          << QStringLiteral("italic: ") + yesNo(look().italic) << QStringLiteral("fontSize: %1").arg(self.getFontSize())
          << QStringLiteral("textColor: ") + colourText(look().textColor) << QStringLiteral("underline: ") + yesNo(look().underline)
          << QStringLiteral("scriptLevel: %1").arg(int(look().scriptLevel)) << QStringLiteral("misspelled: ") + yesNo(misspelled)
          << QStringLiteral("strikeThrough: ") + yesNo(look().strikeThrough)
          << QStringLiteral("backgroundColor: ") + colourText(getBackgroundColor()) << QString();
}

// Attributes the style leaves undefined are not compared, so a style that defines nothing matches
// every run. Font names are compared without regard to case, as in isSameStyle().
bool FTStyleRun::isSameCharacterStyle(const FTCharacterStyle& s)
{
    if (s.backgroundColor.isDefined() && getBackgroundColor() != s.backgroundColor.get())
        return false;
    if (s.bold.isDefined() && look().bold != s.bold.get())
        return false;
    if (s.fontName.isDefined() && font().compare(s.fontName.get(), Qt::CaseInsensitive) != 0)
        return false;
    if (s.fontSize.isDefined() && getFontSize() != s.fontSize.get())
        return false;
    if (s.italic.isDefined() && look().italic != s.italic.get())
        return false;
    bool on = false;
    if (s.isMarkDefined(on) && look().markColor != s.getMarkColor())
        return false;
    if (s.scriptLevel.isDefined() && look().scriptLevel != s.scriptLevel.get())
        return false;
    if (s.strikeThrough.isDefined() && look().strikeThrough != s.strikeThrough.get())
        return false;
    if (s.textColor.isDefined() && look().textColor != s.textColor.get())
        return false;
    if (s.underline.isDefined() && look().underline != s.underline.get())
        return false;
    return true;
}
