#pragma once
// The formatted-text editor control. It owns one document and shows it in
// one of four views (0 page, 1 normal, 2 edit, 3 single) inside an
// off-screen display picture that its paint handler copies to the screen;
// it scrolls through two scrollbars its host supplies, redraws on a 55 ms
// timer after edits, prints its pages, and tells its host what happens
// through its events.
//
// Events. The events the control shares with its base class (Open, Close,
// Paint, MouseDown, MouseDrag, MouseUp, MouseMove, MouseEnter, MouseExit,
// MouseWheel, DoubleClick, GotFocus, LostFocus, DragEnter, DragExit,
// DropObject, EnableMenuItems, ConstructContextualMenu, ContextualMenuAction,
// DoCommand) reach the host through the base class's On... handlers, raised
// by the control after its own handling. Its own events are the On...
// members below. An event without a handler answers no (False, nil, 0, "").
//
// Coordinates: display coordinates are pixels of the display picture, which
// lies one point inside the control (a frame for the border); the scroll
// offsets xDisplayPosition and yDisplayPosition are stored negated.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/TextInputCanvas.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DragItem;
class FTAutoCompleteWindow;
class FTCharacterStyle;
class FTCompositionTimer;
class FTCustom;
class FTInsertionPointTimer;
class FTLine;
class FTObject;
class FTPage;
class FTParagraphProxy;
class FTParagraphStyle;
class FTPicture;
class FTScrollbar;
class FTSpellCheckWord;
class FTStyleRun;
class FTUndoManager;
class FTUpdateTimer;
class Graphics;
class MenuItem;
class Picture;
class PrinterSetup;
class ScrollBar;
class XmlElement;

class FormattedText : public TextInputCanvas, public FTHost
{
public:
    FormattedText(::Window* host, const QString& name, int index = NoIndex);
    ~FormattedText() override;
    QString typeName() const override { return QStringLiteral("FormattedText"); }

    // Design values, applied when the control opens (lengths in inches).
    Color BorderColor = Color::RGB(0xA0, 0xA0, 0xA0);
    double BottomMargin = 0.0;
    double LeftMargin = 0.0;
    double RightMargin = 0.0;
    double TopMargin = 0.0;
    int DisplayAlignment = 0;
    bool DragAndDrop = true;
    bool DrawControlBorder = true;
    double EditViewMargin = 0.06;
    double EditViewPrintMargin = 0.0;
    bool HScrollbarAutoHide = false;
    bool VScrollbarAutoHide = false;
    // Print margins.
    float myBottomMargin = 0.0f;
    float myLeftMargin = 0.0f;
    float myRightMargin = 0.0f;
    float myTopMargin = 0.0f;
    double PageHeight = 11.0;
    double PageWidth = 8.5;
    int UndoLimit = 128;
    // The marked (incomplete) text of an input method; nil when none.
    std::shared_ptr<TextRange> TIC_m_incompleteTextRange;
    // A deferred redraw is pending.
    bool updateFlag = false;
    // The page's horizontal offset for DisplayAlignment, set at each draw.
    int xDisplayAlignmentOffset = 0;

    // Default text attributes. The font passes through checkFontName, a size
    // of 0 or less stands for 12, an interval of 0 or less for 0.5 inch.
    void SetDefaultFont(const QString& value);
    void SetDefaultFontSize(int value);
    void SetDefaultTabStop(double value);

