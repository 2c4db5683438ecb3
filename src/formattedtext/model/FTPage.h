#pragma once
// One composed page: the slices of the paragraphs that fall on it, top to
// bottom. In the views other than page view the document keeps one page.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTParagraphProxy.h"

#include <vector>

class FTParagraph;

class FTPage : public FTBase
{
public:
    explicit FTPage(FTHost* parent) : FTBase(parent) {}
    FTPage(FTHost* parent, FTDocument* document) : FTBase(parent, document) {}

    void addParagraph(const FTParagraphProxyPtr& slice);
    void clear() { paragraphs.clear(); }
    FTParagraphProxyPtr getParagraph(int index) const;
    int getParagraphCount() const { return int(paragraphs.size()); }
    int getPageLineCount() const;
    int getAbsolutePage() const { return absolutePage; }
    void setAbsolutePage(int page) { absolutePage = page; }
    void removeProxy(int proxyId);
    void removeParagraph(int index);
    void markAllParagraphsDirty();
    // The position that opens and the one that closes the page; unset for
    // a page without slices.
    FTInsertionOffset getBeginOffset() const;
    FTInsertionOffset getEndOffset() const;
    // The slice under y (from the top of the page's text area, scale 1).
    FTParagraphProxyPtr findParagraph(double y) const;
    bool containsPicture(int pictureId) const;
    void audit() override;

private:
    int absolutePage = 0;
    std::vector<FTParagraphProxyPtr> paragraphs;
};

using FTPagePtr = std::shared_ptr<FTPage>;
