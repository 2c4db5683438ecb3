#include "framework/gfx/ShapedPieces.h"
#include "framework/gfx/ShapedLine.h"

#include "framework/gfx/KeptPieces.h"
#include "framework/gfx/SurfaceFont.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSet>

#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A piece, or a line, longer than this is shaped whole: rare, and the
// longer a text the likelier Qt cuts it into items of its own.
constexpr qsizetype LongestPiece = 64;
constexpr qsizetype LongestLine = 1024;
constexpr qsizetype MostFaces = 1024;
// Pieces are shaped together in layouts of about this many characters, a
// batch laid out again at most so many times without a piece that shaped
// otherwise in it.
constexpr qsizetype LongestBatch = 600;
constexpr int MostLayoutsOfABatch = 8;

// A character Qt shapes with no regard to what stands across a blank:
// Latin letters (accented ones precomposed), digits, punctuation and
// currency signs, of the Latin script or none. Not: controls and tabs, the
// soft hyphen, joiners and bidi marks, separators, combining marks, the
// fraction slash (which makes the digits around it a fraction), other
// scripts (a line mixing scripts is cut into items shaped apart).
bool Plain(char16_t c)
{
    if (c < 0x250)
        return c >= 0x20 && (c < 0x7F || c >= 0xA0) && c != 0xAD;
    if (c >= 0x1E00 && c < 0x1F00) // Latin Extended Additional
        return true;
    if (c >= 0x2010 && c < 0x2028) // dashes, quotes, bullets, ellipsis
        return true;
    if (c >= 0x2030 && c < 0x205F) // per mille, primes, guillemets
        return c != 0x2044;
    return c >= 0x20A0 && c < 0x20D0; // currency signs
}

bool Latin(char16_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return QChar::script(char32_t(c)) == QChar::Script_Latin;
}

// A line with a Latin letter is all of the Latin script to Qt, its digits
// and punctuation included; one without is of none, and its digits shape
// as such. A piece with no Latin letter of a Latin line is shaped in the
// Latin script after a Latin letter and a line separator, on the layout's
// second line: the script carries over the separator; the shaping does not.
constexpr char16_t LatinLead[] = u"a\u2028";
constexpr qsizetype LeadLength = 2;

qint64 Fixed(double v)
{
    return qRound64(v * 64);
}

// A glyph's place as Qt sums it, a whole number of 1/64 units: every place
// of a shaped line is one. False for any other.
bool PlaceOf(const QPointF& place, qint64 fromX, qint32* fixed)
{
    const qint64 x = Fixed(place.x()), y = Fixed(place.y());
    fixed[0] = qint32(x - fromX);
    fixed[1] = qint32(y);
    return double(x) / 64 == place.x() && double(y) / 64 == place.y() && fixed[0] == x - fromX && fixed[1] == y;
}

struct Face;

// Text laid out on one line in a face, after the Latin lead where asked.
class Laid
{
public:
    Laid(const QFont& font, bool lead, QStringView text) : layout(Text(lead, text), font)
    {
        // The glyphs as laid out are the glyphs of the runs: not shaped
        // again.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (int made = 0; made <= (lead ? 1 : 0); ++made)
            line = layout.createLine();
        layout.endLayout();
        if (line.isValid())
            runs = line.glyphRuns();
    }
    Laid(const Laid&) = delete;
    Laid& operator=(const Laid&) = delete;

    // The line's one run, in the face's own font at its ascent, or none.
    const QGlyphRun* OwnRun(const Face& face) const;
    // The glyphs' places from the line's top-left corner.
    QList<QPointF> Places() const
    {
        QList<QPointF> places = runs[0].positions();
        if (const double top = line.y(); top != 0)
            for (QPointF& p : places)
                p.ry() -= top;
        return places;
    }
    // Where the pen stands after the text.
    qint64 Advance() const { return Fixed(line.horizontalAdvance()); }
    double Ascent() const { return line.ascent(); }
    const QList<QGlyphRun>& Runs() const { return runs; }

private:
    static QString Text(bool lead, QStringView text)
    {
        QString laid;
        laid.reserve(text.size() + LeadLength);
        if (lead)
            laid.append(QStringView(LatinLead));
        laid.append(text);
        return laid;
    }

    QTextLayout layout;
    QTextLine line;
    QList<QGlyphRun> runs;
};

