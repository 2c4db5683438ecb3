#pragma once
// One composed page: the slices of the paragraphs that fall on it, top to
// bottom. In the views other than page view the document keeps one page.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTParagraphProxy.h"

#include <vector>

class FTObject;
class FTInsertionPoint;
class FTParagraph;
class FTPicture;
class Graphics;
class Picture;

class FTPage : public FTBase
{
public:
    explicit FTPage(FTHost* parent) : FTBase(parent) {}
    FTPage(FTHost* parent, FTDocument* document) : FTBase(parent, document) {}

    void addParagraph(const FTParagraphProxyPtr& slice);
    // A new slice of the whole paragraph at the compose position, placed
    // on this page only (the paragraph's own slices stay as they are).
    FTParagraphProxyPtr addParagraph(FTParagraph& paragraph, double composePosition);
    // Puts the slice at index (the end at most) and gives it this page.
    void insertParagraph(int index, const FTParagraphProxyPtr& slice);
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
    // The slice whose laid-out place (its compose position, points at
    // scale 1 from the top of the text area) holds y; the last one below.
    FTParagraphProxyPtr findSliceAt(double y) const;
    // The slice under a point of the drawn page (display pixels), or nil.
    FTParagraphProxyPtr findParagraph(int x, int y, double scale, bool verticalOnly) const;
    bool isPointBeforeParagraphs(int y) const;
    bool isPointAfterParagraphs(int y) const;
    void setInsertionPointToEnd(bool atBeginning);
    // The id of the line that opens the page; -1 when there is none.
    int getFirstLineId() const;

    // Normal view: every slice's vertical place at the scale (composition
    // lays out at 1, drawing at its own), one stored height per block of 25
    // slices; the summed height is returned.
    double computePositions(double scale);
    int findPositionSlot(int y, double& position) const;
    int findParagraphIndex(int y) const;
    int findParagraphPosition(int index) const;
    void setNormalModeRange(int first, int last) { startParagraphNormalMode = first; endParagraphNormalMode = last; }
    void markVisibleNormalModeParagraphsDirty();
    bool containsPicture(int pictureId) const;
    void audit() override;

    // Drawing. Page view: one sheet with its shadow, background, slices,
    // margin guides and the host's decoration, drawn onto g with its
    // top-left corner at (x, y) where g shows it (a sheet shown smaller
    // through the document's clipping picture); printing draws onto the
    // printer's g at `scale`. Normal view draws the slices that fall into
    // the display.
    void drawPageViewMode(Graphics& g, FTDocument& document, int x, int y, FTInsertionPoint* caret, bool printing,
                          double scale);
    void drawNormalViewMode(Graphics& g, FTDocument& document, int x, int y, FTInsertionPoint* caret);
    // Copies a rendered page picture onto g (shrunk by a zoom below 1).
    void drawPage(Graphics& g, const Picture& picture, int x, int y, double scale);
    // Where a slice's top is drawn in page view at a scale, from the page's top.
    int getSliceTop(const FTParagraphProxy& slice, double scale) const;
    // The rows the paragraph's lines first to last are drawn in on this
    // page, in page view at a scale, from the page's top; false when no
    // slice of the paragraph is here (the rows below the last slice).
    bool findParagraphRows(const FTParagraph& paragraph, int first, int last, double scale, int& top,
                           int& height) const;
    // Where the picture was last drawn on this page (y at its bottom).
    bool findPictureCoordinates(const FTPicture& picture, int& x, int& y) const;

private:
    double displayScale() const;

    int absolutePage = 0;
    int startParagraphNormalMode = 0;
    int endParagraphNormalMode = 0;
    std::vector<int> positions{0};
    std::vector<FTParagraphProxyPtr> paragraphs;
};

using FTPagePtr = std::shared_ptr<FTPage>;
