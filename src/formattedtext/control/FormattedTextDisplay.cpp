// The off-screen display picture: its size, the paint handler that copies
// it to the screen, drawing the document into it, and the immediate and
// deferred redraws.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTCompositionTimer.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FTUpdateTimer.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTParagraph.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Window.h"

#include <algorithm>

Graphics* FormattedText::getDisplay()
{
    return picDisplay ? &picDisplay->Graphics() : nullptr;
}

int FormattedText::getDisplayWidth() const
{
    return picDisplay ? picDisplay->Width() : 0;
}

int FormattedText::getDisplayHeight() const
{
    return picDisplay ? picDisplay->Height() : 0;
}

double FormattedText::getDisplayPixelRatio() const
{
    return picDisplay ? picDisplay->PixelRatio() : 1.0;
}

void FormattedText::adjustDisplayPicture()
{
    // Sharp drawing on a high-resolution screen comes from the picture's
    // pixel ratio; the document is always drawn at 72 per inch.
    IsHiDPT = false;
    const double ratio = TrueWindow() ? TrueWindow()->BackingScaleFactor() : 1.0;
    int rightCut = vScrollbar && vScrollbar->Visible() ? Left() + Width() - vScrollbar->Left() - 1 : 0;
    int bottomCut = hScrollbar && hScrollbar->Visible() ? Top() + Height() - hScrollbar->Top() - 1 : 0;
    int w = std::max(Width() - rightCut - 2, 1);
    int h = std::max(Height() - bottomCut - 2, 1);
    if (!picDisplay || picDisplay->Width() != w || picDisplay->Height() != h || picDisplay->PixelRatio() != ratio)
        picDisplay = std::make_shared<Picture>(w, h, 32, ratio);
    if (doc)
        doc->adjustClippingPage();
}

void FormattedText::Event_Paint(Graphics& g)
{
    // A window moved to a screen of another pixel ratio gets a display of it.
    if (picDisplay && TrueWindow() && picDisplay->PixelRatio() != TrueWindow()->BackingScaleFactor())
        resize();
    if (picDisplay)
        g.DrawPicture(*picDisplay, 1, 1);
    drawCorner(g);
    drawBorder(g);
    if (OnPaint)
        OnPaint(g);
    if (restAfterPaint) {
        restAfterPaint = false;
        if (doc && doc->isCompositionWaiting() && compositionTimer)
            compositionTimer->start();
    }
}

void FormattedText::drawBorder(Graphics& g)
{
    if (!DrawControlBorder)
        return;
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.SetForeColor(BorderColor);
    g.DrawRect(0, 0, g.Width(), g.Height());
}

void FormattedText::drawCorner(Graphics& g)
{
    if (!hScrollbar || !vScrollbar || !hScrollbar->Visible() || !vScrollbar->Visible())
        return;
    int x = hScrollbar->Left() - Left() + hScrollbar->Width();
    int y = vScrollbar->Top() - Top() + vScrollbar->Height();
    g.SetForeColor(Color::RGB(0xFF, 0xFF, 0xFF));
    g.FillRect(x, y, Width() - x, Height() - y);
}

void FormattedText::draw()
{
    if (inhibitUpdates || !doc || !picDisplay)
        return;
    if (xDisplayPosition != lastXDisplayPosition || yDisplayPosition != lastYDisplayPosition)
        hasMoved = true;
    xDisplayAlignmentOffset = calculateDisplayAlignmentOffset(DisplayAlignment);
    // Outside page view the lines apply the horizontal scroll themselves.
    int x = isPageViewMode() ? xDisplayPosition + xDisplayAlignmentOffset : xDisplayAlignmentOffset;
    drawBackground(x);
    if (OnPreDisplayDraw)
        OnPreDisplayDraw(*getDisplay());
    doc->draw(x, yDisplayPosition, picDisplay->Height());
    if (OnPostDisplayDraw)
        OnPostDisplayDraw(*getDisplay());
    lastYDisplayPosition = yDisplayPosition;
    lastXDisplayPosition = xDisplayPosition;
    hasMoved = false;
}

void FormattedText::drawBackground(int x)
{
    Graphics& g = *getDisplay();
    if (!isPageViewMode()) {
        g.SetForeColor(Color::RGB(0xFF, 0xFF, 0xFF));
        g.FillRect(0, 0, g.Width(), g.Height());
        return;
    }
    // In page view without a move the pages are drawn over themselves.
    if (hasMoved)
        doc->fillPageViewBackground(g, BackgroundColor, x, yDisplayPosition);
}

