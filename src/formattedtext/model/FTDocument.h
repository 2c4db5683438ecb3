#pragma once
// The content of one formatted-text control: the ordered paragraphs, the
// character and paragraph style registries, default tab stops, page size and
// margins, the composed pages, the selection and the caret, and two
// background timers. Edits mark paragraphs dirty; compose() lays out only
// those (and re-paginates from the first of them).
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTBaseTimer.h"
#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTInsertionPoint.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPage.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTParagraphStyle.h"
#include "formattedtext/model/FTSegment.h"
#include "formattedtext/model/FTTabStop.h"
#include "formattedtext/model/FTUtilities.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class FTPicture;
class FTStyleRun;
class RTFWriter;
class XmlAttributes;
class XmlReader;
class XmlWriter;
class Graphics;
class Picture;
class PrinterSetup;

class FTDocument : public FTBase
{
public:
    enum AnchorTag { AnchorLeft = 0, AnchorRight = 1, AnchorNone = 2 };

    FTDocument(FTHost* parent, const Color& shadowBase);
    ~FTDocument() override;

    // A new document for the control holding copies of the paragraphs,
    // renumbered and bound to that control.
    std::shared_ptr<FTDocument> clone(FTHost* parent);
    // The same copy with all that lays it out as this one is: page size,
    // margins, page colour, styles and default tab stops. Its background
    // timers do not run.
    std::shared_ptr<FTDocument> cloneWhole(FTHost* parent);
    void dispose();
    void startThreads();
    void releaseThreads();
    void restartUpdateData();
    FTBaseTimer* getSpellCheckTimer() const { return spellCheckTimer.get(); }
    FTBaseTimer* getUpdateDataTimer() const { return updateDataTimer.get(); }
    void setParentControl(FTHost* parent) { parentControl = parent; }
    void audit() override;
    QString dump() const;
    int compare(FTDocument* other);
    bool HasContent();
    int getLength();
    int getLineCount() const;
    int getWordCount();
    QString getCharacter(const FTInsertionOffset& position);

    // Paragraph list.
    FTParagraph* addNewParagraph(FTParagraph* after);
    void checkFirstParagraph();
    void clearParagraphs();
    void removeParagraph(int index);
    void updateParagraphIndexes(int from);
    FTParagraph* getParagraph(int index) const;
    FTParagraphPtr getParagraphPtr(int index) const;
    int getParagraphCount() const { return int(paragraphs.size()); }

    // The revisions (FTParagraph::getRevision) its paragraphs held and no
    // longer hold, changed or taken out, and those of the paragraphs that
    // had one put in beside them (the one before, or the first one's
    // successor), for the one reader that keeps what its paragraphs were
    // (the letter's write-through): it takes them, and learns what changed
    // and what no longer stands together without reading every paragraph.
    // Not complete when more came between two takes than are kept, and at
    // the first take, which cannot know what came before.
    struct ReplacedRevisions
    {
        std::vector<uint64_t> revisions;
        bool complete = true;
    };
    void noteReplaced(uint64_t revision);
    ReplacedRevisions takeReplaced();
    int getNextAbsoluteIndex() const { return int(paragraphs.size()); }
    FTParagraph* getNextParagraph(int index) const { return getParagraph(index + 1); }
    FTParagraph* getPreviousParagraph(int index) const { return getParagraph(index - 1); }
    int getParagraphStart(const FTParagraph* paragraph);
    int getParagraphStart(int index);
    void optimizeAllParagraphs();

    // Dirty tracking.
    void setDirtyParagraph(int index);
    void setCleanParagraph(int index);
    void clearDirtyParagraphs() { dirtyIndexes.clear(); }
    std::vector<int> getDirtyIndexes() const { return {dirtyIndexes.begin(), dirtyIndexes.end()}; }
    bool hasDirtyParagraphs() const { return !dirtyIndexes.empty(); }
    void scanForDirtyParagraphs();
    void markAllPagesDirty() { allPagesDirty = true; }
    bool areAllPagesDirty() const { return allPagesDirty; }
    void markAllParagraphsDirty();
    void markAllVisibleParagraphsDirty(int pagesBefore, int pagesAfter);
    void markDirtySelectedParagraphs();
    void checkSpelling(bool background);
    void markDirtyParagraphsForSpellCheck();
    void clearMisspelledIndicators();

