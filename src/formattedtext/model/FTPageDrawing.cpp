// How a page draws itself: one sheet in page view (on screen or onto a
// printer page), or the visible stretch of the one page of the other views.
#include "formattedtext/model/FTPage.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <cmath>

using FTNumeric::toInt32;
using FTUtilities::scaleInches;

void FTPage::drawPageViewMode(Graphics& g, FTDocument& document, int x, int y, FTInsertionPoint* caret,
                              bool printing, double scale)
{
    double zoom = scale, display = scale;
    if (!printing) {
        zoom = parentControl ? parentControl->getScale() : 1.0;
        display = parentControl ? parentControl->getDisplayScale() : 1.0;
    }
    if (!printing && (!parentControl || parentControl->displayMoved())) {
        // Seven outlines sharing the sheet's corner, one pixel larger each:
        // once the sheet is drawn over them a band of shades shows along
        // its right and bottom edges, darkest next to the sheet.
        double w = document.getPageWidthLength() * zoom;
        double h = document.getPageHeightLength() * zoom;
        g.SetPenWidth(2);
        g.SetPenHeight(2);
        for (int i = 0; i < 7; ++i) {
            g.SetForeColor(document.getPageBorderColor(i));
            g.DrawRect(x, y, toInt32(w + i), toInt32(h + i));
        }
        g.SetPenWidth(1);
        g.SetPenHeight(1);
    }
    // On screen the sheet is drawn straight into the display, and only
    // where the display shows it. A sheet shown smaller is drawn at full size
    // into the clipping page and shrunk onto the display (two pixels more
    // for the smoothing).
    std::unique_ptr<Graphics> sheet;
    Picture* clip = nullptr;
    if (!printing && zoom < 1) {
        clip = document.getClippingPage();
        if (!clip)
            return;
        sheet = clip->Graphics().Within(std::floor(-x / zoom) - 2, std::floor(-y / zoom) - 2, g.Width() / zoom + 4,
                                        g.Height() / zoom + 4);
    } else if (!printing) {
        const QSize size = document.sheetSize();
        sheet = g.Clip(x, y, size.width(), size.height())->Within(-x, -y, g.Width(), g.Height());
    }
    Graphics& t = printing ? g : *sheet;
    t.SetForeColor(document.getPageBackgroundColor());
    t.FillRect(0, 0, t.Width(), t.Height());
    if (parentControl)
        parentControl->callPrePageDraw(t, *this, printing, scale);
    double top = scaleInches(document.getTopMargin(), display, 72);
    auto slices = paragraphs;
    // The page's strings never drawn are shaped together first.
    std::vector<Graphics::StringAhead> ahead;
    double below = top;
    for (size_t i = 0; i < slices.size(); ++i) {
        slices[i]->stringsAhead(i != 0, below, display, ahead);
        below += slices[i]->getDrawnHeight(i != 0, display);
    }
    t.ShapeAhead(ahead);
    // Drawn straight, the sheet goes over the display as the last drawing
    // left it: where the display's clip leaves rows out (a caret's blink, a
    // keystroke's rows) the lines outside stay as they are, not even laid
    // out. Their records stand too: a sheet clipped to less than itself is
    // drawn only when nothing moved since.
    const bool overLastDrawing = !printing && !clip;
    for (size_t i = 0; i < slices.size(); ++i)
        top += slices[i]->drawPageView(t, i != 0, top, caret, printing, display, overLastDrawing);
    if (!printing && parentControl && parentControl->ShowMarginGuides) {
        double d = parentControl->getDisplayScale();
        t.SetForeColor(parentControl->MarginGuideColor);
        t.SetPenWidth(1);
        t.SetPenHeight(1);
        t.DrawRect(toInt32(scaleInches(document.getLeftMargin(), d, 72) - 2),
                   toInt32(scaleInches(document.getTopMargin(), d, 72) - 2),
                   toInt32(scaleInches(document.getMarginWidth(), d, 72) + 4),
                   toInt32(scaleInches(document.getMarginHeight(), d, 72) + 4));
    }
    if (parentControl)
        parentControl->callPostPageDraw(t, *this, printing, scale);
    if (clip)
        drawPage(g, *clip, x, y, zoom);
}

