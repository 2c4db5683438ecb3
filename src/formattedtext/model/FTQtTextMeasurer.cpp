#include "formattedtext/model/FTQtTextMeasurer.h"

#include "formattedtext/model/FTTextPieces.h"

#include <cmath>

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

void FTQtTextMeasurer::remember(PieceWidths& pieces, QStringView piece, double width)
{
    if (rememberedPieces >= pieceMemory) {
        for (auto& [key, other] : faces)
            other.pieces.clear();
        rememberedPieces = 0;
    }
    pieces.emplace(piece.toString(), width);
    ++rememberedPieces;
}

double FTQtTextMeasurer::pieceWidth(FontEntry& e, QStringView piece)
{
    Face& f = *e.face;
    if (auto found = f.pieces.find(piece); found != f.pieces.end())
        return found->second;
    if (f.known)
        if (auto found = f.known->pieces.find(piece); found != f.known->pieces.end())
            return found->second;
    // Every size of a face measures at the reference size.
    const double w = fontOf(e).Advance(piece);
    remember(f.pieces, piece, w);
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
        for (const auto& [piece, w] : f.pieces) {
            if (rememberedPieces >= pieceMemory)
                return;
            if (own.pieces.emplace(piece, w).second)
                ++rememberedPieces;
        }
    }
}
