// How a page slice draws its paragraph's lines and the caret, and the hit
// tests that read where they were drawn.
#include "formattedtext/model/FTParagraphProxy.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTInsertionPoint.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "framework/gfx/Graphics.h"

#include <algorithm>
#include <vector>

using FTNumeric::toInt32;

namespace {
// A slice without a host control is measured at scale 1.
double displayScaleOf(const FTHost* control)
{
    return control ? control->getDisplayScale() : 1.0;
}
} // namespace

// Cuts lineEnd down to the lines the paragraph has now: lineEnd 5 with four lines gives 3. Without
// a paragraph it is -1, so loops from lineStart to here do not run and need no null check of their
// own.
int FTParagraphProxy::lastLine() const
{
    return parent ? std::min(lineEnd, parent->getLineCount() - 1) : -1;
}

// The flag is stored before drawing because drawLines and drawBackground read the member, and so
// does the later hit test in findOffset.
int FTParagraphProxy::drawPageView(Graphics& g, bool withBeforeSpace, double y, FTInsertionPoint* caret,
                                   bool printing, double scale, bool overLastDrawing)
{
    drawBeforeSpace = withBeforeSpace;
    return drawLines(g, y, printing, scale, caret, overLastDrawing);
}

int FTParagraphProxy::drawNormalView(Graphics& g, bool withBeforeSpace, double y, FTInsertionPoint* caret)
{
    drawBeforeSpace = withBeforeSpace;
    return drawLines(g, y, false, 1.0, caret, false);
}

int FTParagraphProxy::drawLines(Graphics& g, double y, bool printing, double scale, FTInsertionPoint* caret,
                                bool overLastDrawing)
{
    if (!parent || parent->getLineCount() == 0 || !doc)
        return 0;
    bool endOfDoc = parent->getAbsoluteIndex() == doc->getParagraphCount() - 1;
    // On screen the control's display scale places the lines and the scale argument is ignored for
    // that; in print the argument counts.
    double s = printing ? scale : displayScaleOf(parentControl);
    // True when there is no control, so the scroll offset below is read only when parentControl is
    // set.
    bool pageView = !parentControl || parentControl->isPageViewMode();
    double left = (doc->getLeftMarginWidth() + parent->getLeftMarginWidth()) * s;
    // Outside page view the lines scroll sideways by themselves.
    if (!printing && !pageView)
        left += parentControl->getXDisplayPosition();
    double right = s * (doc->getPageWidthLength() - doc->getRightMarginWidth());
    int firstIndent = toInt32(parent->getFirstIndentWidth(s));
    int alignment = parent->getAlignment();
    setXPosition(left);
    // Outside page view yPos keeps the value it had, while xPos is set in both cases.
    if (pageView)
        setYPosition(y);
    // The band is filled before the lines, as it would otherwise cover their text.
    if (lineStart <= lineEnd)
        drawBackground(g, toInt32(xPos), toInt32(y), printing, scale);
    int total = 0;
    for (int i = lineStart; i <= lastLine(); ++i) {
        FTLine* line = parent->getLine(i);
        // A skipped line still moves y on by the height it had when last drawn, so that the lines
        // below it land in the right place.
        if (overLastDrawing && line->showsAsDrawn(g, y, drawBeforeSpace, s)) {
            const int h = line->getBottom() - line->getTop();
            y += h;
            total += h;
            continue;
        }
        // The line's start as the caret and the hit tests place it; a left
        // aligned first line adds its indent itself.
        double x = left;
        // Centred (2) and right aligned (3) lines do not start left of the margin: left 100 and a
        // line offset of -20 give 100. For other alignments i counts lines in the paragraph, so
        // the first line of a slice on a later page is not taken for the paragraph's first line.
        if (alignment == 2 || alignment == 3)
            x = std::max(left, left + parent->getLineLeft(i, s));
        else if (i > 0)
            x = left + parent->getLineLeft(i, s);
        int h = line->draw(*this, g, drawBeforeSpace, firstIndent, page, x, y, toInt32(left), toInt32(right),
                           alignment == 2 || alignment == 3 ? alignment : 1, printing, scale, endOfDoc, false);
        y += h;
        total += h;
    }
    // Comes last so that the caret lies on top of the text, and because it reads the baseline the
    // line got while being drawn.
    drawInsertionPoint(g, left, right, caret);
    return total;
}

int FTParagraphProxy::getDrawnHeight(bool withBeforeSpace, double scale) const
{
    return getDrawnHeight(withBeforeSpace, scale, lineStart, lastLine());
}

