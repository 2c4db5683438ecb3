#include "register/ColumnSuggestions.h"

#include "framework/core/TextFunctions.h"
#include "framework/ui/ListboxModel.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The order of the suggestions: by their case-folded forms.
bool FoldedLess(const QString& a, const QString& b)
{
    return a.toCaseFolded() < b.toCaseFolded();
}

// Texts equal without regard to case hash alike: the hash of their
// characters folded, one by one, as the comparison folds them.
struct CaseInsensitiveHash {
    size_t operator()(const QString& text) const
    {
        size_t hash = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
            hash = hash * 31 + QChar::toCaseFolded(c);
        }
        return hash;
    }
};
struct CaseInsensitiveEqual {
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) == 0; }
};

// Each line of a cell (a cell holds one, but for a line break pasted in).
template <class Take>
void ForEachLine(const ListboxModel& table, int row, int column, const Take& take)
{
    const QString cell = table.Cell(row, column);
    if (!cell.contains(EndOfLine())) {
        take(cell);
        return;
    }
    for (const QString& line : cell.split(EndOfLine()))
        take(line);
}

template <class Take>
void ForEachLine(const ListboxModel& table, int column, const Take& take)
{
    for (int r = 0; r < table.ListCount(); ++r)
        ForEachLine(table, r, column, take);
}

} // namespace

namespace RegisterModule {

QStringList ColumnSuggestions(const ListboxModel& table, int column)
{
    // The first of each text in the rows' order, then sorted: a long
    // register's repeats are hashed, not compared.
    QStringList distinct;
    std::unordered_set<QString, CaseInsensitiveHash, CaseInsensitiveEqual> seen;
    seen.reserve(size_t(table.ListCount()));
    ForEachLine(table, column, [&](const QString& text) {
        if (!text.isEmpty() && seen.insert(text).second)
            distinct << text;
    });
    // Sorted by their folded forms (FoldedLess), each folded once.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(distinct.size()));
    for (const QString& text : distinct)
        keyed.emplace_back(text.toCaseFolded(), text);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(distinct.size());
    for (const auto& [folded, text] : keyed)
        sorted << text;
    return sorted;
}

void AddSuggestions(QStringList& suggestions, const ListboxModel& table, int row, int column)
{
    ForEachLine(table, row, column, [&](const QString& text) {
        const auto at = std::lower_bound(suggestions.begin(), suggestions.end(), text, FoldedLess);
        // A text already offered keeps the form its first row gave it.
        if (!text.isEmpty() && (at == suggestions.end() || at->compare(text, Qt::CaseInsensitive) != 0))
            suggestions.insert(at, text);
    });
}

} // namespace RegisterModule

namespace Suggestions {

QStringList Matching(const QStringList& candidates, const QString& text)
{
    QStringList found;
    if (text.isEmpty())
        return found;
    bool matching = false;
    for (const QString& candidate : candidates) {
        const bool begins = candidate.startsWith(text, Qt::CaseInsensitive);
        if (matching && !begins)
            break;
        if (begins && candidate.compare(text, Qt::CaseInsensitive) != 0) {
            found << candidate;
            matching = true;
        }
    }
    return found;
}

int ListHeight(int rowHeight, int rows)
{
    return std::min(90, std::max(43, (rowHeight + 2) * rows));
}

} // namespace Suggestions
