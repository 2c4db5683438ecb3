/*
 * Works in two passes: pixel and percentage entries take their width first, then the share entries
 * divide what remains in proportion to their factors.
 */
#include "framework/ui/ListboxColumnWidths.h"

#include <QStringList>

#include <algorithm>

namespace ListboxColumnWidths {

std::vector<int> Actual(const QString& widths, int columnCount, int listWidth)
{
    std::vector<int> actual(std::max(0, columnCount), 0);
    std::vector<double> shares(actual.size(), 0);
    const QStringList entries = widths.split(QLatin1Char(','));
    int used = 0;
    double shareTotal = 0;
    for (int c = 0; c < columnCount; ++c) {
        const QString entry = c < entries.size() ? entries[c].trimmed() : QString();
        if (entry.endsWith(QLatin1Char('%'))) {
            actual[c] = int(entry.chopped(1).toDouble() * listWidth / 100.0);
        } else if (entry.isEmpty() || entry.endsWith(QLatin1Char('*'))) {
            const QString factor = entry.chopped(entry.isEmpty() ? 0 : 1);
            shares[c] = factor.isEmpty() ? 1.0 : factor.toDouble();
            shareTotal += shares[c];
            continue;
        } else {
            // Text that is not a number converts to 0, so the column gets no width.
            actual[c] = int(entry.toDouble());
        }
        actual[c] = std::max(0, actual[c]);
        used += actual[c];
    }
    // "50,25%,*,2*" at width 300 uses 50 + 75, leaving 175 for three shares: 58 and 116. Fractions
    // are cut off, so a pixel can stay unassigned. Entries that use more than the width leave 0.
    const int left = std::max(0, listWidth - used);
    if (shareTotal > 0) {
        for (int c = 0; c < columnCount; ++c) {
            if (shares[c] > 0)
                actual[c] = int(left * shares[c] / shareTotal);
        }
    }
    return actual;
}

} // namespace ListboxColumnWidths
