#pragma once
// The shaped pieces of text kept on a thread (see ShapedPieces): a piece's
// glyphs and their places, found by its face, its text and whether it was
// shaped after the Latin lead.
//
// A page's lines look up some thousands of pieces, most of them kept long
// before and long out of the processor's caches: each piece lies in one
// record (its key, its text, its glyphs, their places) in one store, so
// that finding and reading it costs a miss or two, not one per array; a
// piece kept costs no allocation of its own.
#include <QStringView>

#include <memory>
#include <optional>
#include <span>
#include <vector>

// A kept piece, read where it lies (until the next piece is kept). Its
// places are (x, y) pairs from where the piece starts, in 1/64 of a unit.
struct KeptPiece
{
    const quint32* glyphs;
    const qint32* places;
    size_t count;
    qint64 advance;
    bool plain;
};

class KeptPieces
{
public:
    struct Key
    {
        quint64 face;
        bool lead;
        QStringView text;
        bool operator==(const Key& other) const = default;
    };

    std::optional<KeptPiece> Find(const Key& key) const;
    // Asks memory for the cells and records of pieces about to be found:
    // a page's pieces lie far apart in a store of megabytes, and their
    // misses then overlap instead of coming one after another.
    void Prefetch(std::span<const Key> keys) const;
    // Keeps a piece of at most 0x3FFF characters and glyphs; once the
    // store is full the pieces start over.
    KeptPiece Keep(const Key& key, std::span<const quint32> glyphs, std::span<const qint32> places, qint64 advance,
                   bool plain);
    void Clear();

private:
    struct Cell
    {
        quint32 hash = 0;
        quint32 at = 0; // the record's place in the store, plus one; 0 when empty
    };
    static constexpr size_t None = size_t(-1);

    // The store in blocks of this many units of 32 bits, each record in one
    // block: a growing store is not copied (nor its pages touched twice).
    static constexpr size_t BlockUnits = size_t(1) << 16;

    size_t RecordOf(const Key& key, size_t hash) const;
    const quint32* RecordAt(size_t at) const { return blocks[at / BlockUnits].get() + at % BlockUnits; }
    KeptPiece Read(size_t at) const;
    void Grow();

    std::vector<Cell> cells;
    size_t count = 0;
    std::vector<std::unique_ptr<quint32[]>> blocks;
    size_t used = 0; // the units of the last block in use
};

size_t qHash(const KeptPieces::Key& key, size_t seed = 0);
