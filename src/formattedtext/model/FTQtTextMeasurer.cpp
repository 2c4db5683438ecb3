#include "formattedtext/model/FTQtTextMeasurer.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTTextPieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

// The widths threads measure at once, each part of the tables under a lock
// of its own: a thread looks up every piece its measurer's own measurer
// lacks here, and the threads seldom meet on one part. Faces are numbered
// here for every measurer that shares it, the one that made the others
// included (its faces keep their numbers, new ones follow): each table
// holds a face under the same number, and the tables are taken in as they
// are, never laid out again.
struct FTQtTextMeasurer::Shared
{
    Shared(int pieceMemory, const std::unordered_map<FaceKey, Face, FaceKeyHash>& known)
        : pieceMemory(size_t(pieceMemory))
    {
        for (const auto& [key, face] : known)
            faces.emplace(key, face.number);
    }
    std::mutex& lockOf(uint32_t hash) { return locks[FTPieceWidths::partOf(hash)]; }
    // The faces are numbered 0 on without a gap.
    uint32_t faceNumber(const FaceKey& key)
    {
        const std::lock_guard locked(facesLock);
        return faces.try_emplace(key, uint32_t(faces.size())).first->second;
    }

    const size_t pieceMemory;
    std::array<std::mutex, FTPieceWidths::Parts> locks;
    FTPieceWidths pieces;
    FTPieceWidths beginnings;
    std::mutex facesLock;
    std::unordered_map<FaceKey, uint32_t, FaceKeyHash> faces;
    // The joints measured, by face and pair of characters: few, and looked
    // up only when a thread meets a pair for the first time.
    std::mutex jointsLock;
    std::map<std::pair<uint32_t, uint64_t>, double> joints;
};

size_t FTQtTextMeasurer::FaceKeyHash::operator()(const FaceKey& key) const
{
    return qHashMulti(0, key.family, key.bold, key.italic);
}

size_t FTQtTextMeasurer::FontKeyHash::operator()(const FontKey& key) const
{
    return qHashMulti(0, key.face.family, key.size, key.face.bold, key.face.italic);
}

bool FTQtTextMeasurer::matches(const FontKey& key, const FTTextFont& font)
{
    return key.size == font.size && key.face.bold == font.bold && key.face.italic == font.italic
        && key.face.family == font.family;
}

FTQtTextMeasurer::Face& FTQtTextMeasurer::face(const FaceKey& key)
{
    auto [found, added] = faces.try_emplace(key);
    if (added) {
        Face& f = found->second;
        f.number = shared ? shared->faceNumber(key) : uint32_t(faces.size() - 1);
        f.afterBlank.fill(std::numeric_limits<double>::quiet_NaN());
        if (known)
            if (auto other = known->faces.find(key); other != known->faces.end())
                f.known = &other->second;
    }
    return found->second;
}

FTQtTextMeasurer::FontEntry& FTQtTextMeasurer::entry(const FTTextFont& textFont)
{
    if (lastKey && matches(*lastKey, textFont))
        return *lastEntry;
    FontKey key{FaceKey{textFont.family, textFont.bold, textFont.italic}, textFont.size};
    auto [found, added] = fonts.try_emplace(key);
    if (added) {
        found->second.key = &found->first;
        found->second.face = &face(key.face);
        if (known)
            if (auto other = known->fonts.find(key); other != known->fonts.end()) {
                found->second.ascent = other->second.ascent;
                found->second.height = other->second.height;
            }
    }
    lastKey = &found->first;
    lastEntry = &found->second;
    return found->second;
}

const SurfaceFont& FTQtTextMeasurer::fontOf(FontEntry& e)
{
    if (!e.font)
        e.font.emplace(e.key->face.family, e.key->size, e.key->face.bold, e.key->face.italic);
    return *e.font;
}

double FTQtTextMeasurer::ascent(const FTTextFont& textFont)
{
    FontEntry& e = entry(textFont);
    if (std::isnan(e.ascent))
        e.ascent = fontOf(e).Ascent();
    return e.ascent;
}

double FTQtTextMeasurer::height(const FTTextFont& textFont)
{
    FontEntry& e = entry(textFont);
    if (std::isnan(e.height))
        e.height = fontOf(e).Height();
    return e.height;
}

