#pragma once
// One composed line of a paragraph: the paragraph's items that lie on it
// (a stretch of the paragraph's list: whole, or a span of the characters of
// a run cut at its ends), its type and the measurements that page layout
// and hit-testing use. Lines tile their paragraph: a line's paragraph offset is
// one more than the sum of the earlier lines' lengths.
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTObject.h"
#include "framework/gfx/Graphics.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class FTHost;
class FTParagraph;
class FTParagraphProxy;
class FTPicture;
class Graphics;

// Not an FTBase: a line needs only its control, and a long letter has tens
// of thousands of lines. Held by value in its paragraph's list: a
// composition replaces them, so a line is asked for when it is used and
// never kept past the next composition of its paragraph.
class FTLine
{
public:
    FTLine(FTParagraph* paragraph, int paragraphOffset);

    // The paragraph's item at index, whole; or characters first through
    // last (1-based, at least one) of it, a run the line cuts. Items are
    // added in the paragraph's order.
    void addItem(int index, int first = 0, int last = 0);
    // An item of the line's own, not the paragraph's (a copy).
    void addObject(const FTObjectPtr& item);
    // 1 first, 2 middle, 3 last, 4 only line.
    void setLineType(int type) { lineType = uint32_t(type) & 7; }
    // Gives the pictures of the line their descent (from the text beside them).
    void computeDecent();
    // Stores the alignment, hides the blanks at the line's edges and
    // renumbers the items from the paragraph offset.
    void trim(int alignment);
    void updateLinePositions();

    double getAscent(double scale);
    double getHeight(double scale);
    double getDescent(double scale);
    double getLineHeight(bool withBeforeSpace, double scale);
    double getWidth(double scale);
    double getOffsetWidth(int offset, double scale);
    double getOffsetAscent(int offset, double scale);
    double getOffsetDecent(int offset, double scale);
    // Characters of the line left of x (measured from the line's start):
    // -1 left of the line, up to the length (or length + 1 at the end of a
    // last line).
    int findOffset(double x, double scale);

    // The item at index; a span of a run comes as a copy of its characters.
    FTObjectPtr getItem(int index) const;
    int getItemCount() const { return int(itemCount()); }
    // The item holding a paragraph position (a run the line cuts: the
    // paragraph's run).
    FTObject* getItemFromOffset(int position) const;
    QString getText() const;
    // Debugging: the line's text with tabs and pictures marked; its items' lines.
    QString dump() const;
    void dumpRuns(QStringList& lines) const;
    bool hasTabs() const;
    bool isEmpty(bool flag) const;
    bool containsPicture(int pictureId) const;
    // Past the last of its paragraph's items the line reads (0 when it
    // holds a list of its own).
    size_t stretchEnd() const { return ownsItems() ? 0 : size_t(stretchStart) + size_t(stretchCount); }
    // The index in its paragraph's list of the item the line starts with
    // (-1 when it reads no stretch of it), and the first of its characters
    // the line holds (0: the item whole).
    int stretchHead() const { return stretchCount ? stretchStart : -1; }
    int stretchHeadFirst() const { return headFirst; }
    // The same line after a change before it: its characters now start
    // `shift` later in the paragraph and its items `itemShift` later in the
    // list, and the characters of `cut`, the item it starts inside (its
    // part before the line changed), `cutShift` later within it.
    void moveAlong(int shift, int itemShift, const FTObject* cut, int cutShift);
    int getId() const { return id; }
    int getLength() const { return length; }
    int getLineType() const { return lineType; }
    int getParagraphOffset() const { return paragraphOffset; }
    int getAlignment() const { return alignment; }
    // Blanks at the start of a continuation line that drawing does not show.
    int getHiddenLeadingBlanks() const;
    // The paragraph's spaces (inches) before a first line and after a last.
    // Every composition sets each line's type, and any change of the
    // paragraph's attributes composes it again: a line need not keep them.
    double getBeforeSpace() const;
    double getAfterSpace() const;
    FTParagraph* getParagraph() const { return paragraph; }

