/*
 * Converts between QString's UTF-16 and code points, and stores run text compactly. FTCompactText
 * keeps one byte a character until a character above 0xFF makes the whole text four bytes wide,
 * and holds up to the size of a pointer in place of a heap block. Which member of the store is
 * live follows from count and wide alone, so these three must change together; allocate() and
 * release() see to that. Positions are 1-based and inclusive in mid() and in FTCodePoints::find(),
 * but 0-based in the other methods of FTCompactText.
 */
#include "formattedtext/model/FTCodePoints.h"

#include <QList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace FTCodePoints {

// A surrogate pair becomes one code point; a lone surrogate is kept as a character of its own, so
// no input is refused.
FTText fromQString(const QString& s)
{
    FTText out;
    out.reserve(size_t(s.size()));
    for (int i = 0; i < s.size(); ++i) {
        char32_t c = s.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

QString toQString(const char32_t* s, size_t length)
{
    // Written in place: measuring converts every stretch of text it shapes.
    QString out(qsizetype(length) * 2, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    char16_t* const begin = d;
    for (size_t i = 0; i < length; ++i) {
        char32_t c = s[i];
        if (QChar::requiresSurrogates(c)) {
            *d++ = QChar::highSurrogate(c);
            *d++ = QChar::lowSurrogate(c);
        } else {
            *d++ = char16_t(c);
        }
    }
    // The buffer was sized for the worst case, two units a character; this cuts off what was not
    // used.
    out.truncate(qsizetype(d - begin));
    return out;
}

QString toQString(const FTText& s)
{
    return toQString(s.data(), s.size());
}

int length(const QString& s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size(); i += unitsAt(s, i))
        ++n;
    return n;
}

// Steps over from - 1 characters to get a UTF-16 unit, searches there, then counts the characters
// before the hit. In a text of "a", a surrogate pair and "b", looking for "b" from 3 starts at
// unit 3 and answers 3. A from below 1 acts as 1.
int find(const QString& text, int from, const QString& what)
{
    qsizetype unit = 0;
    for (int i = 1; i < from && unit < text.size(); ++i)
        unit += unitsAt(text, unit);
    const int found = int(text.indexOf(what, unit, Qt::CaseInsensitive));
    return found < 0 ? 0 : length(text.left(found)) + 1;
}

QString mid(const FTText& s, int first, int last)
{
    int n = int(s.size());
    if (first < 1)
        first = 1;
    if (last > n)
        last = n;
    if (last < first)
        return QString();
    return toQString(s.data() + first - 1, size_t(last - first) + 1);
}

} // namespace FTCodePoints

// The count and width must be set before inPlace() is asked, since it works from them. With 8-byte
// pointers, 8 narrow or 2 wide characters stay in place, while 3 wide ones need 12 bytes on the
// heap.
char* FTCompactText::allocate(size_t characters, bool wideCharacters)
{
    release();
    count = uint32_t(characters);
    wide = wideCharacters;
    if (inPlace())
        return store.local;
    store.heap = new char[byteCount()];
    return store.heap;
}

void FTCompactText::release()
{
    // Asked before count and wide are cleared: afterwards every text looks in place and the heap
    // block would leak.
    if (!inPlace())
        delete[] store.heap;
    store = Store{};
    count = 0;
    wide = false;
}

FTCompactText::FTCompactText(const FTCompactText& other)
{
    *this = other;
}

FTCompactText::FTCompactText(FTCompactText&& other) noexcept
{
    *this = std::move(other);
}

FTCompactText& FTCompactText::operator=(const FTCompactText& other)
{
    // The self check matters because allocate() frees the old bytes before the copy reads the
    // source.
    if (this != &other)
        std::memcpy(allocate(other.count, other.wide), other.bytes(), other.byteCount());
    return *this;
}

FTCompactText& FTCompactText::operator=(FTCompactText&& other) noexcept
{
    if (this != &other) {
        release();
        store = other.store;
        count = other.count;
        wide = other.wide;
        // The source must forget the heap pointer, or both texts would delete it.
        other.store = Store{};
        other.count = 0;
        other.wide = false;
    }
    return *this;
}

FTCompactText::~FTCompactText()
{
    release();
}

FTCompactText::FTCompactText(const FTText& text)
{
    // One character above 0xFF widens the whole text: three letters and a euro sign take 16 bytes,
    // not 4.
    const bool anyWide = std::any_of(text.begin(), text.end(), [](char32_t c) { return c > 0xFF; });
    char* out = allocate(text.size(), anyWide);
    if (anyWide)
        std::memcpy(out, text.data(), byteCount());
    else
        std::transform(text.begin(), text.end(), out, [](char32_t c) { return char(uint8_t(c)); });
}

FTCompactText::FTCompactText(const QString& text)
{
    // One pass narrows the text and learns whether it was narrow, four
    // characters at a time: every run of a letter comes through here.
    static_assert(std::endian::native == std::endian::little, "the characters are packed in memory order");
    const size_t n = size_t(text.size());
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    char* out = allocate(n, false);
    // Collects the bits of every unit, so a single test after the loops tells whether any was
    // above 0xFF.
    uint64_t all = 0;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t four = 0;
        std::memcpy(&four, in + i, sizeof four);
        all |= four;
        const uint64_t low = four & 0x00FF00FF00FF00FFULL; // each character's low byte
        const uint64_t pairs = low | (low >> 8);             // characters 0 and 1, and 2 and 3, side by side
        // For "abcd", low is 0x0064006300620061 and pairs is 0x0064646363626261. The lowest 16
        // bits give 0x6261, the shifted part 0x64630000, and together 0x64636261 lies in memory as
        // a, b, c, d.
        const uint32_t packed = uint32_t(pairs & 0xFFFF) | uint32_t((pairs >> 16) & 0xFFFF0000);
        std::memcpy(out + i, &packed, sizeof packed);
    }
    for (; i < n; ++i) {
        all |= in[i];
        out[i] = char(uint8_t(in[i]));
    }
    // Some unit had a high byte, so the narrowed bytes are wrong; the text is rebuilt from code
    // points, which also joins surrogate pairs.
    if (all & 0xFF00FF00FF00FF00ULL)
        *this = FTCompactText(FTCodePoints::fromQString(text));
}