std::optional<double> FTQtTextMeasurer::lookUpIn(const FTPieceWidths& pieces, const FTPieceWidths& beginnings,
                                                  uint32_t face, QStringView piece, uint32_t hash, Kind kind)
{
    if (const auto found = pieces.find(hash, face, piece))
        return found;
    // A beginning may be a whole piece elsewhere, never the other way.
    if (kind == Kind::Beginning)
        return beginnings.find(hash, face, piece);
    return std::nullopt;
}

double FTQtTextMeasurer::pieceWidth(FontEntry& e, QStringView piece, Kind kind)
{
    return pieceWidth(e, piece, FTPieceWidths::hashOf(piece), kind);
}

double FTQtTextMeasurer::pieceWidth(FontEntry& e, QStringView piece, uint32_t hash, Kind kind)
{
    const Face& f = *e.face;
    if (const auto found = lookUpIn(pieceWidths, beginningWidths, f.number, piece, hash, kind))
        return *found;
    if (f.known)
        if (const auto found = lookUpIn(known->pieceWidths, known->beginningWidths, f.known->number, piece, hash, kind))
            return *found;
    // Every size of a face measures at the reference size. A piece is one
    // Qt call: most of a call is HarfBuzz shaping the piece's glyphs, and
    // laying many pieces out in one QTextLayout (a format range or a tab at
    // each edge, so that each is shaped apart, to the same width) costs two
    // to three times as much a piece, on one thread and on four.
    const double w = shared && known ? sharedWidth(e, piece, hash, kind) : fontOf(e).Advance(piece);
    widthsOf(kind).add(hash, f.number, piece, w, memoryFor(kind));
    return w;
}

double FTQtTextMeasurer::sharedWidth(FontEntry& e, QStringView piece, uint32_t hash, Kind kind)
{
    std::mutex& lock = shared->lockOf(hash);
    const uint32_t face = e.face->number;
    {
        const std::lock_guard locked(lock);
        if (const auto found = lookUpIn(shared->pieces, shared->beginnings, face, piece, hash, kind))
            return *found;
    }
    // Shaped outside the lock: another thread may shape the same piece
    // meanwhile, to the same width.
    const double w = fontOf(e).Advance(piece);
    const std::lock_guard locked(lock);
    if (kind == Kind::Piece)
        shared->pieces.add(hash, face, piece, w, shared->pieceMemory);
    else
        shared->beginnings.add(hash, face, piece, w, shared->pieceMemory / 2);
    return w;
}

double FTQtTextMeasurer::jointWidth(FontEntry& e, char32_t before, char32_t at)
{
    Face& f = *e.face;
    double* afterBlank = before == U' ' && at < f.afterBlank.size() ? &f.afterBlank[at] : nullptr;
    const uint64_t key = (uint64_t(before) << 32) | at;
    if (afterBlank) {
        if (!std::isnan(*afterBlank))
            return *afterBlank;
        if (f.known && !std::isnan(f.known->afterBlank[at]))
            return f.known->afterBlank[at];
    } else {
        if (auto found = f.joints.find(key); found != f.joints.end())
            return found->second;
        if (f.known)
            if (auto found = f.known->joints.find(key); found != f.known->joints.end())
                return found->second;
    }
    const double w = shared && known ? sharedJoint(e, before, at) : measuredJoint(fontOf(e), before, at, f.characters);
    if (afterBlank)
        *afterBlank = w;
    else
        f.joints.emplace(key, w);
    return w;
}

double FTQtTextMeasurer::measuredJoint(const SurfaceFont& font, char32_t before, char32_t at,
                                       CharacterAdvances& alone)
{
    const QString first = QString::fromUcs4(&before, 1), second = QString::fromUcs4(&at, 1);
    auto advance = [&](char32_t c, const QString& text) {
        const auto [found, added] = alone.try_emplace(c, 0.0);
        if (added)
            found->second = font.Advance(text);
        return found->second;
    };
    const double together = font.Advance(QString(first + second));
    const double firstAlone = advance(before, first);
    return together - firstAlone - advance(at, second);
}

