#include "framework/gfx/KeptPieces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Beyond this many pieces, or bytes of them, the pieces start over.
constexpr size_t MostPieces = 1 << 16;
constexpr size_t MostBytes = 16 << 20;

// A record in the store, in units of 32 bits: the face (2), the advance (2),
// the text's length and the glyph count (1), lead and plain (1), then the
// text (two characters a unit), the glyphs, and their places (two units
// each).
constexpr size_t HeadUnits = 6;

size_t TextUnits(size_t length)
{
    return (length + 1) / 2;
}

// An empty text or list may have no data at all.
void CopyIn(void* to, const void* from, size_t bytes)
{
    if (bytes)
        std::memcpy(to, from, bytes);
}

} // namespace

size_t qHash(const KeptPieces::Key& key, size_t seed)
{
    // A piece is a word or so: its text is mixed in eight bytes at a time,
    // a few instructions a word where Qt's string hash takes some hundred.
    constexpr quint64 Mix = 0x9E3779B97F4A7C15ull;
    const auto* bytes = reinterpret_cast<const char*>(key.text.data());
    size_t left = size_t(key.text.size()) * sizeof(char16_t);
    quint64 h = (quint64(seed) ^ key.face ^ (quint64(left) << 1 | (key.lead ? 1 : 0))) * Mix;
    for (; left >= 8; bytes += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        h = (std::rotl(h, 5) ^ word) * Mix;
    }
    if (left) {
        quint64 word = 0;
        std::memcpy(&word, bytes, left);
        h = (std::rotl(h, 5) ^ word) * Mix;
    }
    // The low bits pick the cell: all bits have a say in them.
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return size_t(h);
}

std::optional<KeptPiece> KeptPieces::Find(const Key& key) const
{
    const size_t at = RecordOf(key, qHash(key));
    if (at == None)
        return std::nullopt;
    return Read(at);
}

void KeptPieces::Prefetch(std::span<const Key> keys) const
{
    if (cells.empty())
        return;
    const size_t mask = cells.size() - 1;
    // A few at a time: their cells, then the records the cells name.
    constexpr size_t Group = 32;
    std::array<quint32, Group> hashes;
    for (size_t from = 0; from < keys.size(); from += Group) {
        const size_t n = std::min(Group, keys.size() - from);
        for (size_t k = 0; k < n; ++k) {
            hashes[k] = quint32(qHash(keys[from + k]));
            __builtin_prefetch(&cells[hashes[k] & mask]);
        }
        for (size_t k = 0; k < n; ++k)
            if (const Cell& cell = cells[hashes[k] & mask]; cell.at && cell.hash == hashes[k]) {
                // Its head and text, and its first glyphs.
                const auto* record = reinterpret_cast<const char*>(RecordAt(cell.at - 1));
                __builtin_prefetch(record);
                __builtin_prefetch(record + 64);
            }
    }
}

KeptPiece KeptPieces::Keep(const Key& key, std::span<const quint32> glyphs, std::span<const qint32> places,
                           qint64 advance, bool plain)
{
    if (count >= MostPieces || cells.size() * sizeof(Cell) + blocks.size() * BlockUnits * sizeof(quint32) >= MostBytes)
        Clear();
    if ((count + 1) * 8 > cells.size() * 7)
        Grow();
    const size_t hash = qHash(key);
    // A piece kept again takes its cell over.
    const size_t existing = RecordOf(key, hash);
    const size_t length = size_t(key.text.size());
    const size_t units = HeadUnits + TextUnits(length) + glyphs.size() * 3;
    Q_ASSERT(units <= BlockUnits);
    if (blocks.empty() || used + units > BlockUnits) {
        blocks.push_back(std::make_unique_for_overwrite<quint32[]>(BlockUnits));
        used = 0;
    }
    const size_t at = (blocks.size() - 1) * BlockUnits + used;
    used += units;
    quint32* record = blocks.back().get() + at % BlockUnits;
    std::memcpy(record, &key.face, sizeof(quint64));
    std::memcpy(record + 2, &advance, sizeof(qint64));
    record[4] = quint32(length) | quint32(glyphs.size()) << 16;
    record[5] = (key.lead ? 1 : 0) | (plain ? 2 : 0);
    CopyIn(record + HeadUnits, key.text.data(), length * sizeof(char16_t));
    quint32* glyphsAt = record + HeadUnits + TextUnits(length);
    CopyIn(glyphsAt, glyphs.data(), glyphs.size_bytes());
    CopyIn(glyphsAt + glyphs.size(), places.data(), places.size_bytes());
    size_t cell = hash & (cells.size() - 1);
    while (cells[cell].at && cells[cell].at - 1 != existing)
        cell = (cell + 1) & (cells.size() - 1);
    if (!cells[cell].at)
        ++count;
    cells[cell] = Cell{quint32(hash), quint32(at + 1)};
    return Read(at);
}

void KeptPieces::Clear()
{
    cells.assign(cells.size(), Cell{});
    count = 0;
    blocks.clear();
    used = 0;
}

size_t KeptPieces::RecordOf(const Key& key, size_t hash) const
{
    if (cells.empty())
        return None;
    const size_t length = size_t(key.text.size());
    for (size_t cell = hash & (cells.size() - 1); cells[cell].at; cell = (cell + 1) & (cells.size() - 1)) {
        if (cells[cell].hash != quint32(hash))
            continue;
        const size_t at = cells[cell].at - 1;
        const quint32* record = RecordAt(at);
        quint64 face;
        std::memcpy(&face, record, sizeof(quint64));
        if (face == key.face && (record[4] & 0xFFFF) == length && bool(record[5] & 1) == key.lead
            && (length == 0 || std::memcmp(record + HeadUnits, key.text.data(), length * sizeof(char16_t)) == 0))
            return at;
    }
    return None;
}

KeptPiece KeptPieces::Read(size_t at) const
{
    const quint32* record = RecordAt(at);
    KeptPiece piece;
    std::memcpy(&piece.advance, record + 2, sizeof(qint64));
    piece.count = record[4] >> 16;
    piece.plain = record[5] & 2;
    piece.glyphs = record + HeadUnits + TextUnits(record[4] & 0xFFFF);
    piece.places = reinterpret_cast<const qint32*>(piece.glyphs + piece.count);
    return piece;
}

void KeptPieces::Grow()
{
    std::vector<Cell> old(std::max<size_t>(1024, cells.size() * 2));
    old.swap(cells);
    for (const Cell& c : old)
        if (c.at) {
            size_t cell = c.hash & (cells.size() - 1);
            while (cells[cell].at)
                cell = (cell + 1) & (cells.size() - 1);
            cells[cell] = c;
        }
}