// What a blank before a character does to it: moves it and all after it
// by `shift` (kerning across the blank), the character's glyph and its
// place `at` (x, in 1/64) as shaped alone. Not `plain` where the blank does
// more (a glyph changed, or moved apart from what follows it).
struct Joint
{
    qint64 shift = 0;
    qint64 at = 0;
    quint32 glyph = 0;
    bool plain = false;
};

// A face: the font its own glyphs come from, its lines' ascent, a blank's
// glyph, advance and place, alike with the Latin lead and without (else
// the face is shaped whole), and the joints after a blank by character,
// twice: without the lead and with it.
struct Face
{
    QRawFont font;
    double ascent = 0;
    qint64 blank = 0; // in 1/64 of a unit, as Qt sums advances
    quint32 blankGlyph = 0;
    QPointF blankPlace;
    bool plain = false;
    QHash<char16_t, Joint> joints[2];
};

const QGlyphRun* Laid::OwnRun(const Face& face) const
{
    if (runs.size() != 1 || line.ascent() != face.ascent || runs[0].rawFont() != face.font)
        return nullptr;
    return &runs[0];
}

// A piece as shaped, before it is kept.
struct Piece
{
    std::vector<quint32> glyphs;
    // (x, y) from where the piece starts, in 1/64.
    std::vector<qint32> places;
    // The pen's move over it, in 1/64; of a piece that does not end in a
    // blank, shaped with others, not known (it ends its lines).
    qint64 advance = 0;
    // Its glyphs are all of its face's own font, in one run.
    bool plain = false;

    KeptPiece KeepIn(KeptPieces& kept, const KeptPieces::Key& key) const
    {
        return kept.Keep(key, glyphs, places, advance, plain);
    }
};

// One set per thread: Qt's fonts and glyph runs belong to the thread that
// made them.
struct Pieces
{
    KeptPieces pieces;
    QHash<quint64, Face> faces;
    // A line's glyphs and places as they are put together, room kept from
    // line to line: written in place, then copied into the run at once.
    std::vector<quint32> glyphs;
    std::vector<QPointF> places;
};

Pieces& pieces()
{
    thread_local Pieces kept;
    return kept;
}

Face FaceOf(const QFont& font)
{
    Face face;
    const Laid alone(font, false, u" "), led(font, true, u" ");
    if (alone.Runs().size() != 1 || alone.Runs()[0].glyphIndexes().size() != 1)
        return face;
    const QGlyphRun& run = alone.Runs()[0];
    face.font = run.rawFont();
    face.ascent = alone.Ascent();
    face.blank = alone.Advance();
    face.blankGlyph = run.glyphIndexes()[0];
    face.blankPlace = alone.Places()[0];
    const QGlyphRun* ledRun = led.OwnRun(face);
    face.plain = ledRun && led.Advance() == face.blank && ledRun->glyphIndexes() == run.glyphIndexes()
        && led.Places() == alone.Places();
    return face;
}

Piece PieceOf(const QFont& font, const Face& face, bool lead, QStringView text)
{
    Piece piece;
    const Laid laid(font, lead, text);
    const QGlyphRun* run = laid.OwnRun(face);
    if (!run)
        return piece;
    const QList<quint32> glyphs = run->glyphIndexes();
    const QList<QPointF> places = laid.Places();
    piece.glyphs.assign(glyphs.begin(), glyphs.end());
    piece.places.resize(size_t(places.size()) * 2);
    for (qsizetype i = 0; i < places.size(); ++i)
        if (!PlaceOf(places[i], 0, &piece.places[size_t(i) * 2]))
            return Piece();
    piece.advance = laid.Advance();
    piece.plain = true;
    return piece;
}

Joint JointOf(const QFont& font, const Face& face, bool lead, char16_t c)
{
    Joint joint;
    const QChar character(c);
    const QChar pair[] = {u' ', character};
    const Laid alone(font, lead, QStringView(&character, 1)), after(font, lead, QStringView(pair, 2));
    const QGlyphRun* one = alone.OwnRun(face);
    const QGlyphRun* two = after.OwnRun(face);
    if (!one || !two || one->glyphIndexes().size() != 1 || two->glyphIndexes().size() != 2)
        return joint;
    const QPointF at = alone.Places()[0], blankAt = after.Places()[0], afterAt = after.Places()[1];
    joint.glyph = one->glyphIndexes()[0];
    joint.at = Fixed(at.x());
    joint.shift = Fixed(afterAt.x()) - face.blank - joint.at;
    // The blank as alone, the character's glyph as alone, and moved with
    // all that follows it.
    joint.plain = two->glyphIndexes()[0] == face.blankGlyph && two->glyphIndexes()[1] == joint.glyph
        && blankAt == face.blankPlace && afterAt.y() == at.y()
        && after.Advance() == face.blank + joint.shift + alone.Advance();
    return joint;
}

