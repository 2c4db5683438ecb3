/*
 * Keeps measured text widths in hash tables that grow or are cleared as a whole. A piece's hash
 * picks the part, and hash and face together pick the cell where probing starts. A search runs
 * until it meets the piece or an empty cell, so single cells are never emptied and every insertion
 * leaves some cell free. Growing moves the cells but not the block of keys, so the offsets stored
 * in cells stay valid. Nothing here locks: callers must keep an add to a part apart from any other
 * use of that part.
 */
#include "formattedtext/model/FTPieceWidths.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
bool isNarrow(char16_t unit)
{
    return unit <= 0xFF;
}

uint64_t mix(uint64_t h)
{
    // A multiplication carries changes only towards higher bits; the shifts before and after bring
    // them back down.
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}
} // namespace

uint32_t FTPieceWidths::hashOf(QStringView piece)
{
    // Four UTF-16 units at a time.
    const auto* units = reinterpret_cast<const char*>(piece.utf16());
    size_t bytes = 2 * size_t(piece.size());
    // The length is part of the seed because the last units are padded with zeros below: a piece
    // and the same piece with a zero unit appended would otherwise hash alike.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes;
    for (; bytes >= 8; bytes -= 8, units += 8) {
        uint64_t eight;
        // Copied and not read in place, since the text need not be aligned to 8 bytes.
        std::memcpy(&eight, units, 8);
        h = mix(h ^ eight);
    }
    if (bytes > 0) {
        uint64_t rest = 0;
        std::memcpy(&rest, units, bytes);
        h = mix(h ^ rest);
    }
    return uint32_t(h ^ (h >> 32));
}

size_t FTPieceWidths::bytesOf(const Cell& cell)
{
    const size_t n = cell.form & LengthBits;
    return cell.form & Wide ? 2 * n : n;
}

std::optional<double> FTPieceWidths::find(uint32_t hash, uint32_t face, QStringView piece) const
{
    return parts[partOf(hash)].find(hash, face, piece);
}

void FTPieceWidths::add(uint32_t hash, uint32_t face, QStringView piece, double width, size_t limit)
{
    // Exact: a multiple of 1/64 times 64 is a whole number, and back.
    const double units = width * UnitsPerWidth;
    // Put as a negated range test so that NaN, which fails every comparison, is turned away too. A
    // width of 7.015625 is 449 units and is kept; 7.01 would be 448.64 and is not.
    if (!(units >= std::numeric_limits<int32_t>::min() && units <= std::numeric_limits<int32_t>::max())
        || units != std::trunc(units))
        return;
    Part& part = parts[partOf(hash)];
    // With a limit of 3200 each part's share is 100, and the part is emptied before another piece
    // is added to those 100.
    if (part.size() >= std::max<size_t>(limit / Parts, 1))
        part.clear();
    part.add(hash, face, piece, int32_t(units));
}

void FTPieceWidths::take(FTPieceWidths&& other, size_t limit)
{
    const size_t partLimit = std::max<size_t>(limit / Parts, 1);
    for (size_t i = 0; i < Parts; ++i) {
        Part& mine = parts[i];
        Part& theirs = other.parts[i];
        if (mine.size() == 0 && theirs.size() <= partLimit)
            mine = std::move(theirs);
        else
            mine.addAll(theirs, partLimit);
        // Moving a part copies its plain count, so without this reset `other` would still report
        // pieces it no longer has.
        theirs = Part();
    }
}

size_t FTPieceWidths::size() const
{
    size_t count = 0;
    for (const Part& part : parts)
        count += part.size();
    return count;
}

size_t FTPieceWidths::Part::indexOf(uint32_t hash, uint32_t face) const
{
    // The top bits of a product of both: every bit of each counts.
    const uint64_t h = (uint64_t(face) << 32 | hash) * 0x9E3779B97F4A7C15ull;
    // The mask needs a power of two and at least one cell; find() tests for no cells, and
    // insertion reserves first.
    return size_t(h >> 32) & (cells.size() - 1);
}

// A pointer into `keys` holds only until that block grows.
const char* FTPieceWidths::Part::keyOf(const Cell& cell) const
{
    if (!(cell.form & Apart))
        return cell.key;
    uint32_t at;
    std::memcpy(&at, cell.key, sizeof at);
    return keys.data() + at;
}

bool FTPieceWidths::Part::holds(const Cell& cell, QStringView piece) const
{
    const size_t n = size_t(piece.size());
    if ((cell.form & LengthBits) != n)
        return false;
    const char* key = keyOf(cell);
    // A piece is kept a byte a character exactly when all its characters
    // are Latin-1: a piece with others never equals one kept so.
    if (cell.form & Wide)
        return std::memcmp(key, piece.utf16(), 2 * n) == 0;
    const char16_t* units = piece.utf16();
    // The cast to uint8_t matters where char is signed: a byte 0xE9 would otherwise widen to
    // 0xFFE9 and never match.
    for (size_t i = 0; i < n; ++i)
        if (units[i] != char16_t(uint8_t(key[i])))
            return false;
    return true;
}

