#pragma once
// The widths a measurer remembers of pieces of text (FTTextPieces), for all
// its faces in one flat table: a letter's measurer looks up a piece for
// every word it measures and remembers some hundred thousand, so a lookup
// must cost about one cache miss. Each cell holds the piece's hash, its
// face's number, its width in whole 1/64 units (as Qt measures them) and,
// for a piece of up to 12 characters that are all Latin-1 (nearly every
// word), the piece itself a byte a character; a longer piece, or one with
// other characters (kept as UTF-16 units), lies in one block of keys beside
// the cells. Cells are a power of two, found by linear probing, at most
// seven eighths full (a letter's pieces then take 3 MB).
//
// The cells lie in 32 parts, by the top five bits of a piece's hash, each
// growing and starting over on its own: threads that measure together add
// to one table, each part under a lock of its own, and the measurer that
// made them takes the table in part by part, an empty part of its own
// taking over the other's memory as it is (faces have the same numbers in
// both: see FTQtTextMeasurer::forAnotherThread). Read by several threads at
// once while none adds to it.
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class FTPieceWidths
{
public:
    // The hash of a piece, the same for every face and table: computed
    // once for the tables a piece is looked up in.
    static uint32_t hashOf(QStringView piece);
    static constexpr size_t Parts = 32;
    // The part a piece of this hash lies in, in every table.
    static size_t partOf(uint32_t hash) { return hash >> 27; }

    // The width of a piece of a face, when held.
    std::optional<double> find(uint32_t hash, uint32_t face, QStringView piece) const;
    // Asks memory for where a piece of a face is looked for, so that a
    // find soon after does not wait for it.
    void prefetch(uint32_t hash, uint32_t face) const { parts[partOf(hash)].prefetch(hash, face); }
    // Remembers a piece's width; a piece already held keeps its width.
    // The part it falls in forgets all its pieces first when it holds a
    // part's share of `limit` (its memory kept for the pieces to come).
    // A piece of more than 16,383 UTF-16 units, a face past the 65,535th or
    // a width that is no whole number of 1/64 units a cell holds is not
    // remembered (it is measured again when met).
    void add(uint32_t hash, uint32_t face, QStringView piece, double width, size_t limit = size_t(-1));
    // Takes in the pieces of `other` this one lacks, each part while it
    // holds fewer than its share of `limit`. Each part of `other` is let go
    // once taken; an empty part here takes it over whole.
    void take(FTPieceWidths&& other, size_t limit);
    size_t size() const;

private:
    static constexpr uint16_t LengthBits = 0x3FFF;
    // The piece lies in the block of keys.
    static constexpr uint16_t Apart = 0x4000;
    // Its characters are kept as UTF-16 units, not a byte each.
    static constexpr uint16_t Wide = 0x8000;
    static constexpr size_t InlineBytes = 12;
    // Widths are kept in Qt's units of 1/64.
    static constexpr double UnitsPerWidth = 64;

    struct Cell
    {
        uint32_t hash = 0;
        uint16_t face = 0;
        uint16_t form = 0; // the length in UTF-16 units and the flags; 0 when empty
        int32_t width = 0; // in 1/64 units
        // The piece a byte a character, or where it starts in `keys`.
        char key[InlineBytes] = {};
    };
    static_assert(sizeof(Cell) == 24);
    static size_t bytesOf(const Cell& cell);

    class Part
    {
    public:
        std::optional<double> find(uint32_t hash, uint32_t face, QStringView piece) const;
        void prefetch(uint32_t hash, uint32_t face) const
        {
            if (cells.empty())
                return;
            // A cell may straddle two cache lines.
            const char* cell = reinterpret_cast<const char*>(&cells[indexOf(hash, face)]);
            __builtin_prefetch(cell);
            __builtin_prefetch(cell + sizeof(Cell) - 1);
        }
        void add(uint32_t hash, uint32_t face, QStringView piece, int32_t width);
        // Adds the pieces of `other` this part lacks while it holds fewer
        // than `limit`.
        void addAll(const Part& other, size_t limit);
        size_t size() const { return count; }
        void clear();

    private:
        size_t indexOf(uint32_t hash, uint32_t face) const;
        bool holds(const Cell& cell, QStringView piece) const;
        // Where a cell's piece is kept.
        const char* keyOf(const Cell& cell) const;
        // Cells for this many pieces, seven eighths full at most: twice as
        // many (or more) when short, the pieces placed anew.
        void reserve(size_t pieces);
        // Where a cell goes that no cell here holds: the first empty one.
        size_t emptyFor(const Cell& cell) const;
        static constexpr size_t NoVacancy = size_t(-1);
        // The empty cell a piece of a face goes to, or NoVacancy when a cell
        // holds it already; room made for it first.
        template <typename Holds>
        size_t vacancyFor(uint32_t hash, uint32_t face, Holds holdsPiece);
        // Where a cell's piece of so many bytes is to be written: the cell
        // itself, or room made in `keys`; null when `keys` has no more room.
        char* keyRoom(Cell& cell, size_t bytes);

        std::vector<Cell> cells;
        std::vector<char> keys;
        size_t count = 0;
    };

    std::array<Part, Parts> parts;
};
