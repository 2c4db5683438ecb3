#include "register/ColumnSuggestions.h"

#include "framework/core/TextFunctions.h"
#include "framework/ui/ListboxModel.h"

#include <algorithm>

namespace ModuleGlobals {

QStringList ColumnSuggestions(const ListboxModel& table, int column)
{
    QStringList pieces = table.Cell(-1, column).split(EndOfLine());
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList result;
    QString previous;
    for (const QString& piece : pieces) {
        if (piece.compare(previous, Qt::CaseInsensitive) != 0)
            result << piece;
        previous = piece;
    }
    return result;
}

} // namespace ModuleGlobals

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