    // The host's handlers of the control's own events.
    std::function<bool(FTInsertionPoint&, QString&, std::vector<QString>&)> OnAutoCompleteOptions;
    std::function<std::shared_ptr<FTParagraphStyle>()> OnDefaultParagraphStyle;
    std::function<void(FTParagraphProxy&, FTLine&, Graphics&, bool, int, int, double, double, int, int, int, bool,
                       double)>
        OnDrawLine;
    std::function<void(const FolderItem&, const FTInsertionOffset&)> OnDropFolderItem;
    // The host's drop handler answers here whether it took the drop (True:
    // the control does nothing more); the base class's void form is unused.
    std::function<bool(DragItem&, int)> OnDropObject;
    // A file pasted or dropped that the control would read and cannot (the
    // exception names it and says why): the host tells the user. The
    // paste or drop leaves the letter and its undo steps as they were.
    std::function<void(const IOException&)> OnFileNotRead;
    std::function<FTScrollbar*()> OnGetHorizontalScrollbar;
    std::function<FTScrollbar*()> OnGetVerticalScrollbar;
    std::function<void(const QString&)> OnHyperlinkClick;
    std::function<bool(FTPicture&)> OnInsertImage;
    std::function<void(const FTInsertionOffset&, const FTInsertionOffset&)> OnInsertionPointChanged;
    std::function<void(QString&)> OnKeyPress;
    std::function<std::shared_ptr<FTDocument>()> OnNewDocument;
    std::function<std::shared_ptr<FTPage>()> OnNewPage;
    std::function<void(FTObject&)> OnObjectDoubleClick;
    std::function<bool()> OnPasteAction;
    std::function<void(Graphics&)> OnPostDisplayDraw;
    std::function<void(Graphics&, FTPage&, bool, double)> OnPostPageDraw;
    std::function<void(Graphics&)> OnPreDisplayDraw;
    std::function<void(Graphics&, FTPage&, bool, double)> OnPrePageDraw;
    std::function<void(int, int)> OnScrollChanged;
    std::function<void()> OnSelectionChanged;
    std::function<void(int, int)> OnSingleClick;
    std::function<std::vector<FTSpellCheckWord>(const QString&)> OnSpellCheckParagraph;
    std::function<bool(const QString&)> OnSpellCheckWord;
    std::function<void()> OnTextChanged;
    std::function<void(int, int)> OnTripleClick;
    std::function<void(const XmlElement&)> OnUnrecognizedXmlObject;
    std::function<void(const QString&, FTBase&)> OnXmlDecodeTag;
    std::function<QString(FTBase&)> OnXmlEncodeTag;
    std::function<std::shared_ptr<FTObject>(const XmlElement&)> OnXmlObjectCreate;

    // Lifecycle: the open and close sequences.
    void Event_Open() override;
    void Event_Close() override;

    // Raisers of the control's events for the document model.
    std::shared_ptr<FTParagraphStyle> callDefaultParagraphStyle() override;
    void callDrawLine(FTParagraphProxy& proxy, FTLine& line, Graphics& g, bool a, int b, int c, double d, double e,
                      int f, int h, int i, bool printing, double scale) override;
    std::shared_ptr<FTPage> callNewPage();
    void CallObjectDoubleClick(FTObject& item);
    void callPrePageDraw(Graphics& g, FTPage& page, bool printing, double scale) override;
    void callPostPageDraw(Graphics& g, FTPage& page, bool printing, double scale) override;
    void callSelectionChangedEvent();
    std::vector<FTSpellCheckWord> callSpellCheckParagraphEvent(const QString& text);
    void callTextChanged();
    void callUnrecognizedXmlObject(const XmlElement& element) override;
    void callXmlDecodeTag(const QString& tag, FTBase* target) override;
    QString callXmlEncodeTag(FTBase* target) override;
    std::shared_ptr<FTObject> callXmlObjectCreate(const XmlElement& element) override;
    bool checkPicture(FTPicture* picture) override;
    void selectionChanged() override
    {
        if (!holdSelectionNotices)
            callSelectionChangedEvent();
    }
    void insertionPointChanged(const FTInsertionOffset& previous, const FTInsertionOffset& current) override;
    std::vector<std::pair<int, int>> callSpellCheckParagraph(const QString& text) override;

    // Text-input client: the platform's text system addresses the document
    // as one run of characters (each paragraph end one character), counted
    // from 0; the Qt input-method adapter converts.
    int Event_TextLength() override;
    QString Event_TextForRange(const std::shared_ptr<TextRange>& range) override;
    int Event_BaselineAtIndex(int index) override;
    int Event_CharacterAtPoint(int x, int y) override;
    QString Event_FontNameAtLocation(int location) override;
    int Event_FontSizeAtLocation(int location) override;
    std::shared_ptr<TextRange> Event_IncompleteTextRange() override;
    std::shared_ptr<TextRange> Event_SelectedRange() override;
    std::optional<QRect> Event_RectForRange(const std::shared_ptr<TextRange>& range) override;
    bool Event_IsEditable() override { return true; }
    int callBaseLineAtIndex(int index) { return Event_BaselineAtIndex(index); }
    int CallCharacterAtPoint(int x, int y) { return Event_CharacterAtPoint(x, y); }
    QString callTextForRange(const std::shared_ptr<TextRange>& range) { return Event_TextForRange(range); }
    int callTextLength() { return Event_TextLength(); }
    QString CallFontNameAtLocation(int location) { return Event_FontNameAtLocation(location); }
    int callFontSizeAtLocation(int location) { return Event_FontSizeAtLocation(location); }
    // Flat index <-> document position.
    FTInsertionOffset TIC_GetInsertionOffsetFromOffset(int index);
    int TIC_GetOffsetFromInsertionOffset(const FTInsertionOffset& position);
    bool TIC_GetLineAtCharacterIndex(FTDocument* document, int index, FTLine*& line,
                                     int& offsetInLine);
    FTStyleRun* TIC_GetStyleRunAtOffset(int index);

