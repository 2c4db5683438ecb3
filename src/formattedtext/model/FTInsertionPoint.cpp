/*
 * Moves the caret and keeps track of the page slice that shows it. The setInsertionPoint overloads
 * hand over to the one taking indices, which clamps the position, looks up the slice, measures the
 * caret if asked, tells the control and only then stores the position as the previous one. The
 * slice is kept as an id, so getCurrentProxyParagraph looks it up on each call and may compose the
 * document to find it.
 */
#include "formattedtext/model/FTInsertionPoint.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>

FTInsertionPoint::FTInsertionPoint(FTHost* parent, FTDocument* document, bool track)
    : FTBase(parent, document), io(document, 0, 0, false), previousInsertionOffset(document, 0, 0, false),
      trackChanges(track)
{
}

FTParagraph* FTInsertionPoint::getCurrentParagraph() const
{
    if (!io.isSet() || !doc)
        return nullptr;
    return doc->getParagraph(io.paragraph);
}

void FTInsertionPoint::setInsertionPoint(int p, int o, bool calcCaret, bool b)
{
    if (!doc)
        return;
    // Compares the place as requested, before clamping. After reset() the position is unset, so
    // even the same place is set again instead of being skipped.
    if (io.isSet() && p == previousInsertionOffset.paragraph && o == previousInsertionOffset.offset
        && b == previousInsertionOffset.bias) {
        if (calcCaret)
            calculateCaretOffset();
        return;
    }
    int last = doc->getParagraphCount() - 1;
    int h = p, m = o;
    bool l = b;
    if (p < 0) {
        h = 0;
        m = 0;
        l = true;
    } else if (p > last) {
        h = std::max(last, 0);
        m = last >= 0 ? doc->getParagraph(last)->getLength() : 0;
        l = false;
    }
    m = std::max(m, 0);
    if (FTParagraph* target = doc->getParagraph(h))
        m = std::min(m, target->getLength());
    io = FTInsertionOffset(doc);
    io.set(h, m);
    // io.set() derives the bias from the offset, so the requested one is written after it, and
    // before findProxy(), which reads it.
    io.bias = (h == 0 && m == 0) ? true : l;
    findProxy();
    if (calcCaret)
        calculateCaretOffset();
    // compare() ignores the bias, so a change of side at the same offset is not reported.
    if (trackChanges && parentControl && previousInsertionOffset.compare(io) != 0)
        parentControl->insertionPointChanged(previousInsertionOffset, io);
    previousInsertionOffset = io.clone();
}

void FTInsertionPoint::setInsertionPoint(const FTInsertionOffset& position, bool calcCaret)
{
    if (position.isSet())
        setInsertionPoint(position.paragraph, position.offset, calcCaret, position.bias);
    else
        setInsertionPoint(0, 0, calcCaret, true);
}

void FTInsertionPoint::setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret, bool bias)
{
    if (paragraph)
        setInsertionPoint(paragraph->getAbsoluteIndex(), offset, calcCaret, bias);
}

void FTInsertionPoint::setInsertionPoint(FTParagraphProxy& proxy, int offset, bool calcCaret, bool bias)
{
    FTParagraph* parent = proxy.getParent();
    if (!parent)
        return;
    currentProxyParagraph = proxy.getProxyId();
    int paragraphOffset = parent->getLineLength(0, proxy.getLineStart() - 1) + offset;
    setProxy = false;
    setInsertionPoint(parent->getAbsoluteIndex(), paragraphOffset, calcCaret, bias);
}

void FTInsertionPoint::reset()
{
    caretState = false;
    io.clear();
    caretOffset = 0;
    currentProxyParagraph = -1;
}

void FTInsertionPoint::calculateCaretOffset()
{
    caretOffset = 0;
    FTParagraph* p = getCurrentParagraph();
    if (!p)
        return;
    double x = 0, y = 0, ascent = 0, descent = 0;
    p->getInsertionPoint(0, *this, x, y, ascent, descent);
    caretOffset = x;
}

double FTInsertionPoint::getCaretOffset(bool recalculate)
{
    if (recalculate)
        calculateCaretOffset();
    return caretOffset;
}

bool FTInsertionPoint::isAtEndOfParagraph() const
{
    // The caret stands at most after the paragraph's last character, which
    // is its end (an empty paragraph's only place is its end as well).
    FTParagraph* p = getCurrentParagraph();
    return p && io.offset >= p->getLength();
}

void FTInsertionPoint::findProxy()
{
    // A slice picked by the proxy overload is kept for one call; the flag then goes back, so that
    // the next lookup goes by offset and bias again.
    if (currentProxyParagraph != -1 && !setProxy) {
        setProxy = true;
        return;
    }
    FTParagraph* p = getCurrentParagraph();
    if (!p)
        return;
    if (auto slice = p->getProxy(io.offset, io.bias))
        currentProxyParagraph = slice->getProxyId();
}

int FTInsertionPoint::getHeightToOffset()
{
    if (currentProxyParagraph < 0)
        return 0;
    auto slice = getCurrentProxyParagraph();
    if (!slice)
        return 0;
    double scale = parentControl ? parentControl->getDisplayScale() : 1.0;
    return FTNumeric::toInt32(slice->findLineHeightToOffset(io.offset, false, scale));
}

FTParagraphProxyPtr FTInsertionPoint::getCurrentProxyParagraph()
{
    if (currentProxyParagraph < 0)
        return nullptr;
    FTParagraph* p = getCurrentParagraph();
    if (!p)
        return nullptr;
    if (auto slice = p->getProxyById(currentProxyParagraph))
        return slice;
    // The id names no slice of the paragraph any more. The paragraph is fetched again after
    // composing instead of relying on the pointer from before.
    if (doc)
        doc->compose();
    findProxy();
    p = getCurrentParagraph();
    return p ? p->getProxyById(currentProxyParagraph) : nullptr;
}
