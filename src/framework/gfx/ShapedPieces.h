#pragma once
// A line of text shaped from its pieces: a piece is a word with the blanks
// after it, shaped once when first met in a face and kept (per thread, a
// bounded number), so that a line never drawn before is put together from
// words met on other lines instead of being shaped whole. A letter's words
// recur; its lines rarely do.
//
// The pieces give the very glyphs and places shaping the whole line gives:
// each piece after the first is kept as shaped after a blank, so that what
// the blank and the piece's first letters do to each other (kerning across
// the blank) is in it, and it is placed where the blank before it starts.
// A place is a whole number of 1/64 units summed as Qt sums it. Only text
// that shapes alike in pieces and whole takes this road: Latin letters,
// digits, punctuation and currency signs of one item of one script, every
// glyph in the face's own font (no fallback font, which would change the
// line's ascent), words of ordinary length, no decorations.

#include <QStringList>

#include <optional>
#include <vector>

struct ShapedLine;
class SurfaceFont;

namespace ShapedPieces {

// The line shaped from its pieces in the font's layout font, or nothing
// when it is to be shaped whole (ShapedLine::Of).
std::optional<ShapedLine> Shape(const SurfaceFont& font, const QString& line);

// Shapes the pieces of lines about to be drawn in the font that are not
// kept yet, together in a few layouts: shaping a piece alone costs Qt and
// HarfBuzz about as much as a whole line, and a letter's lines drawn for
// the first time meet new words on most of them. Each piece keeps the
// glyphs and places it has alone (less what the blank before it did).
void ShapeAhead(const SurfaceFont& font, const QStringList& lines);

// The advance of each piece as SurfaceFont::Advance measures it, shaped
// alone, in 1/64 units, the pieces shaped together in a few layouts; none
// for a piece that is to be shaped alone (one that does not end in a blank,
// or holds more than plain Latin text). A piece is a word with the blanks
// after it, as above; a piece of a Latin letter is shaped as Latin alone,
// one of none of no script: they are laid out apart.
std::vector<std::optional<qint64>> Advances(const SurfaceFont& font, const std::vector<QStringView>& pieces);

} // namespace ShapedPieces
