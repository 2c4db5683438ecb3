#pragma once
// The event-driven RTF reader. parse() runs one RTF text through the lexer
// and tells a subclass what it finds by calling its Event_ handlers: text
// segments, escaped and special characters, paragraph ends, pictures, and the
// start and end of parsing. While a handler runs, getCurrentStyle() and
// getCurrentParagraphAttributes() give the state that applies to what the
// event delivers.
//
// The character state belongs to the group: it is saved at every "{" and
// restored at the matching "}" (up to MaxSavedStates nested groups; content
// nested deeper is dropped). The paragraph state and the page settings are
// document-wide and change only when a control word changes them.
//
// Destinations (font table, colour table, stylesheet, fields, pictures,
// shapes and ignorable "\*" groups) are tracked per group too, so every
// group is read by the same loop. Malformed input never stops the reading
// and never throws.
#include "rtf/RTFControlWord.h"
#include "rtf/RTFDocumentAttributes.h"
#include "rtf/RTFFont.h"
#include "rtf/RTFLexer.h"
#include "rtf/RTFParagraphAttributes.h"
#include "rtf/RTFParagraphStyle.h"
#include "rtf/RTFStyleAttributes.h"
#include "rtf/RTFTextDecoder.h"
#include "framework/core/Color.h"
#include "framework/core/Dictionary.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class RTFReader
{
public:
    static constexpr int MaxSavedStates = 1000;

    // applyStyles is kept for the document reader; the reader itself does not consult it.
    explicit RTFReader(bool applyStyles = false);
    virtual ~RTFReader() = default;
    RTFReader(const RTFReader&) = delete;
    RTFReader& operator=(const RTFReader&) = delete;

    // Reads the whole text, raising the events synchronously. An exception
    // thrown by a handler ends the parse and reaches the caller.
    void parse(const QByteArray& rtf);

    const RTFStyleAttributes& getCurrentStyle() const { return current.style; }
    const RTFParagraphAttributes& getCurrentParagraphAttributes() const { return paragraph; }
    const RTFDocumentAttributes& getDocumentAttributes() const { return documentAttributes; }
    // Whether a \pard came after the last paragraph end: the last paragraph
    // then has attributes of its own even when it holds nothing.
    bool isParagraphDefinedSinceLastEnd() const { return paragraphDefinedSinceEnd; }
    bool getApplyStyles() const { return applyStyles; }
    // Group depth: +1 at every "{" read, -1 at every "}" (negative after stray ones).
    int32_t getGroupLevel() const { return groupLevel; }

    // The stylesheet's styles, in the order they were first declared.
    std::vector<std::shared_ptr<RTFParagraphStyle>> getParagraphStyles() const;
    std::vector<std::shared_ptr<RTFCharacterStyle>> getCharacterStyles() const;
    // The colour at a 0-based index of the colour table (RTF colour number
    // minus one); black outside the table.
    Color LookUpColor(int64_t index) const;
    // The font-table entry; an empty font for numbers the table lacks.
    RTFFont LookUpFont(int32_t number) const;

protected:
    virtual void Event_StartOfParsing() {}
    virtual void Event_TextSegment(const QString& text) { Q_UNUSED(text) }
    virtual void Event_EscapedCharacter(const QString& text) { Q_UNUSED(text) }
    virtual void Event_NewParagraph() {}
    virtual void Event_NonbreakingSpace() {}
    virtual void Event_NonbreakingHyphen() {}
    virtual void Event_HyphenationPoint() {}
    // A picture with the size it is to be shown at, in points: its goal size
    // (\picwgoal, \pichgoal) scaled by \picscalex and \picscaley, or a point
    // per pixel when the RTF gives none. The pixels are the picture's own;
    // `encoded` holds the bytes they were decoded from
    // (RTFUtilities::pictureFromData decodes them again).
    virtual void Event_AddPicture(const QImage& picture, const QSizeF& shown, const QByteArray& encoded)
    {
        Q_UNUSED(picture)
        Q_UNUSED(shown)
        Q_UNUSED(encoded)
    }
    virtual void Event_EndOfParsing(const RTFDocumentAttributes& attributes) { Q_UNUSED(attributes) }

private:
    enum class NumberFormat { Arabic, LeadingZero, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

    enum class Destination {
        Text,             // document content
        Skip,             // ignorable or unwanted group: nothing of it is read
        FontTable,
        ColorTable,
        StyleSheet,
        Field,            // a field group outside its instruction and result
        FieldInstruction,
        LinkResult,       // the visible text of a hyperlink field
        ShapePicture,     // \shppict or a shape's picture property: only its \pict is read
        Picture,
        Shape,            // \shp: its instruction, and its result when it gives no picture
        ShapeInstruction, // \shpinst: the shape's properties
        ShapePropertyName,
        ListLabel,        // \listtext, \pntext: the label of the list paragraph that follows
        Numbering,        // \pn: how the paragraph's label is made
        NumberingBefore,  // the text before and after its number
        NumberingAfter,
        ListTable,        // \listtable: the lists' levels, how each makes its labels
        LevelText,        // a level's label, its numbers' places marked
        LevelNumbers,     // where in the label the numbers stand
        ListOverrideTable, // \listoverridetable: the list each \ls names, and its new starts
    };

    // A list paragraph's label: as written before it, or as its numbering
    // makes it (the number in a format, between two texts; a bullet is the
    // texts alone). Read as text, since the letter editor has no lists.
    struct ListLabel
    {
        QString text;
        std::optional<RTFStyleAttributes> style;
    };
    struct ParagraphNumbering
    {
        bool bullet = false;
        int level = 0; // \pnlvlN: an outline level (1 to 9); 0 for a simple list
        bool restartAtSection = false;
        bool previous = false; // \pnprev: the label of the level above goes first ("1.1.")
        NumberFormat format = NumberFormat::Arabic;
        int start = 1;
        QString before, after;
    };
    // A level of a list of the list table: its label is its text, the
    // numbers of this level and the ones above it put in the places the
    // text marks, then what follows the label.
    struct ListLevelDefinition
    {
        NumberFormat format = NumberFormat::Arabic;
        bool bullet = false;
        bool legal = false;     // every number in Arabic figures ("1.1", not "I.a")
        bool noRestart = false; // not restarted when a level above it advances
        int start = 1;
        QString text;    // the length of the label, then the label
        QString numbers; // the places of the numbers in the text, from 1
        int follow = 0;  // 0 a tab, 1 a blank, 2 nothing
    };
    struct ListDefinition
    {
        std::vector<ListLevelDefinition> levels;
    };
    // An \ls: its list, and the levels it starts anew elsewhere.
    struct ListOverride
    {
        int32_t list = 0;
        std::vector<std::optional<int>> starts;
        bool startsRead = false; // the level being read gives a start of its own
    };
    static constexpr int ListLevels = 9;
    // The numbers a list gave last, one per level (0: none yet).
    struct ListCounts
    {
        std::array<int, ListLevels> numbers{};
        bool restartAtSection = false;
    };

    struct GroupState
    {
        RTFStyleAttributes style;
        Destination destination = Destination::Text;
        bool destinationRoot = false; // the destination began in this group
        bool fieldRoot = false;       // the field began in this group
        int32_t field = -1;           // index into fields
        bool noteRoot = false;        // a note began in this group
        int32_t note = -1;            // index into notes: the content goes there
        bool endsParagraph = false;   // a header or footer: its end ends its last paragraph
    };

    // Notes (footnotes, endnotes) and comments are kept apart as they are
    // read, each event with the state it came in, and read after the text,
    // numbered by their marks: the letter has no notes, but keeps every word.
    enum class NoteKind { Footnote, Endnote, Comment };
    struct NoteEvent
    {
        enum class Kind { Text, Escaped, NonbreakingSpace, NonbreakingHyphen, Picture, Paragraph };
        Kind kind = Kind::Text;
        QString text;
        RTFStyleAttributes style;
        RTFParagraphAttributes paragraph;
        QImage picture;
        QSizeF shown;
        QByteArray encoded;
    };
    struct Note
    {
        NoteKind kind = NoteKind::Footnote;
        int number = 0;
        bool numberFromMark = false; // the mark before the note numbered it
        bool marked = false;         // its own text holds its mark
        std::vector<NoteEvent> events;
    };
    // What the text around a note was in, given back when the note ends.
    struct TextAroundNote
    {
        RTFParagraphAttributes paragraph;
        bool paragraphDefinedSinceEnd = false;
        bool contentInParagraph = false;
        bool inCell = false;
    };


    struct FieldRecord
    {
        QString instruction;
        bool pictureSeen = false;
        bool resultSeen = false;
        bool isLink = false;
        QString target;
        QString display;
        bool hiddenDisplay = false; // hidden text (\v) was left out of the display
        std::optional<RTFStyleAttributes> displayStyle;
    };

    enum class PictureKind { None, PNG, JPEG, PICT, EMF, OS2Metafile, WindowsMetafile };

    struct PictureRecord
    {
        PictureKind kind = PictureKind::None;
        int32_t width = 0;
        int32_t height = 0;
        int32_t goalWidth = 0;
        int32_t goalHeight = 0;
        int32_t scaleX = 100; // percent
        int32_t scaleY = 100;
        bool skipText = false; // a shape property's value comes next
        // The picture's bytes, decoded as their hex digits arrive (a pair a
        // byte), and the first digit of a pair whose second is to come.
        QByteArray data;
        std::optional<char> pendingDigit;
    };

    struct TableEntry // the entry of a font table or stylesheet being read
    {
        bool open = false;
        int depth = 0; // group depth at which the entry began
        QString name;
    };

    // RTFReader.cpp: the token loop, groups, text and characters
    void handleToken(const RTFLexer::Token& token);
    void openGroup();
    void closeGroup(bool atEnd);
    // False in a group too deep to keep its state: that group is then passed over.
    bool setDestination(Destination destination);
    void finishDestination(GroupState& state, bool atEnd);
    void handleControlSymbol(const RTFLexer::Token& token);
    void handleStar();
    void handleTextRun(const char* bytes, int32_t length);
    void handleHexRun(const RTFLexer::Token& first);
    void handleUnicodeRun(const RTFLexer::Token& first);
    bool nextUnicodeWord(RTFLexer::Token& token);
    void flushUnicode(std::u16string& units);
    void deliverText(const QString& text, bool escaped = false);
    void raiseNewParagraph();
    bool isTextDestination() const;
    // The characters of the bytes in the current destination's character
    // set; valid until the next call.
    const QString& decode(const char* bytes, int32_t length);
    // One character as text, in the same room.
    const QString& character(char16_t c);
    int32_t decodingCharacterSet() const;
    static int32_t parameter(const RTFLexer& lexer, const RTFLexer::Token& token);
    void reportUnknown(std::string_view word, const char* context) const;

    // RTFReaderControlWords.cpp
    void handleControlWord(const RTFLexer::Token& token);
    bool applyCharacterWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void handleTextWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    static int32_t scriptValue(int32_t level, std::string_view parameterText);
    void pageBreak();

    // RTFReaderTables.cpp
    void beginFontTable();
    void handleFontTableWord(RTFControlWord word, int32_t n, std::string_view name);
    void fontTableText(const char* bytes, int32_t length);
    void finishFontEntry();
    void beginColorTable();
    void finishColorEntry();
    void handleColorTableWord(RTFControlWord word, int32_t n, std::string_view name);
    void colorTableText(const char* bytes, int32_t length);
    // The colour of an RTF colour number; none for the automatic colour
    // (an entry that gives no component) and for numbers outside the table.
    std::optional<Color> colorNumber(int32_t number) const;
    void setDefaultFont(int32_t number);
    void applyDefaultFont(RTFStyleAttributes& style) const;
    void beginStyleEntry();
    void handleStyleSheetWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void styleSheetText(const char* bytes, int32_t length);
    void finishStyleEntry();
    void appendEntryName(TableEntry& entry, const QString& text);

    // RTFReaderFields.cpp
    void beginField();
    void handleFieldWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void beginFieldResult();
    void decideLink(FieldRecord& field);
    void finishField(const GroupState& fieldGroup);
    FieldRecord* currentField();
    static bool ParseHyperlinkInstruction(const QString& instruction, QString& target);
    void handlePictureWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void pictureText(const char* bytes, int32_t length);
    void finishPicture();
    QSizeF shownSize(const QImage& image) const;
    void raisePicture(const QImage& image, const QByteArray& encoded);

    // RTFReaderShapes.cpp
    void beginShape();
    void handleShapeWord(RTFControlWord word);

    // RTFReaderRows.cpp: table rows as paragraphs of tab-separated cells
    void endCell();
    void endRow();
    // Content begins or goes on in the current paragraph: a list
    // paragraph's label, and the tabs between the cells before it, go first.
    void beginContent();

    // RTFReaderLists.cpp
    void handleListWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void handleListTableWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n);
    void handleListOverrideWord(RTFControlWord word, int32_t n);
    void handleNumberingWord(RTFControlWord word, int32_t n);
    // The numbering whose words are being read: a section's level, or the
    // paragraph's.
    ParagraphNumbering* numberingRead();
    // The label of the list paragraph whose content begins, before it.
    void deliverListLabel();
    // The label the paragraph's numbering (\pn) or its list (\ls, \ilvl)
    // makes, its counts advanced; empty when it has neither.
    QString numberedLabel();
    QString listTableLabel();
    void restartCountsAtSection();
    static int Advance(ListCounts& counts, int level, int start, uint32_t levelsKeptAbove);
    static QString FormatNumber(int number, NumberFormat format);

    // RTFReaderNotes.cpp
    void beginNote(NoteKind kind);
    void finishNote(const GroupState& noteGroup);
    void markNote(NoteKind kind);
    void makeEndnote();
    bool nextNoteIsEndnote();
    QString noteMark(NoteKind kind, int number) const;
    Note* currentNote();
    // Keeps the event for the note being read; false outside notes.
    bool keepForNote(NoteEvent::Kind kind, const QString& text = QString());
    void readNotes();

    bool applyStyles;
    RTFLexer* lexer = nullptr;

    GroupState current;
    std::vector<GroupState> saved;
    // Groups opened beyond MaxSavedStates: read as part of the deepest
    // group that keeps its state (flattened), so their text is kept.
    int32_t overflowDepth = 0;
    // The overflow depth of a group being passed over, 0 when none is.
    int32_t passedOverFrom = 0;
    int32_t groupLevel = 0;
    // The character state when the last run of "}" began, so that the end of
    // parsing sees the state in which the last paragraph's content ended.
    std::optional<RTFStyleAttributes> closingState;
    bool lastWasGroupEnd = false;

    RTFParagraphAttributes paragraph;
    RTFDocumentAttributes documentAttributes;
    bool paragraphDefinedSinceEnd = false;
    // Page breaks (\page): one before any content of a paragraph starts
    // that paragraph's page; one after content starts the next paragraph's.
    bool contentInParagraph = false;
    bool breakAtThisParagraph = false;
    bool breakAtNextParagraph = false;
    RTFTextDecoder decoder;
    QString decoded; // the room decode() reuses

    QHash<int32_t, RTFFont> fonts;
    int32_t fontEntryNumber = 0;
    TableEntry fontEntry;
    std::optional<int32_t> defaultFont; // \deff: the font of text that names none
    // Every entry of the colour table, the automatic ones (none) included,
    // so that colour number k is entry k.
    std::vector<std::optional<Color>> colors;
    int32_t red = -1, green = -1, blue = -1;
    DictionaryOf<std::shared_ptr<RTFParagraphStyle>> paragraphStyles;
    DictionaryOf<std::shared_ptr<RTFCharacterStyle>> characterStyles;
    int styleSheetDepth = 0;
    TableEntry styleEntry;
    std::shared_ptr<RTFParagraphStyle> styleParagraph; // the entry as a paragraph style
    std::shared_ptr<RTFCharacterStyle> styleCharacter; // or, after \cs, as a character style

    std::vector<FieldRecord> fields;
    PictureRecord picture;

    // Table rows: a row begun (\trowd) and not ended, a paragraph in a cell
    // (\intbl, which \pard ends: some writers put it before the \pard of
    // the cell's text), the tabs owed to the cells ended before the next
    // content, a paragraph end inside a cell (read as a blank), and the
    // alignment of the row's first cell.
    bool rowOpen = false;
    bool inCell = false;
    int cellTabsOwed = 0;
    bool cellBreakOwed = false;
    std::optional<RTFUtilities::RTFAlignment> rowAlignment;

    std::optional<ListLabel> listLabel;           // read, for the paragraph that follows
    std::optional<ParagraphNumbering> numbering; // the paragraph's, until \pard
    // The section's numbering of each outline level (\pnseclvlN), which a
    // paragraph's numbering of that level (\pnlvlN) takes before its own
    // words; and the level whose definition is being read, if any.
    std::array<std::optional<ParagraphNumbering>, ListLevels> sectionLevels;
    int sectionLevelRead = 0;
    int32_t listNumber = 0;                      // \ls
    int32_t listLevel = 0;                       // \ilvl
    bool labelDelivered = false;                 // the paragraph's label went before its content
    QHash<int32_t, ListCounts> listCounts;       // the numbers of each list (\ls) so far
    ListCounts outlineCounts;                    // of the outline levels (\pnlvlN)
    // The label each level of paragraph numbering gave last (0: a simple
    // list's, 1 to 9 the outline levels'), without what follows it, until
    // a level above it is numbered; and the label above under which each
    // level last counted, so that a level that shows it starts anew under
    // the next.
    std::array<QString, ListLevels + 1> levelLabels;
    std::array<QString, ListLevels + 1> countedUnder;
    std::vector<ListDefinition> listDefinitions; // the list table's, in order
    QHash<int32_t, size_t> listsById;            // \listid: index into listDefinitions
    std::vector<ListOverride> listOverrides;
    QHash<int32_t, size_t> overridesByNumber;    // \ls: index into listOverrides

    std::vector<Note> notes;
    std::optional<TextAroundNote> aroundNote;
    int footnoteCount = 0, endnoteCount = 0, commentCount = 0;
    // The mark read last, for the note that follows it.
    std::optional<std::pair<NoteKind, int>> markedNote;
    NumberFormat footnoteFormat = NumberFormat::Arabic;
    NumberFormat endnoteFormat = NumberFormat::LowerRoman;
    QByteArray shapeProperty;     // the name of the shape property being read
    bool shapeGavePicture = false; // the shape's picture property was read
};
