#pragma once
// The inline item that carries text: characters sharing one set of
// character attributes. Text is kept as code points.
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTObject.h"

#include "formattedtext/model/FTRunWidths.h"

#include <array>
#include <memory>
#include <vector>

class FTCharacterStyle;
class FTParagraphStyle;

class FTStyleRun : public FTObject
{
public:
    FTStyleRun(FTHost* parent, bool assignId);
    FTStyleRun(FTHost* parent, const QString& text, bool assignId);
    // A run read from the attributes of its element of the XML form.
    FTStyleRun(FTHost* parent, const XmlAttributes& attributes, bool assignId);
    ~FTStyleRun() override;

    Kind kind() const override { return Kind::StyleRun; }
    std::shared_ptr<FTObject> clone() const override;
    std::shared_ptr<FTStyleRun> cloneRun() const;
    // A copy with this run's look and no text, as the copy emptied would be.
    std::shared_ptr<FTStyleRun> cloneEmpty() const;
    // A copy of the characters first through last (1-based) only.
    std::shared_ptr<FTObject> cloneSpan(int32_t first, int32_t last) const override;
    // The run cut at its tab characters into runs and tabs, in text order.
    std::vector<FTObjectPtr> splitOnTabs() const;

    // An "FTStyleRun" element with the run's look and its text in Base64.
    void getXML(XmlWriter& writer) override;
    // One group with the run's look, its link and its text.
    void getRTF(RTFWriter& writer) override;
    // Takes the RTF reader's character attributes.
    void copyStyleData(const RTFStyleAttributes& attributes) override;
    double getOriginalFontSize() const { return look().originalFontSize; }

    // The effective font and size: the control's fallbacks, resolved once.
    QString font();
    void setFont(const QString& name);
    int32_t getFontSize();
    void setFontSize(int32_t size);

    int32_t getLength() const override { return int32_t(runText.size()); }
    QString getText(bool withPictures = false) const override;
    QString getText(int first, int last) const override;
    QString getCharacter(int index) const override;
    const FTCompactText& text() const { return runText; }
    void setText(const QString& text);
    void setText(const FTText& text);
    void setText(FTCompactText text);
    void appendText(const QString& s);
    // Inserts at a paragraph offset (0-based, within this run's span).
    void insertText(int32_t offset, const QString& s) override;
    void deleteLeft(int32_t first) override;
    void deleteRight(int32_t count) override;
    void deleteMid(int32_t first, int32_t last) override;
    void deleteText(int32_t position) override;
    void removeLineEndings();
    bool isEmpty(bool lengthOnly) const override;
    bool isMonolithic() const override { return false; }
    bool isSame(const FTObject& other) const override;
    int32_t seekEndPosition(int32_t start, int32_t width, bool blankBefore = false) override;
    // The width at scale 1 of the run from character first to its end when
    // that is narrower than room; otherwise at least room: of a long run
    // only as much is measured as a line of that room could hold.
    double getWidthWithin(int first, double room);
    void reset() override;
    // Its paragraph is composed: the stretches its line breaks measured are
    // not asked again, and a letter holds tens of thousands of runs. A long
    // run keeps its widths by pieces (typing in it breaks its lines again).
    // Called when every composition of its paragraph ends: what the walk
    // over its stretches found belongs to the measurer of the thread that
    // composed it.
    void forgetStretchWidths();

    void changeFont(const QString& name);
    void changeSize(int32_t size) { setFontSize(size); }
    void makeFontBigger();
    void makeFontSmaller();
    void changeStyle(int which, bool on) override;
    void changeMisspelledWord(bool on) { misspelled = on; }
    void changeCharacterStyle(int32_t styleId);
    void saveDefaultCharacterStyle();
    int32_t getCharacterStyle() const { return look().characterStyle; }
    void updateWithStyle(const FTCharacterStyle* style) override;
    // Writes this run's look into a style (each attribute marked defined).
    void copyStyleData(FTCharacterStyle& style);
    // Gives another run this run's look.
    void copyStyleData(FTStyleRun& target);
    // Case changes map per code point and keep the length.
    void changeToLowerCase();
    void changeToUpperCase();
    void changeToTitleCase(const QString& textBefore);