    // Mouse and focus handlers of the base class.
    void Event_MouseMove(int x, int y) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    void callGotFocus();
    void callLostFocus();
    void callMouseMove(int x, int y);
    void callMouseEnter();
    void callMouseExit();
    void callInsertionPointChangedEvent(const FTInsertionOffset& previous, const FTInsertionOffset& current);

    // Edit menu and contextual menu.
    void Event_EnableMenuItems() override;
    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    bool callConstructContexualMenu(MenuItem& base, int x, int y);
    bool callContextualMenuAction(MenuItem* hitItem);
    void callEnableMenuItems();
    bool isUndoActionAvailable();
    bool isRedoActionAvailable();
    bool isCutActionAvailable();
    bool isCopyActionAvailable();
    bool isClearActionAvailable();
    bool isPasteActionAvailable();

    // View modes, zoom and page geometry.
    void setPageViewMode();
    void setNormalViewMode();
    void setEditViewMode(double margin) { setEditViewMode(margin, margin, margin, margin); }
    void setEditViewMode(double left, double right, double top, double bottom);
    void setSingleViewMode(double margin) { setSingleViewMode(margin, margin, margin, margin); }
    void setSingleViewMode(double left, double right, double top, double bottom);
    void setScale(double value, bool update) override;
    double getScaledValue(double value) const { return value * scale; }
    double getDisplayScale() const override { return displayScale * (IsHiDPT ? 2 : 1); }
    double GetResolution() const override { return IsHiDPT ? 144 : 72; }
    void setPageSize(double width, double height);
    void setMargins(double left, double right, double top, double bottom);
    void setDisplayAlignment(int alignment);
    int getDisplayAlignment() const { return DisplayAlignment; }
    int calculateDisplayAlignmentOffset(int alignment) const;
    bool isValidParagraphMargins(double left, double right, double firstIndent) const;
    int convertDisplayToAbsoluteCoordinates(int y) const;
    void convertDisplayToPageCoordinates(int x, int y, int& page, int& pageX, int& pageY) const override;
    void convertPageToDisplayCoordinates(int page, int pageX, int pageY, int& x, int& y) const;
    int getXDisplayPosition() const override { return xDisplayPosition; }
    int getYDisplayPosition() const override { return yDisplayPosition; }

    // Display picture, drawing and redraw.
    void Event_Paint(Graphics& g) override;
    void Refresh(bool eraseBackground = true) override;
    void draw();
    void drawBackground(int x);
    void blinkCaret(bool on);
    // Where the caret was last drawn in the display, with the pixels beside
    // it; none before it was drawn.
    std::optional<QRect> caretArea();
    void invalidateBackground() override { hasMoved = true; }
    bool displayMoved() const override { return hasMoved; }
    Graphics* getDisplay() override;
    std::shared_ptr<Picture> getDisplayPicture() const { return picDisplay; }
    int getDisplayWidth() const override;
    int getDisplayHeight() const override;
    double getDisplayPixelRatio() const override;
    // Asks for the deferred redraw (FTUpdateTimer).
    void update();
    void update(bool recompose, bool redraw) override;
    void updateDraw();
    void updateFull();
    // A letter read or opened: its first pages (those the display shows)
    // composed and drawn, the rest composed a stretch at a time on the idle
    // turns of the event loop after (FTCompositionTimer), once the control
    // has painted them when its window shows.
    void updateFirstPages();
    // Whether a redraw that is no edit (the focus coming or going) composes
    // what changed: not while a letter read waits for its idle turns, of
    // which the pages shown need nothing.
    bool mayRecompose() const;
    // Composes the next stretch of what waits; false once nothing does, or
    // while the first pages of a shown control wait for their paint (which
    // sets the stretches going again).
    bool composeWaiting();
    // Composes whatever of the letter still waits, at once: every input
    // and command meets the whole letter.
    void finishComposition();
    void updatePartial(int pagesBefore, int pagesAfter);

    // Printing.
    void print(Graphics& g, const PrinterSetup* setup, int first, int last);
    // Print offsets are not used.
    void setPrintMarginOffsets(double, double, double, double) {}

    // Scrolling.
    void adjustScrollbarParameters();
    void hScroll(int value);
    void vScroll(int value);
    void hScrollTo(int x);
    void vScrollTo(int y) override;
    void scrollToCaret();
    void scrollToMouse(int x, int y);
    void scrollToSelection();
    void showHorizontalScrollbar(bool show);
    void showVerticalScrollbar(bool show);
    void resize();
    FTScrollbar* getHScrollbar() const { return hScrollbar; }
    FTScrollbar* getVScrollbar() const { return vScrollbar; }
    bool getFocusState() const override { return focusState; }
    void openScrollbars();