double FTQtTextMeasurer::sharedJoint(FontEntry& e, char32_t before, char32_t at)
{
    const std::pair<uint32_t, uint64_t> key(e.face->number, (uint64_t(before) << 32) | at);
    {
        const std::lock_guard locked(shared->jointsLock);
        if (auto found = shared->joints.find(key); found != shared->joints.end())
            return found->second;
    }
    // Measured outside the lock, as a piece is.
    const double w = measuredJoint(fontOf(e), before, at, e.face->characters);
    const std::lock_guard locked(shared->jointsLock);
    shared->joints.emplace(key, w);
    return w;
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    FontEntry& e = entry(textFont);
    // The pieces are cut a batch at a time and their cells asked of memory
    // before any is looked up: a line's pieces lie far apart in a table of
    // megabytes, and their misses then overlap instead of following one
    // another. On a thread composing with others that table is the one
    // this measurer looks up (its own holds few). They are summed in the
    // same order as met.
    constexpr int Batch = 16;
    std::array<FTTextPieces::Cutter::Cut, Batch> cuts;
    std::array<uint32_t, Batch> hashes;
    FTTextPieces::Cutter cutter(text);
    double total = 0;
    for (;;) {
        int cut = 0;
        while (cut < Batch && cutter.next(cuts[size_t(cut)]))
            ++cut;
        if (cut == 0)
            break;
        for (int k = 0; k < cut; ++k) {
            hashes[size_t(k)] = FTPieceWidths::hashOf(cuts[size_t(k)].piece);
            pieceWidths.prefetch(hashes[size_t(k)], e.face->number);
            if (e.face->known)
                known->pieceWidths.prefetch(hashes[size_t(k)], e.face->known->number);
        }
        for (int k = 0; k < cut; ++k) {
            const FTTextPieces::Cutter::Cut& c = cuts[size_t(k)];
            const double w = pieceWidth(e, c.piece, hashes[size_t(k)], Kind::Piece);
            total += c.joined ? w + jointWidth(e, c.before, c.at) : w;
        }
    }
    return total * fontOf(e).Scale();
}

class FTQtTextMeasurer::PieceBeginnings final : public FTTextMeasurer::Beginnings
{
public:
    PieceBeginnings(FTQtTextMeasurer& measurer, FontEntry& entry, const FTCompactText& source, int origin)
        : measurer(measurer), entry(entry), source(source), origin(std::clamp(origin, 0, int(source.size()))),
          scale(fontOf(entry).Scale()), loaded(this->origin), character(this->origin)
    {
    }

    double width(int from, int to) override
    {
        if (to <= from || source.empty())
            return 0;
        if (from < origin) // before the walk: measured whole
            return measurer.width(fontOfEntry(), source.mid(from + 1, to));
        if (from == origin)
            return sumTo(to) * scale;
        walkPast(to);
        // A stretch from where a piece starts is cut into the same pieces as
        // the whole text: its width is what the pieces before it leave.
        const auto first = startingBefore(from + 1);
        if (first->character == from)
            return (sumTo(to) - first->before) * scale;
        return measurer.width(fontOfEntry(),
                              text.mid(unitOf(*(first), from), unitOf(*first, to) - unitOf(*first, from)));
    }

    Extent extentWithin(int from, double room) override
    {
        if (from < origin) {
            const int end = int(source.size());
            return Extent{end, width(from, end)};
        }
        walkPast(from + 1);
        size_t k = size_t(startingBefore(from + 1) - pieces.begin());
        const double start = originOf(k, from);
        for (;; ++k) {
            const int end = endOf(k);
            const double w = (sumAt(k) - start) * scale;
            if (w >= room || k + 1 >= pieces.size())
                return Extent{end, w};
        }
    }

