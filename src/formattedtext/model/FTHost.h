#pragma once
// What the document model needs of the control that shows it: the control's
// properties that layout reads and the events that the model raises. The
// editor control implements it; FTStandardHost serves headless use (tests,
// benchmarks, printing without a window).
#include "framework/core/Color.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

class FTBase;
class FTCharacterStyle;
class FTCustom;
class FTDocument;
class FTInsertionOffset;
class FTLine;
class FTObject;
class FTPage;
class FTParagraphProxy;
class FTParagraphStyle;
class FTPicture;
class Graphics;
class XmlDocument;
class XmlElement;

class FTHost
{
public:
    virtual ~FTHost() = default;

    // The control's current document; nil before it has one.
    virtual FTDocument* getDoc() const = 0;

    // View modes: 0 page, 1 normal, 2 edit, 3 single (each paragraph one line).
    int Mode = 0;
    bool isPageViewMode() const { return Mode == 0; }
    bool isNormalViewMode() const { return Mode == 1; }
    bool isEditViewMode() const { return Mode == 2; }
    bool isSingleViewMode() const { return Mode == 3; }

    QString DefaultFont = QStringLiteral("Arial");
    int DefaultFontSize = 12;
    Color DefaultTextColor = Color::RGB(0, 0, 0);
    double DefaultTabStop = 0.5;
    Color BackgroundColor = Color::RGB(0xFF, 0xFF, 0xFF);
    Color defaultHyperLinkColor = Color::RGB(0, 0, 0xFF);
    Color defaultHyperLinkColorRollover = Color::RGB(0xFF, 0, 0);
    Color defaultHyperLinkColorVisited = Color::RGB(0x80, 0, 0x80);
    Color defaultHyperLinkColorDisabled = Color::RGB(0xC0, 0xC0, 0xC0);
    bool AllowPictures = true;
    bool AllowBackgroundUpdates = true;
    bool SpellCheckWhileTyping = false;
    bool ReadOnly = false;
    // While set, code and keyboard cannot make a selection.
    bool InhibitSelections = false;

    // The zoom and the scale the document is drawn at (the zoom, at least
    // 1: below 1 pages are drawn at 1 and shrunk when shown). The model lays
    // out at 72 units per inch; a high-resolution screen is served by the
    // device pixel ratio.
    virtual double getScale() const { return scale; }
    virtual double getDisplayScale() const { return displayScale; }
    virtual double GetResolution() const { return 72.0; }
    // Sets the zoom; a value of 0 or less is ignored. With update the
    // control lays the document out again and redraws.
    virtual void setScale(double value, bool update);
    // A point of the display as a page index and a point on that page.
    virtual void convertDisplayToPageCoordinates(int x, int y, int& page, int& pageX, int& pageY) const
    {
        page = 0;
        pageX = x;
        pageY = y;
    }
    // The pointer shown over the control (framework/gfx/CursorShapes.h).
    virtual int getMouseCursor() const { return -1; }
    virtual void setMouseCursor(int) {}
    // Scrolls the view to a vertical position (clamped to what can scroll).
    virtual void vScrollTo(int) {}
    virtual int getXDisplayPosition() const { return 0; }
    virtual int getYDisplayPosition() const { return 0; }
    virtual int getDisplayWidth() const { return 0; }
    virtual int getDisplayHeight() const { return 0; }
    // Screen pixels per point of the display; the pictures drawn for it match.
    virtual double getDisplayPixelRatio() const { return 1.0; }

    // Drawing. The display is the control's off-screen picture; nil without one.
    virtual Graphics* getDisplay() { return nullptr; }
    // True when the view scrolled since the last draw (page shadows are drawn then).
    virtual bool displayMoved() const { return true; }
    // The control has the keyboard focus (caret, selection colour).
    virtual bool getFocusState() const { return false; }
    // Sets the update inhibition and answers the previous one.
    virtual bool setInhibitUpdates(bool inhibit);
    // The page count changed: the area around the pages is painted again.
    virtual void invalidateBackground() {}
    // The mark under a misspelled word.
    virtual void drawMisspelledIndicator(Graphics& g, int x1, int y1, int x2, int y2);
    // The character style the next typed text takes; nil when none is pending.
    virtual std::shared_ptr<FTCharacterStyle> getCurrentStyleBinding() const { return nullptr; }
    // The completion options for the word before the caret; false when there
    // are none to offer. The window showing them follows the caret.
    virtual bool getAutoCompleteOptions(QString&, std::vector<QString>&) { return false; }
    virtual void PositionAutoCompleteWindow(int, int) {}

    Color CaretColor = Color::RGB(0, 0, 0);
    Color InvisiblesColor = Color::RGB(0x52, 0x6A, 0xFF);
    Color MarginGuideColor = Color::RGB(0xCA, 0xCA, 0xCA);
    bool ShowInvisibles = false;
    bool ShowPilcrows = false;
    bool ShowMarginGuides = false;
    bool AutoComplete = false;
    // Always false: the model draws at 72 units per inch on every screen.
    bool IsHiDPT = false;
    // Where the caret was last drawn (its top, its height) and the top of
    // the first page drawn; the text-input client and the blink read them.
    int TIC_xCaret = 0;
    int TIC_yCaret = 0;
    int TIC_hCaret = 0;
    int TIC_PageTop = 0;

    // The name trimmed; "Arial" for an empty name, "System" or "SmallSystem".
    static QString checkFontName(const QString& name);

    // Events. The defaults are those of a host that handles none of them.
    virtual std::shared_ptr<FTParagraphStyle> callDefaultParagraphStyle() { return nullptr; }
    virtual QString callXmlEncodeTag(FTBase*) { return QString(); }
    virtual void callXmlDecodeTag(const QString&, FTBase*) {}
    // An item the host builds from an element of the XML form that the
    // model does not know; nil when it builds none, and the element is then
    // reported and skipped.
    virtual std::shared_ptr<FTObject> callXmlObjectCreate(const XmlElement&) { return nullptr; }
    virtual void callUnrecognizedXmlObject(const XmlElement&) {}
    // Around the whole-document XML form: the host may add elements of its
    // own after the document wrote its form, and read them back when the
    // document meets elements it does not know.
    virtual void callSaveXML(XmlDocument&, XmlElement&) {}
    virtual void callLoadXMLItem(const XmlElement&) {}
    virtual void callEndXMLLoad() {}
    // A custom item was clicked twice within the double-click time.
    virtual void callObjectDoubleClick(FTCustom&) {}
    // True when the host refuses the picture.
    virtual bool checkPicture(FTPicture*) { return false; }
    virtual void insertionPointChanged(const FTInsertionOffset&, const FTInsertionOffset&) {}
    virtual void selectionChanged() {}
    // The misspelled words of a paragraph's text as (first position from 1,
    // length) pairs; the editor control supplies the speller.
    virtual std::vector<std::pair<int, int>> callSpellCheckParagraph(const QString&) { return {}; }
    // Composes (and draws) the document after a change the model made itself.
    virtual void update(bool, bool) {}
    // Raised before a line draws its items, with the line's drawing arguments.
    virtual void callDrawLine(FTParagraphProxy&, FTLine&, Graphics&, bool, int, int, double, double, int, int,
                              int, bool, double)
    {
    }
    // Raised before and after each page is drawn, on screen and when printing.
    virtual void callPrePageDraw(Graphics&, FTPage&, bool, double) {}
    virtual void callPostPageDraw(Graphics&, FTPage&, bool, double) {}

    double scale = 1.0;
    double displayScale = 1.0;
    bool inhibitUpdates = false;
};
