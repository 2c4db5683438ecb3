// How a composed line draws itself and answers for its last drawing: hit
// tests, picture places and the selection rectangle read what it recorded.
#include "formattedtext/model/FTLine.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/HighlightColor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using FTNumeric::toInt32;

namespace {
// Paints one line in two passes over its items and keeps the result in a record made on first
// drawing. draw stores the flags, works out the item positions once, then runs drawBackgrounds,
// which also paints the paragraph mark, and drawForegrounds, and stores the position last. The
// queries further down combine that record with the items' current selection state, so geometry is
// as old as the last drawing while selection is live. Passes that need paragraph positions walk
// the items with a running start, adding each item's length as they go.
const QString pilcrow = QString(QChar(0x00B6));
} // namespace

// Lets readers ask an undrawn line without allocating a record for it: they get one shared
// constant whose coordinates are 0 and whose flags are false. Code that writes has to go through
// drawnRecord instead.
const FTLine::Drawn& FTLine::drawnOrNone() const
{
    static const Drawn none;
    return rare && rare->drawn ? *rare->drawn : none;
}

FTLine::Drawn& FTLine::drawnRecord()
{
    // An existing record is kept, so drawBackgrounds, called from draw, adds its boxes to the same
    // object that draw holds by reference.
    Rare& record = rareRecord();
    // Assigned, not emplaced: the clang of the fuzzing build does not see
    // a nested record with member initializers as default-constructible.
    if (!record.drawn)
        record.drawn = Drawn{};
    return *record.drawn;
}

int FTLine::draw(FTParagraphProxy& proxy, Graphics& g, bool withBeforeSpace, int firstIndent, int page, double x,
                 double y, int left, int right, int lineAlignment, bool printing, double printScale,
                 bool lastParagraph, bool markSelected)
{
    FTHost* control = getParentControl();
    // The control is told before anything is painted, even for a line without items, and gets x as
    // it was before the first-line indent.
    if (control)
        control->callDrawLine(proxy, *this, g, withBeforeSpace, firstIndent, page, x, y, left, right,
                                    lineAlignment, printing, printScale);
    // A line without items paints nothing and makes no record, yet still answers a height so that
    // the lines after it can be placed.
    if (itemCount() == 0)
        return toInt32(getLineHeight(withBeforeSpace, 1.0));
    Drawn& drawn = drawnRecord();
    // These three flags must be set before drawBackgrounds runs, because it and handlePilcrow read
    // them back from the record.
    drawn.drawBeforeSpace = withBeforeSpace;
    drawn.selectPilcrow = markSelected;
    drawn.endOfDoc = lastParagraph;
    double scale = printing ? printScale : (control ? control->getDisplayScale() : 1.0);
    // The indent moves only a first or only line, and only with alignment 1. Later steps use the
    // shifted x, the recorded xPos included.
    if ((lineType == 1 || lineType == 4) && lineAlignment == 1)
        x += firstIndent;
    const ItemLefts lefts = itemLefts(x, scale);
    int h = drawBackgrounds(g, lefts, y, left, right, withBeforeSpace, printing, printScale);
    double baseline = y + baselineDrop(withBeforeSpace, scale);
    drawForegrounds(g, page, lefts, baseline, left, right, printing, printScale);
    drawn.xPos = toInt32(x);
    drawn.yPos = toInt32(baseline);
    drawn.top = toInt32(y);
    // Outside page view the record is counted from the document's top.
    if (control && !control->isPageViewMode())
        drawn.top += std::abs(control->getYDisplayPosition());
    // Built from the converted height, so bottom minus top is exactly the integer that
    // showsAsDrawn compares with the line's present height.
    drawn.bottom = drawn.top + h;
    return h;
}

bool FTLine::showsAsDrawn(const Graphics& g, double y, bool withBeforeSpace, double scale)
{
    if (!rare || !rare->drawn)
        return false;
    const Drawn& last = *rare->drawn;
    if (last.top != toInt32(y) || last.drawBeforeSpace != withBeforeSpace
        || last.bottom - last.top != toInt32(getLineHeight(withBeforeSpace, scale)))
        return false;
    // Ink may reach past the line's box: glyphs stand out of their font's
    // height (italics, accents, a line spacing under one), pictures rise
    // from the baseline. None reaches further from the baseline than twice
    // the line's tallest item, or the paragraph mark's 10 points, but a
    // shadow, cast by its offset and blurred beyond; the smoothing's pixel
    // is added.
    getHeight(1.0); // keeps the tallest item's height in `height`
    // The height was taken at scale 1, hence the factor. With a tallest item of 12 at scale 1 this
    // gives 24; a shadow with offset 3 and blur 2 raises the reach to 24 + 3 + 4 = 31, and the
    // final pixels make it 33 above and below the baseline.
    const double own = 2 * std::max(height, 10.0) * scale;
    double reach = own;
    for (const auto& [item, first, last] : items())
        if (const FTObject::Shadow& cast = item->shadow(); cast.hasShadow)
            reach = std::max(reach, own + std::abs(cast.shadowOffset) + 2 * std::abs(cast.shadowBlur));
    reach += 2;
    // The rows tested cover both the line's box and the reach around the baseline, whichever
    // extends further on each side.
    return !g.ClipMeetsRows(std::min(last.top, toInt32(last.yPos - reach)),
                            std::max(last.bottom, toInt32(last.yPos + reach)));
}

