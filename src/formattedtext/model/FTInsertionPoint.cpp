#include "formattedtext/model/FTInsertionPoint.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>

FTInsertionPoint::FTInsertionPoint(FTHost* parent, FTDocument* document, bool track)
    : FTBase(parent, document), position(document, 0, 0, true), previous(document, 0, 0, true), trackChanges(track)
{
}

FTParagraph* FTInsertionPoint::getCurrentParagraph() const
{
    if (!position.isSet() || !doc)
        return nullptr;
    return doc->getParagraph(position.paragraph);
}

void FTInsertionPoint::setInsertionPoint(const FTInsertionOffset& offset, bool recompute)
{
    if (!doc)
        return;
    FTInsertionOffset next(doc, offset.paragraph, offset.offset, offset.bias);
    int count = doc->getParagraphCount();
    if (count > 0) {
        if (offset.paragraph > count - 1) {
            next.paragraph = count - 1;
            next.offset = doc->getParagraph(count - 1)->getLength();
            next.bias = false;
        }
        next.offset = std::min(next.offset, doc->getParagraph(next.paragraph)->getLength());
    }
    bool moved = next.paragraph != position.paragraph || next.offset != position.offset || next.bias != position.bias;
    previous = position;
    position = next;
    if (recompute)
        calculateCaretOffset();
    if (moved && trackChanges && parentControl)
        parentControl->insertionPointChanged(previous, position);
}

void FTInsertionPoint::setInsertionPoint(FTParagraph* paragraph, int offset, bool recompute, bool bias)
{
    if (!paragraph)
        return;
    setInsertionPoint(paragraph->getAbsoluteIndex(), offset, recompute, bias);
}

void FTInsertionPoint::setInsertionPoint(int paragraph, int offset, bool recompute, bool bias)
{
    setInsertionPoint(FTInsertionOffset(doc, paragraph, offset, bias), recompute);
}

void FTInsertionPoint::reset()
{
    position = FTInsertionOffset(doc, 0, 0, true);
    previous = position;
    caretOffset = 0;
    proxyId = -1;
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

void FTInsertionPoint::findProxy()
{
    proxyId = -1;
    FTParagraph* p = getCurrentParagraph();
    if (!p)
        return;
    int line = 0, inLine = 0;
    p->findLine(0, position.offset, position.bias, line, inLine);
    for (int i = 0; i < p->getProxyItemCount(); ++i) {
        auto slice = p->getProxyItem(i);
        if (slice->getLineStart() <= line && line <= slice->getLineEnd()) {
            proxyId = slice->getProxyId();
            return;
        }
    }
}
