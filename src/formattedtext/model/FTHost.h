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
class FTDocument;
class FTInsertionOffset;
class FTObject;
class FTParagraphStyle;
class FTPicture;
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

    // The display scale (zoom). The model lays out at 72 units per inch;
    // a high-resolution screen is served by the device pixel ratio.
    virtual double getDisplayScale() const { return displayScale; }
    // The zoom factor itself (the display scale may not go below 1).
    virtual double getScale() const { return displayScale; }
    virtual double GetResolution() const { return 72.0; }
    virtual int getXDisplayPosition() const { return 0; }
    virtual int getYDisplayPosition() const { return 0; }
    virtual int getDisplayWidth() const { return 0; }
    virtual int getDisplayHeight() const { return 0; }
    // The vertical scrollbar: its maximum, -1 when the host has none;
    // setting its value scrolls the display.
    virtual int getVScrollMaximum() const { return -1; }
    virtual void setVScrollValue(int) {}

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
    // True when the host refuses the picture.
    virtual bool checkPicture(FTPicture*) { return false; }
    virtual void insertionPointChanged(const FTInsertionOffset&, const FTInsertionOffset&) {}
    virtual void selectionChanged() {}
    // The misspelled words of a paragraph's text as (first position from 1,
    // length) pairs; the editor control supplies the speller.
    virtual std::vector<std::pair<int, int>> callSpellCheckParagraph(const QString&) { return {}; }
    // Composes (and draws) the document after a change the model made itself.
    virtual void update(bool, bool) {}

    double displayScale = 1.0;
};
