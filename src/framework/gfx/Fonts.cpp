#include "framework/gfx/Fonts.h"

#include "framework/io/SpecialFolder.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <mutex>

namespace {

const QString SymbolFamily = QStringLiteral("DejaVu Sans");

struct Alias
{
    const char* name;
    const char* family;
};

// Metric-compatible or look-alike families for the original platform's
// fonts, used only when the named font itself is not installed.
const Alias Aliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
    {"Lucida Grande", "DejaVu Sans"},
    {"LucidaGrande", "DejaVu Sans"},
};

struct Symbol
{
    const char* font;
    char16_t code; // the character's code in the symbol font
    char16_t unicode;
};

// The symbols the program draws: the calendar mark, the check boxes of the
// printed register and the date picker's arrows; and the bullets letters
// written by Word give in these fonts, Symbol's dot, Wingdings' square and
// arrow.
const Symbol Symbols[] = {
    {"Symbol", 0xB7, 0x2022},     // bullet
    {"Wingdings", 0xA7, 0x25AA},  // small square
    {"Wingdings", 0xD8, 0x27A2},  // arrowhead
    {"Webdings", 0xA6, 0x25A6},   // calendar: a square with a grid
    {"Wingdings", 0xA8, 0x2610},  // empty box
    {"Wingdings", 0xFE, 0x2611},  // box with a check
    {"Wingdings 3", 0x74, 0x25C0}, // arrow to the left
    {"Wingdings 3", 0x75, 0x25B6}, // arrow to the right
};

bool IsSymbolFont(const QString& name)
{
    for (const Symbol& symbol : Symbols)
        if (name.compare(QLatin1String(symbol.font), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The original platform designed its captions and fields for a system font
// of Helvetica's metrics: a font of the same widths makes every designed
// box hold its text. The platform's own interface font only serves when
// none of them is installed.
const char* const SystemFamilies[] = {"Liberation Sans", "Helvetica", "Arial", "Nimbus Sans"};

bool IsSystemName(const QString& name)
{
    return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
}

// Fonts are resolved on every thread that measures text (composition
// spreads over several): the registration and the names resolved so far
// are kept under one lock.
std::mutex& FontsLock()
{
    static std::mutex lock;
    return lock;
}

// Under FontsLock().
void RegisterApplicationFontsLocked()
{
    static bool registered = false;
    if (registered || !QGuiApplication::instance())
        return;
    registered = true;
    const QDir folder(SpecialFolder::Resources().Child(QStringLiteral("fonts")).ShellPath());
    // The names are told apart by their ends: a wildcard filter would load
    // Qt's whole regular-expression engine (half a megabyte of code) for it.
    for (const QString& file : folder.entryList(QDir::Files))
        if (file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive)
            || file.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive))
            QFontDatabase::addApplicationFont(folder.filePath(file));
}

} // namespace

namespace Fonts {

void RegisterApplicationFonts()
{
    const std::lock_guard locked(FontsLock());
    RegisterApplicationFontsLocked();
}

QStringList Families()
{
    RegisterApplicationFonts();
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return families;
}

QString SystemFamily()
{
    const std::lock_guard locked(FontsLock());
    static const QString family = [] {
        for (const char* candidate : SystemFamilies)
            if (QFontDatabase::hasFamily(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        return QGuiApplication::font().family();
    }();
    return family;
}

void UseSystemFontForTheApplication()
{
    QFont font = QGuiApplication::font();
    const QFontInfo shown(font);
    font.setFamilies({SystemFamily()});
    // Set in points, as the platform's own is: Qt's dialogs scale the
    // application's font by its point size, which a font set in pixels
    // gives as -1. The points of the size shown keep its pixels.
    font.setPointSizeF(shown.pointSizeF());
    QGuiApplication::setFont(font);
}

QString Family(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (IsSystemName(trimmed))
        return SystemFamily();
    const std::lock_guard locked(FontsLock());
    RegisterApplicationFontsLocked();
    // Drawing asks for the same few names over and over; the font database
    // does not change once the program's own fonts are registered.
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(trimmed); found != resolved.constEnd())
        return found.value();
    QString family = trimmed;
    if (!QFontDatabase::hasFamily(trimmed))
        for (const Alias& alias : Aliases)
            if (trimmed.compare(QLatin1String(alias.name), Qt::CaseInsensitive) == 0)
                family = QLatin1String(alias.family);
    resolved.insert(trimmed, family);
    return family;
}

double SystemTextSize()
{
    return QFontInfo(QGuiApplication::font()).pixelSize();
}

DrawnText ForDrawing(const QString& fontName, const QString& text)
{
    if (!IsSymbolFont(fontName.trimmed()))
        return {fontName, text};
    QString mapped;
    mapped.reserve(text.size());
    for (QChar c : text) {
        // The symbol fonts answer both the private-use form and the plain code.
        const char16_t code = (c.unicode() & 0xFF00) == 0xF000 ? char16_t(c.unicode() & 0xFF) : c.unicode();
        char16_t out = c.unicode();
        for (const Symbol& symbol : Symbols)
            if (symbol.code == code && fontName.trimmed().compare(QLatin1String(symbol.font), Qt::CaseInsensitive) == 0)
                out = symbol.unicode;
        mapped.append(QChar(out));
    }
    return {SymbolFamily, mapped};
}

QFont MakeFont(const QString& fontName, double size, bool bold, bool italic, bool underline, double deviceDpi)
{
    QFont font(Family(fontName));
    const double units = size > 0 ? size : SystemTextSize();
    font.setPointSizeF(units * 72.0 / (deviceDpi > 0 ? deviceDpi : 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace Fonts
