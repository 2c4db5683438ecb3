#pragma once
// The base of every inline item of a paragraph: style runs, tabs, markers
// and pictures. It holds the character attributes that every kind carries,
// the item's place in its paragraph (1-based first and last positions), and
// the defaults of an indivisible one-character item.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTLook.h"
#include "framework/core/Color.h"

#include <QString>
#include <QStringList>
#include <memory>

class FTCharacterStyle;
class FTParagraph;
class RTFWriter;
class XmlAttributes;
class XmlElement;
class XmlWriter;
struct RTFStyleAttributes;
class Graphics;

class FTObject : public FTBase
{
public:
    enum class Kind { StyleRun, Tab, Marker, Picture, Custom };

    // Characters first through last (1-based) of an item, at paragraph
    // positions start through end: what a line holds of it. A line that
    // cuts a run holds a span of the paragraph's own run, not a copy of it.
    struct Span
    {
        int32_t first = 1;
        int32_t last = 0;
        int32_t start = 0;
        int32_t end = -1;
        int32_t length() const { return last - first + 1; }
    };

    FTObject() = default;
    FTObject(FTHost* parent, bool assignId);
    // An item read from the attributes of its element of the XML form: those
    // every kind has; the kind reads its own after this.
    FTObject(FTHost* parent, const XmlAttributes& attributes, bool assignId);

    virtual Kind kind() const = 0;
    // A copy carrying this item's id; the base copies the common attributes.
    virtual std::shared_ptr<FTObject> clone() const = 0;
    // A copy of characters first through last (1-based) alone, for a line
    // that holds part of the item; an item that cannot be cut is copied whole.
    virtual std::shared_ptr<FTObject> cloneSpan(int32_t, int32_t) const { return clone(); }
    // Copies the common attributes of an item into another; the base's copy
    // (of the tag alone) stays callable beside it.
    using FTBase::copy;
    void copy(FTObject& target) const;

    // Measuring hooks, at a scale (points × scale). x is the item's distance
    // from the start of its line (a tab's width depends on it).
    double getAscent(double scale) { return Ascent(scale); }
    double getHeight(double scale) { return Height(scale); }
    double getDescent(double scale) { return getHeight(scale) - getAscent(scale); }
    double getWidth(double scale, double x) { return Width(scale, x); }
    double getWidth(int first, int last, double scale, double x) { return PartialWidth(first, last, scale, x); }

    virtual int32_t getLength() const { return 1; }
    virtual QString getText(bool withPictures) const;
    virtual QString getText(int first, int last) const;
    virtual QString getCharacter(int position) const;
    virtual bool isEmpty(bool lengthOnly) const;
    virtual bool isMonolithic() const { return true; }
    virtual bool isResizable() const { return false; }
    virtual bool isSame(const FTObject& other) const;
    // The last index from `start` that fits into `width` points;
    // `blankBefore`: a blank (or a tab or a picture) stands before the item
    // on its line, so that a line may end before the item's first word.
    virtual int32_t seekEndPosition(int32_t start, int32_t width, bool blankBefore = false);
    // Empties measurement caches.
    virtual void reset() {}
    // Debugging listing: appends the item's lines.
    virtual void dump(QStringList& lines) const;
    // The display scale changed.
    void callScaleChanged() { ScaleChanged(); }

    // The XML form: each kind writes its own element into the paragraph's;
    // a marker writes nothing. getBaseXML writes the attributes all kinds
    // share, on the element just started or on a host's own element.
    virtual void getXML(XmlWriter& writer);
    void getBaseXML(XmlWriter& writer);
    void getBaseXML(XmlElement& element);
    // The RTF form: each kind writes one group; the base sets the character
    // attributes all kinds share on the writer's open group.
    virtual void getRTF(RTFWriter& writer);
    // Takes the RTF reader's character attributes that every kind carries.
    virtual void copyStyleData(const RTFStyleAttributes& attributes);
    // The same attributes onto a look.
    static void takeStyleData(FTLook& look, const RTFStyleAttributes& attributes);

    virtual void insertText(int32_t, const QString&) {}
    virtual void deleteLeft(int32_t) {}
    virtual void deleteMid(int32_t, int32_t) {}
    virtual void deleteRight(int32_t) {}
    virtual void deleteText(int32_t) {}