    // Selection rectangles and anchors.
    void findSelectionRectangle(int& x, int& y, int& width, int& height);
    bool findPictureCoordinates(FTPicture* picture, FTPage*& page, int& x, int& y);
    // The picture in resize mode back at its source's size, with undo.
    void resetImageSize();

    // Content replacement and insertion. A replacement empties the undo
    // history; a failed read leaves the document as it was and throws.
    void setText(const QString& text);
    // RTF comes as the bytes it is, from a file, the clipboard or a drop:
    // it names the character set of its 8-bit text itself (\ansicpg,
    // \mac, \fcharset), so no decoding may come between.
    void setRTF(const QByteArray& rtf);
    void setRTF(const char* rtf) { setRTF(QByteArray(rtf)); }
    void setXML(const QString& xml);
    // Pastes, drops or moves RTF or the XML form in at the caret: text that
    // goes into a paragraph keeps the paragraph's format (FTDocument's
    // pasteParagraphs).
    void insertRTF(const QByteArray& rtf);
    void insertXML(const QString& xml);
    void insertText(const QString& text);
    void insertTab(int count);
    void insertPicture(const Picture* picture, const FolderItem* file);
    void insertFTPicture(const std::shared_ptr<FTPicture>& picture);
    void insertObject(const std::shared_ptr<FTObject>& item);
    // A page break at the caret (in place of the selection).
    void insertPageBreak();
    // The insertions above recorded as one undo step named "Paste"; nothing
    // on a read-only control.
    void InsertTextWithUndo(const QString& text);
    void InsertRTFWithUndo(const QByteArray& rtf);
    void insertPictureWithUndo(const Picture* picture);
    // A custom item inserted and recorded under the caller's name.
    void insertCustomObject(const std::shared_ptr<FTCustom>& item, const QString& undoName);
    // A paragraph style applied to the selected paragraphs, with undo.
    void setParagraphStyle(int styleId);
    void setReadOnly(bool value);
    void setInsertionPoint(const FTInsertionOffset& position, bool calcCaret);
    void setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret);
    void setInsertionPoint(int paragraphIndex, int offset, bool calcCaret);

    // Style binding and default text attributes.
    void setSelectStyleBinding();
    std::shared_ptr<FTCharacterStyle> getCurrentStyleBinding() const override { return styleBinding; }
    static QString checkFontName(const QString& name) { return FTHost::checkFontName(name); }

    // Queries.
    FTDocument* getDoc() const override { return doc.get(); }
    FTUndoManager* getUndoManager() const { return undo.get(); }
    int getTripleClickTime() const { return tripleClickTime; }
    bool isInitialized() const { return initialized; }
    int getWordCount() const;
    QString getOptimizationData() const;
    std::shared_ptr<FTDocument> clone(FormattedText& target) const;
    // Appends another control's whole content at the end of this document.
    void appendFormattedText(FormattedText& other);
    void audit() {}

    // ---- Input and editing ----
    // Keys (FormattedTextKeyboard.cpp). The road of every key, in the
    // framework's key strings: a custom object in resize mode may claim it,
    // else it moves the caret, scrolls, deletes, completes a word or is
    // typed (a KeyPress handler may replace it first). False only for a
    // Ctrl shortcut, which the caller handles.
    bool callKeyDown(const QString& key);
    // Page Up and Page Down: scroll a display height; the caret stays
    // (FormattedTextCaretKeys.cpp).
    void HandlePageUp(bool inhibit);
    void HandlePageDown(bool inhibit);

    // The text-input client (FormattedTextTextInput.cpp).
    void Event_InsertText(const QString& text, std::shared_ptr<TextRange> range) override;
    void Event_SetIncompleteText(const QString& text, std::shared_ptr<TextRange> replacementRange,
                                 std::shared_ptr<TextRange> relativeSelection) override;
    void Event_DiscardIncompleteText() override;
    bool Event_DoCommand(const QString& command) override;
    bool callDoCommand(const QString& command);
    void callInsertTextEvent(const QString& text, std::shared_ptr<TextRange> range);
    void moveCaretToBeginning();

    // The mouse (FormattedTextMouse.cpp, FormattedTextMouseDrag.cpp).
    // Coordinates of the call* forms are display coordinates.
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool callMouseDown(int x, int y);
    void callMouseDrag(int x, int y);
    void callMouseUp(int x, int y);
    bool callMouseWheel(int x, int y, int deltaX, int deltaY);
    // Selects the word the caret stands in.
    void selectWordFromInsertionPoint();

    // The Edit menu and the clipboard (FormattedTextClipboard.cpp).
    void copySelected();
    void editCopyAction();
    void editCutAction();
    void editClearAction();
    void editPasteAction();
    void editUndoAction();
    void editRedoAction();
    bool _EditClear_Action();
    bool _EditCopy_Action();
    bool _EditCut_Action();
    bool _EditPaste_Action();
    bool _EditRedo_Action();
    bool _EditUndo_Action();

    // Drag and drop (FormattedTextDragDrop.cpp). A drag of the selection;
    // with test the item is kept in memory and no drag runs.
    std::unique_ptr<DragItem> handleContentDrag(int x, int y, bool test);
    void Event_DropObject(DragItem& item, int action) override;
    void callDropObject(DragItem& item, int action);
    // Moves the picture just before source to destination (a picture
    // dragged inside the control).
    void handleMovePicture(const FTInsertionOffset& source, const FTInsertionOffset& destination);

    // Character formatting of the selection, else of the word at the caret,
    // else of the text typed next (FormattedTextFormatting.cpp).
    void changeBoldStyle();
    void changeItalicStyle();
    void changeUnderlineStyle();
    void changeStrikeThrough();
    void changeSubscript();
    void changeSuperscript();
    void changePlainStyle();
    void changeFont(const QString& name);
    void changeSize(int size);
    void makeFontBigger();
    void makeFontSmaller();
    void changeTextColor(const Color& color);
    void changeBackgroundColor(const Color& color);
    void changeBackgroundColor();
    void changeMark(const Color& color);
    void changeMark();
    void changeCharacterStyle(int styleId);

    // Paragraph, link, effect and case commands (FormattedTextCommands.cpp).
    void changeLeftAlignment();
    void changeCenterAlignment();
    void changeRightAlignment();
    void changeLineSpacing(double spacing);
    void changeParagraphBackgroundColor();
    void changeParagraphBackgroundColor(const Color& color);
    void changeParagraphMarigns(FTParagraph* paragraph, double firstIndent, double leftMargin, double rightMargin,
                                double beforeSpace, double afterSpace);
    void changeParagraphMarigns(int first, int last, double firstIndent, double leftMargin, double rightMargin,
                                double beforeSpace, double afterSpace);
    void changeHyperLink(const QString& target, bool inNewWindow);
    void changeHyperLinkColor(const Color& normal, const Color& rollover, const Color& visited,
                              const Color& disabled, bool underlineNormal, bool underlineRollover,
                              bool underlineVisited, bool underlineDisabled);
    void removeHyperLink();
    void ChangeOpacity(double opacity);
    void ChangeShadow(bool hasShadow, const Color& color, double offset, double blur, double opacity, double angle);
    void changeToLowerCase();
    void changeToTitleCase();
    void changeToUpperCase();
    void changeMarginGuides(bool show);

    // The selection's attributes for the host (FormattedTextQueries.cpp);
    // without a selection the caret's, the pending style first.
    bool selectionBold(bool any);
    bool selectionItalic(bool any);
    bool selectionUnderline(bool any);
    bool selectionStrikethrough(bool any);
    bool selectionSubscript(bool any);
    bool selectionSuperscript(bool any);
    bool selectionMarked(bool any);
    QString selectionFontName();
    int selectionFontSize();
    Color selectionFontColor(bool& uniform);
    Color selectionBackgroundColor(bool& uniform);
    bool selectionHasBackgroundColor(bool& uniform);
    int selectionAlignment();
    double selectionLineSpacing();
    double SelectionOpacity();
    QString selectionHyperLink(bool& inNewWindow);
    bool selectionHyperLinkColor(Color& normal, Color& rollover, Color& visited, Color& disabled,
                                 bool& underlineNormal, bool& underlineRollover, bool& underlineVisited,
                                 bool& underlineDisabled);
    bool SelectionShadow(Color& color, double& blur, double& offset, double& angle, double& opacity, bool any);
    void selectAll();
    void selectSegment(const FTInsertionOffset& start, const FTInsertionOffset& end);
    void selectSegment(int startParagraph, int startOffset, int endParagraph, int endOffset);

    // Search and replace (FormattedTextSearch.cpp). An unset start or end
    // stands for the document's start or end.
    bool search(const QString& find, const FTInsertionOffset& start, const FTInsertionOffset& end,
                FTInsertionOffset& foundStart, FTInsertionOffset& foundEnd);
    void replaceAll(const QString& find, const QString& replacement, const FTInsertionOffset& start,
                    const FTInsertionOffset& end);

    // Spelling (FormattedTextSpelling.cpp).
    void checkSpelling(bool background);
    void checkSpellingLive(const FTInsertionOffset& previous, const FTInsertionOffset& current);
    void clearMisspelledIndicators();
    void clearKeyStrokeTiming();

    // Removing the selection or everything without an undo record
    // (FormattedTextClearing.cpp).
    void deleteSelected();
    void deselectAll();
    void deleteAll();

    // Autocompletion (FormattedTextAutoComplete.cpp).
    bool getAutoCompleteOptions(QString& prefix, std::vector<QString>& options) override;
    void PositionAutoCompleteWindow(int x, int y) override;
    void showAutoComplete(const QString& prefix, const std::vector<QString>& options);
    void hideAutoComplete();
    void setAutoCompleteOptions(std::vector<QString> options);
    bool isAutoCompleteVisible() const { return m_bAutoCompleteVisible; }
    FTAutoCompleteWindow* getAutoCompleteWindow() const { return m_wAutoComplete; }

