/*
 * Keeps an item's shared attributes in three places: positions and id in the item itself, the look
 * behind a pointer to a shared record, and the link, shadow and drawn place in a rare part made on
 * demand. Look changes go through changeLook, which edits a copy and swaps the pointer; link
 * changes copy the whole value, edit it and set it back. The selection queries compare the
 * document's selection with the paragraph's index and the span's positions, so setParagraph and
 * setPosition must be up to date before they are asked.
 */
#include "formattedtext/model/FTObject.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTUtilities.h"

FTObject::FTObject(FTHost* parent, bool assignId) : FTBase(parent)
{
    if (assignId)
        id = FTUtilities::getNewId();
}

// The paragraph pointer is not copied, so a new copy counts as unselected until setParagraph is
// called on it.
void FTObject::copy(FTObject& t) const
{
    FTBase::copy(t);
    t.endPosition = endPosition;
    t.startPosition = startPosition;
    // Sharing the pointer is enough: a record is not edited in place, so a later change to either
    // item leaves the other alone.
    t.lookRecord = lookRecord;
    t.id = id;
    // The selection rectangle goes with the copy; where it was drawn does not.
    if (rare || t.rare) {
        // Also reached when just the target has a rare part: its old rectangle is then overwritten
        // with the plain one. When neither has one, nothing is allocated.
        const DrawnPlace from = drawnPlaceOrPlain();
        DrawnPlace& to = t.drawnPlace();
        to.selectX = from.selectX;
        to.selectY = from.selectY;
        to.selectWidth = from.selectWidth;
        to.selectHeight = from.selectHeight;
    }
    t.setLink(link());
    t.setShadow(shadow());
}

// What an item without a rare part reads as; compared with, not made
// anew, at every run a letter brings.
const FTObject::Link& FTObject::plainLink()
{
    static const Link plain;
    return plain;
}

const FTObject::Shadow& FTObject::plainShadow()
{
    static const Shadow plain;
    return plain;
}

const FTObject::Link& FTObject::link() const
{
    // The reference points into the rare part or at the static plain link, so callers that edit
    // take a copy and hand it to setLink.
    return rare ? rare->link : plainLink();
}

void FTObject::setLink(const Link& value)
{
    // Without a rare part a plain value is already what link() reads, so none is made. With one,
    // even a plain value must be written, or the old link would stay.
    if (rare || !(value == plainLink()))
        rarePart().link = value;
}

const FTObject::Shadow& FTObject::shadow() const
{
    return rare ? rare->shadow : plainShadow();
}

void FTObject::setShadow(const Shadow& value)
{
    if (rare || !(value == plainShadow()))
        rarePart().shadow = value;
}

FTObject::Rare& FTObject::rarePart()
{
    // A new part holds a plain link, shadow and drawn place, so making it changes nothing that the
    // item reads as.
    if (!rare)
        rare = std::make_unique<Rare>();
    return *rare;
}

const FTObject::DrawnPlace& FTObject::drawnPlaceOrPlain() const
{
    static const DrawnPlace plain;
    return rare ? rare->drawn : plain;
}

QString FTObject::getText(bool withPictures) const
{
    // One character either way, matching the default getLength() of 1, so text offsets stay in
    // step with positions.
    return withPictures ? QString(QChar(0)) : QStringLiteral(" ");
}

QString FTObject::getText(int, int) const
{
    return QStringLiteral(" ");
}

QString FTObject::getCharacter(int) const
{
    return QStringLiteral("@");
}

bool FTObject::isEmpty(bool) const
{
    return false;
}

bool FTObject::isSame(const FTObject&) const
{
    // Compares nothing, not even kind or look; a kind whose content matters has to override this.
    return true;
}

int32_t FTObject::seekEndPosition(int32_t, int32_t, bool)
{
    return 0;
}

void FTObject::changeBackgroundColor()
{
    // Clears the flag but keeps the colour in the look, so the item may still have another record
    // than one that never had a background.
    changeLook([](FTLook& l) { l.useBackgroundColor = false; });
}

void FTObject::changeBackgroundColor(const Color& color)
{
    changeLook([&](FTLook& l) {
        l.backgroundColor = color;
        l.useBackgroundColor = true;
    });
}

void FTObject::ChangeHyperLink(const QString& target, bool newWindow)
{
    // Most items have no link and are given none: nothing to copy or compare.
    if (!rare && target.isEmpty() && newWindow == plainLink().inNewWindow)
        return;
    // Starts from the current link so that its colours and underline flags outlive a change of
    // target.
    Link l = link();
    l.HyperLink = target;
    l.inNewWindow = newWindow;
    setLink(l);
}

