/*
 * Gives the model its text metrics, text clean-up, word search, ids, value conversions and file
 * checks. The metrics of runs and fonts go through measurer(), which prefers the calling thread's
 * measurer to the shared one, so the same call can answer differently on two threads. The state
 * held here is those two measurers and the last id handed out.
 */
#include "formattedtext/model/FTUtilities.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTKeptRecord.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "formattedtext/model/FTStyleRun.h"
#include "framework/gfx/PictureShadow.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QStyleHints>
#include <QFileInfo>
#include <QStringDecoder>
#include <atomic>
#include <cmath>
#include <limits>

namespace FTUtilities {

namespace {
std::shared_ptr<FTTextMeasurer>& measurerSlot()
{
    static std::shared_ptr<FTTextMeasurer> slot;
    return slot;
}
thread_local FTTextMeasurer* threadMeasurer = nullptr;
std::atomic<int32_t> lastId{0};

FTTextFont runFont(FTStyleRun& run, double size)
{
    return FTTextFont{run.font(), size, run.look().bold, run.look().italic};
}
} // namespace

FTTextMeasurer& measurer()
{
    if (threadMeasurer)
        return *threadMeasurer;
    auto& slot = measurerSlot();
    // An empty slot, at the start or after setMeasurer was given null, is filled with the Qt
    // measurer. Don't hold the returned reference across a setMeasurer call, which may destroy the
    // object.
    if (!slot)
        slot = std::make_shared<FTQtTextMeasurer>();
    return *slot;
}

void setMeasurer(std::shared_ptr<FTTextMeasurer> value)
{
    measurerSlot() = std::move(value);
}

ThreadMeasurer::ThreadMeasurer(FTTextMeasurer& measurer) : previous(threadMeasurer)
{
    // Only the address is kept, so the measurer must outlive this object. Nested ones must end in
    // reverse order, on the thread that made them, for the right one to come back.
    threadMeasurer = &measurer;
}

ThreadMeasurer::~ThreadMeasurer()
{
    threadMeasurer = previous;
}

QString cleanText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(QLatin1Char('\r'));
            // The LF of a CR LF pair is skipped, so the pair gives one CR; LF followed by CR gives
            // two.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out.append(QLatin1Char('\r'));
        } else if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
            continue;
        } else {
            out.append(c);
        }
    }
    return out;
}

bool isWordDelimiter(const QString& character)
{
    if (character.isEmpty())
        return false;
    uint code = character.at(0).unicode();
    if (character.at(0).isHighSurrogate())
        return false;
    // The apostrophe falls in the first range below and is let through here, so "don't" stays one
    // word.
    if (code == 39)
        return false;
    // Just ASCII counts: a blank or an underscore ends a word, a no-break space (160) does not.
    return code <= 47 || (code >= 58 && code <= 64) || (code >= 91 && code <= 96)
        || (code >= 123 && code <= 127);
}

// Positions count from 1, and the answer is the last character before the delimiter in the
// direction of the search. In "ab cd", forward from 1 gives 2 and backward from 5 gives 4.
// Starting on the blank at 3 steps back out of it: 2 forward, 4 backward.
int findWordBoundary(const QString& text, int position, bool forward)
{
    FTText t = FTCodePoints::fromQString(text);
    int n = int(t.size());
    int step = forward ? 1 : -1;
    int p = position;
    while (p >= 1 && p <= n) {
        if (isWordDelimiter(FTCodePoints::mid(t, p, p)))
            return p - step;
        p += step;
    }
    // Reached when no delimiter was met or the position lies outside the text. An empty text gives
    // 0 forward and 1 backward.
    return forward ? n : 1;
}

namespace {
// Mixes in the same fields the defaulted comparison looks at. A field left out would only cost
// collisions, but one that is not compared must stay out, or equal attributes could hash apart and
// be kept twice.
struct AttributesHash
{
    size_t operator()(const ParagraphAttributes& a) const
    {
        size_t h = std::hash<double>()(a.lineSpacing);
        auto mix = [&h](size_t v) { mixIntoHash(h, v); };
        for (double d : {a.afterSpace, a.beforeSpace, a.firstIndent, a.leftMargin, a.rightMargin})
            mix(std::hash<double>()(d));
        mix(a.backgroundColor.ToInteger());
        mix(size_t(uint32_t(a.alignment)));
        mix(size_t(uint32_t(a.paragraphStyle)));
        mix(size_t(a.pageBreak));
        mix(size_t(a.rightToLeft));
        return h;
    }
};
} // namespace

const ParagraphAttributes* keptAttributes(const ParagraphAttributes& attributes)
{
    return keptRecord<ParagraphAttributes, AttributesHash>(attributes);
}

