#include "formattedtext/model/FTQtTextMeasurer.h"

#include "formattedtext/model/FTTextPieces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

size_t FTQtTextMeasurer::FaceKeyHash::operator()(const FaceKey& key) const
{
    return qHashMulti(0, key.family, key.bold, key.italic);
}

size_t FTQtTextMeasurer::FontKeyHash::operator()(const FontKey& key) const
{
    return qHashMulti(0, key.face.family, key.size, key.face.bold, key.face.italic);
}

namespace {
// The mark a piece's key starts with when it holds its UTF-16 units: no
// key of one byte a character holds a control character.
constexpr char unitsMark = '\x01';

bool isNarrow(char16_t unit)
{
    return unit >= 0x20 && unit <= 0xFF;
}

// The same hash for a piece and for its key, over its UTF-16 units.
struct UnitHash
{
    size_t value = 14695981039346656037ull;
    void add(char16_t unit) { value = (value ^ unit) * 1099511628211ull; }
};
} // namespace

std::string FTQtTextMeasurer::pieceKey(QStringView piece)
{
    if (std::all_of(piece.begin(), piece.end(), [](QChar c) { return isNarrow(c.unicode()); })) {
        std::string key(size_t(piece.size()), '\0');
        std::transform(piece.begin(), piece.end(), key.begin(), [](QChar c) { return char(c.unicode()); });
        return key;
    }
    std::string key(1 + 2 * size_t(piece.size()), unitsMark);
    std::memcpy(key.data() + 1, piece.utf16(), 2 * size_t(piece.size()));
    return key;
}

size_t FTQtTextMeasurer::PieceHash::operator()(QStringView piece) const
{
    UnitHash hash;
    for (QChar c : piece)
        hash.add(c.unicode());
    return hash.value;
}

size_t FTQtTextMeasurer::PieceHash::operator()(const std::string& key) const
{
    UnitHash hash;
    if (!key.empty() && key.front() == unitsMark) {
        for (size_t i = 1; i + 1 < key.size(); i += 2) {
            char16_t unit;
            std::memcpy(&unit, key.data() + i, 2);
            hash.add(unit);
        }
    } else {
        for (char c : key)
            hash.add(char16_t(uint8_t(c)));
    }
    return hash.value;
}

bool FTQtTextMeasurer::PieceEqual::operator()(const std::string& key, QStringView piece) const
{
    if (!key.empty() && key.front() == unitsMark)
        return key.size() == 1 + 2 * size_t(piece.size())
            && std::memcmp(key.data() + 1, piece.utf16(), 2 * size_t(piece.size())) == 0;
    return key.size() == size_t(piece.size())
        && std::equal(key.begin(), key.end(), piece.begin(),
                      [](char k, QChar c) { return char16_t(uint8_t(k)) == c.unicode(); });
}

bool FTQtTextMeasurer::matches(const FontKey& key, const FTTextFont& font)
{
    return key.size == font.size && key.face.bold == font.bold && key.face.italic == font.italic
        && key.face.family == font.family;
}

