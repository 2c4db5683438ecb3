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

#include <optional>
#include <unordered_map>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    // Remembers up to `widthMemory` widths, then starts over; looks up the
    // widths `known` remembers too. A keystroke measures a few hundred
    // widths again at most; more memory mostly holds a long letter's widths
    // that are never asked for twice (megabytes kept with it open).
    explicit FTQtTextMeasurer(int widthMemory = 20000, const FTQtTextMeasurer* known = nullptr)
        : known(known), widthMemory(widthMemory)
    {
    }

    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;
    // A measurer with fonts of its own (Qt's fonts are used by one thread
    // each) that looks up the widths this one remembers and remembers a
    // tenth as many itself: a letter's repeated stretches of text are
    // measured once, without several threads keeping megabytes of widths
    // each. What it measured is this one's again by rememberWidthsOf().
    std::shared_ptr<FTTextMeasurer> forAnotherThread() const override;
    void threadDone() override;
    // Up to this one's own limit, without starting over.
    void rememberWidthsOf(const FTTextMeasurer& other) override;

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
        // Made when first measured with, on the thread that measures.
        std::optional<SurfaceFont> font;
        QHash<QString, double> widths;
        // The same font's widths in the measurer this one looks up.
        const QHash<QString, double>* knownWidths = nullptr;
        const FontKey* key = nullptr;
    };
    static bool matches(const FontKey& key, const FTTextFont& font);
    FontEntry& entry(const FTTextFont& font);
    FontEntry& entry(const FontKey& key);
    static const SurfaceFont& fontOf(FontEntry& entry);

    // Node-based, so that the last entry found stays valid as fonts are added.
    std::unordered_map<FontKey, FontEntry, FontKeyHash> fonts;
    FontEntry* lastEntry = nullptr;
    const FontKey* lastKey = nullptr;
    const FTQtTextMeasurer* known;
    int rememberedWidths = 0;
    int widthMemory;
};