    // Attribute changes of the range formatting commands.
    void changeBackgroundColor();
    void changeBackgroundColor(const Color& color);
    void changeColor(const Color& color)
    {
        changeLook([&](FTLook& l) { l.textColor = color; });
    }
    void ChangeHyperLink(const QString& target, bool newWindow);
    void ChangeHyperLinkColor(const Color& normal, const Color& rollover, const Color& visited,
                              const Color& disabled, bool ulNormal, bool ulRollover, bool ulVisited,
                              bool ulDisabled);
    void changeMark()
    {
        changeLook([](FTLook& l) { l.marked = false; });
    }
    void changeMark(const Color& color);
    void ChangeOpacity(double value)
    {
        changeLook([&](FTLook& l) { l.colorOpacity = value; });
    }
    void ChangeShadow(bool on, const Color& color, double offset, double blur, double opacity, double angle);
    // 0 plain, 1 bold, 2 italic, 3 underline, 4 strike-through, 5 superscript, 6 subscript.
    virtual void changeStyle(int which, bool on);
    virtual void updateWithStyle(const FTCharacterStyle* style);
    void clearLines();
    bool hasLines() const { return lookRecord->underline || lookRecord->strikeThrough || lookRecord->marked; }
    void removeHyperlinks();
    Color getHyperLinkColor(int state) const;
    // The item's own four link colours, whether or not they are in use, and
    // for each state whether the link is underlined.
    void getHyperLinkColorAndUnderline(Color& normal, Color& rollover, Color& visited, Color& disabled,
                                       bool& ulNormal, bool& ulRollover, bool& ulVisited, bool& ulDisabled) const;

    Color getBackgroundColor() const { return lookRecord->backgroundColor; }
    bool useBackgroundColor() const { return lookRecord->useBackgroundColor; }

    // The item's look, shared with every item that looks the same.
    const FTLook& look() const { return *lookRecord; }
    // Changes this item's look alone: change edits a copy of it, and the
    // item then shares the record of the look it made.
    template <class Change>
    void changeLook(Change&& change)
    {
        FTLook changed = *lookRecord;
        change(changed);
        if (!(changed == *lookRecord))
            lookRecord = FTLook::kept(changed);
    }
    void setLook(const FTLook& value) { lookRecord = FTLook::kept(value); }
    int32_t getId() const { return id; }
    int32_t getStartPosition() const { return startPosition; }
    int32_t getEndPosition() const { return endPosition; }
    void setPosition(int32_t start);
    FTParagraph* getParagraph() const { return paragraph; }
    void setParagraph(FTParagraph* p) { paragraph = p; }
    void getLastDrawnCoordinates(int& page, int& x, int& y) const;
    // Recorded by the item's drawing: page, x and the y of its bottom edge.
    void setLastDrawnCoordinates(int page, int x, int y);

    // Drawing. A line draws every item's background, then every item's
    // foreground; the kinds paint through PaintBackground and PaintForeground
    // and use the shared fills and decoration lines below. x is the item's
    // left edge, left and right bound the line's text area; top and height
    // are the line's box, y in the foreground pass the baseline. scale is
    // the print scale while printing, else the control's display scale.
    void drawBackground(Graphics& g, int x, int y, int left, int right, double top, double height, bool printing,
                        double scale);
    // Also records where the item was drawn (getLastDrawnCoordinates).
    void drawForeground(Graphics& g, int page, int x, int y, int left, int right, double beforeSpace,
                        double afterSpace, bool printing, double scale);
    void drawObjectBackground(Graphics& g, const Span& span, int x, int right, double top, double height,
                              bool printing, double scale);
    void drawMark(Graphics& g, int width, int x, int y, bool printing, double scale);
    void drawUnderline(Graphics& g, int width, int x, int y, bool printing, double scale);
    void drawStrikethrough(Graphics& g, int width, int x, int y, bool printing, double scale);
    void drawHyperLink(Graphics& g, int width, int x, int y, bool printing, double scale);
    // The rectangle the selected part of an item was filled in.
    struct SelectionBox
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Span wholeSpan() const { return Span{1, getLength(), startPosition, endPosition}; }
    bool isWhole(const Span& span) const { return span.first == 1 && span.last == getLength(); }
    // The span's width, and that of its characters first through last
    // (clamped to it, as a copy of the span measures them), at a scale.
    double getWidth(const Span& span, double scale);
    double getWidth(const Span& span, int first, int last, double scale);
    // Fills the selected part of a span; false when none of it is selected.
    bool fillSelectedBackground(Graphics& g, const Span& span, int x, int right, double top, double height,
                                bool printing, SelectionBox& box);
    // The selection colour: the system highlight colour while the control
    // has the focus, else a light grey; darker on an item with a background.
    Color getObjectColor() const;
    // The print scale while printing, else the control's display scale.
    double getObjectScale(bool printing, double scale) const;
    // The rectangle the item's selected part was last filled in.
    void saveSelectDimensions(int x, int y, int width, int height);
    void getSelectionDimensions(int& x, int& y, int& width, int& height) const;