FTQtTextMeasurer::Face& FTQtTextMeasurer::face(const FaceKey& key)
{
    auto [found, added] = faces.try_emplace(key);
    if (added && known)
        if (auto other = known->faces.find(key); other != known->faces.end())
            found->second.known = &other->second;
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

void FTQtTextMeasurer::remember(Face& f, Kind kind, QStringView piece, double width)
{
    if (remembered(kind) >= memoryFor(kind)) {
        for (auto& [key, other] : faces)
            (other.*widthsOf(kind)).clear();
        remembered(kind) = 0;
    }
    (f.*widthsOf(kind)).emplace(pieceKey(piece), width);
    ++remembered(kind);
}

const double* FTQtTextMeasurer::lookUp(const Face& f, QStringView piece, Kind kind)
{
    for (const Face* in : {&f, f.known}) {
        if (!in)
            break;
        if (auto found = in->pieces.find(piece); found != in->pieces.end())
            return &found->second;
        // A beginning may be a whole piece elsewhere, never the other way.
        if (kind == Kind::Beginning)
            if (auto found = in->beginnings.find(piece); found != in->beginnings.end())
                return &found->second;
    }
    return nullptr;
}

double FTQtTextMeasurer::pieceWidth(FontEntry& e, QStringView piece, Kind kind)
{
    if (const double* known = lookUp(*e.face, piece, kind))
        return *known;
    // Every size of a face measures at the reference size.
    const double w = fontOf(e).Advance(piece);
    remember(*e.face, kind, piece, w);
    return w;
}

double FTQtTextMeasurer::jointWidth(FontEntry& e, char32_t before, char32_t at)
{
    Face& f = *e.face;
    const uint64_t key = (uint64_t(before) << 32) | at;
    if (auto found = f.joints.find(key); found != f.joints.end())
        return found->second;
    if (f.known)
        if (auto found = f.known->joints.find(key); found != f.known->joints.end())
            return found->second;
    const QString first = QString::fromUcs4(&before, 1), second = QString::fromUcs4(&at, 1);
    const SurfaceFont& font = fontOf(e);
    const double w = font.Advance(QString(first + second)) - font.Advance(first) - font.Advance(second);
    f.joints.emplace(key, w);
    return w;
}

double FTQtTextMeasurer::width(const FTTextFont& textFont, const QString& text)
{
    FontEntry& e = entry(textFont);
    const QStringView view(text);
    const qsizetype n = view.size();
    double total = 0;
    qsizetype pieceStart = 0;
    char32_t before = 0;
    for (qsizetype i = 0; i < n;) {
        char32_t c = view[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && view[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(view[i], view[i + 1]);
        if (i > pieceStart && FTTextPieces::startsPiece(before, c, int(i - pieceStart))) {
            total += pieceWidth(e, view.mid(pieceStart, i - pieceStart)) + jointWidth(e, before, c);
            pieceStart = i;
        }
        before = c;
        i += FTTextPieces::units(c);
    }
    if (n > pieceStart)
        total += pieceWidth(e, view.mid(pieceStart));
    return total * fontOf(e).Scale();
}

class FTQtTextMeasurer::PieceBeginnings final : public FTTextMeasurer::Beginnings
{
public:
    PieceBeginnings(FTQtTextMeasurer& measurer, FontEntry& entry, const QString& text)
        : measurer(measurer), entry(entry), text(text), scale(fontOf(entry).Scale())
    {
    }

    double width(int from, int to) override
    {
        if (to <= from || text.isEmpty())
            return 0;
        if (from <= 0)
            return sumTo(to) * scale;
        walkPast(to);
        // A stretch from where a piece starts is cut into the same pieces as
        // the whole text: its width is what the pieces before it leave.
        const auto first = startingBefore(from + 1);
        if (first->character == from)
            return (sumTo(to) - first->before) * scale;
        const FontKey& key = *entry.key;
        return measurer.width(FTTextFont{key.face.family, key.size, key.face.bold, key.face.italic},
                              text.mid(unitOf(*(first), from), unitOf(*first, to) - unitOf(*first, from)));
    }

private:
    struct Piece
    {
        int character; // where it starts, in characters
        qsizetype unit; // and in UTF-16 units
        double before; // the pieces and joints before it, its own joint included
        double joint; // the joint it starts with
    };

    QStringView view() const { return text; }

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
            at += t[at].isHighSurrogate() && at + 1 < t.size() && t[at + 1].isLowSurrogate() ? 2 : 1;
        return at;
    }

    // The width of the first characters at the reference size.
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
    // character before `characters` ends or the text does.
    void walkPast(int characters)
    {
        const QStringView t = view();
        const qsizetype n = t.size();
        if (pieces.empty())
            pieces.push_back(Piece{0, 0, 0, 0});
        while (unit < n && character <= characters) {
            char32_t c = t[unit].unicode();
            if (QChar::isHighSurrogate(c) && unit + 1 < n && t[unit + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(t[unit], t[unit + 1]);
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
        if (unit >= n && !walked && n > pieces.back().unit) {
            lastWidth = measurer.pieceWidth(entry, t.mid(pieces.back().unit));
            walked = true;
        }
    }

    FTQtTextMeasurer& measurer;
    FontEntry& entry;
    const QString text;
    const double scale;
    std::vector<Piece> pieces;
    // Where the walk is, and the character before it.
    qsizetype unit = 0;
    int character = 0;
    char32_t before = 0;
    // The text walked to its end, and its last piece's width.
    bool walked = false;
    double lastWidth = 0;
};

std::unique_ptr<FTTextMeasurer::Beginnings> FTQtTextMeasurer::beginnings(const FTTextFont& textFont,
                                                                         const QString& text)
{
    return std::make_unique<PieceBeginnings>(*this, entry(textFont), text);
}

std::shared_ptr<FTTextMeasurer> FTQtTextMeasurer::forAnotherThread() const
{
    return std::make_shared<FTQtTextMeasurer>(pieceMemory / 10, this);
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
    for (const auto& [key, f] : measured->faces) {
        Face& own = face(key);
        own.joints.insert(f.joints.begin(), f.joints.end());
        for (Kind kind : {Kind::Piece, Kind::Beginning})
            for (const auto& [piece, w] : f.*widthsOf(kind)) {
                if (remembered(kind) >= memoryFor(kind))
                    break;
                if ((own.*widthsOf(kind)).emplace(piece, w).second)
                    ++remembered(kind);
            }
    }
}
