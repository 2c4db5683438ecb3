#include "formattedtext/model/FTPage.h"

#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTParagraph.h"

#include <algorithm>

void FTPage::addParagraph(const FTParagraphProxyPtr& slice)
{
    paragraphs.push_back(slice);
    slice->setPage(*this);
}

FTParagraphProxyPtr FTPage::getParagraph(int index) const
{
    if (index < 0 || index >= int(paragraphs.size()))
        return nullptr;
    return paragraphs[size_t(index)];
}

int FTPage::getPageLineCount() const
{
    int n = 0;
    for (const auto& s : paragraphs)
        n += s->getLineCount();
    return n;
}

void FTPage::removeProxy(int proxyId)
{
    auto it = std::find_if(paragraphs.begin(), paragraphs.end(),
                           [proxyId](const FTParagraphProxyPtr& s) { return s->getProxyId() == proxyId; });
    if (it != paragraphs.end())
        paragraphs.erase(it);
}

void FTPage::removeParagraph(int index)
{
    if (auto slice = getParagraph(index)) {
        slice->clear();
        removeProxy(slice->getProxyId());
    }
}

void FTPage::markAllParagraphsDirty()
{
    auto copy = paragraphs;
    for (const auto& s : copy)
        if (s->getParent())
            s->getParent()->makeDirty();
}

FTInsertionOffset FTPage::getBeginOffset() const
{
    FTInsertionOffset result(doc);
    result.clear();
    if (paragraphs.empty())
        return result;
    const auto& first = paragraphs.front();
    FTParagraph* p = first->getParent();
    if (!p)
        return result;
    auto line = p->getLine(first->getLineStart());
    int offset = line ? line->getParagraphOffset() - 1 : 0;
    return FTInsertionOffset(doc, p->getAbsoluteIndex(), offset, true);
}

FTInsertionOffset FTPage::getEndOffset() const
{
    FTInsertionOffset result(doc);
    result.clear();
    if (paragraphs.empty())
        return result;
    const auto& last = paragraphs.back();
    FTParagraph* p = last->getParent();
    if (!p)
        return result;
    auto line = p->getLine(std::min(last->getLineEnd(), p->getLineCount() - 1));
    int offset = line ? line->getParagraphOffset() - 1 + line->getLength() : p->getLength();
    return FTInsertionOffset(doc, p->getAbsoluteIndex(), offset, false);
}

FTParagraphProxyPtr FTPage::findParagraph(double y) const
{
    for (const auto& s : paragraphs) {
        double top = std::max(s->getComposePosition(), 0.0);
        if (y < top + s->getHeight(s->getComposePosition() > 0, 1.0))
            return s;
    }
    return paragraphs.empty() ? nullptr : paragraphs.back();
}

bool FTPage::containsPicture(int pictureId) const
{
    for (const auto& s : paragraphs) {
        FTParagraph* p = s->getParent();
        if (!p)
            continue;
        for (int i = s->getLineStart(); i <= s->getLineEnd() && i < p->getLineCount(); ++i)
            if (p->getLine(i)->containsPicture(pictureId))
                return true;
    }
    return false;
}

void FTPage::audit()
{
    for (const auto& s : paragraphs)
        s->audit();
}