    // Which of the item's characters (or of a span's) the document's
    // selection covers.
    bool isSelected() const { return isSelected(wholeSpan()); }
    bool isSelected(const Span& span) const;
    void getSelection(int& first, int& last) const { getSelection(wholeSpan(), first, last); }
    void getSelection(const Span& span, int& first, int& last) const;
    bool isFirstPositionSelected() const { return isFirstPositionSelected(wholeSpan()); }
    bool isFirstPositionSelected(const Span& span) const;
    bool isLastPositionSelected() const { return isLastPositionSelected(wholeSpan()); }
    bool isLastPositionSelected(const Span& span) const;

    // A link's target and look, and a shadow. Few items carry either, and
    // a long letter holds hundreds of thousands of items: they live apart
    // (with where the item was drawn), made only when one is not plain.
    struct Link
    {
        QString HyperLink;
        Color hyperLinkColor = Color::RGB(0, 0, 0xFF);
        Color hyperLinkColorDisabled = Color::RGB(0xC0, 0xC0, 0xC0);
        Color hyperLinkColorRollover = Color::RGB(0xFF, 0, 0);
        Color hyperLinkColorVisited = Color::RGB(0x80, 0, 0x80);
        bool inNewWindow = false;
        bool useCustomHyperLinkColor = false;
        bool noHyperlinkUlDisabled = false;
        bool noHyperlinkUlNormal = false;
        bool noHyperlinkUlRollover = false;
        bool noHyperlinkUlVisited = false;
        friend bool operator==(const Link&, const Link&) = default;
    };
    struct Shadow
    {
        double shadowAngle = 0;
        double shadowBlur = 0;
        double shadowOffset = 0;
        double shadowOpacity = 0;
        Color shadowColor;
        bool hasShadow = false;
        friend bool operator==(const Shadow&, const Shadow&) = default;
    };
    const Link& link() const;
    void setLink(const Link& value);
    const Shadow& shadow() const;
    void setShadow(const Shadow& value);

protected:
    virtual void PaintBackground(Graphics&, int, int, int, int, double, double, bool, double) {}
    virtual void PaintForeground(Graphics&, int, int, int, int, double, double, bool, double) {}
    virtual double Ascent(double) { return 0; }
    virtual double Height(double) { return 0; }
    virtual double Width(double, double) { return 0; }
    virtual double PartialWidth(int, int, double, double) { return 0; }
    virtual void ScaleChanged() {}

private:
    // Where the item was last drawn and the rectangle its selected part was
    // last filled in: only drawn items have them, so they live apart.
    struct DrawnPlace
    {
        int page = 0;
        int x = -11;
        int y = 0;
        int selectX = 0;
        int selectY = 0;
        int selectWidth = 0;
        int selectHeight = 0;
    };
    struct Rare
    {
        DrawnPlace drawn;
        Link link;
        Shadow shadow;
    };
    Rare& rarePart();
    static const Link& plainLink();
    static const Shadow& plainShadow();
    DrawnPlace& drawnPlace() { return rarePart().drawn; }
    const DrawnPlace& drawnPlaceOrPlain() const;

    // The members in the order that packs them tightest: the flag into
    // what the base leaves of its last word, the positions, the pointers.
    // A long letter holds tens of thousands of items, and padding in each
    // would cost megabytes.
    mutable bool emptySelect = false;
    int32_t endPosition = 0;
    int32_t id = 0;
    int32_t startPosition = 0;

protected:
    FTParagraph* paragraph = nullptr;

private:
    std::unique_ptr<Rare> rare;
    const FTLook* lookRecord = FTLook::plain();
};

using FTObjectPtr = std::shared_ptr<FTObject>;