    // Styles and default tab stops.
    void addCharacterStyle(const std::shared_ptr<FTCharacterStyle>& style);
    void addParagraphStyle(const std::shared_ptr<FTParagraphStyle>& style);
    void clearCharacterStyles() { characterStyles.clear(); }
    void clearParagraphStyles() { paragraphStyles.clear(); }
    std::shared_ptr<FTCharacterStyle> getCharacterStyle(int id) const;
    std::shared_ptr<FTCharacterStyle> getCharacterStyle(const QString& name) const;
    bool hasCharacterStyle(const QString& name) const { return getCharacterStyle(name) != nullptr; }
    std::shared_ptr<FTParagraphStyle> getParagraphStyle(int id) const;
    std::shared_ptr<FTParagraphStyle> getParagraphStyle(const QString& name) const;
    bool hasParagraphStyle(const QString& name) const;
    std::shared_ptr<FTParagraphStyle> getDefaultParagraphStyle() const { return defaultParagraphStyle; }
    void setDefaultParagraphStyle(const std::shared_ptr<FTParagraphStyle>& style) { defaultParagraphStyle = style; }
    std::shared_ptr<FTParagraphStyle> createDefaultParagraphStyle();
    FTUtilities::StyleRegistries getStyleRegistries() const { return {paragraphStyles, characterStyles}; }
    void setStyleRegistries(const FTUtilities::StyleRegistries& registries);
    // What an insertion beginning at `start` may change beside its content,
    // as it stands now, for the insertion's undo.
    FTUtilities::BeforeInsertion beforeInsertion(const FTInsertionOffset& start) const;
    void setParagraphStyle(int styleId);
    void updateWithStyle(const FTInsertionOffset& start, const FTInsertionOffset& end, const FTCharacterStyle* style);
    void insertStyleAtInsertion(FTParagraph* paragraph, int offset, const FTCharacterStyle* style);
    void copyStyleAtInsertion(FTStyleRun& run);
    void addDefaultTabStop(int type, double position);
    void addDefaultTabStops(int type, double interval);
    const std::vector<std::shared_ptr<FTTabStop>>& getDefaultTabStops() const { return defaultTabStops; }

    // Insertion (at the caret unless a position is given).
    void insertString(const QString& text, const FTCharacterStyle* style);
    void insertTabCharacter(const FTInsertionOffset& position);
    FTParagraph* insertNewParagraph();
    FTParagraph* insertNewParagraph(const FTInsertionOffset& position);
    FTParagraph* insertNewParagraph(FTParagraph* paragraph, int offset);
    // The paragraph cut at offset: what follows goes into a new paragraph
    // placed after it and returned; the caret stays where it is.
    FTParagraph* breakParagraph(FTParagraph& paragraph, int offset);
    void insertPageBreak(const FTInsertionOffset& position);
    void insertObject(const FTObjectPtr& item);
    void insertPicture(const std::shared_ptr<FTPicture>& picture);
    void insertPicture(const QImage& picture);
    FTParagraph* insertParagraph(FTParagraph& paragraph, int index);
    // Fits a picture into the margin box unless the host takes it as it is.
    void checkPicture(FTPicture& picture);
    // The text cut at CR and tab into pieces, each CR and tab a piece of its own.
    static QStringList segmentString(const QString& text);
    static QStringList splitString(const QString& text, const QString& delimiter);

    // Replaces every occurrence of a text in each paragraph, without regard
    // to case and whatever looks its characters carry, by a replacement in
    // the look of the occurrence's first character. Nothing is recorded for
    // undo, the caret goes to the start and the caller composes. Answers the
    // number replaced.
    int replaceEvery(const QString& find, const QString& replacement);

    // Deletion.
    void deleteAll();
    bool deleteCharacter(bool forward, FTParagraphPtr& joined);
    void deleteParagraph(int id);
    void deleteSegment(FTInsertionOffset start, FTInsertionOffset end);
    void deleteSelected();
    // Removes a range as deleteSelected removes the selection (the caret
    // ends at its start, nothing stays selected), whether or not the range
    // is selected or the control allows selections.
    void deleteRange(FTInsertionOffset start, FTInsertionOffset end);
    void combineParagraphs(int index);

    // Segments.
    FTSegment getSegment(FTInsertionOffset start, FTInsertionOffset end);

    // The XML form, the document's own exchange format (clipboard, drags,
    // undo records): the whole document, or the paragraph pieces of a range
    // with the whole document's page set-up and styles.
    QString getXML();
    QString getXML(const FTInsertionOffset& start, const FTInsertionOffset& end);
    // Whole paragraphs first to last (an empty one included), with the
    // whole document's page set-up and styles.
    QString getParagraphsXML(int first, int last);
    // The selection's form and range; without a selection the caret's
    // position for both ends and the empty text.
    QString getSelectedXML(FTInsertionOffset& start, FTInsertionOffset& end);
    // Replaces the whole content with a form. The form is read completely
    // into a scratch document first: a text that is no XML form (or
    // declares a document type) throws XmlException and changes nothing.
    // The caret goes to the start; the caller composes.
    void setXML(const QString& xml);
    // Puts the paragraphs of a form back at the caret (after deleting the
    // selection), as an undo or redo does with the content it keeps: the
    // first joins the caret's paragraph, with its format (attributes and
    // tab stops) when forceAttributes, or for a single paragraph when
    // applyAttributes, or for several when the caret stood at its
    // paragraph's start; each further one opens a paragraph with its own
    // format. The caret ends behind the inserted content. A form that does
    // not parse throws before anything changes.
    void insertXml(const QString& xml, bool applyAttributes, bool forceAttributes);
    // Pastes (or drops) the paragraphs of a form at the caret, after
    // deleting the selection, as pasteParagraphs does; a form that does not
    // parse throws before anything changes.
    void pasteXml(const QString& xml);
    // The RTF form of the whole document. RTF is bytes, read and written as
    // such: its 8-bit text names its own character set.
    QByteArray getRTF();
    // What a copy or a drag of a range carries: its XML form and its RTF
    // (with the whole document's stylesheet and page set-up), written from
    // one copy of its paragraphs.
    struct RangeForms
    {
        QString xml;
        QByteArray rtf;
    };
    RangeForms getRangeForms(const FTInsertionOffset& start, const FTInsertionOffset& end);
    // Begins the RTF of the whole document in a writer (the stylesheet and
    // the page set-up), which each paragraph's getRTF then adds to: the RTF
    // made a part at a time.
    void startRTF(RTFWriter& writer);
    // The page set-up alone, as it now stands (a RTF made a part at a time
    // ends with the set-up the document has then).
    void putPageSetUp(RTFWriter& writer) const;
    // Replaces the whole content with RTF, taking its page set-up and adding
    // its styles. The RTF is read completely into a scratch document first:
    // a failure throws and leaves the document as it was. The caret goes to
    // the start; the control is asked to compose and redraw.
    void setRTF(const QByteArray& rtf);
    // Pastes RTF at the caret (after deleting the selection), read into a
    // scratch document first and inserted as pasteParagraphs does. The page
    // set-up stays; the RTF's styles are added. False for an empty text.
    bool insertRtfString(const QByteArray& rtf);
    // The plain text: paragraphs joined by CR, a tab as a tab, a picture or
    // other object as a blank.
    QString getText();
    QString getText(const FTInsertionOffset& start, const FTInsertionOffset& end);
    // Replaces the content with the text, one paragraph per line.
    void setText(const QString& text);

