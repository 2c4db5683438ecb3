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

void FTObject::copy(FTObject& t) const
{
    FTBase::copy(t);
    t.endPosition = endPosition;
    t.startPosition = startPosition;
    t.backgroundColor = backgroundColor;
    t.useBackgroundColorFlag = useBackgroundColorFlag;
    t.id = id;
    t.markColor = markColor;
    t.marked = marked;
    t.strikeThrough = strikeThrough;
    t.textColor = textColor;
    t.underline = underline;
    // The selection rectangle goes with the copy; where it was drawn does not.
    if (drawn || t.drawn) {
        const DrawnPlace from = drawn ? *drawn : DrawnPlace();
        DrawnPlace& to = t.drawnPlace();
        to.selectX = from.selectX;
        to.selectY = from.selectY;
        to.selectWidth = from.selectWidth;
        to.selectHeight = from.selectHeight;
    }
    t.HyperLink = HyperLink;
    t.hyperLinkColor = hyperLinkColor;
    t.hyperLinkColorDisabled = hyperLinkColorDisabled;
    t.hyperLinkColorRollover = hyperLinkColorRollover;
    t.hyperLinkColorVisited = hyperLinkColorVisited;
    t.inNewWindow = inNewWindow;
    t.useCustomHyperLinkColor = useCustomHyperLinkColor;
    t.noHyperlinkUlNormal = noHyperlinkUlNormal;
    t.noHyperlinkUlRollover = noHyperlinkUlRollover;
    t.noHyperlinkUlVisited = noHyperlinkUlVisited;
    t.noHyperlinkUlDisabled = noHyperlinkUlDisabled;
    t.colorOpacity = colorOpacity;
    t.hasShadow = hasShadow;
    t.shadowColor = shadowColor;
    t.shadowBlur = shadowBlur;
    t.shadowOffset = shadowOffset;
    t.shadowAngle = shadowAngle;
    t.shadowOpacity = shadowOpacity;
}

FTObject::DrawnPlace& FTObject::drawnPlace()
{
    if (!drawn)
        drawn = std::make_unique<DrawnPlace>();
    return *drawn;
}

QString FTObject::getText(bool withPictures) const
{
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
    return true;
}

int32_t FTObject::seekEndPosition(int32_t, int32_t)
{
    return 0;
}

void FTObject::changeBackgroundColor()
{
    useBackgroundColorFlag = false;
}

void FTObject::changeBackgroundColor(const Color& color)
{
    backgroundColor = color;
    useBackgroundColorFlag = true;
}

void FTObject::ChangeHyperLink(const QString& link, bool newWindow)
{
    HyperLink = link;
    inNewWindow = newWindow;
}

void FTObject::ChangeHyperLinkColor(const Color& normal, const Color& rollover, const Color& visited,
                                    const Color& disabled, bool ulNormal, bool ulRollover,
                                    bool ulVisited, bool ulDisabled)
{
    if (normal != hyperLinkColor || rollover != hyperLinkColorRollover
        || visited != hyperLinkColorVisited || disabled != hyperLinkColorDisabled) {
        useCustomHyperLinkColor = true;
        hyperLinkColor = normal;
        hyperLinkColorRollover = rollover;
        hyperLinkColorVisited = visited;
        hyperLinkColorDisabled = disabled;
    } else {
        useCustomHyperLinkColor = false;
    }
    noHyperlinkUlNormal = !ulNormal;
    noHyperlinkUlRollover = !ulRollover;
    noHyperlinkUlVisited = !ulVisited;
    noHyperlinkUlDisabled = !ulDisabled;
}

void FTObject::changeMark(const Color& color)
{
    marked = true;
    markColor = color;
}

void FTObject::ChangeShadow(bool on, const Color& color, double offset, double blur, double opacity,
                            double angle)
{
    hasShadow = on;
    shadowColor = color;
    shadowOffset = offset;
    shadowBlur = blur;
    shadowOpacity = opacity;
    shadowAngle = angle;
}

