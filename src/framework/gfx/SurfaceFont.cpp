/*
 * Measures text in one large reference face and scales the results to the size asked for, so fonts
 * differing only in size share a face. The constructor settles the size and scale, then takes its
 * face from a per-thread cache; the metric methods multiply that face's figures by the scale.
 * Symbol fonts have their text mapped before it is measured.
 */
#include "framework/gfx/SurfaceFont.h"

#include "framework/gfx/Fonts.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <utility>
#include <cmath>

struct SurfaceFont::Face
{
    QFont font;
    QFontMetricsF metrics;
    // A symbol font maps its characters before measuring and drawing.
    bool symbol;
    // Keys the shaped-line cache, so a face made again after the face cache is cleared gets a new
    // number and never matches lines of the old one.
    quint64 id;
};

namespace {

QFont ReferenceFont(const QString& family, bool bold, bool italic, bool underline, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Hinting would bend the outlines to a pixel grid the text is not drawn on.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Beyond this many faces (names come from documents) the cache starts over.
constexpr int FaceCacheSize = 512;

std::shared_ptr<const SurfaceFont::Face> FaceOf(const QString& name, bool bold, bool italic, bool underline)
{
    // Shared by all threads, unlike the map below, hence atomic; the first face gets 1.
    static std::atomic<quint64> made{0};
    thread_local QHash<std::pair<QString, int>, std::shared_ptr<const SurfaceFont::Face>> faces;
    // One bit per style: bold and underlined gives 1 + 4 = 5.
    const std::pair<QString, int> key(name, (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0));
    if (const auto found = faces.constFind(key); found != faces.constEnd())
        return found.value();
    if (faces.size() >= FaceCacheSize)
        faces.clear();
    const Fonts::DrawnText drawn = Fonts::ForDrawing(name, QString());
    const QFont font = ReferenceFont(Fonts::Family(drawn.family), bold, italic, underline, SurfaceFont::ReferenceSize);
    auto face = std::make_shared<const SurfaceFont::Face>(
        SurfaceFont::Face{font, QFontMetricsF(font), drawn.family != name, ++made});
    faces.insert(key, face);
    return face;
}

} // namespace

// Scale reads the member, not the parameter, which may be zero or negative and is then replaced by
// the system text size.
SurfaceFont::SurfaceFont(const QString& name, double size, bool bold, bool italic, bool underline,
                         double dotsPerPoint)
    : name(name), size(size > 0 ? size : Fonts::SystemTextSize() * dotsPerPoint), scale(this->size / ReferenceSize),
      face(FaceOf(name, bold, italic, underline))
{
}

const QFont& SurfaceFont::LayoutFont() const
{
    return face->font;
}

quint64 SurfaceFont::FaceId() const
{
    return face->id;
}

double SurfaceFont::Ascent() const
{
    return face->metrics.ascent() * scale;
}

double SurfaceFont::Descent() const
{
    return face->metrics.descent() * scale;
}

double SurfaceFont::Height() const
{
    return (face->metrics.ascent() + face->metrics.descent()) * scale;
}

double SurfaceFont::Width(const QString& text) const
{
    return face->metrics.horizontalAdvance(face->symbol ? Drawn(text) : text) * scale;
}

// Left in reference units, unlike Width, which applies the scale.
double SurfaceFont::Advance(QStringView text) const
{
    return face->metrics.horizontalAdvance(face->symbol ? Drawn(text.toString()) : text.toString());
}

bool SurfaceFont::Symbol() const
{
    return face->symbol;
}

QString SurfaceFont::Drawn(const QString& text) const
{
    return face->symbol ? Fonts::ForDrawing(name, text).text : text;
}

QFont SurfaceFont::LayoutFontFor(double layoutScale) const
{
    // Rounded to whole pixels, at least 1: size 25 at layoutScale 2 gives 12.5, so 13. layoutScale
    // must not be zero.
    QFont scaled = face->font;
    scaled.setPixelSize(std::max(1, int(std::lround(size / layoutScale))));
    return scaled;
}
