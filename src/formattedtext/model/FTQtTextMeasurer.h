#pragma once
// Measures through the framework's one text-metrics path (SurfaceFont), so
// that what the model lays out is what Graphics draws: the same font
// resolution (aliases, "System", symbol fonts) and the same widths, exactly
// proportional to the size, on screen, in a picture and on a printer. One
// font is kept per family, size and style, and recent widths are
// remembered: recomposing a paragraph after a keystroke measures mostly the
// same stretches of text again.
#include "formattedtext/model/FTTextMeasurer.h"
#include "framework/gfx/SurfaceFont.h"

#include <QHash>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;

private:
    static QString fontKey(const FTTextFont& font);
    const SurfaceFont& surfaceFont(const QString& key, const FTTextFont& font);
    QHash<QString, SurfaceFont> fonts;
    QHash<QString, double> widths;
};