int32_t getNewId()
{
    int32_t current = lastId.load(std::memory_order_relaxed);
    int32_t next = 0;
    // A failed exchange loads the newer value into current, so next is worked out afresh and two
    // threads do not take the same step. The maximum is tested before adding, as a signed overflow
    // is undefined.
    do
        next = current == std::numeric_limits<int32_t>::max() ? 1 : current + 1;
    while (!lastId.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

void setLastId(int32_t id)
{
    lastId.store(id, std::memory_order_relaxed);
}

int32_t toggleScriptLevel(int32_t level, bool subscript)
{
    // Asking for the level already set takes it off: with subscript, -1 becomes 0, while 0 and 1
    // both become -1.
    if (subscript)
        return level < 0 ? 0 : -1;
    return level > 0 ? 0 : 1;
}

double scaleInches(double value, double scale, double resolution)
{
    return (value * resolution) * scale;
}

int32_t getRunAscent(FTStyleRun& run, double scale)
{
    // Measured at the run's own size, then scaled, then cut to a whole number: 11.6 at scale 2
    // gives 23, where cutting first would give 22.
    return FTNumeric::toInt32(scale * measurer().ascent(runFont(run, run.getFontSize())));
}

double getRunHeight(FTStyleRun& run, double scale)
{
    return scale * measurer().height(runFont(run, run.getFontSize()));
}

FTTextFont getRunFont(FTStyleRun& run, double scale)
{
    return runFont(run, scale * run.getFontSize());
}

double getRunWidth(FTStyleRun& run, int first, int last, double scale)
{
    // Neither the size nor the width is rounded: a line measured at one
    // scale is then exactly as wide, scaled, at every other, and the text
    // drawn at a zoom (17 pixels for 12 points at 140 %) or made of many
    // runs never reaches past the margin that composition kept it inside.
    return measurer().width(getRunFont(run, scale), run.getText(first, last));
}

int32_t getFontAscent(const QString& fontName, int32_t size, double scale)
{
    // The size is scaled and rounded before measuring, so 12 at 1.4 is measured at 17.
    // getFontHeight measures the plain size and scales the result instead.
    double scaled = FTNumeric::round(scale * size);
    return FTNumeric::toInt32(measurer().ascent(FTTextFont{fontName, scaled, false, false}));
}

int32_t getFontHeight(const QString& fontName, int32_t size, double scale)
{
    return FTNumeric::toInt32(scale * measurer().height(FTTextFont{fontName, double(size), false, false}));
}

QString booleanToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool stringToBoolean(QStringView text)
{
    return text.size() == 4 && (text == u"true" || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
}

QString colorToString(const Color& color)
{
    return QStringLiteral("%1 %2 %3").arg(color.Red).arg(color.Green).arg(color.Blue);
}

namespace {
int leadingNumber(QStringView field)
{
    int i = 0;
    if (i < field.size() && (field.at(i) == QLatin1Char('-') || field.at(i) == QLatin1Char('+')))
        ++i;
    // What follows the digits and points is ignored: "12px" gives 12. A field that does not
    // convert, such as "1.2.3" or an empty one, gives 0.
    while (i < field.size() && (field.at(i).isDigit() || field.at(i) == QLatin1Char('.')))
        ++i;
    bool ok = false;
    double v = field.left(i).toDouble(&ok);
    return ok ? FTNumeric::toInt32(v) : 0;
}
} // namespace

Color stringToColor(QStringView text, const Color& defaultColor)
{
    // Three numbers, one blank after each of the first two.
    if (text.isEmpty() || text.front() == QLatin1Char(' '))
        return defaultColor;
    int c[3] = {0, 0, 0};
    for (int i = 0; i < 3 && !text.isNull(); ++i) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        c[i] = std::clamp(leadingNumber(blank < 0 ? text : text.first(blank)), 0, 255);
        // A null view ends the loop and leaves the remaining parts 0: "255 300" becomes 255, 255,
        // 0. Two blanks in a row make an empty field, which also reads as 0.
        text = blank < 0 ? QStringView() : text.sliced(blank + 1);
    }
    return Color::RGB(c[0], c[1], c[2]);
}

QString getExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return fileName.mid(dot + 1);
}

namespace {
bool hasExtension(const QString& path, std::initializer_list<const char*> extensions)
{
    // The file has to exist, so the answer depends on the disk as well as on the name; its content
    // is not looked at.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The folders are cut off first, so a point in "a.png/notes" does not pass for an extension.
    QString ext = getExtension(QFileInfo(path).fileName());
    if (ext.isEmpty())
        return false;
    for (const char* e : extensions)
        if (ext.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

bool isImageFile(const QString& path)
{
    return hasExtension(path, {"png", "jpeg", "jpg", "gif", "tiff", "tif"});
}

bool isTextFile(const QString& path)
{
    return hasExtension(path, {"txt", "text", "rtf", "html", "htm"});
}

QString textOfFile(const QByteArray& bytes)
{
    // Stateless makes a sequence cut short at the end of the bytes an error, not something to be
    // continued by a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    // The decoding happens when the QString above is built, so the error can only be asked for
    // after it.
    if (!utf8.hasError())
        return decoded;
    QStringDecoder cp1252("windows-1252");
    // Whether Qt offers Windows-1252 depends on its build and platform. Latin-1 stands in for it
    // and differs in the bytes 0x80 to 0x9F.
    return cp1252.isValid() ? QString(cp1252.decode(bytes)) : QString::fromLatin1(bytes);
}

bool isRTF(const QByteArray& bytes)
{
    return bytes.left(5).compare("{\\rtf", Qt::CaseInsensitive) == 0;
}

int getDoubleClickTime()
{
    int milliseconds = qGuiApp ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
    // Multiplying comes first: 400 gives 24 ticks, while 400 / 1000 in whole numbers would give 0.
    return milliseconds * 60 / 1000;
}

void getOSVersion(int& major, int& minor, int& patch)
{
    QOperatingSystemVersion v = QOperatingSystemVersion::current();
    // Qt answers -1 for a part it does not know, which becomes 0.
    major = std::max(v.majorVersion(), 0);
    minor = std::max(v.minorVersion(), 0);
    patch = std::max(v.microVersion(), 0);
}

std::shared_ptr<Picture> drawPictureWithShadow(const Picture& source, const Color& color, double blur,
                                               double opacity)
{
    return PictureShadow(source, color, blur, opacity);
}

bool isHiDPICapableOS()
{
    return true;
}

double getGraphicsScale()
{
    return 1.0;
}

double getBackingScaleFactor()
{
    return 1.0;
}

} // namespace FTUtilities