void FTPage::drawNormalViewMode(Graphics& g, FTDocument& document, int x, int y, FTInsertionPoint* caret)
{
    Picture* clip = document.getClippingPage();
    if (!clip)
        return;
    double zoom = parentControl ? parentControl->getScale() : 1.0;
    double d = parentControl ? parentControl->getDisplayScale() : 1.0;
    Graphics& t = clip->Graphics();
    t.SetForeColor(document.getPageBackgroundColor());
    t.FillRect(0, 0, t.Width(), t.Height());
    if (parentControl)
        parentControl->callPrePageDraw(t, *this, false, 1.0);

    int top = toInt32(scaleInches(document.getTopMargin(), 1, 72) * d);
    double base = double(y) + top;
    // The display band 0 .. height holds the slice offsets -(y + top) ..
    // height - (y + top); two slices more are drawn below it.
    int last = int(paragraphs.size()) - 1;
    startParagraphNormalMode = findParagraphIndex(-(y + top));
    endParagraphNormalMode = std::min(findParagraphIndex(t.Height() - (y + top)) + 2, last);
    if (last >= 0 && startParagraphNormalMode <= endParagraphNormalMode) {
        auto slices = paragraphs;
        double pos = base + findParagraphPosition(startParagraphNormalMode);
        for (int i = startParagraphNormalMode; i <= endParagraphNormalMode; ++i)
            pos += slices[size_t(i)]->drawNormalView(t, i != 0, pos, caret);
    }

    if (parentControl && parentControl->ShowMarginGuides) {
        t.SetForeColor(parentControl->MarginGuideColor);
        t.SetPenWidth(1);
        t.SetPenHeight(1);
        int left = toInt32(scaleInches(document.getLeftMargin(), d, 72));
        int guideTop = toInt32(y + scaleInches(document.getTopMargin(), d, 72));
        int width = toInt32(scaleInches(document.getMarginWidth(), d, 72));
        int height = document.getPageHeightLength();
        if (parentControl->isNormalViewMode())
            left += parentControl->getXDisplayPosition();
        if (t.Height() < height) {
            // Keep the box's sides, its ends beyond the picture.
            int bottom = guideTop + height;
            if (guideTop < 0) {
                guideTop = -1;
                height = bottom + 1;
            }
            if (t.Height() < bottom)
                height = guideTop + t.Height() + 3;
        }
        t.DrawRect(left - 2, guideTop - 2, width + 4, height + 4);
    }
    if (parentControl)
        parentControl->callPostPageDraw(t, *this, false, 1.0);
    drawPage(g, *clip, x, 0, zoom);
}

void FTPage::drawPage(Graphics& g, const Picture& picture, int x, int y, double scale)
{
    int w = picture.Width(), h = picture.Height();
    if (!parentControl || parentControl->isPageViewMode()) {
        g.DrawPicture(picture, x, y, toInt32(scale * w), toInt32(scale * h), 0, 0, w, h);
        return;
    }
    g.SetForeColor(doc ? doc->getPageBackgroundColor() : Color::RGB(0xFF, 0xFF, 0xFF));
    g.FillRect(0, 0, g.Width(), g.Height());
    if (scale < 1)
        g.DrawPicture(picture, x, 0, g.Width(), g.Height(), 0, 0, w, h);
    else
        g.DrawPicture(picture, x, 0);
}

int FTPage::getSliceTop(const FTParagraphProxy& slice, double scale) const
{
    int top = 0, height = 0;
    if (slice.getParent())
        findParagraphRows(*slice.getParent(), 0, slice.getLineEnd(), scale, top, height);
    return top;
}

bool FTPage::findParagraphRows(const FTParagraph& paragraph, int first, int last, double scale, int& top,
                               int& height) const
{
    double y = scaleInches(doc ? doc->getTopMargin() : 0, scale, 72);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const FTParagraphProxy& slice = *paragraphs[i];
        if (slice.getParent() == &paragraph) {
            top = toInt32(y + slice.getDrawnHeight(i != 0, scale, 0, first - 1));
            height = slice.getDrawnHeight(i != 0, scale, first, last);
            return true;
        }
        y += slice.getDrawnHeight(i != 0, scale);
    }
    top = toInt32(y);
    height = 0;
    return false;
}

bool FTPage::findPictureCoordinates(const FTPicture& picture, int& x, int& y) const
{
    for (const auto& slice : paragraphs)
        if (slice->containsPicture(picture))
            return slice->findPictureCoordinates(picture, x, y);
    x = 0;
    y = 0;
    return false;
}
