#pragma once
// Shared value structures and free functions of the formatted-text model.
#include "formattedtext/model/FTTextMeasurer.h"
#include "framework/core/Color.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class FTCharacterStyle;
class FTParagraphStyle;
class FTStyleRun;
class Picture;

namespace FTUtilities {

// A paragraph's attributes, its kept record (see keptAttributes).
struct ParagraphAttributes
{
    int32_t alignment = 0; // 1 left, 2 centre, 3 right
    int32_t paragraphStyle = 0;
    double lineSpacing = 0;
    double afterSpace = 0;
    double beforeSpace = 0;
    double firstIndent = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    Color backgroundColor;
    bool pageBreak = false;
    bool rightToLeft = false; // read so (\rtlpar), and written so

    friend bool operator==(const ParagraphAttributes&, const ParagraphAttributes&) = default;
};

// The kept record of these attributes (FTKeptRecord.h): a paragraph points
// at one, as thousands of a letter's paragraphs share a few.
const ParagraphAttributes* keptAttributes(const ParagraphAttributes& attributes);

// A paragraph's format as a value: its attributes and its own tab stops
// (type and position in inches, in position order), which an undo puts
// back together.
struct ParagraphFormat
{
    struct TabStop
    {
        int32_t type = 0;
        double position = 0;

        friend bool operator==(const TabStop&, const TabStop&) = default;
    };
    ParagraphAttributes attributes;
    std::vector<TabStop> tabStops;

    friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

// The document's registries of paragraph and character styles, as a paste
// of RTF adds its style sheet to them and the paste's undo puts them back.
struct StyleRegistries
{
    std::vector<std::shared_ptr<FTParagraphStyle>> paragraphStyles;
    std::map<int, std::shared_ptr<FTCharacterStyle>> characterStyles;
};

// What an insertion at the caret may change beside the content it puts in,
// as it stood before: the format of the paragraph it begins in and the
// style registries.
struct BeforeInsertion
{
    ParagraphFormat first;
    StyleRegistries styles;
};

struct DisplayMargins
{
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

struct DocumentMargins
{
    double pageWidth = 0;
    double pageHeight = 0;
};

struct PrintMarginOffset
{
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

struct AutoEnableData
{
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;
};

// The measurer every text metric of the model is taken with. Qt's font
// metrics unless a test or a printer installs another.
FTTextMeasurer& measurer();
void setMeasurer(std::shared_ptr<FTTextMeasurer> measurer);

// While it lives, measurer() answers the given measurer on the calling
// thread alone: a thread that composes beside the main one measures with a
// measurer of its own.
class ThreadMeasurer
{
public:
    explicit ThreadMeasurer(FTTextMeasurer& measurer);
    ~ThreadMeasurer();
    ThreadMeasurer(const ThreadMeasurer&) = delete;
    ThreadMeasurer& operator=(const ThreadMeasurer&) = delete;

private:
    FTTextMeasurer* previous;
};

// Text entering a document: every line ending one CR, control characters
// other than tab and CR removed.
QString cleanText(const QString& text);

bool isWordDelimiter(const QString& character);
int findWordBoundary(const QString& text, int position, bool forward);

// 1 ... 2147483647, then 1 again; safe to call from several threads.
int32_t getNewId();
// For tests: the next id handed out follows the given one.
void setLastId(int32_t id);

int32_t toggleScriptLevel(int32_t level, bool subscript);

// value × resolution × scale.
double scaleInches(double value, double scale, double resolution);

int32_t getRunAscent(FTStyleRun& run, double scale);
double getRunHeight(FTStyleRun& run, double scale);
// The font a run's text is measured with at a scale.
FTTextFont getRunFont(FTStyleRun& run, double scale);
double getRunWidth(FTStyleRun& run, int first, int last, double scale);
int32_t getFontAscent(const QString& fontName, int32_t size, double scale);
int32_t getFontHeight(const QString& fontName, int32_t size, double scale);

QString booleanToString(bool value);
bool stringToBoolean(QStringView text);
QString colorToString(const Color& color);
Color stringToColor(QStringView text, const Color& defaultColor);

// The characters after the last "." of a file name; empty without one.
QString getExtension(const QString& fileName);
// Whole-extension checks without regard to case; an empty extension matches nothing.
bool isImageFile(const QString& path);
bool isTextFile(const QString& path);
// The text of a file's bytes: UTF-8 when they are valid UTF-8, else
// Windows-1252.
QString textOfFile(const QByteArray& bytes);
// Whether the bytes are RTF: "{\rtf", in any case, at their start.
bool isRTF(const QByteArray& bytes);

// The drop shadow of a picture's drawing: a new picture holding only the
// shadow (the source's opaque pixels blurred by `blur` pixels and filled with
// the colour at `opacity` percent), with `blur` pixels to spare on every side.
std::shared_ptr<Picture> drawPictureWithShadow(const Picture& source, const Color& color, double blur,
                                               double opacity);

// The system's double-click interval in ticks (sixtieths of a second).
int getDoubleClickTime();
// The running system's version; zeros where it is unknown.
void getOSVersion(int& major, int& minor, int& patch);

// Display scale. The model always lays out and draws at 72 units per inch
// with its high-resolution flag off: Qt's device pixel ratio makes drawing
// sharp on high-resolution screens, so every drawing surface and window
// answers the logical scale 1.
bool isHiDPICapableOS();
double getGraphicsScale();
double getBackingScaleFactor();

} // namespace FTUtilities