    bool isSameStyle(FTStyleRun& other);
    // Both runs' attributes side by side, one line each (debugging).
    QString findDifference(FTStyleRun& other);
    void dump(QStringList& lines) const override;
    bool isSameCharacterStyle(const FTCharacterStyle& style);
    bool isHyperlink() const { return !link().HyperLink.isEmpty(); }
    bool isSaved() const { return saveRun; }
    void setSaveState(bool on) { saveRun = on; }

    // What a line holds of the run drawn: its background and selection
    // (true with the rectangle filled when part of it is selected), and
    // its text with the script shift, the colour, the shadow and the lines.
    bool paintBackground(Graphics& g, const Span& span, int x, int right, double top, double lineHeight,
                         bool printing, double scale, SelectionBox& box);
    void paintForeground(Graphics& g, const Span& span, int x, int y, bool printing, double scale);
    // The misspelling mark under the span, on screen only.
    void drawMispelledIndicator(Graphics& g, const Span& span, int x, int y, bool printing);

protected:
    void PaintBackground(Graphics& g, int x, int y, int left, int right, double top, double lineHeight,
                         bool printing, double scale) override;
    void PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace, double afterSpace,
                         bool printing, double scale) override;
    double Ascent(double scale) override;
    double Height(double scale) override;
    double Width(double scale, double x) override;
    double PartialWidth(int first, int last, double scale, double x) override;
    void ScaleChanged() override { reset(); }

private:
    // A copy with this run's look and no text.
    std::shared_ptr<FTStyleRun> cloneLook() const;
    // The effective font's name, resolved once.
    const QString* fontName();
    // A kept font name for name, or for the control's default when empty.
    static const QString* keptFont(QStringView name);
    // size, or the control's default size when below 1.
    int32_t sizeOrDefault(int32_t size) const;
    // A character style's attributes (those it defines) onto a look.
    void takeStyle(FTLook& look, const FTCharacterStyle& style) const;
    void useScale(double scale);
    double lookupWidth(int first, int last, double scale);
    double measureWidth(int first, int last, double scale);
    // Ascent and descent at the size the run had before it became a
    // superscript or subscript: the script shift is taken from them.
    double getOriginalAscent(double scale);
    double getOriginalDescent(double scale);

    // Forgets the widths only: the ascent and height depend on the font,
    // not on the text.
    void textChanged();

    // The members, public and private, in the order that packs them
    // tightest: a long letter holds tens of thousands of runs, each in a
    // block of memory of its own, and a run of more than 104 bytes takes the
    // next size of block. The flags fill what the text leaves of its last
    // word. The run's length is its text's; its ascent and height are its
    // font's, which the measurer keeps for every run of that font.
    [[no_unique_address]] FTCompactText runText;

public:
    bool misspelled = false;

private:
    bool saveRun = false;

public:
    double textCacheScale = 0;

private:
    // The whole run's width, asked for by every line that follows it in
    // its paragraph, and the last few partial widths measured (a line break
    // asks for the same stretches a few times). The partial widths live
    // apart, made when first needed: most runs are only measured whole.
    // A long run (a paragraph of one look) also keeps its widths by pieces
    // there: every line break asks for the width of the rest of the run.
    struct WidthEntry
    {
        int64_t key = -1;
        double width = 0;
    };
    struct PartialWidths
    {
        std::array<WidthEntry, 4> entries{};
        uint8_t next = 0;
        // A long run's widths by pieces, made when it is first measured in part.
        std::unique_ptr<FTRunWidths> pieces;
        // While its paragraph is composed, a run a line break fell in keeps
        // its stretches as the measurer finds them on one walk: every line
        // after asks for the rest of the run and probes beginnings of it.
        std::unique_ptr<FTTextMeasurer::Beginnings> stretches;
        // Where they are walked from (characters, from 0).
        int32_t stretchesFrom = 0;
    };
    // The run's stretches at the scale widths are kept for, made when first asked.
    FTTextMeasurer::Beginnings& stretches(int from);
    // Where the piece holding a character (from 0) starts.
    int pieceStartAtOrBefore(int character) const;
    double wholeWidth = -1;
    std::unique_ptr<PartialWidths> partialWidths;
};
