#pragma once
// One paragraph of a formatted-text document: its attributes, its inline
// items (style runs, tabs, markers, pictures), its explicit tab stops, its
// composed lines and its page slices.
//
// Positions: items number the paragraph's characters from 1; a caret offset
// counts from 0, so the character right of caret offset o is position o + 1.
// Every count is in Unicode code points.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTObject.h"
#include "formattedtext/model/FTParagraphProxy.h"
#include "formattedtext/model/FTTabStop.h"
#include "formattedtext/model/FTUtilities.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FTCharacterStyle;
class FTInsertionPoint;
class FTParagraphStyle;
class FTPicture;
class FTStyleRun;
class QImage;
class RTFWriter;
class XmlAttributes;
class XmlReader;
class XmlWriter;

class FTParagraph : public FTBase
{
public:
    // A paragraph of the given paragraph style holding one empty style run.
    // The document defaults to the control's current one.
    FTParagraph(FTHost* parent, int absoluteIndex, int paragraphStyle, FTDocument* document = nullptr);
    // A paragraph taking the source's style, attributes and tab stops.
    FTParagraph(FTHost* parent, int absoluteIndex, FTParagraph& source, FTDocument* document = nullptr);
    // The same holding no items yet: its maker gives it its own (the second
    // half of a split, a copy), so the empty run is not made to be dropped.
    struct WithoutItems
    {
    };
    FTParagraph(FTHost* parent, int absoluteIndex, FTParagraph& source, FTDocument* document, WithoutItems);

    // A full copy: items cloned (ids kept), a new paragraph id, index -1.
    std::shared_ptr<FTParagraph> clone();
    // A copy cut to the characters start through end (from 1).
    std::shared_ptr<FTParagraph> clone(int start, int end);

    void clear();
    void clearItems(int lastKept);
    void clearTabStops();
    void clearMisspelledIndicators();
    // Moves the paragraph and its items to another control and its document.
    void changeParent(FTHost* parent);
    void setParent(FTHost* parent) override;
    // The paragraph and its items now belong to another document of the
    // same control (content read into a scratch document, then taken over).
    void setDocument(FTDocument* document);