    // Drawing for a page slice of the paragraph: the backgrounds of all
    // items, the paragraph mark, then the foregrounds. x is where the line
    // starts before any first-line indent, y its top. Records where it was
    // drawn and answers the height it took, its spacing included.
    int draw(FTParagraphProxy& proxy, Graphics& g, bool drawBeforeSpace, int firstIndent, int page, double x,
             double y, int left, int right, int alignment, bool printing, double printScale, bool lastParagraph,
             bool markSelected);
    // Whether drawing the line again with its top at y, over what its last
    // drawing left, would change nothing that g's clip lets show: it was
    // last drawn there, as high and with the same space before, and no ink
    // of it reaches into the clip's rows. Its record then stands as it is.
    bool showsAsDrawn(const Graphics& g, double y, bool withBeforeSpace, double scale);
    // Where each item starts on a line drawn from x, and where the last one
    // ends: measured once for the backgrounds and the foregrounds.
    using ItemLefts = QVarLengthArray<double, 16>;
    ItemLefts itemLefts(double x, double scale) const;
    int drawBackgrounds(Graphics& g, const ItemLefts& lefts, double y, int left, int right, bool drawBeforeSpace,
                        bool printing, double printScale);
    void drawForegrounds(Graphics& g, int page, const ItemLefts& lefts, double baseline, int left, int right,
                         bool printing, double printScale);
    // How far below its top the line's baseline lies at a scale.
    double baselineDrop(bool withBeforeSpace, double scale);
    // The strings its runs draw from its top at a scale, for shaping ahead
    // (Graphics::ShapeAhead); none once it was drawn, which shaped them.
    void stringsAhead(double top, bool withBeforeSpace, double scale, std::vector<Graphics::StringAhead>& strings);
    // Where the line was last drawn: x of its start, its baseline, and its
    // top and bottom (outside page view counted from the document's top).
    int getXPos() const { return drawnOrNone().xPos; }
    int getYPos() const { return drawnOrNone().yPos; }
    int getTop() const { return drawnOrNone().top; }
    int getBottom() const { return drawnOrNone().bottom; }
    // True when y lies between the drawn top and bottom (and x on the drawn line).
    bool isPointInLine(int x, int y, bool yOnly);
    // Where a picture of the line was last drawn (y at its bottom).
    bool findPictureCoordinates(const FTPicture& picture, int& x, int& y) const;
    // The union of the selected items' last filled rectangles; false when
    // no item of the line is selected.
    bool getSelectionDimensions(int& x, int& y, int& width, int& height) const;
    bool isFirstPositionSelected() const;
    bool isLastPositionSelected() const;
    // An item is selected, or the paragraph mark the last drawing highlighted.
    bool isLineSelected() const;

    // The control the line was composed for (its paragraph keeps it for all
    // its lines: a paragraph moved to another control keeps them).
    FTHost* getParentControl() const;

private:
    // What the line holds of one of its items: all of it (first 0), or
    // characters first through last of a run it cuts. A letter's lines cut
    // tens of thousands of runs: a copy of each would cost more than the
    // runs themselves.
    struct Item
    {
        FTObject* object = nullptr;
        int first = 0;
        int last = 0;
    };
    // An item in the list of a line that holds items of its own.
    struct Owned
    {
        FTObjectPtr object;
        int32_t first = 0;
        int32_t last = 0;
    };
    bool ownsItems() const { return rare && !rare->owned.empty(); }
    size_t itemCount() const { return ownsItems() ? rare->owned.size() : size_t(stretchCount); }
    Item itemAt(size_t index) const;
    // The items in order, for a range-for or a ranges algorithm. Written
    // out rather than composed from standard views: the clang the fuzzing
    // build uses cannot compile libstdc++'s iota and transform views.
    class ItemIterator
    {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        ItemIterator() = default;
        ItemIterator(const FTLine* line, size_t index) : line(line), index(index) {}
        Item operator*() const { return line->itemAt(index); }
        ItemIterator& operator++()
        {
            ++index;
            return *this;
        }
        ItemIterator operator++(int)
        {
            ItemIterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const ItemIterator& other) const { return index == other.index; }