void FTObject::ChangeHyperLinkColor(const Color& normal, const Color& rollover, const Color& visited,
                                    const Color& disabled, bool ulNormal, bool ulRollover,
                                    bool ulVisited, bool ulDisabled)
{
    Link l = link();
    if (normal != l.hyperLinkColor || rollover != l.hyperLinkColorRollover
        || visited != l.hyperLinkColorVisited || disabled != l.hyperLinkColorDisabled) {
        l.useCustomHyperLinkColor = true;
        l.hyperLinkColor = normal;
        l.hyperLinkColorRollover = rollover;
        l.hyperLinkColorVisited = visited;
        l.hyperLinkColorDisabled = disabled;
    } else {
        l.useCustomHyperLinkColor = false;
    }
    // Stored negated, so that a link whose flags were never set is underlined in all four states.
    l.noHyperlinkUlNormal = !ulNormal;
    l.noHyperlinkUlRollover = !ulRollover;
    l.noHyperlinkUlVisited = !ulVisited;
    l.noHyperlinkUlDisabled = !ulDisabled;
    setLink(l);
}

void FTObject::changeMark(const Color& color)
{
    changeLook([&](FTLook& l) {
        l.marked = true;
        l.markColor = color;
    });
}

void FTObject::ChangeShadow(bool on, const Color& color, double offset, double blur, double opacity,
                            double angle)
{
    // Replaces the whole shadow. With on false the other values are stored too, so a colour or
    // offset that is not plain still makes the rare part.
    Shadow sh;
    sh.hasShadow = on;
    sh.shadowColor = color;
    sh.shadowOffset = offset;
    sh.shadowBlur = blur;
    sh.shadowOpacity = opacity;
    sh.shadowAngle = angle;
    setShadow(sh);
}

void FTObject::changeStyle(int which, bool on)
{
    changeLook([&](FTLook& l) {
        switch (which) {
        // Plain ignores on. Bold, italic, superscript and subscript fall to the default here and
        // change nothing; a kind that supports them must override this method.
        case 0:
            l.underline = false;
            l.strikeThrough = false;
            l.textColor = Color::RGB(0, 0, 0);
            break;
        case 3:
            l.underline = on;
            break;
        case 4:
            l.strikeThrough = on;
            break;
        default:
            break;
        }
    });
}

void FTObject::updateWithStyle(const FTCharacterStyle* style)
{
    // A null style, or one that defines no background, leaves the item's background as it was.
    if (style && style->backgroundColor.isDefined())
        changeBackgroundColor(style->backgroundColor.get());
}

void FTObject::clearLines()
{
    changeLook([](FTLook& l) {
        l.underline = false;
        l.strikeThrough = false;
        l.marked = false;
    });
}

void FTObject::removeHyperlinks()
{
    Link l = link();
    l.HyperLink.clear();
    // Without a control the item's old colours stay, but go unused once the custom flag below is
    // cleared. Where the control's defaults differ from the plain colours, even an item that had
    // no link gets a rare part.
    if (parentControl) {
        l.hyperLinkColor = parentControl->defaultHyperLinkColor;
        l.hyperLinkColorDisabled = parentControl->defaultHyperLinkColorDisabled;
        l.hyperLinkColorRollover = parentControl->defaultHyperLinkColorRollover;
        l.hyperLinkColorVisited = parentControl->defaultHyperLinkColorVisited;
    }
    l.useCustomHyperLinkColor = false;
    l.noHyperlinkUlNormal = l.noHyperlinkUlRollover = l.noHyperlinkUlVisited = l.noHyperlinkUlDisabled = false;
    setLink(l);
}

Color FTObject::getHyperLinkColor(int state) const
{
    const Link& l = link();
    // The item's own colours win over the control's. States are 0 normal, 1 rollover, 2 visited
    // and 3 disabled; another state, or no control to ask, gives black.
    if (l.useCustomHyperLinkColor) {
        switch (state) {
        case 0: return l.hyperLinkColor;
        case 1: return l.hyperLinkColorRollover;
        case 2: return l.hyperLinkColorVisited;
        case 3: return l.hyperLinkColorDisabled;
        default: return Color::RGB(0, 0, 0);
        }
    }
    if (!parentControl)
        return Color::RGB(0, 0, 0);
    switch (state) {
    case 0: return parentControl->defaultHyperLinkColor;
    case 1: return parentControl->defaultHyperLinkColorRollover;
    case 2: return parentControl->defaultHyperLinkColorVisited;
    case 3: return parentControl->defaultHyperLinkColorDisabled;
    default: return Color::RGB(0, 0, 0);
    }
}