std::optional<double> FTPieceWidths::Part::find(uint32_t hash, uint32_t face, QStringView piece) const
{
    if (cells.empty())
        return std::nullopt;
    const size_t mask = cells.size() - 1;
    // The loop has no other bound: it ends because reserve() leaves at least an eighth of the
    // cells empty.
    for (size_t i = indexOf(hash, face);; i = (i + 1) & mask) {
        const Cell& cell = cells[i];
        if (cell.form == 0)
            return std::nullopt;
        if (cell.hash == hash && cell.face == face && holds(cell, piece))
            return cell.width / UnitsPerWidth;
    }
}

size_t FTPieceWidths::Part::emptyFor(const Cell& cell) const
{
    const size_t mask = cells.size() - 1;
    size_t i = indexOf(cell.hash, cell.face);
    while (cells[i].form != 0)
        i = (i + 1) & mask;
    return i;
}

void FTPieceWidths::Part::reserve(size_t pieces)
{
    // A part of a thread's small table stays small.
    size_t size = std::max<size_t>(cells.size(), 32);
    // 32 cells take 28 pieces; the 29th makes 232 exceed 224 and doubles them to 64.
    while (8 * pieces > 7 * size)
        size *= 2;
    if (size == cells.size())
        return;
    std::vector<Cell> old(size);
    old.swap(cells);
    // Every piece is placed again, as the larger mask changes where its probing starts.
    for (const Cell& cell : old)
        if (cell.form != 0)
            cells[emptyFor(cell)] = cell;
}

template <typename Holds>
size_t FTPieceWidths::Part::vacancyFor(uint32_t hash, uint32_t face, Holds holdsPiece)
{
    // Comes before the search, because growing moves the cells and would make an index found
    // earlier wrong.
    reserve(count + 1);
    const size_t mask = cells.size() - 1;
    size_t i = indexOf(hash, face);
    for (; cells[i].form != 0; i = (i + 1) & mask)
        if (cells[i].hash == hash && cells[i].face == face && holdsPiece(cells[i]))
            return NoVacancy;
    return i;
}

char* FTPieceWidths::Part::keyRoom(Cell& cell, size_t bytes)
{
    if (!(cell.form & Apart))
        return cell.key;
    // Offsets into `keys` are stored in 32 bits.
    if (keys.size() + bytes > std::numeric_limits<uint32_t>::max())
        return nullptr;
    const auto at = uint32_t(keys.size());
    std::memcpy(cell.key, &at, sizeof at);
    keys.resize(keys.size() + bytes);
    return keys.data() + at;
}

void FTPieceWidths::Part::add(uint32_t hash, uint32_t face, QStringView piece, int32_t width)
{
    const size_t n = size_t(piece.size());
    // A length of 0 would give a form of 0, which marks an empty cell.
    if (n == 0 || n > LengthBits || face > std::numeric_limits<uint16_t>::max())
        return;
    const size_t i = vacancyFor(hash, face, [&](const Cell& cell) { return holds(cell, piece); });
    if (i == NoVacancy)
        return;
    const char16_t* units = piece.utf16();
    const bool narrow = std::all_of(units, units + n, isNarrow);
    Cell cell;
    cell.hash = hash;
    cell.face = uint16_t(face);
    cell.width = width;
    // Five Latin-1 letters give 5, twenty give 20 with Apart, and three characters with a Greek
    // one give 3 with Wide and Apart.
    cell.form = uint16_t(n | (narrow ? 0 : Wide) | (narrow && n <= InlineBytes ? 0 : Apart));
    char* key = keyRoom(cell, bytesOf(cell));
    // The table has no trace of the piece yet, so giving up here leaves it consistent.
    if (!key)
        return;
    if (narrow)
        std::transform(units, units + n, key, [](char16_t unit) { return char(unit); });
    else
        std::memcpy(key, units, bytesOf(cell));
    cells[i] = cell;
    ++count;
}

void FTPieceWidths::Part::addAll(const Part& other, size_t limit)
{
    // Each piece as the other keeps it: the same form here.
    for (const Cell& theirs : other.cells) {
        if (count >= limit)
            return;
        Cell cell = theirs;
        if (theirs.form == 0)
            continue;
        const char* theirKey = other.keyOf(theirs);
        const size_t bytes = bytesOf(theirs);
        const size_t i = vacancyFor(cell.hash, cell.face, [&](const Cell& mine) {
            // Equal forms mean equal length and encoding, so comparing the bytes is enough and
            // stays within both keys.
            return mine.form == theirs.form && std::memcmp(keyOf(mine), theirKey, bytes) == 0;
        });
        if (i == NoVacancy)
            continue;
        // For a key kept apart this replaces the copied offset, which pointed into the other
        // part's block, with one into this part's.
        if (char* key = keyRoom(cell, bytes)) {
            std::memcpy(key, theirKey, bytes);
            cells[i] = cell;
            ++count;
        }
    }
}

void FTPieceWidths::Part::clear()
{
    std::fill(cells.begin(), cells.end(), Cell{});
    keys.clear();
    count = 0;
}