Face& FaceFor(Pieces& kept, const SurfaceFont& font)
{
    auto found = kept.faces.find(font.FaceId());
    if (found == kept.faces.end()) {
        // Faces come and go with the fonts of documents: a face's pieces
        // go with it.
        if (kept.faces.size() >= MostFaces) {
            kept.faces.clear();
            kept.pieces.Clear();
        }
        found = kept.faces.insert(font.FaceId(), FaceOf(font.LayoutFont()));
    }
    return *found;
}

const Joint& JointFor(Face& face, const QFont& font, bool lead, char16_t c)
{
    QHash<char16_t, Joint>& joints = face.joints[lead ? 1 : 0];
    auto found = joints.find(c);
    if (found == joints.end())
        found = joints.insert(c, JointOf(font, face, lead, c));
    return *found;
}

KeptPiece PieceFor(Pieces& kept, const SurfaceFont& font, const Face& face, bool lead, QStringView text)
{
    const KeptPieces::Key key{font.FaceId(), lead, text};
    if (const std::optional<KeptPiece> found = kept.pieces.Find(key))
        return *found;
    return PieceOf(font.LayoutFont(), face, lead, text).KeepIn(kept.pieces, key);
}

// Whether text in the font may be shaped in pieces: not a symbol font, no
// decorations.
bool PlainFont(const SurfaceFont& font)
{
    const QFont& layoutFont = font.LayoutFont();
    return !font.Symbol() && !layoutFont.underline() && !layoutFont.strikeOut() && !layoutFont.overline();
}

// Whether a line may take the road at all, and whether it is of the Latin
// script.
bool Eligible(const SurfaceFont& font, QStringView line, bool& latin)
{
    const qsizetype n = line.size();
    if (n == 0 || n > LongestLine || !PlainFont(font))
        return false;
    latin = false;
    for (const QChar c : line) {
        if (!Plain(c.unicode()))
            return false;
        latin = latin || Latin(c.unicode());
    }
    return true;
}

// Calls `piece(start, end, lead)` for each piece of a line in turn, `lead`
// telling whether it is shaped after the Latin lead; false, at once, when
// one answers false or is too long.
template <typename Each>
bool ForEachPiece(QStringView text, bool latin, Each piece)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    bool pieceLatin = false;
    for (qsizetype i = 0; i <= n; ++i) {
        // A piece ends before a letter that follows a blank.
        if (i < n && !(i > 0 && text[i] != u' ' && text[i - 1] == u' ')) {
            pieceLatin = pieceLatin || Latin(text[i].unicode());
            continue;
        }
        if (i - start > LongestPiece || !piece(start, i, latin && !pieceLatin))
            return false;
        start = i;
        pieceLatin = i < n && Latin(text[i].unicode());
    }
    return true;
}

// A piece met for the first time on lines about to be drawn.
struct Batched
{
    QStringView text;
    bool lead;
};

