/*
 * Keeps a case-insensitive set of texts packed in one character block, with a list of entries that
 * gives their order. DistinctTexts::Add finds the place by binary search on folded forms and
 * inserts there. The Gatherer instead weeds out duplicates with a hash table, keeps texts in
 * arrival order, and orders the entries once in Sorted. Both write through Put, and both leave the
 * block itself unsorted.
 */
#include "text/DistinctTexts.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

// The text with each character folded by itself (a pair of surrogates as
// the one character it makes), as a comparison without regard to case
// folds them.
void Fold(QStringView text, std::u16string& folded)
{
    folded.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A high surrogate without its partner is folded as a lone unit; the bounds test keeps the
        // last unit from reading past the end.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            folded += QChar::highSurrogate(c);
            folded += QChar::lowSurrogate(c);
        } else {
            folded += char16_t(c);
        }
    }
}

std::uint32_t Hash(const std::u16string& folded)
{
    std::uint32_t hash = 2166136261U;
    for (const char16_t c : folded)
        hash = (hash ^ c) * 16777619U;
    return hash;
}

QStringView View(const std::u16string& text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

} // namespace

QStringView DistinctTexts::at(qsizetype i) const
{
    const Entry& entry = entries[i];
    // The view points into chars, so a later Put or clear can leave it dangling.
    return QStringView(chars.constData() + entry.start, qsizetype(entry.length));
}

void DistinctTexts::clear()
{
    chars.clear();
    entries.clear();
}

void DistinctTexts::Put(QStringView text, qsizetype place)
{
    // The entry goes first, because its start is the block's size before the append.
    entries.insert(place, Entry{std::uint32_t(chars.size()), std::uint32_t(text.size())});
    chars.append(text.data(), text.size());
}

void DistinctTexts::Add(QStringView text)
{
    if (text.isEmpty())
        return;
    std::u16string folded;
    std::u16string other;
    Fold(text, folded);
    qsizetype low = 0;
    qsizetype high = entries.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        Fold(at(middle), other);
        const int order = View(other).compare(View(folded));
        if (order == 0)
            return;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // The loop ends with low at the first entry whose folded form is greater, so inserting there
    // keeps the order.
    Put(text, low);
}

DistinctTexts::Gatherer::Gatherer(qsizetype expected)
{
    hashes.reserve(size_t(expected));
    texts.entries.reserve(expected);
    size_t room = 1024;
    // Probing masks with the size minus one, so the size must stay a power of two: 3000 expected
    // texts give 8192 places.
    while (room < 2 * size_t(expected))
        room *= 2;
    places.assign(room, 0);
}

void DistinctTexts::Gatherer::Grow()
{
    places.assign(places.size() * 2, 0);
    const size_t mask = places.size() - 1;
    // The slots are rebuilt from the stored hashes, so no text is folded again.
    for (size_t index = 0; index < hashes.size(); ++index) {
        size_t place = hashes[index] & mask;
        while (places[place] != 0)
            place = (place + 1) & mask;
        places[place] = std::uint32_t(index + 1);
    }
}

void DistinctTexts::Gatherer::Add(QStringView text)
{
    if (text.isEmpty())
        return;
    // At most half the places are taken, so each probe meets a free one and ends; with 1024
    // places, the 513th text makes the table double.
    if (2 * (hashes.size() + 1) > places.size())
        Grow();
    Fold(text, folded);
    const std::uint32_t hash = Hash(folded);
    const size_t mask = places.size() - 1;
    size_t place = hash & mask;
    for (; places[place] != 0; place = (place + 1) & mask) {
        const std::uint32_t index = places[place] - 1;
        if (hashes[index] == hash && texts.at(index).compare(text, Qt::CaseInsensitive) == 0)
            return;
    }
    places[place] = std::uint32_t(hashes.size() + 1);
    hashes.push_back(hash);
    // Appending keeps a text's index equal to that of its hash, which the probe above relies on.
    texts.Put(text, texts.size());
}

DistinctTexts DistinctTexts::Gatherer::Sorted()
{
    // From here the gatherer is spent: its tables are empty and the texts are moved out at the
    // end, so no Add may follow.
    places = {};
    hashes = {};
    // The folded forms, each made once, in one block beside the texts.
    std::u16string folded;
    folded.reserve(size_t(texts.chars.size()));
    std::vector<Entry> foldedAt;
    foldedAt.reserve(size_t(texts.size()));
    std::u16string one;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Fold(texts.at(i), one);
        foldedAt.push_back(Entry{std::uint32_t(folded.size()), std::uint32_t(one.size())});
        folded += one;
    }
    const auto foldedView = [&](std::uint32_t i) {
        return QStringView(folded.data() + foldedAt[i].start, qsizetype(foldedAt[i].length));
    };
    // Indices are sorted rather than entries, because each index leads to both the folded form and
    // the original entry.
    std::vector<std::uint32_t> order(foldedAt.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return foldedView(a).compare(foldedView(b)) < 0; });
    // The characters stay where they were taken in; only where each text
    // lies is put in order.
    QList<Entry> sorted;
    sorted.reserve(qsizetype(order.size()));
    for (const std::uint32_t i : order)
        sorted.append(texts.entries[qsizetype(i)]);
    texts.entries = std::move(sorted);
    texts.chars.squeeze();
    return std::move(texts);
}