void FTParagraphProxy::stringsAhead(bool withBeforeSpace, double top, double scale,
                                    std::vector<Graphics::StringAhead>& strings) const
{
    for (int i = lineStart; i <= lastLine(); ++i) {
        FTLine* line = parent->getLine(i);
        line->stringsAhead(top, withBeforeSpace, scale, strings);
        // Moves down by the same whole amounts that getDrawnHeight adds up. Converting the sum
        // instead of the single heights could let the two drift apart.
        top += toInt32(line->getLineHeight(withBeforeSpace, scale));
    }
}

int FTParagraphProxy::getDrawnHeight(bool withBeforeSpace, double scale, int first, int last) const
{
    int total = 0;
    for (int i = std::max(first, lineStart); i <= std::min(last, lastLine()); ++i)
        total += toInt32(parent->getLine(i)->getLineHeight(withBeforeSpace, scale));
    return total;
}

// White counts as no background and is not filled. The caller has already checked parent and doc,
// which are used here without a test.
void FTParagraphProxy::drawBackground(Graphics& g, int x, int y, bool printing, double scale)
{
    Color c = parent->getBackgroundColor();
    if (c == Color::RGB(0xFF, 0xFF, 0xFF))
        return;
    double s = printing ? scale : displayScaleOf(parentControl);
    int width = toInt32(parent->getWrapWidth());
    // In single view on screen the band starts at the document's margin, not the paragraph's, and
    // takes its width from the display instead of the wrap width.
    if (parentControl && parentControl->isSingleViewMode() && !printing) {
        x = toInt32(doc->getLeftMarginWidth());
        width = parentControl->getDisplayWidth();
    }
    g.SetForeColor(c);
    g.FillRect(x, y, toInt32(width * s), toInt32(parent->getHeight(drawBeforeSpace, lineStart, lineEnd, s)));
}

void FTParagraphProxy::drawInsertionPoint(Graphics& g, double x, double right, FTInsertionPoint* caret)
{
    FTHost* control = parentControl;
    // The proxy id lets just the slice that holds the caret go on. After this return the caret
    // fields of the control keep their earlier values and the completion window is not moved.
    if (!control || control->ReadOnly || !caret || !doc || doc->isInResizeMode() || !control->getFocusState()
        || caret->getProxyId() != id || doc->isSelected())
        return;
    FTInsertionOffset position = caret->getOffset();
    int lineIndex = 0, offsetInLine = 0;
    // The bias goes along because at a soft line break one offset fits both the end of a line and
    // the start of the next.
    parent->findLine(lineStart, position.offset, position.bias, lineIndex, offsetInLine);
    FTLine* line = parent->getLine(lineIndex);
    // The line found may belong to the paragraph but to another page's slice; nothing is drawn for
    // it here.
    if (!line || lineIndex < lineStart || lineIndex > lastLine())
        return;
    double dx = 0, dy = 0, ascent = 0, descent = 0;
    parent->getInsertionPoint(lineStart, *caret, dx, dy, ascent, descent);
    x += dx;
    // Keeps the caret inside the text area: with right at 600, an x of 612 becomes 599.
    if (x > right - 1)
        x = right - 1;
    // On the baseline the caret's line was just drawn at, space before
    // included exactly when the slice drew it.
    double y = line->getYPos();
    control->TIC_xCaret = toInt32(x);
    control->TIC_yCaret = toInt32(y - ascent);
    // Taken as the difference of the two converted ends, not from ascent plus descent, so that it
    // matches the stroke drawn below.
    control->TIC_hCaret = toInt32(y + descent) - toInt32(y - ascent);
    // With the caret state off just the stroke is left out; the caret fields and the completion
    // window are still brought up to date.
    if (caret->getCaretState()) {
        g.SetForeColor(control->CaretColor);
        int pen = control->IsHiDPT ? 2 : 1;
        g.SetPenWidth(pen);
        g.SetPenHeight(pen);
        g.DrawLine(toInt32(x), toInt32(y + descent), toInt32(x), toInt32(y - ascent));
    }
    // Turns the offset into one within the line: for a line starting at 11 with length 10, offset
    // 20 gives 20 - 11 + 1 = 10, which is the end.
    bool atEnd = position.offset - line->getParagraphOffset() + 1 >= line->getLength();
    if (control->AutoComplete && atEnd) {
        QString prefix;
        std::vector<QString> options;
        if (control->getAutoCompleteOptions(prefix, options) && !options.empty()) {
            g.SetForeColor(Color::RGB(0x66, 0x66, 0x66));
            g.DrawString(QStringLiteral("..."), toInt32(x), toInt32(y));
        }
    }
    control->PositionAutoCompleteWindow(toInt32(x), toInt32(y - ascent));
}

