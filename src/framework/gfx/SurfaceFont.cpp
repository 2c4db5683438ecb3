#include "framework/gfx/SurfaceFont.h"

#include "framework/gfx/Fonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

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

} // namespace

SurfaceFont::SurfaceFont(const QString& name, double size, bool bold, bool italic, bool underline,
                         double dotsPerPoint)
    : name(name), size(size > 0 ? size : Fonts::SystemTextSize() * dotsPerPoint),
      font(ReferenceFont(Fonts::Family(Fonts::ForDrawing(name, QString()).family), bold, italic, underline,
                         ReferenceSize)),
      scale(this->size / ReferenceSize), symbol(Fonts::ForDrawing(name, QString()).family != name),
      metrics(std::make_shared<const QFontMetricsF>(font))
{
}

double SurfaceFont::Ascent() const
{
    return metrics->ascent() * scale;
}

double SurfaceFont::Descent() const
{
    return metrics->descent() * scale;
}

double SurfaceFont::Height() const
{
    return (metrics->ascent() + metrics->descent()) * scale;
}

double SurfaceFont::Width(const QString& text) const
{
    return metrics->horizontalAdvance(symbol ? Drawn(text) : text) * scale;
}

double SurfaceFont::Advance(QStringView text) const
{
    return metrics->horizontalAdvance(symbol ? Drawn(text.toString()) : text.toString());
}

QString SurfaceFont::Drawn(const QString& text) const
{
    return Fonts::ForDrawing(name, text).text;
}

QFont SurfaceFont::LayoutFontFor(double layoutScale) const
{
    QFont scaled = font;
    scaled.setPixelSize(std::max(1, int(std::lround(size / layoutScale))));
    return scaled;
}