// Pieces of one face and script, shaped in one layout: what shaping costs
// is mostly Qt's and HarfBuzz's for each text shaped, not for each letter.
// Each piece but the first follows a blank there, whose joint with the
// piece's first letter moves the piece; each ends in a blank (one is added
// after a piece that does not: its advance is then not known, nor needed,
// since such a piece ends its lines). A piece's glyphs are its letters'
// (no blank is part of one, nor any letter a blank's glyph: no batched
// piece holds a no-break space) and then a blank glyph a blank. Pieces of
// Latin lines need no Latin lead when the first starts with a Latin letter:
// all after it are of its script.
void ShapeTogether(Pieces& kept, const SurfaceFont& font, Face& face, bool latin, std::vector<Batched>& batch)
{
    bool lead = latin;
    if (latin) {
        const auto first = std::find_if(batch.begin(), batch.end(),
                                        [](const Batched& piece) { return Latin(piece.text[0].unicode()); });
        if (first != batch.end()) {
            std::iter_swap(batch.begin(), first);
            lead = false;
        }
    }
    QString text;
    for (const Batched& piece : batch) {
        text.append(piece.text);
        if (!piece.text.endsWith(u' '))
            text.append(u' ');
    }
    const QFont& layoutFont = font.LayoutFont();
    const Laid laid(layoutFont, lead, text);
    const QGlyphRun* run = laid.OwnRun(face);
    if (!run)
        return;
    const QList<quint32> glyphs = run->glyphIndexes();
    const QList<QPointF> places = laid.Places();
    struct Found
    {
        qsizetype first, end; // its glyphs, its blanks' left out
        // Where it starts as if alone: where its first letter stands less
        // that letter's place alone (the first piece starts the line).
        qint64 origin;
        // Where the piece before it ends: where it starts less what the
        // blank's joint moves its letters by.
        qint64 after;
        bool plain;
    };
    std::vector<Found> found(batch.size());
    qsizetype g = 0;
    for (size_t k = 0; k < batch.size(); ++k) {
        const QStringView piece = batch[k].text;
        Found& f = found[k];
        f.first = g;
        while (g < glyphs.size() && glyphs[g] != face.blankGlyph)
            ++g;
        qsizetype blanks = 0;
        while (blanks < piece.size() && piece[piece.size() - 1 - blanks] == u' ')
            ++blanks;
        const bool added = blanks == 0;
        f.end = added ? g : g + blanks;
        for (qsizetype b = 0; b < (added ? 1 : blanks); ++b, ++g)
            if (g >= glyphs.size() || glyphs[g] != face.blankGlyph)
                return;
        // A letter where the next piece starts, or the end.
        if (g < glyphs.size() && glyphs[g] == face.blankGlyph)
            return;
        f.origin = f.after = 0;
        f.plain = f.first < f.end;
        if (k > 0 && f.plain) {
            const char16_t c = piece[0].unicode();
            const Joint& joint = JointFor(face, layoutFont, latin && !Latin(c), c);
            f.plain = joint.plain && glyphs[f.first] == joint.glyph;
            f.origin = Fixed(places[f.first].x()) - joint.at;
            f.after = f.origin - joint.shift;
        }
    }
    if (g != glyphs.size())
        return;
    Piece piece;
    for (size_t k = 0; k < batch.size(); ++k) {
        const Found& f = found[k];
        const bool last = k + 1 == batch.size();
        const bool endsInBlank = batch[k].text.endsWith(u' ');
        // Its advance is up to where the next piece's joint starts: that
        // joint must be known.
        if (!f.plain || (endsInBlank && !last && !found[k + 1].plain))
            continue;
        piece.glyphs.assign(glyphs.begin() + f.first, glyphs.begin() + f.end);
        piece.places.resize(size_t(f.end - f.first) * 2);
        piece.plain = true;
        for (qsizetype i = f.first; i < f.end; ++i)
            piece.plain = PlaceOf(places[i], f.origin, &piece.places[size_t(i - f.first) * 2]) && piece.plain;
        if (!piece.plain)
            continue;
        piece.advance = 0;
        if (endsInBlank)
            piece.advance = (last ? laid.Advance() : found[k + 1].after) - f.origin;
        piece.KeepIn(kept.pieces, KeptPieces::Key{font.FaceId(), batch[k].lead, batch[k].text});
    }
}

