#pragma once
// The candidates of the suggestion list and the filter that picks the
// ones a typed text may continue into.
#include "text/DistinctTexts.h"

#include <QString>
#include <QStringList>

class ListboxModel;

namespace RegisterModule {

// The distinct texts of one column: every line of every cell, sorted
// without regard to case; empty texts and repeats that differ only in case
// are dropped (the first in the rows' order stays).
DistinctTexts ColumnSuggestions(const ListboxModel& table, int column);
// Brings the suggestions of a column up to date with its row appended last:
// what ColumnSuggestions of the longer column gives.
void AddSuggestions(DistinctTexts& suggestions, const ListboxModel& table, int row, int column);

} // namespace RegisterModule

namespace Suggestions {

// The candidates that begin with the text (without regard to case) and are
// not the text itself, in candidate order. The candidates are sorted, so
// the scan stops at the first miss after the matches.
QStringList Matching(const DistinctTexts& candidates, const QString& text);

// The list's height for a number of rows: between 43 and 90 pixels.
int ListHeight(int rowHeight, int rows);

} // namespace Suggestions