void FTObject::changeStyle(int which, bool on)
{
    switch (which) {
    case 0:
        underline = false;
        strikeThrough = false;
        textColor = Color::RGB(0, 0, 0);
        break;
    case 3:
        underline = on;
        break;
    case 4:
        strikeThrough = on;
        break;
    default:
        break;
    }
}

void FTObject::updateWithStyle(const FTCharacterStyle* style)
{
    if (style && style->isBackgroundColorDefined())
        changeBackgroundColor(style->getBackgroundColor());
}

void FTObject::clearLines()
{
    underline = false;
    strikeThrough = false;
    marked = false;
}

void FTObject::removeHyperlinks()
{
    HyperLink.clear();
    if (parentControl) {
        hyperLinkColor = parentControl->defaultHyperLinkColor;
        hyperLinkColorDisabled = parentControl->defaultHyperLinkColorDisabled;
        hyperLinkColorRollover = parentControl->defaultHyperLinkColorRollover;
        hyperLinkColorVisited = parentControl->defaultHyperLinkColorVisited;
    }
    useCustomHyperLinkColor = false;
    noHyperlinkUlNormal = noHyperlinkUlRollover = noHyperlinkUlVisited = noHyperlinkUlDisabled = false;
}

Color FTObject::getHyperLinkColor(int state) const
{
    if (useCustomHyperLinkColor) {
        switch (state) {
        case 0: return hyperLinkColor;
        case 1: return hyperLinkColorRollover;
        case 2: return hyperLinkColorVisited;
        case 3: return hyperLinkColorDisabled;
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
    normal = hyperLinkColor;
    rollover = hyperLinkColorRollover;
    visited = hyperLinkColorVisited;
    disabled = hyperLinkColorDisabled;
    ulNormal = !noHyperlinkUlNormal;
    ulRollover = !noHyperlinkUlRollover;
    ulVisited = !noHyperlinkUlVisited;
    ulDisabled = !noHyperlinkUlDisabled;
}

void FTObject::setPosition(int32_t start)
{
    startPosition = start;
    endPosition = start + getLength() - 1;
}

void FTObject::getLastDrawnCoordinates(int& page, int& x, int& y) const
{
    const DrawnPlace place = drawn ? *drawn : DrawnPlace();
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
    DrawnPlace& place = drawnPlace();
    place.page = page;
    place.x = x;
    place.y = y;
}

bool FTObject::isSelected() const
{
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
    if (p > ps && p < pe)
        return true;
    int s = start.offset + 1, e = end.offset;
    if (ps == pe)
        return (s < startPosition && endPosition < e) || (startPosition <= s && s <= endPosition)
            || (startPosition <= e && e <= endPosition);
    if (p == ps)
        return getLength() == 0 || endPosition >= s;
    return getLength() == 0 || startPosition <= e;
}

void FTObject::getSelection(int& first, int& last) const
{
    first = -1;
    last = -1;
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
    if (paragraph->getLength() == 0) {
        emptySelect = true;
        return;
    }
    int s = start.offset + 1, e = end.offset;
    if (p > ps && p < pe) {
        first = 1;
        last = getLength();
    } else if (ps == pe) {
        if ((startPosition >= s && endPosition <= e) || (s >= startPosition && s <= endPosition)
            || (e >= startPosition && e <= endPosition)) {
            first = s - startPosition + 1;
            last = e - startPosition + 1;
        }
    } else if (p == ps) {
        first = s - startPosition + 1;
        last = getLength();
    } else {
        first = 1;
        last = e - startPosition + 1;
    }
}

bool FTObject::isFirstPositionSelected() const
{
    int first, last;
    getSelection(first, last);
    return first == 1;
}

bool FTObject::isLastPositionSelected() const
{
    int first, last;
    getSelection(first, last);
    return last >= getLength();
}