// Pieces of one script, each ending in a blank, laid out together after
// one another and a last letter of that script: each piece's advance is
// from where it starts as if alone to where the next starts, less what the
// blank's joint with the next piece's first letter moved that one by. Every
// piece of a Latin batch has a Latin letter, and the first starts with one
// where any does: each piece is then laid out in the Latin script, as alone
// (characters of no script before a letter take its script). None where
// the layout shapes a piece apart from what it does alone (a glyph changed
// across a blank, a glyph of another font). When one piece starts
// otherwise than alone (a ligature of its first letters, a blank's joint
// that does more than move it), the pieces up to the one before it have
// their advances, and the place of the one to blame in the batch is given.
std::optional<size_t> InOneLayout(const SurfaceFont& font, Face& face, bool latin,
                                  const std::vector<QStringView>& pieces, std::vector<size_t>& batch,
                                  std::vector<std::optional<qint64>>& advances)
{
    if (latin) {
        const auto first = std::find_if(batch.begin(), batch.end(),
                                        [&](size_t k) { return Latin(pieces[k][0].unicode()); });
        if (first != batch.end())
            std::iter_swap(batch.begin(), first);
    }
    const char16_t last = latin ? u'a' : u'0';
    QString text;
    for (size_t k : batch)
        text.append(pieces[k]);
    text.append(QChar(last));
    const QFont& layoutFont = font.LayoutFont();
    const Laid laid(layoutFont, false, text);
    const QGlyphRun* run = laid.OwnRun(face);
    if (!run)
        return std::nullopt;
    const QList<quint32> glyphs = run->glyphIndexes();
    const QList<QPointF> places = laid.Places();
    // Where each piece starts as if alone, and where the one before it ends.
    std::vector<qint64> origins, afters;
    origins.reserve(batch.size() + 1);
    afters.reserve(batch.size() + 1);
    // The pieces before the one before the piece to blame are as alone.
    auto blame = [&](size_t i) -> std::optional<size_t> {
        for (size_t k = 0; k + 2 <= i; ++k)
            advances[batch[k]] = afters[k + 1] - origins[k];
        if (i == batch.size())
            return std::nullopt;
        return i;
    };
    qsizetype g = 0;
    for (size_t i = 0; i <= batch.size(); ++i) {
        const char16_t c = i < batch.size() ? pieces[batch[i]][0].unicode() : last;
        const Joint& joint = JointFor(face, layoutFont, latin && !Latin(c), c);
        if (g >= glyphs.size() || glyphs[g] != joint.glyph || (i > 0 && !joint.plain))
            return blame(i);
        const qint64 x = Fixed(places[g].x());
        if (double(x) / 64 != places[g].x())
            return blame(i);
        origins.push_back(x - joint.at);
        afters.push_back(x - joint.at - joint.shift);
        if (i == batch.size())
            break;
        // The piece's letters, then its blanks, each a blank's glyph.
        const QStringView piece = pieces[batch[i]];
        qsizetype blanks = 0;
        while (piece[piece.size() - 1 - blanks] == u' ')
            ++blanks;
        while (g < glyphs.size() && glyphs[g] != face.blankGlyph)
            ++g;
        for (qsizetype b = 0; b < blanks; ++b, ++g)
            if (g >= glyphs.size() || glyphs[g] != face.blankGlyph)
                return blame(i);
    }
    if (g + 1 != glyphs.size())
        return std::nullopt;
    for (size_t i = 0; i < batch.size(); ++i)
        advances[batch[i]] = afters[i + 1] - origins[i];
    return std::nullopt;
}

// A batch laid out together, again without each piece to blame (left to
// be shaped alone), a few times at most: a word starting with a ligature
// would otherwise send the whole batch to be shaped a piece at a time.
void AdvancesTogether(const SurfaceFont& font, Face& face, bool latin, const std::vector<QStringView>& pieces,
                      std::vector<size_t>& batch, std::vector<std::optional<qint64>>& advances)
{
    for (int layouts = 0; layouts < MostLayoutsOfABatch && !batch.empty(); ++layouts) {
        const std::optional<size_t> blamed = InOneLayout(font, face, latin, pieces, batch, advances);
        if (!blamed)
            return;
        // The piece before it is laid out again: its advance was to where
        // the piece to blame starts.
        batch.erase(batch.begin() + std::ptrdiff_t(*blamed));
        batch.erase(batch.begin(), batch.begin() + std::ptrdiff_t(*blamed > 0 ? *blamed - 1 : 0));
    }
}

} // namespace