    private:
        const FTLine* line = nullptr;
        size_t index = 0;
    };
    struct ItemRange
    {
        ItemIterator first;
        ItemIterator last;
        ItemIterator begin() const { return first; }
        ItemIterator end() const { return last; }
    };
    ItemRange items() const { return {{this, 0}, {this, itemCount()}}; }
    const FTObjectPtr& heldAt(size_t index) const;
    // The line's items as a list of its own, made from its stretch of the
    // paragraph's the first time it needs one.
    std::vector<Owned>& ownedItems();
    // Adds an item to the stretch, or to the list of its own when the
    // stretch cannot take it.
    void append(const FTObjectPtr& object, int index, int first, int last);
    bool stretchTakes(int index, int first) const;
    void dropEmptyFirstItem();
    static int lengthOf(const Item& item) { return item.first ? item.last - item.first + 1 : item.object->getLength(); }
    // The item's span, its first character at paragraph position start.
    static FTObject::Span spanOf(const Item& item, int start);
    static double widthOf(const Item& item, double scale, double x);
    static QString textOf(const Item& item);
    static bool isEmptyItem(const Item& item, bool lengthOnly);
    // The run characters [from, to) of the item (0-based in the run's text).
    static const FTCompactText& runTextOf(const Item& item, size_t& from, size_t& to);
    // The first item whose end, counted from the line's start, reaches
    // offset; the first item when none does.
    FTObject& itemEndingAtOrAfter(int offset) const;
    // The item at index, copied first when anyone else holds it (a span:
    // a copy of its characters).
    FTObject& ownItem(size_t index);
    // Underline, strike-through and mark stop short of the blanks that open
    // and close a line; true ends the pass.
    bool handleLeadingSpaces(size_t index);
    // The blanks the line's text starts with; 0 when it holds nothing else.
    int countLeadingBlanks() const;
    bool handleTrailingSpaces(size_t index);
    // Cuts the run characters [from, to) of the item at index (0-based in
    // its run's text) at cut: the blanks before it (leading) or from it on
    // become a copy without the lines, the rest a span of the run.
    void splitOffBlanks(size_t index, size_t from, size_t cut, size_t to, bool leading);
    // The paragraph mark after a last line, and its selection highlight.
    void handlePilcrow(Graphics& g, int x, int y, int height, double scale);

    // What the line's last drawing recorded.
    struct Drawn
    {
        int xPos = 0;
        int yPos = 0;
        int top = 0;
        int bottom = 0;
        bool drawBeforeSpace = false;
        bool selectPilcrow = false;
        bool endOfDoc = false;
        // Where the selected part of each span was filled (a whole item
        // keeps its own); empty until a span is drawn selected.
        std::vector<std::optional<FTObject::SelectionBox>> spanBoxes;
    };
    const Drawn& drawnOrNone() const;
    // The record of the drawing under way, made when the line is first drawn.
    Drawn& drawnRecord();

    // What few lines have, made when a line first needs it: a list of items
    // of its own (empty while it reads its stretch of the paragraph's: only
    // a line that copies an item, trim or an empty first line, has one) and
    // what its last drawing recorded (only the lines drawn, a few pages'
    // worth of a letter of tens of thousands of lines).
    struct Rare
    {
        std::vector<Owned> owned;
        std::optional<Drawn> drawn;
    };
    Rare& rareRecord();

    // Wider members first: a long letter has tens of thousands of lines.
    std::unique_ptr<Rare> rare;
    FTParagraph* paragraph = nullptr;
    double height = -1;
    double width = -1;
    int id = 0;
    int length = 0;
    int paragraphOffset = 0;
    // The stretch: its first item's index in the paragraph's list and its
    // item count; the span of its first item when the line starts in it or
    // holds only part of it, and the last character of its last item when
    // the line ends inside it (0: the item whole).
    int32_t stretchStart = 0;
    int32_t headFirst = 0;
    int32_t headLast = 0;
    int32_t tailLast = 0;
    // The count shares its word with the alignment (a byte) and the type
    // (a few values), which keeps a line a size smaller; a line of more
    // items than the count holds keeps a list of its own.
    static constexpr uint32_t stretchLimit = (1u << 21) - 1;
    uint32_t stretchCount : 21 = 0;
    uint32_t lineType : 3 = 2;
    uint32_t alignment : 8 = 0;
};