    std::optional<int> endAtWord(int from, int32_t room, bool blankBefore) override
    {
        if (source.empty() || from < origin)
            return std::nullopt;
        walkPast(from + 1);
        size_t k = size_t(startingBefore(from + 1) - pieces.begin());
        int end = endOf(k);
        const double start = originOf(k, from);
        auto widthTo = [&](size_t piece) { return (sumAt(piece) - start) * scale; };
        // The first piece whose end reaches the room.
        for (; widthTo(k) < room; end = endOf(++k))
            if (end >= character && walked)
                return std::nullopt; // the whole stretch fits: not asked
        // Read once the walk is done: walking takes in more of the text.
        const QStringView t = view();
        // A piece the margin falls in that starts the line is cut inside
        // it: the line may end before it only after a blank on the line.
        // Pieces cut from a very long word or stretch of blanks are no
        // words with their blanks.
        const int pieceStart = pieces[k].character;
        const bool afterBlank =
            pieceStart > from ? t[pieces[k].unit - 1] == u' ' : pieceStart == 0 && blankBefore;
        if (!afterBlank || widthTo(k) == room || t[pieces[k].unit] == u' '
            || (k + 1 < pieces.size() && t[pieces[k + 1].unit] == u' '))
            return std::nullopt;
        // The word without its blanks: the piece less the blanks and the
        // joint of its last letter with the first of them (the kerning
        // across them), as shaping the letters alone measures them.
        double letters = sumAt(k);
        qsizetype lettersEnd = endUnit(k);
        while (t[lettersEnd - 1] == u' ')
            --lettersEnd;
        if (lettersEnd < endUnit(k)) {
            const char32_t last = FTCodePoints::lastCharacter(t.mid(pieces[k].unit, lettersEnd - pieces[k].unit));
            letters -= measurer.jointWidth(entry, last, U' ')
                + measurer.pieceWidth(entry, t.mid(lettersEnd, endUnit(k) - lettersEnd));
        }
        const double lettersWidth = (letters - start) * scale;
        if (lettersWidth == room)
            return std::nullopt;
        // The word fits without its blanks: the line takes them too.
        return lettersWidth < room ? end : pieceStart;
    }

private:
    struct Piece
    {
        int character; // where it starts, in characters
        qsizetype unit; // and in UTF-16 units of the text walked
        double before; // the pieces and joints before it, its own joint included
        double joint; // the joint it starts with
    };

    QStringView view() const { return text; }

    FTTextFont fontOfEntry() const
    {
        const FontKey& key = *entry.key;
        return FTTextFont{key.face.family, key.size, key.face.bold, key.face.italic};
    }

    // What the pieces add up to before a stretch that starts at `from`,
    // inside piece k: the pieces before it, or, where it starts inside one
    // (at the blanks a line ended before, or inside a word cut), all up to
    // that piece's end less the part of it the stretch starts with.
    double originOf(size_t k, int from)
    {
        if (pieces[k].character == from)
            return pieces[k].before;
        endOf(k);
        const QStringView t = view();
        return sumAt(k) - measurer.pieceWidth(entry, t.mid(unitOf(pieces[k], from), endUnit(k) - unitOf(pieces[k], from)));
    }

    // The last piece found that starts before a character.
    std::vector<Piece>::const_iterator startingBefore(int character) const
    {
        return std::partition_point(pieces.begin(), pieces.end(),
                                    [&](const Piece& p) { return p.character < character; }) - 1;
    }

    // Where a character at or after a piece's start starts, in UTF-16 units.
    qsizetype unitOf(const Piece& piece, int character) const
    {
        const QStringView t = view();
        qsizetype at = piece.unit;
        for (int c = piece.character; c < character && at < t.size(); ++c)
            at += FTCodePoints::unitsAt(t, at);
        return at;
    }

    // The sum of the pieces and joints up to the end of piece k, whose end
    // is found (endOf).
    double sumAt(size_t k) const
    {
        return k + 1 < pieces.size() ? pieces[k + 1].before - pieces[k + 1].joint : pieces[k].before + lastWidth;
    }

    // Where piece k ends, in UTF-16 units, once found.
    qsizetype endUnit(size_t k) const { return k + 1 < pieces.size() ? pieces[k + 1].unit : view().size(); }

    // Where piece k ends, in characters: where the next one starts, or the
    // text's end. Walks as far as that.
    int endOf(size_t k)
    {
        // A piece is a word or so: a few characters walked at a time.
        while (k + 1 >= pieces.size() && !walked)
            walkPast(character + 16);
        return k + 1 < pieces.size() ? pieces[k + 1].character : character;
    }

    // The width of the characters from the origin up to `characters` at the
    // reference size.
    double sumTo(int characters)
    {
        walkPast(characters);
        const auto holding = startingBefore(characters);
        const auto next = holding + 1;
        if (next != pieces.end() && next->character == characters)
            return next->before - next->joint;
        if (next == pieces.end() && walked && characters >= character)
            return holding->before + lastWidth;
        const qsizetype end = unitOf(*holding, characters);
        return holding->before
            + measurer.pieceWidth(entry, view().mid(holding->unit, end - holding->unit), Kind::Beginning);
    }