FTText FTCompactText::toText() const
{
    FTText out;
    appendTo(out);
    return out;
}

void FTCompactText::appendTo(FTText& out) const
{
    const size_t at = out.size();
    out.resize(at + size());
    const char* in = bytes();
    // The uint8_t step in the narrow branch keeps characters from 0x80 up from being sign-extended
    // where char is signed.
    if (wide)
        std::memcpy(out.data() + at, in, byteCount());
    else
        std::transform(in, in + count, out.begin() + long(at), [](char c) { return char32_t(uint8_t(c)); });
}

QString FTCompactText::toQString() const
{
    return mid(1, int(size()));
}

QString FTCompactText::mid(int first, int last) const
{
    const int n = int(size());
    first = std::max(first, 1);
    last = std::min(last, n);
    if (last < first)
        return QString();
    if (!wide)
        return QString::fromLatin1(bytes() + first - 1, last - first + 1);
    const char32_t* data = reinterpret_cast<const char32_t*>(bytes());
    return FTCodePoints::toQString(data + first - 1, size_t(last - first) + 1);
}

// Keeps the width of the source, so a part of a wide text stays wide even if all its characters
// would fit a byte.
FTCompactText FTCompactText::substr(size_t position, size_t characters) const
{
    const size_t unit = wide ? sizeof(char32_t) : 1;
    const size_t n = size();
    // Position is clamped first so that n - position cannot wrap; the default npos then means the
    // rest of the text.
    position = std::min(position, n);
    characters = std::min(characters, n - position);
    FTCompactText out;
    std::memcpy(out.allocate(characters, wide), bytes() + position * unit, characters * unit);
    return out;
}

// Replacing 3 characters from position 1 of "hello" with "ipp" joins "h", "ipp" and "o" into
// "hippo". A position past the end appends. The result is built in a new text, so `with` may be
// this very text.
FTCompactText FTCompactText::spliced(size_t position, size_t characters, const FTCompactText& with) const
{
    const size_t n = size();
    position = std::min(position, n);
    characters = std::min(characters, n - position);
    FTCompactText out;
    const bool anyWide = wide || with.wide;
    char* to = out.allocate(n - characters + with.size(), anyWide);
    // Each part copied as it is, or widened to the result's characters.
    auto put = [&](const FTCompactText& from, size_t first, size_t count) {
        if (from.wide == anyWide) {
            const size_t unit = anyWide ? sizeof(char32_t) : 1;
            std::memcpy(to, from.bytes() + first * unit, count * unit);
            to += count * unit;
            return;
        }
        for (size_t i = first; i < first + count; ++i, to += sizeof(char32_t)) {
            const char32_t c = char32_t(uint8_t(from.bytes()[i]));
            std::memcpy(to, &c, sizeof c);
        }
    };
    put(*this, 0, position);
    put(with, 0, with.size());
    put(*this, position + characters, n - position - characters);
    return out;
}

// The index is not checked; it must be below size().
char32_t FTCompactText::operator[](size_t index) const
{
    if (!wide)
        return char32_t(uint8_t(bytes()[index]));
    char32_t c;
    std::memcpy(&c, bytes() + index * sizeof(char32_t), sizeof(char32_t));
    return c;
}

size_t FTCompactText::find(char32_t c, size_t from) const
{
    if (!wide) {
        // A byte a character: looked for as bytes are (a pasted letter's
        // runs are each looked through for tabs).
        if (c > 0xFF || from >= size())
            return npos;
        const char* first = bytes();
        const void* found = std::memchr(first + from, int(c), size() - from);
        return found ? size_t(static_cast<const char*>(found) - first) : npos;
    }
    for (size_t i = from; i < size(); ++i)
        if ((*this)[i] == c)
            return i;
    return npos;
}

size_t FTCompactText::findFirstNot(char32_t c) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != c)
            return i;
    return npos;
}

size_t FTCompactText::findLastNot(char32_t c) const
{
    // Tests before it decrements, so the unsigned index stops at 0 and an empty text goes straight
    // to npos.
    for (size_t i = size(); i-- > 0;)
        if ((*this)[i] != c)
            return i;
    return npos;
}