    // Attributes (lengths in inches).
    int getAbsoluteIndex() const { return absoluteIndex; }
    void setAbsoluteIndex(int index) { absoluteIndex = index; }
    int getId() const { return id; }
    double getAfterParagraphSpace() const { return pa->afterSpace; }
    double getBeforeParagraphSpace() const { return pa->beforeSpace; }
    int getAlignment() const { return pa->alignment; }
    Color getBackgroundColor() const { return pa->backgroundColor; }
    double getFirstIndent() const { return pa->firstIndent; }
    double getLeftMargin() const { return pa->leftMargin; }
    double getRightMargin() const { return pa->rightMargin; }
    double getLineSpacing() const { return pa->lineSpacing; }
    bool getPageBreak() const { return pa->pageBreak; }
    bool getRightToLeft() const { return pa->rightToLeft; }
    int getParagraphStyle() const { return pa->paragraphStyle; }
    FTUtilities::ParagraphAttributes getParagraphAttributes() const { return *pa; }
    void setParagraphAttributes(const FTUtilities::ParagraphAttributes& value);
    // The attributes and the paragraph's own tab stops, taken and put back
    // together; a format that differs marks the paragraph to be composed.
    FTUtilities::ParagraphFormat getFormat() const;
    void setFormat(const FTUtilities::ParagraphFormat& format);
    void setAfterSpace(double inches);
    void setBeforeSpace(double inches);
    void setAlignment(int alignment);
    void setBackgroundColor();
    void setBackgroundColor(const Color& color);
    void setFirstIndent(double inches);
    void setLeftMargin(double inches);
    void setRightMargin(double inches);
    void setLineSpacing(double multiple);
    void setPageBreak(bool value)
    {
        changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.pageBreak = value; });
    }
    void setRightToLeft(bool value)
    {
        changeAttributes([&](FTUtilities::ParagraphAttributes& a) { a.rightToLeft = value; });
    }
    void setParagraphStyle(int styleId, bool applyToItems);
    void copyParagraphStyle(FTParagraph& source, bool applyStyle);
    // A style's paragraph settings, defined or not (the background only when defined).
    void updateSettings(const FTParagraphStyle& style);
    // Clears indents that together fill the text width.
    void verifyAttibutes();
    bool hasTabs() const;
    void copyStyleAtOffset(int offset, FTStyleRun& run);
    // The place near which the next composition restarts (a caret offset).
    void setComposeLinesHint(int offset);
    // The same for a change that ends at `end` (the offset just after
    // what it put in): composing may then stop where the lines fall back
    // into step with those after the change.
    void setComposeLinesHint(int offset, int end);
    int getComposeLinesHint() const { return characterInsertionPoint; }

    // Which state of its content the paragraph holds: a number no other
    // paragraph's state ever had, new at every change of its items, text,
    // looks, attributes or tab stops (what its RTF keeps).
    uint64_t getRevision() const { return revision; }

    // Dirty tracking and background work.
    void makeDirty();
    void reset();
    bool isDirty() const { return dirty; }
    void makeSpellingDirty();
    bool isSpellingDirty() const { return spellingDirty; }
    void spellCheckParagraph(bool update);
    void updateData();
    // Tells every item that the display scale changed.
    void notifyChangeScale();

    // Items.
    int getItemCount() const { return int(items.size()); }
    FTObjectPtr getItem(int index) const;
    const std::vector<FTObjectPtr>& getItems() const { return items; }
    // The items its lines were composed from, in order: a line reads its
    // stretch of them, so a change of the list keeps them until the
    // paragraph composes again (a caret placed meanwhile is measured on the
    // lines as they were).
    const std::vector<FTObjectPtr>& getLineItems() const
    {
        return composedFrom && composedFrom->items ? *composedFrom->items : items;
    }
    int getLength();
    void addObject(const FTObjectPtr& item);
    void addObjectFast(const FTObjectPtr& item);
    void addObjects(const std::vector<FTObjectPtr>& newItems);
    void addParagraph(FTParagraph& other);
    void addText(const QString& text);
    int findItem(int position, bool includeEmpty) const;
    int findItemReverse(int position, bool includeEmpty) const;
    void findRunItem(int position, int& index, int& offset) const;
    void getIndexOffsetFromPosition(int position, int& index, int& offset) const;
    int findAndSplitSegment(int position);
    int findPictureItem(int position) const;
    int findOffsetOfPicture(const FTPicture* picture) const;
    // The picture drawn under a point of the control, from where each was last drawn.
    FTPicture* findPictureItem(int x, int y) const;
    // True when a page slice of the paragraph opens with the line of that id.
    bool hasLineId(int lineId) const;
    bool containsPicture(const FTPicture* picture) const;
    void checkPictureSizes();
    void deselectResizePictures();
    FTPicture* hasResizeModePicture() const;
    bool isOffsetPicture(int position) const;
    void updatePositions(bool force);
    int getPosition(int itemIndex, int offset) const;
    bool HasContent() const;

    // Tab stops (inches).
    void addTabStop(int type, double position);
    // The paragraph's own stops become those at the positions given, as
    // clearing them and adding each would leave them.
    void setTabStops(int type, const std::vector<double>& positions);
    const std::vector<std::shared_ptr<FTTabStop>>& getTabStops();
    double findTabStop(double x);

    // Content insertion at a caret offset.
    void insertString(int offset, const QString& text);
    void insertTabCharacter(int offset);
    void insertObject(int index, const FTObjectPtr& item, bool refresh);
    void insertObjects(int offset, const std::vector<FTObjectPtr>& newItems);
    void insertPicture(int offset, const std::shared_ptr<FTPicture>& picture);
    void insertPicture(int offset, const QImage& picture);
    void splitItem(int index, int at);
    // Removes everything from the position (from 1) on and returns it.
    std::vector<FTObjectPtr> getLeftOvers(int position);

    // Deletion (positions from 1).
    void deleteCharacter(int position);
    void deleteSegment(int first, int last);

    // Normal form of the item list.
    void optimizeParagraph();
    void removeEmptyStyleRuns();
    void removeMarkers();
    // Splits runs at both ends of the range so that whole items cover it.
    bool setupChange(int start, int end, int& firstIndex, int& lastIndex);

    // Formatting: whole-paragraph and range (positions from 1) variants.
    void changeBackgroundColor();
    void changeBackgroundColor(const Color& color);
    void changeBackgroundColor(int start, int end);
    void changeBackgroundColor(int start, int end, const Color& color);
    void changeCharacterStyle(int styleId);
    void changeCharacterStyle(int start, int end, int styleId);
    void changeColor(const Color& color);
    void changeColor(int start, int end, const Color& color);
    void changeFont(const QString& name);
    void changeFont(int start, int end, const QString& name);
    void ChangeHyperLink(const QString& link, bool newWindow);
    void ChangeHyperLink(int start, int end, const QString& link, bool newWindow);
    void ChangeHyperLinkColor(const Color& n, const Color& r, const Color& v, const Color& d, bool un, bool ur,
                              bool uv, bool ud);
    void ChangeHyperLinkColor(int start, int end, const Color& n, const Color& r, const Color& v, const Color& d,
                              bool un, bool ur, bool uv, bool ud);
    void changeMark();
    void changeMark(const Color& color);
    void changeMark(int start, int end);
    void changeMark(int start, int end, const Color& color);
    void changeMisspelledWord(int start, int end, bool on);
    void ChangeOpacity(double value);
    void ChangeOpacity(int start, int end, double value);
    void ChangeShadow(bool on, const Color& c, double offset, double blur, double opacity, double angle);
    void ChangeShadow(int start, int end, bool on, const Color& c, double offset, double blur, double opacity,
                      double angle);
    void changeSize(int size);
    void changeSize(int start, int end, int size);
    void changeStyle(int which, bool on);
    void changeStyle(int start, int end, int which, bool on);
    void changeToLowerCase();
    void changeToLowerCase(int start, int end);
    void changeToTitleCase();
    void changeToTitleCase(int start, int end);
    void changeToUpperCase();
    void changeToUpperCase(int start, int end);
    void makeFontBigger();
    void makeFontBigger(int start, int end);
    void makeFontSmaller();
    void makeFontSmaller(int start, int end);
    void removeHyperlinks();
    void removeHyperlinks(int start, int end);
    void updateWithStyle(const FTCharacterStyle* style);
    void updateWithStyle(int start, int end, const FTCharacterStyle* style);

    // Text.
    QString getText(bool withPictures);
    QString getText(int first, int last);
    int getWordCount();
    int compare(FTParagraph& other);
    // Where the document's selection touches the paragraph.
    bool hasSelection() const;
    bool isAllSelected() const;
    bool isFirstPositionSelected() const;
    bool isLastPositionSelected() const;
    int getSelectionStartOffset();
    int getSelectionEndOffset();

    // Composition and geometry (points at scale 1 unless a scale is given).
    // What composing lines took: the lines broken and the items measured
    // for them (their widths and their tabs' stops).
    struct CompositionWork
    {
        int lines = 0;
        int measuredItems = 0;
        CompositionWork& operator+=(const CompositionWork& other)
        {
            lines += other.lines;
            measuredItems += other.measuredItems;
            return *this;
        }
    };
    CompositionWork composeLines();
    // Lets go of the lines the next composition replaces whole (a dirty
    // paragraph without a usable hint), before composing threads start:
    // a thread that freed lines another thread made would wait on that
    // thread's memory.
    void releaseReplacedLines();
    void computeHeight();
    double getHeight(bool withBeforeSpace) const;
    double getHeight(bool withBeforeSpace, int firstLine, int lastLine, double scale);
    double getBeforeParagraphSpaceLength() const;
    double getAfterParagraphSpaceLength() const;
    double getWrapWidth() const;
    double getFirstLineWidth(double scale);
    double getFirstIndentWidth(double scale) const;
    double getLeftMarginWidth() const;
    double getRightMarginWidth() const;
    int getLineCount() const { return int(lines.size()); }
    // The control the lines were composed for.
    FTHost* getLinesControl() const
    {
        return composedFrom && composedFrom->control ? composedFrom->control : parentControl;
    }
    // The line at index, nil past the lines; valid until the paragraph composes again.
    FTLine* getLine(int index);
    const FTLine* getLine(int index) const;
    int getLineLength(int first, int last) const;
    void findLine(int startLine, int offset, bool bias, int& line, int& offsetInLine) const;
    int getInsertionLine(int offset, bool bias, int& offsetInLine) const;
    int findOffsetInLine(int line, double x, double scale);
    // The x of an offset inside its line at the display scale.
    int getCaretOffset(int offset, bool bias);
    // From the baseline of line firstLine - 1 down to that of lastLine.
    double getBaseLineOffset(int firstLine, int lastLine);
    // The x of a line's start relative to the paragraph's left margin
    // (first indent and alignment), at `scale`.
    double getLineLeft(int line, double scale);
    void getInsertionPoint(int startLine, const FTInsertionPoint& caret, double& x, double& y, double& ascent,
                           double& descent);

    // Page slices.
    void addFullProxy(int page, double composePosition);
    void addPartialProxy(int page, int firstLine, int lastLine, double composePosition);
    void clearProxies(int page);
    // The page breaker's hold on the slices of a paragraph it lays out
    // again after an edit: taken, they stay on their pages until the new
    // layout is seen to meet them (then those from the meeting line on come
    // back after the slices made anew) or not (then they leave their pages).
    std::vector<FTParagraphProxyPtr> takeProxies() { return std::exchange(proxies, {}); }
    void addProxy(const FTParagraphProxyPtr& slice) { proxies.push_back(slice); }
    FTParagraphProxyPtr getProxyItem(int index) const;
    int getProxyItemCount() const { return int(proxies.size()); }
    FTParagraphProxyPtr getProxyById(int proxyId) const;
    // The slice showing the line that holds a caret offset (bias: the later
    // side of a soft break); the only slice when there is one; nil when no
    // slice shows that line.
    FTParagraphProxyPtr getProxy(int offset, bool bias) const;
    bool hasPageProxy(int page) const;
    void removeProxy(int proxyId);
    int getFirstProxyPage() const;
    int getLastProxyPage() const;
    bool getProxyLines(int space, int& lineStart, int& lineEnd, bool reset);

    // The XML form: the paragraph's "FTParagraph" element with its
    // attributes, its own tab stops and one child per item.
    void getXML(XmlWriter& writer);
    // Fills a new paragraph from its element, whose start the reader is at;
    // reads to its end.
    void addXmlNode(XmlReader& reader);
    void addXMLParagraphAttributes(const XmlAttributes& attributes);
    void addXMLTabstops(const XmlAttributes& attributes);
    // The RTF form: one paragraph of the writer.
    void getRTF(RTFWriter& writer);

    QString dump() const;
    QString dumpLines() const;
    void audit() override;

