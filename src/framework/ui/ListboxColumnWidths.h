#pragma once
// A list's column widths from its width list: comma-separated entries,
// each a percentage of the list's width ("28%"), a width in pixels ("120"),
// or a share of what is left ("*", "2*", or nothing). Entries past the last
// column are ignored; columns without an entry share what is left.
#include <QString>

#include <vector>

namespace ListboxColumnWidths {

// The actual width of every column, in whole pixels.
std::vector<int> Actual(const QString& widths, int columnCount, int listWidth);

} // namespace ListboxColumnWidths