    QString getXMLCreator() const { return xmlCreator; }
    QString getXMLDocumentTag() const { return xmlDocumentTag; }
    QString getXMLFileType() const { return xmlFileType; }
    QString getXMLFileVersion() const { return xmlFileVersion; }
    void setXMLCreator(const QString& value) { xmlCreator = value; }
    void setXMLDocumentTag(const QString& value) { xmlDocumentTag = value; }
    void setXMLFileType(const QString& value) { xmlFileType = value; }
    void setXMLFileVersion(const QString& value) { xmlFileVersion = value; }

    // Formatting commands over a range.
    void changeBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& color);
    void changeMark(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeMark(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& color);
    void changeTextColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& color);
    void changeFont(const QString& name, const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeSize(int size, const FTInsertionOffset& start, const FTInsertionOffset& end);
    void makeFontBigger(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void makeFontSmaller(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeCharacterStyle(const FTInsertionOffset& start, const FTInsertionOffset& end, int styleId);
    void changeStyle(const FTInsertionOffset& start, const FTInsertionOffset& end, int which, bool on);
    void changePlainStyle(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 0, on); }
    void changeBoldStyle(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 1, on); }
    void changeItalicStyle(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 2, on); }
    void changeUnderlineStyle(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 3, on); }
    void changeStrikeThrough(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 4, on); }
    void changeSuperscript(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 5, on); }
    void changeSubscript(const FTInsertionOffset& s, const FTInsertionOffset& e, bool on) { changeStyle(s, e, 6, on); }
    void ChangeHyperLink(const FTInsertionOffset& start, const FTInsertionOffset& end, const QString& url, bool newWindow);
    void removeHyperLink(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void ChangeHyperLinkColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& n,
                              const Color& r, const Color& v, const Color& d, bool un, bool ur, bool uv, bool ud);
    void changeOpacity(double opacity, const FTInsertionOffset& start, const FTInsertionOffset& end);
    void ChangeShadow(bool on, const Color& color, double offset, double blur, double opacity, double angle,
                      const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeToLowerCase(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeToUpperCase(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeToTitleCase(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeParagraphBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void changeParagraphBackgroundColor(const FTInsertionOffset& start, const FTInsertionOffset& end, const Color& color);
    void setLineSpacing(double multiple);
    void setParagraphAlignment(int alignment);

    // Composition and pages.
    // What the last composition did: paragraphs broken into lines again,
    // paragraphs cut into page slices again, pages filled again.
    struct CompositionCounts
    {
        int composedParagraphs = 0;
        // The lines those paragraphs broke anew, and the items measured for them.
        int composedLines = 0;
        int measuredItems = 0;
        int slicedParagraphs = 0;
        int rebuiltPages = 0;
    };
    void compose();
    // A whole letter laid out again (read, opened) in stretches, so that
    // its first pages show before the rest is composed. composeFirstPages
    // composes every paragraph again only as far as pages 0 .. `page` are
    // whole and the caret's paragraph is placed, and leaves the rest
    // waiting; composeWaiting composes about `count` more paragraphs of it
    // and answers whether any still waits. compose finishes what waits, as
    // part of the one whole composition, so an edit, a print or any caller
    // that composes meets the whole letter. Outside page view, or with not
    // every paragraph to compose again, composeFirstPages is compose.
    void composeFirstPages(int page);
    bool composeWaiting(int count);
    bool isCompositionWaiting() const { return waitingFrom >= 0; }
    const CompositionCounts& getLastComposition() const { return lastComposition; }
    void composePartial();
    void setNormalViewLength(double length) { normalViewPageHeight = length; }
    FTPage* addNewPage(int page, bool force);
    void clearPages();
    void clearParagraphProxies();
    int getNumberOfPages() const { return int(pages.size()); }
    // The page at index; nil outside 0 to count - 1.
    FTPage* getPage(int index) const;
    // The page at index, or the first or last page when it lies outside.
    FTPage* getPageClamped(int index) const;
    int findVisiblePage(int y) const;
    bool isPageVisible(int page, int y, int height) const;
    int getPageTop(int page, double scale) const;
    int getStartOfPageDistance(int page) const;
    double getTotalPageLength() const;
    FTPage* findPageContainingPicture(const FTPicture* picture) const;
    FTParagraph* findParagraphContainingPicture(const FTPicture* picture) const;
    int findParagraphIndex(int id) const;
    int findParagraphOffset(int id);
    int findParagraphHeightOffset(int id) const;
    int findParagraphPage(FTParagraph* paragraph, int offset, bool bias, int hintPage) const;
    // The position under a point of a page (x from the text area's left
    // edge, y from its top, at scale 1); unset when the page is empty.
    FTInsertionOffset findPageOffset(int page, double x, double y) const;

    // Page geometry (inches unless stated).
    void setPageSize(double width, double height);
    void setPageWidth(double width) { docMargins.pageWidth = width; }
    void setPageHeight(double height) { docMargins.pageHeight = height; }
    // Fits every picture into the text area.
    void checkPictureSizes();
    // After a change of the display scale: everything is laid out again and
    // every item hears of the new scale.
    void scale();
    void notifyChangeScale();
    double getPageWidth() const { return docMargins.pageWidth; }
    double getPageHeight() const { return docMargins.pageHeight; }
    double getLeftMargin() const { return margins.left; }
    double getRightMargin() const { return margins.right; }
    double getTopMargin() const { return margins.top; }
    double getBottomMargin() const { return margins.bottom; }
    void setLeftMargin(double v) { margins.left = v; }
    void setRightMargin(double v) { margins.right = v; }
    void setTopMargin(double v) { margins.top = v; }
    void setBottomMargin(double v) { margins.bottom = v; }
    void setMargins(double left, double right, double top, double bottom);
    void setMargins(const FTUtilities::DisplayMargins& m) { setMargins(m.left, m.right, m.top, m.bottom); }
    void setDisplayMargins(const FTUtilities::DisplayMargins& m) { margins = m; }
    void setDocumentMargins(const FTUtilities::DocumentMargins& d);
    FTUtilities::DisplayMargins getDisplayMargins() const { return margins; }
    FTUtilities::DocumentMargins getDocumentMargins() const { return docMargins; }
    // The text area; a page whose margins leave no room gets a small
    // positive width and height so that no content is ever dropped.
    double getMarginWidth() const;
    // The margins in points.
    double getLeftMarginWidth() const { return margins.left * 72; }
    double getRightMarginWidth() const { return margins.right * 72; }
    double getTopMarginWidth() const { return margins.top * 72; }
    double getBottomMarginWidth() const { return margins.bottom * 72; }
    int getDocumentWidth() const { return FTNumeric::toInt32(docMargins.pageWidth - margins.right - margins.left); }
    double getMarginHeight() const;
    double getPageWidthLength() const;
    int getPageHeightLength() const;
    int getPageSpace() const { return pageSpace; }
    void setPageSpace(int space) { pageSpace = space; }
    double getResolution() const { return resolution; }
    void setResolution(int value) { resolution = value; }
    Color getPageBackgroundColor() const { return pageBackgroundColor; }
    void setPageBackgroundColor(const Color& c) { pageBackgroundColor = c; }
    Color getPageBorderColor(int index) const;
    void computeBorderColors(const Color& base);

    // Caret and selection.
    FTInsertionPoint& getInsertionPoint() { return *insertionPoint; }
    FTInsertionOffset getInsertionOffset() const { return insertionPoint->getOffset(); }
    FTInsertionOffset newInsertionOffset(int paragraph, int offset) { return FTInsertionOffset(this, paragraph, offset, false); }
    FTInsertionOffset newInsertionOffset(const FTInsertionOffset& position)
    {
        return FTInsertionOffset(this, position.paragraph, position.offset, false);
    }
    void setInsertionPoint(const FTInsertionOffset& position, bool calcCaret);
    void setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret);
    void setInsertionPoint(int paragraph, int offset, bool calcCaret);
    void resetInsertionCaret();
    bool isSelected() const;
    void getSelectionRange(FTInsertionOffset& start, FTInsertionOffset& end) const;
    void setSelectionRange();
    void setSelectionRange(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void setSelectionRange(int startParagraph, int startOffset, int endParagraph, int endOffset);
    void selectSegment(FTInsertionOffset start, FTInsertionOffset end);
    void selectSegment(int startParagraph, int startOffset, int endParagraph, int endOffset);
    // Characters in the selection; an empty paragraph's mark counts one.
    int getSelectionLength() const;
    // True inside the selection, both ends included.
    bool isPositionSelected(const FTInsertionOffset& position) const;
    // Which end stays put when the selection is extended, from the caret.
    void setAnchor();
    void selectAll();
    // Grows or shrinks the selection by characters from the keyboard
    // (Shift+Left -1, Shift+Right +1): the end the anchor does not hold
    // moves; passing the held end swaps the roles; meeting it ends the selection.
    void addToSelection(int characters);
    // The three rules of addToSelection, by the anchor: each may replace the
    // range and the anchor, and answers whether the range stays selected.
    bool addToSelectionAnchorLeft(int characters, int selectionLength, FTInsertionOffset& start,
                                  FTInsertionOffset& end);
    bool addToSelectionAnchorRight(int characters, int selectionLength, FTInsertionOffset& start,
                                   FTInsertionOffset& end);
    bool addToSelectionAnchorNone(int characters, int selectionLength, FTInsertionOffset& start,
                                  FTInsertionOffset& end);
    // Replaces the selection while the keyboard extends it: the caret goes
    // to the moving end; without `select` the selection ends.
    void updateSelectionAndAnchor(bool select, const FTInsertionOffset& start, const FTInsertionOffset& end);
    void deselectAll();
    void reselect();
    void getSelectedParagraphIndexes(int& first, int& last) const;
    std::vector<FTParagraph*> getSelectedParagraphs() const;
    AnchorTag getAnchor() const { return anchor; }
    void setAnchor(AnchorTag value) { anchor = value; }
    // Picture resize mode (FTDocumentResize.cpp): one picture at most shows
    // its handles; while one does, the document counts as selected.
    FTPicture* getResizePicture() const { return resizePicture; }
    FTParagraph* getResizeParagraph() const { return resizeParagraph; }
    // The handle the mouse grabbed: 5, 7, 8, 0 for none, -1 after resize mode ended.
    int getResizeHandle() const { return resizeHandle; }
    bool isInResizeMode() const { return resizePicture != nullptr; }
    // Ends resize mode.
    void setResizePicture();
    // Enters resize mode without a grabbed handle; the selection collapses
    // to just after the picture.
    void setResizePicture(FTPicture* picture, FTParagraph* paragraph);
    // Enters resize mode with the handle under a display point.
    void setResizePicture(FTPicture* picture, FTParagraph* paragraph, int x, int y);
    // The picture at a character position of the paragraph (from 1).
    void setResizePicture(FTParagraph* paragraph, int position, int x, int y);
    // The picture just after a position; resize mode ends when there is none.
    void setResizePictureAtOffset(const FTInsertionOffset& position);
    void clearResizePicture();
    void deselectResizePictures();
    // The paragraph holding a picture in resize mode hands it over again
    // with the handle under the point.
    void findResizeModePicture(int x, int y);
    // The page showing a picture and the picture's top-left corner on it.
    bool findPictureCoordinates(const FTPicture* picture, FTPage*& page, int& x, int& y) const;
    void blinkCaret(bool on) { insertionPoint->setCaretState(on); }

    // Hit tests on the last drawing (FTDocumentHitTest.cpp). A display point
    // to the position under it; unset when there is none.
    FTInsertionOffset findXYOffset(int x, int y);
    // The same, falling back to the first or last position of the page.
    FTInsertionOffset findInsertionOffset(int x, int y);
    // The same for the text-input client.
    FTInsertionOffset findCharacterOffset(int x, int y);
    // Moves the caret to the point; false when no position lies there.
    bool findInsertionPoint(int x, int y, bool& bias);
    // A copy of the item holding the character before the position (a
    // style run cut to that character); nil without the paragraph.
    FTObjectPtr getObjectAtOffset(const FTInsertionOffset& position) const;
    // The style run at the caret (the paragraph's own); nil in resize mode.
    std::shared_ptr<FTStyleRun> getCurrentStyleRun() const;
    FTPicture* getPictureAtOffset(const FTInsertionOffset& position) const;

    // Lines (FTDocumentLines.cpp). The offset on a line of a paragraph
    // nearest a column (the caret's remembered x); 0 above the first line,
    // the length + 1 below the last or right of the last line's end.
    int findLineOffset(FTParagraph& paragraph, int x, int line, double scale);
    // The first line of the selection's start paragraph that holds selected
    // text and the last such line of its end paragraph (an end at a
    // paragraph's beginning counts as the previous paragraph's last line);
    // without a selection the caret's paragraph and line, twice.
    void findSelectionLines(int& startParagraph, int& startLine, int& endParagraph, int& endLine);
    // The position opens one of its paragraph's lines (offset 0 does).
    bool isOffsetBetweenLines(const FTInsertionOffset& position) const;
    // The picture under a display point of the visible pages, with its
    // paragraph; false (and the two left alone) below the last visible page.
    bool isPointInPicture(int x, int y, int scrollY, int visibleHeight, FTParagraph*& paragraph,
                          FTPicture*& picture);

    // Caret movement (FTDocumentCaret.cpp). The characters of the document
    // in front of a position, paragraph ends not counted.
    int insertionPointToOffset(int paragraph, int offset) const;
    // By characters (each paragraph end one); recompute renews the
    // remembered column.
    void moveInsertionPoint(int characters, bool recompute);
    // By lines, to the column x (display pixels) of the line above or below;
    // never more than one paragraph away; the remembered column is kept.
    void moveInsertionPointByLine(int lines, int x, double scale);
    void moveInsertionPointInCurrentLine(int x, double scale);
    void moveInsertionPointToBeginning(bool recompute);
    void moveInsertionPointToEnd(bool recompute);
    // To the start or the end of the line the caret is shown on.
    void moveInsertionPointToLineStart(bool recompute);
    void moveInsertionPointToLineEnd(bool recompute);

    // Selection by lines (FTDocumentLineSelection.cpp): Shift+Up -1, Shift+Down +1.
    void addToSelectionByLine(int lines);

    // Attributes of the selection, or of the caret without one
    // (FTDocumentSelectionQueries.cpp). any: one item has it, else all do;
    // candidate: a value that ends the walk at once (pass one no item has
    // to learn the common value, or the empty value when they differ);
    // uniform: every run shares the answer.
    int selectionAlignment(int candidate);
    Color selectionBackgroundColor(bool& uniform);
    bool selectionBold(bool any);
    Color selectionFontColor(bool& uniform);
    QString selectionFontName(const QString& candidate);
    int selectionFontSize(int candidate);
    QString selectionHyperLink(bool& newWindow);
    bool selectionHyperLinkColor(Color& normal, Color& rollover, Color& visited, Color& disabled, bool& ulNormal,
                                 bool& ulRollover, bool& ulVisited, bool& ulDisabled);
    bool selectionIsBackgroundColorDefined(bool& uniform);
    bool selectionItalic(bool any);
    double selectionLineSpacing(double candidate);
    bool selectionMarked(bool any);
    int selectionOpacity(int candidate);
    bool selectionShadow(Color& color, double& blur, double& offset, double& angle, double& opacity, bool any);
    bool selectionStrikethrough(bool any);
    bool selectionSubscript(bool any);
    bool selectionSuperscript(bool any);
    bool selectionUnderline(bool any);

    // Words and links (FTDocumentWords.cpp). The word boundary from the
    // caret in a direction; skipTrailing also passes the delimiters after
    // the word.
    FTInsertionOffset findWordBoundaryAtInsertion(bool forward, bool skipTrailing);
    // The word around the caret or a position: false at a paragraph's start
    // or end or beside a delimiter; else start and end (an unset one is made
    // from the position) bound the word.
    bool findWordBoundaryAtInsertion(FTInsertionOffset& start, FTInsertionOffset& end);
    bool findWordBoundaryAtOffset(const FTInsertionOffset& position, FTInsertionOffset& start,
                                  FTInsertionOffset& end);
    // Both in one paragraph with no delimiter (picture included) between them.
    bool inSameWord(const FTInsertionOffset& a, const FTInsertionOffset& b);
    // The whole neighbouring stretch carrying the link at the caret (or just
    // after or two characters before the position), across paragraphs.
    bool findHyperLinkBoundaryAtOffset(const FTInsertionOffset& position, FTInsertionOffset& start,
                                       FTInsertionOffset& end);

    // Drawing (FTDocumentDrawing.cpp). The visible part of the document
    // into the control's display: x is where the pages' left edge goes, y
    // minus the vertical scroll position, height the display's height.
    void draw(int x, int y, int height);
    // Draws again what lies within the area of the display (its pixels),
    // as a whole draw would leave it there: the caret's blink. False,
    // drawing nothing, where the sheets are not drawn straight into the
    // display (below zoom 1, outside page view).
    bool drawWithin(int x, int y, int height, const QRect& area);
    // The rows of the display drawn, top to bottom (none while top > bottom),
    // and the columns left to right that can differ from what they showed:
    // the sheets' width (the grey about them stays as it was).
    struct Rows
    {
        int top = 0;
        int bottom = -1;
        int left = 0;
        int right = -1;
    };
    // Page view at a zoom of 1 or more: draws again only the rows of the
    // paragraph's lines first to last where they show, and all that
    // overlaps them, as a whole redraw draws them, and answers which; none,
    // and nothing drawn, in the other views.
    std::optional<Rows> drawLines(const FTParagraph& paragraph, int first, int last, int x, int y, int height);
    // The visible pages, or only the rows of some lines of one paragraph on
    // them (those are added to `drawn`).
    void drawPageViewMode(int x, int y, int height, const FTParagraph* only, int first, int last,
                          Rows* drawn = nullptr);
    // Page view: a page's sheet where the display shows it.
    struct SheetOnDisplay
    {
        int page, left, top, width, height;
    };
    // The sheets of the pages a display of that height shows, x and y as for draw.
    std::vector<SheetOnDisplay> visibleSheets(int x, int y, int height) const;
    // The top of a page's sheet in the display, y as for draw.
    int sheetTop(int page, int y) const;
    // The size of a sheet drawn straight into the display.
    QSize sheetSize() const;
    // Page view: the display's background in a colour, x and y as for draw.
    // Where a zoom of 1 or more draws the sheets straight into the display
    // in an opaque colour, they hide what lies under them, so the
    // background is filled only around them.
    void fillPageViewBackground(Graphics& g, const Color& color, int x, int y) const;
    void drawNormalViewMode(int x, int y);
    // Prints pages first to last (from 0) onto a print job's Graphics, laid
    // out on the printable area of the setup's paper. The page size,
    // margins, zoom and update state are given back on every path. A
    // Graphics that is no printer receives page 0 only.
    void print(Graphics& g, const PrinterSetup& setup, int first, int last);
    // The setup being printed with; nil outside print.
    const PrinterSetup* getPrinterSetup() const { return printer; }
    // Print offsets are not used: they stay 0.
    void setPrintMarginOffsets(double, double, double, double) {}
    // The off-screen picture one page at a time is drawn into: a sheet at
    // the display scale in page view, the display's size otherwise. It is
    // made when first drawn into: a document that is only read, laid out or
    // printed (and the scratch document a letter is read into) needs none.
    void adjustClippingPage();
    Picture* getClippingPage() const;
    // Scrolls the view to the top of a page.
    void moveToPage(int page);

    bool isTyping = false;

private:
    // Caret and line selection helpers.
    struct LineSelectionState;
    LineSelectionState lineSelectionState(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void setEnds(const LineSelectionState& state, FTInsertionOffset& start, FTInsertionOffset& end);
    // The caret's paragraph and the line the caret is shown on.
    FTParagraph* caretLine(int& line) const;
    static double lineColumn(FTParagraph& paragraph, int line, int x, double scale);
    void moveToLine(FTParagraph* paragraph, int line, int x, double scale);
    bool addToSelectionByLineAnchorLeft(int lines, FTInsertionOffset& start, FTInsertionOffset& end);
    bool addToSelectionByLineAnchorRight(int lines, FTInsertionOffset& start, FTInsertionOffset& end);
    bool addToSelectionByLineAnchorNone(int lines, FTInsertionOffset& start, FTInsertionOffset& end);
    bool addToSelectionByLineRangeCheck(int& paragraph, int& line);
    bool addToSelectionCheck(int startParagraph, int startOffset, int endParagraph, int endOffset, double x);
    static int afterMonolithicItem(FTParagraph& paragraph, int line, int offset);
    int paragraphLength(int index) const;
    // The pending style decides when there is one (an attribute it does not
    // define counts as off); else the run at the caret.
    bool pendingOrCaret(bool (*pending)(const FTCharacterStyle&), bool (*run)(const FTStyleRun&)) const;

    // The XML form (FTDocumentXML.cpp): the form of the paragraphs given,
    // with this document's page set-up and styles, and with what the host
    // adds when the paragraphs are the whole document's; and the readers of
    // the form's parts, each at its element's start.
    QString formOf(const std::vector<FTParagraphPtr>& list, bool whole);
    // The RTF of the paragraphs given, with this document's stylesheet and
    // page set-up.
    QByteArray rtfOf(const std::vector<FTParagraphPtr>& list);
    void writeXmlHead(XmlWriter& writer);
    void xmlHandleVersion(const XmlAttributes& attributes);
    void xmlHandleDocument(const XmlAttributes& attributes);
    void xmlHandleParagraphStyle(XmlReader& reader);
    void xmlHandleCharacterStyle(XmlReader& reader);
    void xmlHandleAddParagraphs(XmlReader& reader);
    // Another document's page set-up, page colour and XML tags, and its
    // styles when asked.
    void takeSetUpOf(const FTDocument& other, bool withStyles);
    // A scratch document on the same control with this document's page
    // set-up and form fields, for reading outside input into: with this
    // document's styles for an insertion, with the program's own for a
    // whole new content (a letter carries only the styles it brings).
    std::unique_ptr<FTDocument> makeScratch(bool withStyles) const;
    // Takes a scratch document's paragraphs, styles, page set-up and form
    // fields as this document's own; selection and caret start afresh.
    void adoptContent(FTDocument& scratch);
    // Inserts the items of paragraphs read from outside (a form, RTF) at
    // the caret: the first into the caret's paragraph, each further one
    // into a new paragraph split off at the caret, the last followed by
    // what stood behind the caret. The first takes its piece's format when
    // firstTakesFormat, those between always, the last when lastTakesFormat
    // (else it keeps the caret paragraph's, as it was).
    void insertParagraphs(const std::vector<FTParagraphPtr>& pieces, bool firstTakesFormat, bool lastTakesFormat);
    // The paste's form of insertParagraphs: text pasted into a paragraph
    // keeps the paragraph's format, and a piece brings its own only as a
    // whole paragraph (one its paragraph end closes) that stands on its own:
    // the first one when the caret stood at its paragraph's start, and
    // those between.
    void pasteParagraphs(const std::vector<FTParagraphPtr>& pieces);
    // Reads a form's paragraphs into a scratch document, then deletes the
    // selection and lets `insert` put them in at the caret.
    void insertForm(const QString& xml, const std::function<void(const std::vector<FTParagraphPtr>&)>& insert);
    // A new paragraph with the attributes of `paragraph`, holding what
    // follows `offset` in it; not yet in the paragraph list.
    FTParagraphPtr splitParagraph(FTParagraph& paragraph, int offset);
    // Puts new paragraphs into the list after `after` in one move and
    // renumbers the paragraphs that follow once, so that inserting many
    // paragraphs takes time linear in the document's length.
    void placeParagraphs(const FTParagraph& after, std::span<const FTParagraphPtr> created);
    // Ends resize mode before its picture is deleted; the picture's position.
    int leaveResizeMode();
    // Deletes the character at a position (from 1) of a paragraph.
    void deleteCharacterAt(FTParagraph& paragraph, int position);

    // Applies a character command to every paragraph piece of a range.
    template <typename Whole, typename Range>
    void forRange(FTInsertionOffset start, FTInsertionOffset end, Whole whole, Range range);
    // slicesStand, when given: every paragraph composed kept its page slices.
    void composeParagraphs(int& first, int& last, bool& heightChanged, bool* slicesStand = nullptr);
    void composePageViewPages();
    // Where a layout made again after an edit meets the one it replaces:
    // from the slice of `paragraph` that the new layout places on `newPage`
    // as the old one did on `oldPage`, every slice stands (-1: never met).
    struct Meeting
    {
        int paragraph = -1;
        int oldPage = 0;
        int newPage = 0;
    };
    // With `follow`, the paragraphs after `last` keep their slices from the
    // first one placed where it stood before.
    Meeting composePageProxies(int first, int last, bool toEnd, bool follow = false);
    // The pages an edit from paragraph `first` to `last` changed, laid out
    // again up to where the layout meets the old one.
    void repaginate(int first, int last);
    void composePagePages(int firstPage, int lastPage, bool force);
    // The pages firstPage on filled with the slices of the paragraphs from
    // `first` to `last`.
    void fillPages(int first, int last, int firstPage, int lastPage, bool force);
    // Composes the waiting paragraphs from waitingFrom, `count` of them.
    void composeStretch(int count);
    int findStartParagraph(int page) const;
    void composeNormalViewPages();
    double pageStep() const;
    FTPage* newPageAt(int index);
    void noteReshapedFrom(int index) { reshapedFrom = std::min(reshapedFrom, std::max(index, 0)); }

    bool allPagesDirty = false;
    AnchorTag anchor = AnchorNone;
    Color borderColors[7];
    std::map<int, std::shared_ptr<FTCharacterStyle>> characterStyles;
    std::shared_ptr<FTParagraphStyle> defaultParagraphStyle;
    std::vector<std::shared_ptr<FTTabStop>> defaultTabStops;
    // In ascending order, each once: a sorted vector rather than a set,
    // whose node for each paragraph of a letter read cost ten times more.
    std::vector<int> dirtyIndexes;
    // A scratch document keeps none: its paragraphs are marked where they
    // are taken, and a letter read would fill the set for nothing.
    bool keepsDirtyIndexes = true;
    FTUtilities::DocumentMargins docMargins{8.5, 11.0};
    std::unique_ptr<FTInsertionPoint> insertionPoint;
    FTUtilities::DisplayMargins margins{1.0, 1.0, 1.0, 1.0};
    double normalViewPageHeight = 0;
    struct ClippingSize
    {
        int width = 1;
        int height = 1;
        double pixelRatio = 1;
        bool operator==(const ClippingSize&) const = default;
    };
    ClippingSize clippingSize;
    mutable std::shared_ptr<Picture> clippingPage;
    const PrinterSetup* printer = nullptr;
    Color pageBackgroundColor = Color::RGB(0xFF, 0xFF, 0xFF);
    std::vector<FTPagePtr> pages;
    int pageSpace = 10;
    std::vector<FTParagraphPtr> paragraphs;
    std::vector<std::shared_ptr<FTParagraphStyle>> paragraphStyles;
    FTUtilities::PrintMarginOffset printOffset;
    int resizeHandle = 0;
    FTParagraph* resizeParagraph = nullptr;
    FTPicture* resizePicture = nullptr;
    double resolution = 72;
    FTInsertionOffset selectEnd;
    FTInsertionOffset selectStart;
    std::unique_ptr<FTSpellCheckTimer> spellCheckTimer;
    std::unique_ptr<FTUpdateDataTimer> updateDataTimer;
    QString xmlCreator;
    QString xmlDocumentTag;
    QString xmlFileType;
    QString xmlFileVersion;
    int composedParagraphCount = -1;
    // The first paragraph whose place in the list changed (one added or
    // taken away) since the last composition; none when past the end.
    int reshapedFrom = std::numeric_limits<int>::max();
    CompositionCounts lastComposition;
    // The first paragraph of a whole composition still waiting (-1: none),
    // and the paragraphs the letter had when it began.
    int waitingFrom = -1;
    int waitingParagraphCount = 0;
    // Paragraphs change on the composing threads too (composing tidies a
    // paragraph's runs), several at once: the record takes a lock, which
    // an edit on the event loop finds free. While nobody reads the record
    // (before the first take, after it overflowed) no lock is taken.
    std::mutex replacedLock;
    ReplacedRevisions replaced{.revisions = {}, .complete = false};
    std::atomic<bool> recordingReplaced{false};
    void noteInsertionAt(int index);
};
