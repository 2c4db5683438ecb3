#pragma once
// Measures through the framework's one text-metrics path (SurfaceFont), so
// that what the model lays out is what Graphics draws: the same font
// resolution (aliases, "System", symbol fonts) and the same widths, exactly
// proportional to the size, on screen, in a picture and on a printer. One
// font is kept per family, size and style, and recent widths are
// remembered per font: recomposing a paragraph after a keystroke measures
// mostly the same stretches of text again. Composition asks for one font
// many times in a row, so the last font found is tried first.
#include "formattedtext/model/FTTextMeasurer.h"
#include "framework/gfx/SurfaceFont.h"

#include <QHash>

#include <unordered_map>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    // Remembers up to `widthMemory` widths, then starts over.
    explicit FTQtTextMeasurer(int widthMemory = 50000) : widthMemory(widthMemory) {}

    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;
    // A measurer of its own (Qt's fonts are used by one thread each) with a
    // tenth of this one's width memory: a letter's repeated stretches of
    // text are still measured once on each thread, without several threads
    // keeping megabytes of widths each.
    std::shared_ptr<FTTextMeasurer> forAnotherThread() const override;

private:
    struct FontKey
    {
        QString family;
        double size;
        bool bold;
        bool italic;
        bool operator==(const FontKey& other) const = default;
    };
    struct FontKeyHash
    {
        size_t operator()(const FontKey& key) const;
    };
    struct FontEntry
    {
        SurfaceFont font;
        QHash<QString, double> widths;
    };
    static bool matches(const FontKey& key, const FTTextFont& font);
    FontEntry& entry(const FTTextFont& font);

    // Node-based, so that the last entry found stays valid as fonts are added.
    std::unordered_map<FontKey, FontEntry, FontKeyHash> fonts;
    FontEntry* lastEntry = nullptr;
    const FontKey* lastKey = nullptr;
    int rememberedWidths = 0;
    int widthMemory;
};