namespace ShapedPieces {

std::optional<ShapedLine> Shape(const SurfaceFont& font, const QString& line)
{
    bool latin = false;
    if (!Eligible(font, line, latin))
        return std::nullopt;
    Pieces& kept = pieces();
    Face& face = FaceFor(kept, font);
    if (!face.plain)
        return std::nullopt;
    std::vector<quint32>& glyphs = kept.glyphs;
    std::vector<QPointF>& places = kept.places;
    glyphs.clear();
    places.clear();
    const QStringView text(line);
    qint64 pen = 0; // where the last piece ended, in 1/64
    const bool whole = ForEachPiece(text, latin, [&](qsizetype start, qsizetype end, bool lead) {
        const KeptPiece piece = PieceFor(kept, font, face, lead, text.mid(start, end - start));
        if (!piece.plain || piece.count == 0)
            return false;
        // After a blank, as far as the blank moves the piece's first
        // letter.
        qint64 from = pen;
        if (start > 0) {
            const char16_t c = text[start].unicode();
            const Joint& joint = JointFor(face, font.LayoutFont(), latin && !Latin(c), c);
            if (!joint.plain || joint.glyph != piece.glyphs[0])
                return false;
            from += joint.shift;
        }
        glyphs.insert(glyphs.end(), piece.glyphs, piece.glyphs + piece.count);
        for (size_t k = 0; k < piece.count; ++k)
            places.emplace_back(double(from + piece.places[2 * k]) / 64, double(piece.places[2 * k + 1]) / 64);
        pen = from + piece.advance;
        return true;
    });
    if (!whole)
        return std::nullopt;
    ShapedLine shaped;
    shaped.ascent = face.ascent;
    QGlyphRun run;
    run.setRawFont(face.font);
    run.setGlyphIndexes(QList<quint32>(glyphs.begin(), glyphs.end()));
    run.setPositions(QList<QPointF>(places.begin(), places.end()));
    shaped.runs.push_back(std::move(run));
    return shaped;
}

std::vector<std::optional<qint64>> Advances(const SurfaceFont& font, const std::vector<QStringView>& pieces)
{
    std::vector<std::optional<qint64>> advances(pieces.size());
    if (!PlainFont(font))
        return advances;
    Face& face = FaceFor(::pieces(), font);
    if (!face.plain)
        return advances;
    // Pieces of plain text that end in a blank and start with none, and
    // hold no no-break space (a blank's glyph, maybe): by whether they hold
    // a Latin letter, in layouts of about a batch's length.
    std::vector<size_t> batches[2];
    qsizetype lengths[2] = {0, 0};
    auto shapeBatch = [&](int latin) {
        AdvancesTogether(font, face, latin == 1, pieces, batches[latin], advances);
        batches[latin].clear();
        lengths[latin] = 0;
    };
    for (size_t k = 0; k < pieces.size(); ++k) {
        const QStringView piece = pieces[k];
        if (piece.size() < 2 || piece.size() > LongestPiece || !piece.endsWith(u' ') || piece[0] == u' ')
            continue;
        bool latin = false;
        bool plain = true;
        for (const QChar c : piece) {
            plain = plain && Plain(c.unicode()) && c != u'\u00A0';
            latin = latin || Latin(c.unicode());
        }
        if (!plain)
            continue;
        batches[latin].push_back(k);
        lengths[latin] += piece.size();
        if (lengths[latin] >= LongestBatch)
            shapeBatch(latin);
    }
    for (int latin = 0; latin < 2; ++latin)
        if (!batches[latin].empty())
            shapeBatch(latin);
    return advances;
}

void ShapeAhead(const SurfaceFont& font, const QStringList& lines)
{
    Pieces& kept = pieces();
    Face& face = FaceFor(kept, font);
    if (!face.plain)
        return;
    // The lines' pieces, asked of memory all at once before they are
    // looked up, and whether they are of Latin lines.
    std::vector<KeptPieces::Key> keys;
    std::vector<bool> latins;
    for (const QString& line : lines) {
        bool latin = false;
        if (!Eligible(font, line, latin))
            continue;
        const QStringView text(line);
        ForEachPiece(text, latin, [&](qsizetype start, qsizetype end, bool lead) {
            const QStringView piece = text.mid(start, end - start);
            if (!piece.contains(u'\u00A0') && !piece.trimmed().isEmpty()) {
                keys.push_back(KeptPieces::Key{font.FaceId(), lead, piece});
                latins.push_back(latin);
            }
            return true;
        });
    }
    kept.pieces.Prefetch(keys);
    QSet<KeptPieces::Key> met;
    std::vector<Batched> batches[2]; // lines of no script, and Latin ones
    for (size_t k = 0; k < keys.size(); ++k) {
        const KeptPieces::Key& key = keys[k];
        if (kept.pieces.Find(key) || met.contains(key))
            continue;
        met.insert(key);
        batches[latins[k] ? 1 : 0].push_back(Batched{key.text, key.lead});
    }
    for (int latin = 0; latin < 2; ++latin) {
        std::vector<Batched> batch;
        qsizetype length = 0;
        for (const Batched& piece : batches[latin]) {
            batch.push_back(piece);
            length += piece.text.size() + 1;
            if (length >= LongestBatch || &piece == &batches[latin].back()) {
                ShapeTogether(kept, font, face, latin, batch);
                batch.clear();
                length = 0;
            }
        }
    }
}

} // namespace ShapedPieces