void FormattedText::blinkCaret(bool on)
{
    if (ReadOnly || !focusState || !doc || doc->isSelected() || doc->isInResizeMode() || inMouseDrag)
        return;
    // A caret in a window that does not take the keys stays hidden, as in
    // Qt's own editors.
    on = on && (!TrueWindow() || TrueWindow()->IsActive());
    FTInsertionPoint& caret = doc->getInsertionPoint();
    if (caret.getCaretState() == on)
        return;
    caret.setCaretState(on);
    if (!redrawCaret())
        update();
}

std::optional<QRect> FormattedText::caretArea()
{
    if (TIC_hCaret <= 0)
        return std::nullopt;
    // The caret's line and the pixel either side, which smoothing may touch.
    const QPoint top = caretPointInControl(TIC_xCaret, TIC_yCaret) - QPoint(1, 1);
    const QRect area = QRect(top.x() - 1, top.y() - 1, 3 + (IsHiDPT ? 1 : 0), TIC_hCaret + 3)
                           .intersected(QRect(0, 0, getDisplayWidth(), getDisplayHeight()));
    return area.isEmpty() ? std::nullopt : std::optional<QRect>(area);
}

bool FormattedText::redrawCaret()
{
    // Only over a display that shows the document as it stands.
    if (inhibitUpdates || !initialized || updateFlag || !picDisplay || hasMoved || OnPreDisplayDraw
        || OnPostDisplayDraw || xDisplayPosition != lastXDisplayPosition || yDisplayPosition != lastYDisplayPosition
        || doc->hasDirtyParagraphs())
        return false;
    const std::optional<QRect> area = caretArea();
    // A caret once drawn whose place lies off the display now (scrolled
    // away from, by Page Down or the scrollbar) shows nothing to draw again.
    if (!area)
        return TIC_hCaret > 0;
    xDisplayAlignmentOffset = calculateDisplayAlignmentOffset(DisplayAlignment);
    if (!doc->drawWithin(xDisplayPosition + xDisplayAlignmentOffset, yDisplayPosition, picDisplay->Height(), *area))
        return false;
    RefreshRect(1 + area->x(), 1 + area->y(), area->width(), area->height(), false);
    return true;
}

void FormattedText::update()
{
    if (!inhibitUpdates)
        redrawSoon(false);
}

void FormattedText::redrawSoon(bool afterEdit)
{
    updateFlag = true;
    if (updateTimer)
        updateTimer->request(afterEdit);
}

void FormattedText::update(bool recompose, bool redraw)
{
    if (inhibitUpdates || !initialized || !doc)
        return;
    updateFlag = false;
    Typing typed = typingScattered ? Typing{} : typing;
    typing = Typing{};
    typingScattered = false;
    // Nothing but the typed paragraph may be laid out again.
    if (doc->areAllPagesDirty() || doc->getDirtyIndexes() != std::vector<int>{typed.paragraph})
        typed = Typing{};
    if (recompose) {
        doc->compose();
        adjustScrollbarParameters();
    }
    const std::optional<FTDocument::Rows> typedRows = redraw ? drawTyping(typed) : std::nullopt;
    if (redraw && !typedRows)
        draw();
    // A keystroke's rows alone are painted again, across the sheet alone:
    // copying the whole display to the screen took more than drawing the
    // key, and a scrollbar over the display's edge, painted again with
    // whatever is painted under it, took most of a key.
    if (typedRows && typedRows->bottom >= typedRows->top && typedRows->right >= typedRows->left)
        RefreshRect(1 + typedRows->left, 1 + typedRows->top, typedRows->right - typedRows->left + 1,
                    typedRows->bottom - typedRows->top + 1, false);
    else if (!typedRows)
        Invalidate(false);
}

std::vector<FormattedText::Typing::Line> FormattedText::Typing::linesOf(FTParagraph& paragraph)
{
    std::vector<Line> lines;
    for (int i = 0; i < paragraph.getLineCount(); ++i) {
        FTLine* line = paragraph.getLine(i);
        lines.push_back({line->getParagraphOffset() - 1, line->getLength(), line->getHeight(1.0)});
    }
    return lines;
}

void FormattedText::noteTyping()
{
    FTParagraph* paragraph = doc->getInsertionPoint().getCurrentParagraph();
    // Only typing into one paragraph, with no selection and nothing else
    // waiting to be drawn but that typing.
    if (!paragraph || doc->isSelected() || (updateFlag && typing.paragraph < 0)
        || (typing.paragraph >= 0 && typing.paragraph != paragraph->getAbsoluteIndex())) {
        typingScattered = true;
        return;
    }
    if (typing.paragraph >= 0)
        return; // the layout from before the first keystroke stands
    typing = Typing{paragraph->getAbsoluteIndex(), doc->getParagraphCount(), doc->getInsertionOffset().offset,
                    paragraph->getLength(), Typing::linesOf(*paragraph)};
}

