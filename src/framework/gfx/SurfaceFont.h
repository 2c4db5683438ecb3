#pragma once
// A font as the framework draws and measures it, on every surface: the one
// text-metrics path of Graphics, StyledTextPrinter and the formatted text's
// measurer.
//
// The name is resolved once: "System" (and "SmallSystem", and no name) is
// the application font, the original platform's families map to installed
// ones, and the symbol fonts ("Webdings" ...) draw Unicode symbols of an
// installed font. The size is in the surface's units: points, which are
// pixels, on screen and in pictures; dots on a printer. 0 (or less) is the
// system size, scaled by the surface's dots per point.
//
// The text is laid out with the font at one large reference size and scaled
// down to the size asked. Widths are therefore exactly proportional to the
// size, and fractional sizes keep their fraction (Qt rounds its own font
// sizes to whole pixels): 18 points at 2.78 dots per point print at 50.04
// dots, and what is measured at a size is what is drawn at that size on a
// canvas, in a picture or, scaled, on a printer.
#include <QString>

#include <memory>

class QFont;
class QFontMetricsF;

class SurfaceFont
{
public:
    SurfaceFont(const QString& name, double size, bool bold = false, bool italic = false, bool underline = false,
                double dotsPerPoint = 1.0);

    // The size in surface units (the system size resolved).
    double Size() const { return size; }
    double Ascent() const;
    double Descent() const;
    // Ascent + descent, without the font's extra leading.
    double Height() const;
    double Width(const QString& text) const;
    // The width at the reference size, before the scale to the size asked:
    // a whole multiple of 1/64, so that widths of pieces of a text add up
    // exactly. Width() is Advance() times Scale().
    double Advance(QStringView text) const;

    // The text as drawn: a symbol font's characters become Unicode symbols.
    QString Drawn(const QString& text) const;
    // Whether it is a symbol font, drawn in another font's symbols.
    bool Symbol() const;

    // Framework use: the Qt font at the reference size, and the factor that
    // brings its units to the surface's (draw under a painter scaled by it).
    const QFont& LayoutFont() const;
    // Framework use: one number per reference font made in this process;
    // fonts of one family and style share it, whatever their size.
    quint64 FaceId() const;
    double Scale() const { return scale; }
    // The Qt font of this family, style and size in the units of a layout
    // scaled by `layoutScale` (runs of several sizes in one layout).
    QFont LayoutFontFor(double layoutScale) const;

    // The reference size in pixels: large enough that advances keep the
    // fonts' design units (1/8 pixel for fonts of 2048 units per em), small
    // enough that Qt keeps the glyphs' metrics cached (above about 300 pixels
    // it measures every glyph again, three times slower).
    static constexpr int ReferenceSize = 256;

    // The family and style at the reference size, made once per thread
    // (Qt's fonts belong to the thread that made them) and shared by every
    // size of it.
    struct Face;

private:
    QString name;
    double size;
    double scale;
    std::shared_ptr<const Face> face;
};
