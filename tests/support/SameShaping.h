#pragma once
// A line of text shaped from its pieces against the same line shaped whole
// by Qt: the same glyphs from the same fonts at the very same places, and
// the same ascent. Answers whether the pieces' road was taken.
#include "framework/gfx/ShapedLine.h"
#include "framework/gfx/ShapedPieces.h"
#include "framework/gfx/SurfaceFont.h"

#include <QRawFont>
#include <gtest/gtest.h>

#include <vector>

namespace SameShaping {

struct Glyph
{
    quint32 index;
    QPointF place;
    QRawFont font;
    bool operator==(const Glyph& other) const
    {
        // Places compared exactly: the pieces' sums must be Qt's to the bit.
        return index == other.index && place.x() == other.place.x() && place.y() == other.place.y()
            && font == other.font;
    }
};

inline std::vector<Glyph> glyphsOf(const ShapedLine& line)
{
    std::vector<Glyph> glyphs;
    for (const QGlyphRun& run : line.runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back(Glyph{indexes[i], places[i], run.rawFont()});
    }
    return glyphs;
}

inline bool expectSame(const SurfaceFont& font, const QString& text)
{
    const std::optional<ShapedLine> pieces = ShapedPieces::Shape(font, text);
    if (!pieces)
        return false;
    const ShapedLine whole = ShapedLine::Of(font.LayoutFont(), text);
    const std::vector<Glyph> expected = glyphsOf(whole), actual = glyphsOf(*pieces);
    EXPECT_EQ(pieces->ascent, whole.ascent) << qPrintable(text);
    EXPECT_EQ(actual.size(), expected.size()) << qPrintable(text);
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (!(actual[i] == expected[i])) {
            ADD_FAILURE() << "glyph " << i << " of \"" << qPrintable(text) << "\" in " << qPrintable(font.LayoutFont().family())
                          << ": " << actual[i].index << " at " << actual[i].place.x() << "," << actual[i].place.y()
                          << " where shaped whole " << expected[i].index << " at " << expected[i].place.x() << ","
                          << expected[i].place.y();
            break;
        }
    return true;
}

} // namespace SameShaping