std::optional<FTDocument::Rows> FormattedText::drawTyping(const Typing& typed)
{
    if (typed.paragraph < 0 || !picDisplay || hasMoved || OnPreDisplayDraw || OnPostDisplayDraw
        || xDisplayPosition != lastXDisplayPosition || yDisplayPosition != lastYDisplayPosition
        || doc->getParagraphCount() != typed.paragraphs || doc->isSelected())
        return std::nullopt;
    FTParagraph* paragraph = doc->getParagraph(typed.paragraph);
    if (!paragraph)
        return std::nullopt;
    // The typed text stands at typed.at .. end, the caret just after it.
    const int added = paragraph->getLength() - typed.length;
    const int end = typed.at + added;
    if (added < 0 || doc->getInsertionOffset().paragraph != typed.paragraph || doc->getInsertionOffset().offset != end)
        return std::nullopt;
    const std::vector<Typing::Line> lines = Typing::linesOf(*paragraph);
    if (lines.size() != typed.lines.size())
        return std::nullopt;
    // A line that ends before the typing, or starts after it, and holds
    // what it held shows as it showed (the caret's old and new places lie
    // on the lines between).
    int first = int(lines.size()), last = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        const Typing::Line& was = typed.lines[size_t(i)];
        const Typing::Line& is = lines[size_t(i)];
        if (is.height != was.height)
            return std::nullopt;
        const bool before = is == was && is.start + is.length < typed.at;
        const bool after = is.start > end && is == Typing::Line{was.start + added, was.length, was.height};
        if (!before && !after) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (last < 0)
        return std::nullopt;
    xDisplayAlignmentOffset = calculateDisplayAlignmentOffset(DisplayAlignment);
    return doc->drawLines(*paragraph, first, last, xDisplayPosition + xDisplayAlignmentOffset, yDisplayPosition,
                          picDisplay->Height());
}

void FormattedText::updateDraw()
{
    if (inhibitUpdates || !doc)
        return;
    // The paragraphs of a letter still being composed wait for their turn
    // (composeWaiting): a redraw of the pages shown needs none of them.
    if (updateFlag)
        update(doc->hasDirtyParagraphs() && !doc->isCompositionWaiting(), true);
    if (scrollToCaretFlag) {
        scrollToCaret();
        scrollToCaretFlag = false;
    }
}

void FormattedText::updateFull()
{
    if (inhibitUpdates || !doc)
        return;
    hasMoved = true;
    doc->markAllParagraphsDirty();
    update(true, true);
}

void FormattedText::updateFirstPages()
{
    if (inhibitUpdates || !doc)
        return;
    if (!initialized || !picDisplay) {
        updateFull();
        return;
    }
    hasMoved = true;
    doc->markAllParagraphsDirty();
    doc->composeFirstPages(doc->findVisiblePage(std::abs(yDisplayPosition) + picDisplay->Height()));
    adjustScrollbarParameters();
    update(false, true);
    restAfterPaint = doc->isCompositionWaiting();
    if (restAfterPaint && compositionTimer)
        compositionTimer->start();
}

bool FormattedText::mayRecompose() const
{
    return !doc || !doc->isCompositionWaiting();
}

bool FormattedText::composeWaiting()
{
    // Paragraphs a turn of the event loop composes: enough to go on several
    // threads, few enough that a key pressed meanwhile waits little.
    constexpr int stretch = 256;
    if (!doc)
        return false;
    // A window just shown paints on one of its next turns: a stretch before
    // it would hold back the first sight of the letter. A control no one
    // sees goes on at once.
    if (restAfterPaint && Visible() && TrueWindow() && TrueWindow()->Visible())
        return false;
    // The pages shown were whole already: the pages added lie past them,
    // and the background drawn around them stands.
    const bool moved = hasMoved;
    const bool waits = doc->composeWaiting(stretch);
    hasMoved = moved;
    adjustScrollbarParameters();
    return waits;
}

void FormattedText::finishComposition()
{
    restAfterPaint = false;
    if (!doc || !doc->isCompositionWaiting())
        return;
    if (compositionTimer)
        compositionTimer->stop();
    const bool moved = hasMoved;
    doc->compose();
    hasMoved = moved;
    adjustScrollbarParameters();
}

void FormattedText::updatePartial(int pagesBefore, int pagesAfter)
{
    hasMoved = true;
    doc->markAllVisibleParagraphsDirty(pagesBefore, pagesAfter);
    update(true, true);
}

void FormattedText::Refresh(bool)
{
    update(true, true);
}
