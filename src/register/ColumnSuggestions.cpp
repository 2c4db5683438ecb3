#include "register/ColumnSuggestions.h"

#include "framework/core/TextFunctions.h"
#include "framework/ui/ListboxModel.h"

#include <algorithm>

namespace {

// Each line of a cell (a cell holds one, but for a line break pasted in).
template <class Take>
void ForEachLine(const ListboxModel& table, int row, int column, const Take& take)
{
    const QString cell = table.Cell(row, column);
    if (!cell.contains(EndOfLine())) {
        take(cell);
        return;
    }
    for (const QStringView line : QStringView(cell).split(EndOfLine()))
        take(line);
}

} // namespace

namespace RegisterModule {

DistinctTexts ColumnSuggestions(const ListboxModel& table, int column)
{
    // Gathered in the rows' order, each text once, then sorted once: a
    // long register's repeats are hashed, not compared.
    DistinctTexts::Gatherer gatherer(table.ListCount());
    for (int r = 0; r < table.ListCount(); ++r)
        ForEachLine(table, r, column, [&](QStringView text) { gatherer.Add(text); });
    return gatherer.Sorted();
}

void AddSuggestions(DistinctTexts& suggestions, const ListboxModel& table, int row, int column)
{
    ForEachLine(table, row, column, [&](QStringView text) { suggestions.Add(text); });
}

} // namespace RegisterModule

namespace Suggestions {

QStringList Matching(const DistinctTexts& candidates, const QString& text)
{
    QStringList found;
    if (text.isEmpty())
        return found;
    bool matching = false;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QStringView candidate = candidates.at(i);
        const bool begins = candidate.startsWith(text, Qt::CaseInsensitive);
        if (matching && !begins)
            break;
        if (begins && candidate.compare(text, Qt::CaseInsensitive) != 0) {
            found << candidate.toString();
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
