#pragma once
// Lines of text shaped once and drawn many times: the glyphs and their
// places of a line in a font, kept in a bounded cache from the second time
// the line is drawn, so that a document drawn again (a scroll, a blink, a
// keystroke elsewhere) is not shaped again, while a letter read through
// once keeps nothing of lines it does not meet again. Drawing a shaped line puts the same glyphs at the same places as
// QPainter::drawText with that font.
class QPainter;
class QString;
class SurfaceFont;

namespace ShapedText {

// Draws one line of text with its baseline at (x, y) in the painter's
// coordinates, with the painter's pen, in the font's layout font (the
// painter scaled to the font's size).
void DrawLine(QPainter& painter, const SurfaceFont& font, const QString& line, double x, double y);

} // namespace ShapedText
