#include "app/PreferenceNumbers.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "framework/core/TextFunctions.h"

#include <cmath>

namespace PreferenceNumbers {

namespace {

// The largest page a check or a letter prints on: legal, 8.5 by 14 inches.
constexpr double PagePoints = 14 * 72;
// No check is less than an inch tall.
constexpr double CheckPoints = 72;
constexpr double PageInches = 14;
// A window's place on the screens, and its size, in pixels: a place on a
// row of large screens, a size of one (a larger window would only cost the
// memory of its pixels).
constexpr double ScreenPlaces = 16384;
constexpr double ScreenSize = 8192;

// Which keys a range is for: one key, or every key that ends or begins
// with the text (keys compare without regard to case).
enum class Match { Key, Ending, Beginning };

// What a number beyond the range becomes: the nearer end, or the
// preference's default where an end would undo the layout (every element
// of a check 0 points tall goes to its top edge, and the account's layout
// file would be written so).
enum class Beyond { NearerEnd, Default };

struct Range
{
    Match match;
    const char* text;
    double lowest;
    double highest;
    Beyond beyond = Beyond::NearerEnd;
};

const Range Ranges[] = {
    {Match::Key, "StandardCheckHeight", CheckPoints, PagePoints, Beyond::Default},
    {Match::Key, "PersonalCheckHeight", CheckPoints, PagePoints, Beyond::Default},
    {Match::Key, "TopPage", -PagePoints, PagePoints},
    {Match::Key, "LeftPage", -PagePoints, PagePoints},
    {Match::Key, "FTMarginLeft", 0, PageInches},
    {Match::Key, "FTMarginRight", 0, PageInches},
    {Match::Key, "FTMarginTop", 0, PageInches},
    {Match::Key, "FTMarginBottom", 0, PageInches},
    {Match::Key, "CheckPosition", 0, 3},
    {Match::Key, "CurrentCheckNumber", 1, double(ModuleGlobals::LargestCheckNumber)},
    {Match::Beginning, "CurrentCheckNumber.", 1, double(ModuleGlobals::LargestCheckNumber)},
    {Match::Key, "Records.Left", -ScreenPlaces, ScreenPlaces},
    {Match::Key, "Records.top", -ScreenPlaces, ScreenPlaces},
    {Match::Key, "Records.width", 0, ScreenSize},
    {Match::Key, "Records.height", 0, ScreenSize},
    {Match::Key, "MainWindowLeft", -ScreenPlaces, ScreenPlaces},
    {Match::Key, "MainWindowTop", -ScreenPlaces, ScreenPlaces},
    // The added signature boxes, as many as the layout takes; the back
    // picture's offset within its box, in layout pixels.
    {Match::Ending, ".PicBoxes.ubound", 0, 50},
    {Match::Ending, ".BackBox.TopImage", -ScreenSize, ScreenSize},
};

const Range* RangeOf(const QString& key)
{
    for (const Range& range : Ranges) {
        const QLatin1String text(range.text);
        const bool matches = range.match == Match::Key      ? TextEquals(key, text)
                             : range.match == Match::Ending ? key.endsWith(text, Qt::CaseInsensitive)
                                                            : key.startsWith(text, Qt::CaseInsensitive);
        if (matches)
            return &range;
    }
    return nullptr;
}

} // namespace

bool WithinRange(const QString& key, const QString& stored)
{
    const Range* range = RangeOf(key);
    const double value = Val(stored);
    return !range || (value >= range->lowest && value <= range->highest);
}

QStringList Clamp(Dictionary& prefs)
{
    Dictionary defaults; // filled the first time a default stands in
    QStringList changed;
    for (const QString& key : prefs.Keys()) {
        if (WithinRange(key, prefs.Value(key)))
            continue;
        const Range* range = RangeOf(key);
        const double value = Val(prefs.Value(key));
        const double within = std::isnan(value) || value < range->lowest ? range->lowest : range->highest;
        if (range->beyond == Beyond::Default && defaults.Count() == 0)
            ModuleGlobals::FillPreferenceDefaults(defaults);
        prefs.Value(key, range->beyond == Beyond::Default ? defaults.Value(key) : QString::number(within, 'f', 0));
        changed << key;
    }
    return changed;
}

void ClampRead(const FolderItem& file, Dictionary& read)
{
    const QStringList clamped = Clamp(read);
    if (!clamped.isEmpty())
        KeyValueFile::KeepAside(file, Messages::NumbersBroughtWithinRange().arg(file.ShellPath(),
                                                                               Alerts::FirstOf(clamped)));
}

} // namespace PreferenceNumbers
