#pragma once
// A line of text as Qt's layout shapes it: its glyph runs, placed from the
// line's top-left corner, and its ascent.
#include <QGlyphRun>
#include <QVarLengthArray>

class QFont;
class QString;

struct ShapedLine
{
    // Nearly every line is one run, held in place: a line kept costs one
    // allocation less to make and to let go (a page drawn the first time
    // makes some fifty).
    using Runs = QVarLengthArray<QGlyphRun, 1>;
    Runs runs;
    double ascent = 0;

    // The text's first line (broken only where the text says so), laid out
    // whole in the font: each font's glyphs in one run, whatever items Qt
    // cut the line into.
    static ShapedLine Of(const QFont& font, const QString& text);
};