void FTObject::getHyperLinkColorAndUnderline(Color& normal, Color& rollover, Color& visited, Color& disabled,
                                             bool& ulNormal, bool& ulRollover, bool& ulVisited,
                                             bool& ulDisabled) const
{
    const Link& l = link();
    normal = l.hyperLinkColor;
    rollover = l.hyperLinkColorRollover;
    visited = l.hyperLinkColorVisited;
    disabled = l.hyperLinkColorDisabled;
    ulNormal = !l.noHyperlinkUlNormal;
    ulRollover = !l.noHyperlinkUlRollover;
    ulVisited = !l.noHyperlinkUlVisited;
    ulDisabled = !l.noHyperlinkUlDisabled;
}

void FTObject::setPosition(int32_t start)
{
    startPosition = start;
    // The end is inclusive: start 5 with length 3 ends at 7, and an item of length 0 ends at 4,
    // one before its start. Call this again whenever the length changes.
    endPosition = start + getLength() - 1;
}

void FTObject::getLastDrawnCoordinates(int& page, int& x, int& y) const
{
    const DrawnPlace& place = drawnPlaceOrPlain();
    page = place.page;
    x = place.x;
    y = place.y;
}

void FTObject::dump(QStringList& lines) const
{
    lines << QStringLiteral("Start Position: %1").arg(startPosition)
          << QStringLiteral("End Position: %1").arg(endPosition);
}

void FTObject::setLastDrawnCoordinates(int page, int x, int y)
{
    // Makes the rare part if there is none, so being drawn is enough to give an item one, link or
    // not.
    DrawnPlace& place = drawnPlace();
    place.page = page;
    place.x = x;
    place.y = y;
}

bool FTObject::isSelected(const Span& span) const
{
    // The control's document comes first; an item without a control falls back on its own doc.
    FTDocument* d = parentControl ? parentControl->getDoc() : doc;
    if (!d || !paragraph)
        return false;
    FTInsertionOffset start, end;
    d->getSelectionRange(start, end);
    if (start == end)
        return false;
    int ps = start.paragraph, pe = end.paragraph;
    int p = paragraph->getAbsoluteIndex();
    if (p < ps || p > pe)
        return false;
    // Paragraphs strictly between the two ends are selected whole, so the span's positions do not
    // matter.
    if (p > ps && p < pe)
        return true;
    // Offsets count the characters before the caret: a selection from offset 2 to 5 covers
    // positions 3 to 5, hence the 1 added to the start alone.
    int s = start.offset + 1, e = end.offset;
    const int from = span.start, to = span.end;
    // The selection surrounds the span, starts inside it or ends inside it. For positions 4 to 6
    // these are, for example, 2 to 9, 5 to 9 and 1 to 4.
    if (ps == pe)
        return (s < from && to < e) || (from <= s && s <= to) || (from <= e && e <= to);
    // The selection runs on to the end of its first paragraph, so the span need only reach the
    // start; in the last paragraph, below, it need only begin by the end. An empty span counts as
    // selected in both.
    if (p == ps)
        return span.length() == 0 || to >= s;
    return span.length() == 0 || from <= e;
}

void FTObject::getSelection(const Span& span, int& first, int& last) const
{
    first = -1;
    last = -1;
    // Mutable state that describes the latest call; fillSelectedBackground reads it straight after
    // calling this.
    emptySelect = false;
    FTDocument* d = parentControl ? parentControl->getDoc() : doc;
    if (!d || !paragraph)
        return;
    FTInsertionOffset start, end;
    d->getSelectionRange(start, end);
    int ps = start.paragraph, pe = end.paragraph;
    int p = paragraph->getAbsoluteIndex();
    if (p < ps || p > pe)
        return;
    // An empty paragraph inside the selection has no characters to report: first and last stay -1
    // and the flag alone tells it from unselected.
    if (paragraph->getLength() == 0) {
        emptySelect = true;
        return;
    }
    int s = start.offset + 1, e = end.offset;
    const int from = span.start, to = span.end;
    if (p > ps && p < pe) {
        first = 1;
        last = span.length();
    } else if (ps == pe) {
        if ((from >= s && to <= e) || (s >= from && s <= to) || (e >= from && e <= to)) {
            // Counted from the span's first character and not clamped to it: positions 4 to 6
            // under a selection of 2 to 9 give first -1 and last 6. Callers must allow for bounds
            // outside 1 to length.
            first = s - from + 1;
            last = e - from + 1;
        }
    } else if (p == ps) {
        first = s - from + 1;
        last = span.length();
    } else {
        // The selection entered this paragraph from an earlier one, so it covers the span from its
        // first character; last falls below 1 when it ends before the span.
        first = 1;
        last = e - from + 1;
    }
}

bool FTObject::isFirstPositionSelected(const Span& span) const
{
    int first, last;
    getSelection(span, first, last);
    return first == 1;
}

bool FTObject::isLastPositionSelected(const Span& span) const
{
    int first, last;
    getSelection(span, first, last);
    // Tested with >= because last may run past the span; an unselected span leaves it at -1, which
    // fails even for length 0.
    return last >= span.length();
}
