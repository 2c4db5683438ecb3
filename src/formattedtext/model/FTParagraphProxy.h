#pragma once
// One paragraph's lines on one page: the page breaker makes slices, pages
// hold them, hit-testing asks them for offsets.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/gfx/Graphics.h"

#include <memory>

class FTObject;
class FTInsertionPoint;
class FTPage;
class FTParagraph;
class FTPicture;

class FTParagraphProxy : public FTBase
{
public:
    FTParagraphProxy(FTHost* parent, FTParagraph* paragraph, int page, int lineStart, int lineEnd,
                     double composePosition);

    // Takes the slice out of its paragraph and its page.
    void clear();
    // Takes the slice out of its page and lets go of its paragraph, whose
    // list the caller takes it out of (the paragraph lets go of many
    // slices at once).
    void leavePage();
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
    void audit() override;

    // Drawing: the paragraph's background band, the slice's lines from y
    // down, then the caret when it stands in this slice. Answers the height
    // of the lines drawn. withBeforeSpace: the paragraph's space before is
    // drawn (not for the first slice of a page). overLastDrawing: g holds
    // what the last drawing left, and a line that would change nothing
    // within g's clip is left as it is (FTLine::showsAsDrawn).
    int drawPageView(Graphics& g, bool withBeforeSpace, double y, FTInsertionPoint* caret, bool printing,
                     double scale, bool overLastDrawing = false);
    int drawNormalView(Graphics& g, bool withBeforeSpace, double y, FTInsertionPoint* caret);
    bool drawsBeforeSpace() const { return drawBeforeSpace; }
    // The height drawPageView answers for the slice at a scale, without drawing.
    int getDrawnHeight(bool withBeforeSpace, double scale) const;
    // The strings its lines never drawn yet are to draw from top down
    // (FTLine::stringsAhead).
    void stringsAhead(bool withBeforeSpace, double top, double scale, std::vector<Graphics::StringAhead>& strings) const;
    // The same for the slice's lines among the paragraph's lines first to last.
    int getDrawnHeight(bool withBeforeSpace, double scale, int first, int last) const;

    // Hit tests against the last drawing; x and y are display pixels on the
    // slice's page. The offset in the paragraph under a point; beforeStart
    // is set when the point lies before a line's text (a position at a soft
    // line break then belongs to the later line).
    int findOffset(int x, int y, int startLine, int endLine, bool& beforeStart);
    // From the slice's top down to the top (before) or the bottom of the
    // line holding a paragraph offset, spaces before and after left out.
    double findLineHeightToOffset(int offset, bool before, double scale);
    bool isPointInParagraph(bool withBeforeSpace, int x, int y, bool yOnly, double scale);
    bool isPointAfterParagraph(bool withBeforeSpace, int y);
    bool isPointBeforeParagraph(int y) const { return y < yPos; }
    FTPicture* isPointInPicture(int x, int y, double scale);
    bool containsPicture(const FTPicture& picture) const;
    bool findPictureCoordinates(const FTPicture& picture, int& x, int& y) const;

private:
    int drawLines(Graphics& g, double y, bool printing, double scale, FTInsertionPoint* caret, bool overLastDrawing);
    void drawBackground(Graphics& g, int x, int y, bool printing, double scale);
    void drawInsertionPoint(Graphics& g, double x, double right, FTInsertionPoint* caret);
    // The last line of the slice that exists in the paragraph.
    int lastLine() const;

    // The members in the order that packs them tightest, the flags into
    // what the base leaves of its last word: a long letter holds a slice
    // for every paragraph.
    bool beforeSpaceIncluded = true;
    bool drawBeforeSpace = false;
    int page = 0;
    int lineStart;
    int lineEnd;
    int id;
    FTParagraph* parent;
    double composePosition;
    double xPos = 0;
    double yPos = 0;
    // The height at scale 1 with the space before and without it; -1 until measured.
    double heightAtOne[2] = {-1, -1};
};

using FTParagraphProxyPtr = std::shared_ptr<FTParagraphProxy>;