protected:
    // The control's own Open event, raised at the end of the open sequence.
    virtual void raiseOpen();
    // The host's horizontal scrollbar; nil when it supplies none.
    virtual FTScrollbar* Event_GetHorizontalScrollbar();
    void checkDisplayMode();
    void adjustDisplayPicture();
    void drawBorder(Graphics& g);
    void drawCorner(Graphics& g);
    void adjustScrollbars();
    void constrainToDisplay(int& x, int& y, int& width, int& height) const;
    FTInsertionOffset findAnchorPosition(int type, const FTInsertionOffset& position, bool forward);
    void setEditMenuAutoEnable(bool enable);
    void setMousePointer(int x, int y);
    void setHandleCursor(int handle);
    void setMouseCursor(int cursor) override;
    int getMouseCursor() const override { return MouseCursor(); }
    void setVisibleCursorState(bool visible);
    bool isArrowKeyPressed() const;
    bool isCommandKeyPressed() const;
    bool isOptionKeyPressed() const;
    void setUpAcceptDrops();
    // The frame of every content replacement: updates held back, the undo
    // history emptied, the display following the new content, one TextChanged.
    void replaceContent(const std::function<void()>& replace);
    // The frame of a recorded insertion: the replaced selection and the
    // inserted range go on the undo history as one step.
    void insertWithUndo(const std::function<void()>& insert);
    void setStyleBinding(FTObject* source);
    void findInsertionReferences(std::shared_ptr<FTCharacterStyle>& style, std::shared_ptr<FTStyleRun>& run);
    // Sets the deferred redraw going, whatever the inhibition (after an
    // edit: a burst of edits is redrawn once a tick).
    void redrawSoon(bool afterEdit);
    // The blink: draws again and paints only the caret's area, over the
    // display as the last draw left it; false when the display waits for
    // more than the caret.
    bool redrawCaret();

    std::shared_ptr<FTDocument> doc;
    std::unique_ptr<FTUndoManager> undo;
    FTScrollbar* hScrollbar = nullptr;
    FTScrollbar* vScrollbar = nullptr;
    std::unique_ptr<FTInsertionPointTimer> insertionPointTimer;
    std::unique_ptr<FTUpdateTimer> updateTimer;
    std::unique_ptr<FTCompositionTimer> compositionTimer;
    // The first pages of a letter read are composed and not yet painted:
    // the idle turns before that paint are the window's to show them.
    bool restAfterPaint = false;
    std::shared_ptr<Picture> picDisplay;

    bool initialized = false;
    int tripleClickTime = 0;
    FTUtilities::AutoEnableData editMenuAutoEnableState;
    FTInsertionOffset contextualInsertionOffset;
    FTPicture* targetContextualMenuPicture = nullptr;
    // Typing since the last redraw, when all of it went into one paragraph
    // with nothing else waiting to be drawn: the paragraph, where the typing
    // began and its lines before it. Its redraw then draws only the rows of
    // the lines it changed, when every line is as high as it was.
    struct Typing
    {
        struct Line
        {
            int start;
            int length;
            double height;
            bool operator==(const Line&) const = default;
        };
        int paragraph = -1;
        int paragraphs = 0;
        int at = 0;
        int length = 0;
        std::vector<Line> lines;
        static std::vector<Line> linesOf(FTParagraph& paragraph);
    };
    bool hasMoved = false;
    Typing typing;
    // Typing went where the quick redraw does not serve until the next redraw.
    bool typingScattered = false;
    // Draws only the typed paragraph's rows and answers which; none,
    // drawing nothing, when its layout or anything else on the display
    // changed.
    std::optional<FTDocument::Rows> drawTyping(const Typing& typed);
    int lastXDisplayPosition = -100000;
    int lastYDisplayPosition = -100000;
    bool cursorVisible = true;
    int xDisplayPosition = 0;
    int yDisplayPosition = 0;
    bool inhibitScroll = false;
    bool scrollToCaretFlag = false;
    FTInsertionOffset anchorLeft;
    FTInsertionOffset anchorRight;
    FTInsertionOffset anchorOffset;
    FTInsertionOffset lastEndPosition;
    int anchorType = 0;
    std::shared_ptr<FTCharacterStyle> styleBinding;
    int keyStrokesTotal = 0;
    double keyTimeTotal = 0;
    int updateCallsTotal = 0;
    double updateTimeTotal = 0;
    // The input half's state that the display reads.
    bool focusState = false;
    bool inMouseDownEvent = false;
    bool inMouseDrag = false;

    // ---- The input half's state and helpers ----
    // Keys.
    // Whether a key types nothing (a control character).
    bool filterKeys(const QString& key) const;
    bool handleArrowKeys(int code);
    bool handlePageKeys(int code, bool inhibit);
    bool handleDeleteKeys(const QString& key);
    // A key typed: raises KeyPress, then types what it leaves.
    void typeKey(QString key);
    // Types text over the range (an input method's marked text), else over
    // the selection, else at the caret.
    void typeOver(const QString& text, const std::shared_ptr<TextRange>& range);
    // The caret pulled back to its paragraph's end when it stands beyond it.
    void clampCaret();
    // Records and types text at start (the caret, or the start of the
    // selection it replaces): the typing group, the pending style, TextChanged.
    void typeText(const QString& text, const FTInsertionOffset& start);
    // Notes typing into the caret's paragraph, before it is typed.
    void noteTyping();
    // Ctrl (or Alt) with an arrow or a delete key: by words, by paragraphs.
    bool isWordKeyPressed() const;
    void handleLeftArrowKey();
    void handleRightArrowKey();
    void handleUpArrowKey();
    void handleDownArrowKey();
    void horizontalArrowKey(bool forward);
    void verticalArrowKey(bool down);
    void shiftWordMove(bool forward);
    void shiftParagraphMove(bool down);
    // The start (end) of the caret's paragraph, or of the one before (after)
    // when the caret already stands there.
    FTInsertionOffset paragraphEdge(const FTInsertionOffset& caret, bool end) const;
    void handleHomeKey();
    void handleEndKey();
    // The frame of the caret keys after their move.
    void finishCaretKey(bool plain);
    // Shift with a move: the selection runs from its fixed end (or the
    // caret) to where the move puts the caret.
    void extendSelectionTo(const std::function<void()>& move);
    // Collapses the selection to a position.
    void collapseSelection(const FTInsertionOffset& position, bool recompute);
    void scrollPage(int direction);
    // Deletion keys.
    void handleBackwardDelete();
    void handleForwardDelete();
    void deleteKey(bool forward);
    // Deletes the word before (after) the caret, up to the paragraph's
    // start (end); false at that edge, where the key deletes the break alone.
    bool handleOptionDeleteWord(bool forward);
    void saveUndoDelete(const QString& name);
    // Text input.
    void TIC_InsertText(const QString& text, const std::shared_ptr<TextRange>& range);
    void TIC_DeleteText(const std::shared_ptr<TextRange>& range);
    bool TIC_DoCommand(const QString& command);
    void TIC_DeleteBackward();
    // The opening and closing every text-input request shares.
    bool openInput(bool& inhibit);
    void closeInput(bool inhibit, bool scrollToCaret);
    // Mouse.
    void handleMouseDown(int x, int y);
    void mouseShiftDragSelection(int x, int y);
    void handleClickCount(int x, int y);
    void handleClicks(int x, int y);
    bool handleSingleClick(int x, int y);
    void handleDoubleClick(int x, int y);
    void handleTripleClick(int x, int y);
    void mouseDragSelection(int x, int y);
    void mouseWheelScroll(ScrollBar* horizontal, ScrollBar* vertical, int deltaX, int deltaY, int factor);
    // Pictures under the mouse.
    bool handlePictureResize(int x, int y);
    void selectPictureOnPress(int x, int y);
    void resizePictureStep(int x, int y);
    void finishPicturePress();
    void handlePictureDrag(int x, int y);
    // The size of a picture at scale 1.
    static void pictureSize(FTPicture& picture, int& width, int& height);
    // Clipboard and files. False when nothing was pasted.
    bool pasteFromClipboard();
    // A pasted file: a picture, a text or RTF file, else its name. False
    // when it is of a kind the control reads and could not be read.
    bool insertFile(const FolderItem& file);
    // A file's bytes as RTF (handed to the reader as they stand), or as
    // its text.
    void insertFileContent(const QByteArray& bytes, bool rtf);
    // The bytes of a file pasted or dropped, read whole as the program
    // reads every file (a regular file only, up to a bound: a pipe would
    // hang the window); nothing, once the host was told, when it cannot
    // be read.
    std::optional<QByteArray> readFileOrTell(const FolderItem& file);
    // Whether a file's picture of that size is refused for it (Picture::Decode
    // decodes none); if so, told as a file not read (OnFileNotRead).
    bool toldTooLarge(const FolderItem& file, const QSize& stored);
    // Drag and drop. A dropped file is read here (a picture, a text or RTF
    // file), refused with a word to the host, or passed on to it.
    enum class FileDrop { Inserted, NotRead, PassedOn };
    FileDrop handleFolderDrop(const FolderItem& file, const FTInsertionOffset& position);
    void handleMoveContent(const FTInsertionOffset& start, const FTInsertionOffset& end,
                           const FTInsertionOffset& position);
    void handleMoveContentDown(const QString& xml, const FTInsertionOffset& start, const FTInsertionOffset& end,
                               const FTInsertionOffset& position, FTUtilities::ParagraphFormat& destination);
    void handleMoveContentUp(const QString& xml, const FTInsertionOffset& position,
                             FTUtilities::ParagraphFormat& destination);
    // The moved content inserted and selected at its new place, once it left the old.
    void placeMovedContent(const QString& xml, const FTInsertionOffset& position,
                           FTUtilities::ParagraphFormat& destination);
    // Formatting: how a command chooses its range and what it does.
    enum class RangeChoice { SelectionOrWord, SelectionOrLink, Link };
    void formatRange(const QString& undoName, RangeChoice choice, bool raiseTextChanged,
                     const std::function<void(const FTInsertionOffset&, const FTInsertionOffset&)>& change,
                     const std::function<void(FTCharacterStyle&)>& pending);
    void toggleStyle(const QString& undoName, bool (FormattedText::*query)(bool),
                     void (FTDocument::*change)(const FTInsertionOffset&, const FTInsertionOffset&, bool),
                     const std::function<void(FTCharacterStyle&)>& pending);
    void formatParagraphs(const QString& undoName, const std::function<void()>& change);
    // The paragraphs' background colour; none without a colour.
    void paragraphColor(const std::optional<Color>& color);
    // While set, the document's notices of a re-applied selection are not
    // passed on (a command keeps the selection it changed).
    bool holdSelectionNotices = false;
    // Search: an unset start or end made the document's start or end.
    void searchRange(const FTInsertionOffset& start, const FTInsertionOffset& end, FTInsertionOffset& s,
                     FTInsertionOffset& e) const;
    // Spelling.
    void checkSpellingLiveWord(const FTInsertionOffset& position);
    // Autocompletion.
    void handleAutoCompleteKey();
    QString getAutoCompletePrefix(FTInsertionPoint& caret, const QString& wordPattern, const QString& extra);
    static int PrefixBinarySearch(const std::vector<QString>& list, const QString& prefix);
    void registerEditMenuHandlers();
    // Where a point drawn for the caret (on its page in page view) lies in
    // the control.
    QPoint caretPointInControl(int x, int y);

    int clickCount = 0;
    int64_t mouseDownStartTime = 0;
    int64_t absoluteMouseDownTime = 0;
    int Lastinsertion = -1;
    FTInsertionOffset lastClickOffset;
    FTInsertionOffset currentInsertionOffset;
    bool inDragAndDrop = false;
    int mouseDownX = 0;
    int mouseDownY = 0;
    int mouseDragX = 0;
    int mouseDragY = 0;
    FTPicture* currentResizePicture = nullptr;
    FTPicture* targetResizePicture = nullptr;
    FTCustom* targetCustomObject = nullptr;
    int imageResizeWidthOld = -1;
    int imageResizeHeightOld = -1;
    int imageResizeWidthNew = -1;
    int imageResizeHeightNew = -1;
    FTInsertionOffset imageResizeOffset;
    std::vector<QString> m_arsAutoCompleteOption;
    bool m_bAutoCompleteVisible = false;
    FTAutoCompleteWindow* m_wAutoComplete = nullptr;
    // This control's identity in the drags it starts.
    int dragIdentity = 0;

private:
    // Page (0) or normal (1) view: pictures refitted, all laid out again, at the top.
    void enterPagedView(int mode);
    void showScrollbar(FTScrollbar* bar, bool show);
    // An Edit item of the control's window's menu bar; nil when it has none.
    MenuItem* editItem(const QString& name) const;
};
