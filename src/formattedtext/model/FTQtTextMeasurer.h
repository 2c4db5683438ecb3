#pragma once
// Measures through the framework's one text-metrics path (SurfaceFont), so
// that what the model lays out is what Graphics draws: the same font
// resolution (aliases, "System", symbol fonts) and the same widths, exactly
// proportional to the size, on screen, in a picture and on a printer.
//
// A text is measured as the sum of its pieces (FTTextPieces: words with the
// blanks after them) and of the joints between them, and each piece's width
// is remembered per face (family and style) at the framework's reference
// size, for every size: a word is shaped once per letter, a line's width is
// a sum of a few remembered widths, and a paragraph of any length is
// measured in time linear in its length (the framework's whole-text
// measure would also run out of range past a few hundred thousand
// characters). The widths of pieces at the reference size are whole
// multiples of 1/64, so the sum is exactly the width of the whole text.
#include "formattedtext/model/FTPieceWidths.h"
#include "formattedtext/model/FTTextMeasurer.h"
#include "framework/gfx/SurfaceFont.h"

#include <QHash>
#include <QStringView>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    // Remembers up to `pieceMemory` pieces and half as many beginnings of
    // pieces, each then starting over; looks up the pieces `known`
    // remembers too. A letter's words are some tens of thousands of
    // pieces, its numbers and names many more; the pieces take 6 MB at
    // most (FTPieceWidths).
    explicit FTQtTextMeasurer(int pieceMemory = 3 << 16, const FTQtTextMeasurer* known = nullptr)
        : known(known), pieceMemory(pieceMemory)
    {
    }

    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;
    // Walks the text's pieces once, as far as asked: a beginning's width is
    // the sum of the pieces and joints before it, kept as it goes, and the
    // part of the piece it ends in.
    std::unique_ptr<Beginnings> beginnings(const FTTextFont& font, const FTCompactText& text, int origin) override;
    // A measurer with fonts of its own (Qt's fonts are used by one thread
    // each) that looks up the pieces this one remembers. The measurers made
    // for threads composing at once remember what they measure together
    // (each piece and joint is shaped once, not once by each thread) until this one
    // remembers it by rememberWidthsOf(); each keeps the pieces it met last
    // too (a 256th as many: the commonest words), without waiting on the
    // others.
    std::shared_ptr<FTTextMeasurer> forAnotherThread() const override;
    // Each face's new pieces and joints are shaped by one of the threads (a
    // face with much more text than a thread's share by a few, each a slice
    // of its pieces), so that a thread maps and reads the font files of its
    // own faces alone and takes no lock; every font's metrics are asked of
    // Qt on this thread, before. A letter whose new words are few beside
    // its length (one that repeats itself, met for the first time) is worth
    // one thread: see FTQtTextMeasurerAhead.cpp.
    unsigned measureAhead(const Texts& texts, unsigned threads) override;
    void threadDone() override;
    // Up to this one's own limit, without starting over.
    void rememberWidthsOf(const FTTextMeasurer& other) override;

private:
    class PieceBeginnings;
    struct Shaper;
    // The advances of characters of one face shaped alone, at the reference
    // size, as measuring joints meets them.
    using CharacterAdvances = std::unordered_map<char32_t, double>;
    struct FaceKey
    {
        QString family;
        bool bold;
        bool italic;
        bool operator==(const FaceKey& other) const = default;
    };
    struct FaceKeyHash
    {
        size_t operator()(const FaceKey& key) const;
    };
    struct FontKey
    {
        FaceKey face;
        double size;
        bool operator==(const FontKey& other) const = default;
    };
    struct FontKeyHash
    {
        size_t operator()(const FontKey& key) const;
    };
    // What a face's joints measure at the reference size; its pieces are
    // in the measurer's tables under its number.
    struct Face
    {
        // Its number in the width tables, the same in every measurer that
        // measures together with this one (see Shared).
        uint32_t number = 0;
        // The joints of a blank and the Latin-1 character after it (nearly
        // every joint: a piece ends with its blanks), NaN until measured.
        std::array<double, 256> afterBlank;
        std::unordered_map<uint64_t, double> joints;
        // The characters its joints met, shaped alone.
        CharacterAdvances characters;
        // The same face in the measurer this one looks up.
        const Face* known = nullptr;
    };
    struct FontEntry
    {
        // Made when first measured with, on the thread that measures.
        std::optional<SurfaceFont> font;
        Face* face = nullptr;
        const FontKey* key = nullptr;
        // The font's ascent and height, once asked (NaN before): every
        // question to Qt's fonts takes the font database's one lock, which
        // composing threads would otherwise queue on for every run.
        double ascent = std::numeric_limits<double>::quiet_NaN();
        double height = std::numeric_limits<double>::quiet_NaN();
    };
    static bool matches(const FontKey& key, const FTTextFont& font);
    FontEntry& entry(const FTTextFont& font);
    Face& face(const FaceKey& key);
    static const SurfaceFont& fontOf(FontEntry& entry);
    enum class Kind { Piece, Beginning };
    FTPieceWidths& widthsOf(Kind kind) { return kind == Kind::Piece ? pieceWidths : beginningWidths; }
    size_t memoryFor(Kind kind) const { return size_t(kind == Kind::Piece ? pieceMemory : pieceMemory / 2); }
    // The width tables remember of a piece of their face numbered `face`.
    static std::optional<double> lookUpIn(const FTPieceWidths& pieces, const FTPieceWidths& beginnings, uint32_t face,
                                          QStringView piece, uint32_t hash, Kind kind);
    struct Shared;
    double pieceWidth(FontEntry& entry, QStringView piece, Kind kind = Kind::Piece);
    double pieceWidth(FontEntry& entry, QStringView piece, uint32_t hash, Kind kind);
    // A piece's width among what the threads measure together.
    double sharedWidth(FontEntry& entry, QStringView piece, uint32_t hash, Kind kind);
    double jointWidth(FontEntry& entry, char32_t before, char32_t at);
    // The width a joint adds to its two characters, shaped; each character
    // alone is shaped once for all the joints of its face (`alone`).
    static double measuredJoint(const SurfaceFont& font, char32_t before, char32_t at, CharacterAdvances& alone);
    // What one thread measures ahead of one slice of a face's pieces (the
    // shaper's work lists them): those
    // and the face's joints that this measurer lacks, and the ascent and
    // height of the face's fonts not yet asked. Reads this measurer only.
    void shapeAhead(Shaper& shaper, size_t slice) const;
    // A joint's width among what the threads measure together.
    double sharedJoint(FontEntry& entry, char32_t before, char32_t at);

    // Node-based, so that entries found stay valid as others are added.
    std::unordered_map<FaceKey, Face, FaceKeyHash> faces;
    std::unordered_map<FontKey, FontEntry, FontKeyHash> fonts;
    FontEntry* lastEntry = nullptr;
    const FontKey* lastKey = nullptr;
    const FTQtTextMeasurer* known;
    // The pieces of every face, and apart the beginnings of pieces that
    // line breaks probed (a line mostly ends inside a word), up to a number
    // of their own: they never push a letter's words out.
    FTPieceWidths pieceWidths;
    FTPieceWidths beginningWidths;
    int pieceMemory;
    // What the measurers made for threads measure together: held by the
    // measurer that made them until it remembers it, and by each of them.
    mutable std::shared_ptr<Shared> shared;
};