FTLine::ItemLefts FTLine::itemLefts(double x, double scale) const
{
    ItemLefts lefts;
    // One entry more than there are items: from x = 10, widths 30 and 20 give 10, 40, 60, and the
    // last is where the paragraph mark goes.
    lefts.reserve(qsizetype(itemCount()) + 1);
    double cx = x;
    for (const Item item : items()) {
        lefts.append(cx);
        // The item's width is asked for with its distance from the line's start, so the items have
        // to be measured in order.
        cx += widthOf(item, scale, cx - x);
    }
    lefts.append(cx);
    return lefts;
}

int FTLine::drawBackgrounds(Graphics& g, const ItemLefts& lefts, double y, int left, int right, bool withBeforeSpace,
                            bool printing, double printScale)
{
    FTHost* control = getParentControl();
    double scale = printing ? printScale : (control ? control->getDisplayScale() : 1.0);
    double h = getLineHeight(withBeforeSpace, scale);
    int start = paragraphOffset;
    for (size_t i = 0; i < itemCount(); ++i) {
        const Item item = itemAt(i);
        const double cx = lefts[qsizetype(i)];
        // A whole item paints and remembers its own selection box. A cut run may be shared by
        // several lines, so its box is kept in this line's record, at the item's index.
        if (!item.first) {
            item.object->drawBackground(g, toInt32(cx), toInt32(y), left, right, y, h, printing, printScale);
        } else if (FTObject::SelectionBox box; static_cast<FTStyleRun&>(*item.object)
                                                   .paintBackground(g, spanOf(item, start), toInt32(cx), right, y, h,
                                                                    printing, printScale, box)) {
            Drawn& drawn = drawnRecord();
            // Sized to the item count so that indexes match; entries of whole items stay empty.
            drawn.spanBoxes.resize(itemCount());
            drawn.spanBoxes[i] = box;
        }
        start += lengthOf(item);
    }
    // Runs after the item backgrounds and before any foreground. It is skipped when printing and
    // for the line drawn as the last paragraph.
    if (!drawnOrNone().endOfDoc && !printing)
        handlePilcrow(g, toInt32(lefts.back()), toInt32(y), toInt32(h), scale);
    return toInt32(h);
}

void FTLine::drawForegrounds(Graphics& g, int page, const ItemLefts& lefts, double baseline, int left, int right,
                             bool printing, double printScale)
{
    // Only the cut runs use this position, but whole items must advance it too, or the spans after
    // them would name the wrong characters.
    int start = paragraphOffset;
    for (size_t i = 0; i < itemCount(); ++i) {
        const Item item = itemAt(i);
        const double cx = lefts[qsizetype(i)];
        // Where a span was drawn is not recorded: only pictures are asked.
        if (!item.first)
            item.object->drawForeground(g, page, toInt32(cx), toInt32(baseline), left, right,
                                        getBeforeSpace(), getAfterSpace(), printing, printScale);
        else
            static_cast<FTStyleRun&>(*item.object)
                .paintForeground(g, spanOf(item, start), toInt32(cx), toInt32(baseline), printing, printScale);
        start += lengthOf(item);
    }
}

