#pragma once
// Positions in the formatted-text model count Unicode code points, never
// UTF-16 units: run text is kept as UTF-32 and converted at the edges.
#include <QString>
#include <string>

using FTText = std::u32string;

// A run's text as it is kept: one byte a character while every code point
// is below 256 (nearly every letter), else four. A long letter holds
// millions of characters in tens of thousands of runs: the text takes 16
// bytes beside its characters, and keeps up to 8 bytes of them in place
// (a blank, a short word), where they need no memory of their own.
class FTCompactText
{
public:
    static constexpr size_t npos = FTText::npos;

    FTCompactText() = default;
    explicit FTCompactText(const FTText& text);
    explicit FTCompactText(const QString& text);
    FTCompactText(const FTCompactText& other);
    FTCompactText(FTCompactText&& other) noexcept;
    FTCompactText& operator=(const FTCompactText& other);
    FTCompactText& operator=(FTCompactText&& other) noexcept;
    ~FTCompactText();

    FTText toText() const;
    void appendTo(FTText& out) const;
    QString toQString() const;
    // Characters first through last (1-based, inclusive) as a QString; clamped.
    QString mid(int first, int last) const;
    FTCompactText substr(size_t position, size_t count = npos) const;
    // The text with `count` characters from `position` on replaced by `with`
    // (a byte a character where both are).
    FTCompactText spliced(size_t position, size_t count, const FTCompactText& with) const;

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    char32_t operator[](size_t index) const;
    size_t find(char32_t c, size_t from = 0) const;
    // The first and the last character that is not c; npos when none.
    size_t findFirstNot(char32_t c) const;
    size_t findLastNot(char32_t c) const;

private:
    static constexpr size_t InPlace = sizeof(char*);
    size_t byteCount() const { return wide ? size_t(count) * sizeof(char32_t) : size_t(count); }
    bool inPlace() const { return byteCount() <= InPlace; }
    const char* bytes() const { return inPlace() ? store.local : store.heap; }
    // Room for characters of the width given, their bytes not yet written;
    // what the text held is let go.
    char* allocate(size_t characters, bool wideCharacters);
    void release();

    union Store
    {
        char* heap;
        char local[InPlace];
    } store{};
    uint32_t count = 0;
    bool wide = false;
};

namespace FTCodePoints {

FTText fromQString(const QString& s);
QString toQString(const FTText& s);
QString toQString(const char32_t* s, size_t length);

// Number of code points of a QString.
int length(const QString& s);

// The UTF-16 units of the character that starts at unit `at`: two for a
// surrogate pair, else one (a lone surrogate counts as a character).
inline int unitsAt(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// The character that starts at unit `at`, a surrogate pair as one.
inline char32_t characterAt(QStringView text, qsizetype at)
{
    return unitsAt(text, at) == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
}

// The character a non-empty text ends with, a surrogate pair as one.
inline char32_t lastCharacter(QStringView text)
{
    const qsizetype n = text.size();
    return n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate()
        ? QChar::surrogateToUcs4(text[n - 2], text[n - 1])
        : text[n - 1].unicode();
}

// Characters (1-based, inclusive) of a UTF-32 text as a QString; clamped.
QString mid(const FTText& s, int first, int last);

// The 1-based character position of what in text at or after the 1-based
// position from, without regard to case; 0 when there is none.
int find(const QString& text, int from, const QString& what);

} // namespace FTCodePoints