private:
    FTParagraph(FTHost* parent, int absoluteIndex, FTDocument* document, bool withRun);
    FTParagraph(FTHost* parent, int absoluteIndex, FTParagraph& source, FTDocument* document, bool withRun);
    std::shared_ptr<FTStyleRun> newParagraphStyleRun();
    // The item scanned from the end that holds position (an empty one ending
    // there with includeEmpty); 0 when none does.
    int lastItemHolding(int position, bool includeEmpty) const;
    // Where an insertion goes after the item at index: past it when it is
    // monolithic, at most the end of the items.
    int slotAfterItem(int index) const;
    // Makes room at slot for an insertion at offset: a style run goes in
    // before a neighbouring picture or tab, any other item there is split at
    // the offset. Answers the slot the insertion goes to.
    int openInsertionSlot(int slot, int offset);
    // Puts an item into the list at index (clamped) and binds it to this paragraph.
    void putItem(int index, const FTObjectPtr& item);
    // Puts items into the list at index (clamped), in their order, in one
    // move of the items behind them, and binds them to this paragraph.
    void putItems(int index, const std::vector<FTObjectPtr>& newItems);
    void replaceItem(int index, const FTObjectPtr& item);
    // Takes the items first up to last out of the list.
    void eraseItems(int first, int last);
    // Every change of the list comes here first (putItem, replaceItem,
    // eraseItems): the lines keep the list they were composed from.
    void keepItemsForLines();
    // The first `count` lines, kept by a composition near a change, read
    // the list as it is: true when the stretches they hold did not change.
    bool keptLinesReadTheirItems(int count) const;
    void clearLines(int lastKept);
    // The caret offset composition restarts near; -1 to compose from the start.
    int usableHint() const;
    // Composes the next line from position into the lines; false when
    // nothing is left.
    // Past the paragraph's own stops in tabStops (the merged defaults follow).
    std::vector<std::shared_ptr<FTTabStop>>::iterator endOfOwnTabStops();
    // lastTab: the index of the paragraph's last tab (-1: none).
    bool parseLine(int& position, double width, int lastTab, std::vector<FTLine>& into, CompositionWork& work);
    void addSingleLine();
    // Answers how many items it measured.
    int findEndPosition(int startItem, int startOffset, int& endItem, int& endOffset, double width);
    int lastTabItem() const;
    // Placing a line's tabs at their stops, item by item from its start:
    // the next item to place and the line's width before it.
    struct TabsPlaced
    {
        int next;
        double x;
        int measured = 0;
    };
    // The tabs of a line that starts at item a, offset b, as far as its
    // room reaches (and the item that reaches past it).
    TabsPlaced placeTabsFrom(int a, int b, int lastTab, double room);
    // Goes on placing up to the item `last`, while the line is narrower than room.
    void placeTabs(TabsPlaced& tabs, int last, double room);
    int trimEndPosition(int start, int end);
    void addLine(std::vector<FTLine>& into, int paragraphOffset, int startItem, int startOffset, int endItem,
                 int endOffset);
    void forRange(int start, int end, const std::function<void(FTObject&)>& change);
    void forAll(const std::function<void(FTObject&)>& change);
    void forRangeRuns(int start, int end, const std::function<void(FTStyleRun&)>& change);
    void forAllRuns(const std::function<void(FTStyleRun&)>& change);
    void changeToTitleCaseItems(int first, int last);

    // The paragraph's text, without and with its pictures, kept while
    // nothing changes: made when first asked for, let go when the items
    // change; a long letter has thousands of paragraphs that hold none of
    // them.
    struct Texts
    {
        QString text;
        QString withPictures;
        bool textValid = false;
        bool withPicturesValid = false;
    };
    Texts& texts();
    // The attributes as `change` leaves them: the paragraph points at their
    // kept record.
    template <typename Change>
    void changeAttributes(Change change)
    {
        FTUtilities::ParagraphAttributes changed = *pa;
        change(changed);
        if (!(changed == *pa)) {
            pa = FTUtilities::keptAttributes(changed);
            revise();
        }
    }
    void revise();

    // The members in the order that packs them tightest: padding in each
    // of thousands of paragraphs would add up. The flags fill what the
    // base leaves of its last word.
    uint64_t revision = 0;
    bool addDefaultTabStops = true;
    bool dirty = false;
    bool positionsChanged = false;
    bool spellingDirty = false;
    // The compose hint is trusted only when every change since the last
    // composition left one.
    bool hintUsable = true;
    bool changePending = false;
    std::vector<FTObjectPtr> items;
    std::vector<FTLine> lines;
    // What the lines were composed from where the paragraph holds it no
    // more: the list of items, kept once it changes (see getLineItems), and
    // the control, kept once the paragraph moves to another (its lines are
    // the old control's until they are composed again). None for all but
    // the paragraphs just edited or moved.
    struct ComposedFrom
    {
        std::optional<std::vector<FTObjectPtr>> items;
        FTHost* control = nullptr;
    };
    std::unique_ptr<ComposedFrom> composedFrom;
    ComposedFrom& composedFromPart();
    // Before the paragraph moves to `next`: its lines keep their control.
    void keepLinesControl(FTHost* next);
    std::vector<FTParagraphProxyPtr> proxies;
    std::vector<std::shared_ptr<FTTabStop>> tabStops;
    const FTUtilities::ParagraphAttributes* pa = nullptr;
    std::unique_ptr<Texts> textCaches;
    double height = -1;
    int absoluteIndex = 0;
    int characterInsertionPoint = -1;
    int id = 0;
    int length = -1;
    int wordCountCache = -1;
    // The characters at the paragraph's end that no change since its last
    // composition touched, as far as the hints tell (0: none known).
    int unchangedTail = 0;
};

using FTParagraphPtr = std::shared_ptr<FTParagraph>;