void FTLine::handlePilcrow(Graphics& g, int x, int y, int height, double scale)
{
    // Only lines that end a paragraph carry the mark.
    if (lineType != 3 && lineType != 4)
        return;
    // The font has to be set before the highlight is filled, since the fill's width is measured
    // from the mark in this font.
    g.SetTextFont(QStringLiteral("Arial"));
    g.SetTextSize(scale * 10);
    g.SetBold(false);
    g.SetItalic(false);
    g.SetUnderline(false);
    const Drawn& last = drawnOrNone();
    FTHost* control = getParentControl();
    // The highlight does not depend on ShowPilcrows: a selected mark is filled even where the
    // glyph itself is not drawn. Without focus the fill is grey.
    if (last.selectPilcrow) {
        bool focus = control && control->getFocusState();
        g.SetForeColor(focus ? HighlightColor() : Color::RGB(0xDA, 0xDA, 0xDA));
        g.FillRect(x, y, g.StringWidth(pilcrow) + 1, height);
    }
    if (control && control->ShowPilcrows && (control->ShowInvisibles || last.selectPilcrow)) {
        double markY = y;
        // y is the line's top, so an only line drawn with its space before moves the glyph down by
        // that space to stay on the text's baseline.
        if ((lineType == 1 || lineType == 4) && last.drawBeforeSpace)
            markY += FTUtilities::scaleInches(getBeforeSpace(), scale, 72);
        g.SetForeColor(control->InvisiblesColor);
        g.DrawString(pilcrow, x, markY + getAscent(scale));
    }
}

bool FTLine::isPointInLine(int x, int y, bool yOnly)
{
    const Drawn& last = drawnOrNone();
    // Both edges count as inside: a line recorded from 100 to 120 answers for y = 120, and so does
    // the next one if its top is 120.
    if (y < last.top || y > last.bottom)
        return false;
    if (yOnly)
        return true;
    // The drawn line's width, at the scale it is drawn at on screen.
    FTHost* control = getParentControl();
    double drawnWidth = getWidth(control ? control->getDisplayScale() : 1.0);
    return last.xPos <= x && x <= last.xPos + drawnWidth;
}

bool FTLine::findPictureCoordinates(const FTPicture& picture, int& x, int& y) const
{
    for (const auto& [item, first, last] : items())
        if (item->getId() == picture.getId()) {
            int page = 0;
            item->getLastDrawnCoordinates(page, x, y);
            return true;
        }
    x = 0;
    y = 0;
    return false;
}

bool FTLine::getSelectionDimensions(int& x, int& y, int& w, int& h) const
{
    // Starting at the largest int lets the first selected item set x and y. They keep that value
    // when nothing is selected, so callers must check the result before using them.
    x = 0x7FFFFFFF;
    y = 0x7FFFFFFF;
    w = 0;
    h = 0;
    bool any = false;
    int start = paragraphOffset;
    for (size_t i = 0; i < itemCount(); ++i) {
        const Item item = itemAt(i);
        const FTObject::Span span = spanOf(item, start);
        // Advanced before the selection test, so that skipped items still count towards the
        // positions of later ones.
        start += lengthOf(item);
        if (!item.object->isSelected(span))
            continue;
        int ix = 0, iy = 0, iw = 0, ih = 0;
        if (const auto& boxes = drawnOrNone().spanBoxes; item.first && i < boxes.size() && boxes[i]) {
            const FTObject::SelectionBox& box = *boxes[i];
            ix = box.x;
            iy = box.y;
            iw = box.width;
            ih = box.height;
        } else {
            item.object->getSelectionDimensions(ix, iy, iw, ih);
        }
        x = std::min(x, ix);
        y = std::min(y, iy);
        // Widths are added up while heights take the maximum: boxes at x 10, width 30 and x 40,
        // width 20 give x 10, width 50. The sum equals the union only while the selected items lie
        // side by side.
        w += iw;
        h = std::max(h, ih);
        any = true;
    }
    return any;
}

bool FTLine::isFirstPositionSelected() const
{
    if (itemCount() == 0)
        throw OutOfBoundsException(QStringLiteral("FTLine has no items"));
    const Item first = itemAt(0);
    return first.object->isFirstPositionSelected(spanOf(first, paragraphOffset));
}

bool FTLine::isLastPositionSelected() const
{
    if (itemCount() == 0)
        throw OutOfBoundsException(QStringLiteral("FTLine has no items"));
    const Item last = itemAt(itemCount() - 1);
    // The last item's start is counted back from the line's end: offset 11, length 10 and a last
    // item of 4 characters give 17, so its span covers 17 to 20.
    return last.object->isLastPositionSelected(spanOf(last, paragraphOffset + length - lengthOf(last)));
}

bool FTLine::isLineSelected() const
{
    // The mark belongs to no item, so its state comes from the last drawing; a line not yet drawn
    // answers from its items alone.
    if ((lineType == 3 || lineType == 4) && drawnOrNone().selectPilcrow)
        return true;
    int start = paragraphOffset;
    for (const Item item : items()) {
        if (item.object->isSelected(spanOf(item, start)))
            return true;
        start += lengthOf(item);
    }
    return false;
}
