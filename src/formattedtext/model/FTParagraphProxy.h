#pragma once
// One paragraph's lines on one page: the page breaker makes slices, pages
// hold them, hit-testing asks them for offsets.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTUtilities.h"

#include <memory>

class FTObject;
class FTPage;
class FTParagraph;

class FTParagraphProxy : public FTBase
{
public:
    FTParagraphProxy(FTHost* parent, FTParagraph* paragraph, int page, int lineStart, int lineEnd,
                     double composePosition);

    // Takes the slice out of its paragraph and its page.
    void clear();
    // Whole points at scale 1 (cached, with and without the space before
    // apart); exact at other scales.
    double getHeight(bool withBeforeSpace, double scale);
    int getAbsolutePage() const { return page; }
    int getPage() const { return page; }
    void setPage(const FTPage& page);
    int getLineStart() const { return lineStart; }
    int getLineEnd() const { return lineEnd; }
    void getStartAndEndLines(int& start, int& end) const;
    int getLineCount() const { return lineEnd - lineStart + 1; }
    double getComposePosition() const { return composePosition; }
    double getYPosition() const { return yPos; }
    void setXPosition(double value) { xPos = value; }
    void setYPosition(double value) { yPos = value; }
    // Whether the slice carries its paragraph's space before (the page
    // breaker leaves it out at the top of a page the paragraph breaks to).
    bool includesBeforeSpace() const { return beforeSpaceIncluded; }
    void setIncludesBeforeSpace(bool value) { beforeSpaceIncluded = value; }
    // The slice's bottom in points from the top of the text area (page view).
    double getBottom();
    FTParagraph* getParent() const { return parent; }
    int getParentId() const;
    int getProxyId() const { return id; }
    bool isFirstParagraphOnPage() const;
    // The paragraph offset under x (from the text area's left edge) and y
    // (from the slice's top), both at `scale`: 0 to the paragraph's length.
    int findOffset(double x, double y, double scale, bool withBeforeSpace);
    // The height from the slice's top down to the line that holds the caret
    // offset: above that line with lineTop, through it without; the last
    // line when none holds it. Line heights at scale 1 times `scale`.
    double findLineHeightToOffset(int offset, bool lineTop, double scale) const;
    bool containsPicture(const FTObject& picture) const;
    // Where the picture was last drawn, asked of the first line holding it.
    bool findPictureCoordinates(const FTObject& picture, int& x, int& y) const;
    void audit() override;

private:
    FTParagraph* parent;
    int page = 0;
    int lineStart;
    int lineEnd;
    int id;
    double composePosition;
    double xPos = 0;
    double yPos = 0;
    bool beforeSpaceIncluded = true;
    FTUtilities::DoubleCache heightCache;
    FTUtilities::DoubleCache heightCacheWithoutBefore;
};

using FTParagraphProxyPtr = std::shared_ptr<FTParagraphProxy>;
