#pragma once
// A line of text as Qt's layout shapes it: its glyph runs, placed from the
// line's top-left corner, and its ascent.
#include <QGlyphRun>

#include <vector>

class QFont;
class QString;

struct ShapedLine
{
    std::vector<QGlyphRun> runs;
    double ascent = 0;

    // The text's first line (broken only where the text says so), laid out
    // whole in the font: each font's glyphs in one run, whatever items Qt
    // cut the line into.
    static ShapedLine Of(const QFont& font, const QString& text);
};