    // Cuts the text into pieces, as width() does, until the piece holding the
    // character before `characters` ends or the text does. The text is
    // taken from the source a stretch at a time, as far as the walk goes:
    // the rest of a long run is never copied for the few lines composed.
    void walkPast(int characters)
    {
        if (pieces.empty()) {
            pieces.push_back(Piece{origin, 0, 0, 0});
            before = 0;
        }
        const int n = int(source.size());
        while (character < n && character <= characters) {
            if (unit >= text.size()) {
                const int more = std::max(256, int(text.size()));
                text += source.mid(loaded + 1, std::min(loaded + more, n));
                loaded = std::min(loaded + more, n);
            }
            const QStringView t = view();
            const char32_t c = FTCodePoints::characterAt(t, unit);
            const Piece& last = pieces.back();
            if (unit > last.unit && FTTextPieces::startsPiece(before, c, int(unit - last.unit))) {
                const double joint = measurer.jointWidth(entry, before, c);
                const double w = measurer.pieceWidth(entry, t.mid(last.unit, unit - last.unit));
                pieces.push_back(Piece{character, unit, last.before + w + joint, joint});
            }
            before = c;
            unit += FTTextPieces::units(c);
            ++character;
        }
        if (character >= n && !walked && text.size() > pieces.back().unit) {
            lastWidth = measurer.pieceWidth(entry, view().mid(pieces.back().unit));
            walked = true;
        } else if (character >= n) {
            walked = true;
        }
    }

    FTQtTextMeasurer& measurer;
    FontEntry& entry;
    const FTCompactText& source;
    const int origin;
    const double scale;
    // The source's characters from the origin, as far as taken.
    QString text;
    int loaded;
    std::vector<Piece> pieces;
    // Where the walk is, in the text walked and in the source's
    // characters, and the character before it.
    qsizetype unit = 0;
    int character;
    char32_t before = 0;
    // The text walked to its end, and its last piece's width.
    bool walked = false;
    double lastWidth = 0;
};

std::unique_ptr<FTTextMeasurer::Beginnings> FTQtTextMeasurer::beginnings(const FTTextFont& textFont,
                                                                         const FTCompactText& text, int origin)
{
    return std::make_unique<PieceBeginnings>(*this, entry(textFont), text, origin);
}

std::shared_ptr<FTTextMeasurer> FTQtTextMeasurer::forAnotherThread() const
{
    if (!shared)
        shared = std::make_shared<Shared>(pieceMemory, faces);
    auto other = std::make_shared<FTQtTextMeasurer>(pieceMemory / 256, this);
    other->shared = shared;
    return other;
}

void FTQtTextMeasurer::threadDone()
{
    for (auto& [key, e] : fonts)
        e.font.reset();
}

void FTQtTextMeasurer::rememberWidthsOf(const FTTextMeasurer& other)
{
    const auto* measured = dynamic_cast<const FTQtTextMeasurer*>(&other);
    if (!measured || measured == this)
        return;
    for (const auto& [key, f] : measured->fonts) {
        FontEntry& own = entry(FTTextFont{key.face.family, key.size, key.face.bold, key.face.italic});
        if (std::isnan(own.ascent))
            own.ascent = f.ascent;
        if (std::isnan(own.height))
            own.height = f.height;
    }
    bool numberedAlike = true;
    for (const auto& [key, f] : measured->faces) {
        Face& own = face(key);
        numberedAlike = numberedAlike && own.number == f.number;
        for (size_t c = 0; c < own.afterBlank.size(); ++c)
            if (std::isnan(own.afterBlank[c]))
                own.afterBlank[c] = f.afterBlank[c];
        own.joints.insert(f.joints.begin(), f.joints.end());
    }
    // What the threads measured together, once, taken in part by part; every
    // face numbered there has its number here too before the numbering
    // goes back to this measurer alone.
    if (shared && measured->shared == shared) {
        for (const auto& [key, number] : shared->faces)
            face(key);
        pieceWidths.take(std::move(shared->pieces), memoryFor(Kind::Piece));
        beginningWidths.take(std::move(shared->beginnings), memoryFor(Kind::Beginning));
        shared.reset();
    }
    // The pieces the thread kept for itself, when the table still lacks them
    // and its faces have their numbers here (a measurer that went on after
    // what it measured with the others was taken in may number a face this
    // one numbers otherwise since).
    if (!numberedAlike)
        return;
    pieceWidths.take(FTPieceWidths(measured->pieceWidths), memoryFor(Kind::Piece));
    beginningWidths.take(FTPieceWidths(measured->beginningWidths), memoryFor(Kind::Beginning));
}