// Relies on the last drawing: yPos, the lines' x positions and drawBeforeSpace must be those of
// what is on screen. If no line is hit the answer is 0.
int FTParagraphProxy::findOffset(int x, int y, int startLine, int endLine, bool& beforeStart)
{
    beforeStart = false;
    if (!parent || parent->getLineCount() == 0)
        return 0;
    if (isPointAfterParagraph(drawBeforeSpace, y)) {
        FTLine* last = parent->getLine(parent->getLineCount() - 1);
        return last->getParagraphOffset() + last->getLength();
    }
    bool pageView = !parentControl || parentControl->isPageViewMode();
    int hx = pageView ? x : x + parentControl->getXDisplayPosition();
    if (startLine == 0 && y - toInt32(yPos) < 0) {
        beforeStart = true;
        return 0;
    }
    // An endLine of -1 stands for the paragraph's last line.
    if (endLine == -1)
        endLine = parent->getLineCount() - 1;
    int answer = 0;
    for (int i = startLine; i <= endLine && i < parent->getLineCount(); ++i) {
        FTLine* line = parent->getLine(i);
        if (!line->isPointInLine(hx, y, true))
            continue;
        // Measured from where the line's text was drawn.
        int t = hx - line->getXPos();
        // Left of the text the line's own start is answered: 10 for a line starting at 11. A hit 4
        // into that line gives 14.
        if (t < 0) {
            answer = line->getParagraphOffset() - 1;
            beforeStart = true;
        } else {
            answer = line->getParagraphOffset() + line->findOffset(t, displayScaleOf(parentControl)) - 1;
        }
        break;
    }
    return std::max(answer, 0);
}

double FTParagraphProxy::findLineHeightToOffset(int offset, bool before, double scale)
{
    double sum = 0, prev = 0;
    if (!parent)
        return 0;
    for (int i = lineStart; i <= lastLine(); ++i) {
        FTLine* line = parent->getLine(i);
        // Counted in the paragraph, so that a slice on a later page finds
        // the caret's line too.
        int start = line->getParagraphOffset() - 1;
        prev = sum;
        sum += scale * line->getHeight(1.0);
        // The end is exclusive, so an offset at a line break counts for the next line. The
        // paragraph's end matches no line; the loop then runs out with the last line's values,
        // which are the right ones for it.
        if (start <= offset && offset < start + line->getLength())
            break;
    }
    return before ? prev : sum;
}

// Both edges count as inside, so a point on the border of two touching slices can match both.
bool FTParagraphProxy::isPointInParagraph(bool withBeforeSpace, int x, int y, bool yOnly, double scale)
{
    if (!parent)
        return false;
    double h = FTNumeric::round(parent->getHeight(withBeforeSpace, lineStart, lineEnd, scale));
    if (y < yPos || y > yPos + h)
        return false;
    return yOnly || (xPos <= x && x <= xPos + scale * parent->getWrapWidth());
}

bool FTParagraphProxy::isPointAfterParagraph(bool withBeforeSpace, int y)
{
    if (!parent)
        return false;
    double s = displayScaleOf(parentControl);
    return yPos + toInt32(parent->getHeight(withBeforeSpace, lineStart, lineEnd, s)) < y;
}

FTPicture* FTParagraphProxy::isPointInPicture(int x, int y, double)
{
    if (!parent)
        return nullptr;
    bool pageView = !parentControl || parentControl->isPageViewMode();
    // The point and the pictures' drawn places are both drawn pixels.
    int hx = pageView ? x : x + parentControl->getXDisplayPosition();
    for (int i = lineStart; i <= lastLine(); ++i) {
        FTLine* line = parent->getLine(i);
        for (int k = 0; k < line->getItemCount(); ++k) {
            FTObjectPtr item = line->getItem(k);
            if (item->kind() != FTObject::Kind::Picture)
                continue;
            auto* picture = static_cast<FTPicture*>(item.get());
            int page = 0, px = 0, py = 0;
            picture->getLastDrawnCoordinates(page, px, py);
            // The stored y is the picture's bottom, hence the height is taken off to get its top:
            // bottom 200, height 50 and a click at 160 give 10 within the picture.
            if (picture->isPointWithin(hx - px, y - (py - picture->getPictureHeight())))
                return picture;
        }
    }
    return nullptr;
}

bool FTParagraphProxy::containsPicture(const FTPicture& picture) const
{
    for (int i = lineStart; i <= lastLine(); ++i)
        if (parent->getLine(i)->containsPicture(picture.getId()))
            return true;
    return false;
}

bool FTParagraphProxy::findPictureCoordinates(const FTPicture& picture, int& x, int& y) const
{
    for (int i = lineStart; i <= lastLine(); ++i) {
        FTLine* line = parent->getLine(i);
        // The first line holding the picture decides, and its result is returned as it is. The
        // zeros below are for a picture found in no line of the slice.
        if (line->containsPicture(picture.getId()))
            return line->findPictureCoordinates(picture, x, y);
    }
    x = 0;
    y = 0;
    return false;
}
