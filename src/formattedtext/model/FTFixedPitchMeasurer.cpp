/*
 * Computes text metrics from the font size and character count alone, consulting no real font.
 */
#include "formattedtext/model/FTFixedPitchMeasurer.h"

#include "formattedtext/model/FTCodePoints.h"

double FTFixedPitchMeasurer::ascent(const FTTextFont& font)
{
    return font.size;
}

double FTFixedPitchMeasurer::height(const FTTextFont& font)
{
    return font.size * 1.25;
}

double FTFixedPitchMeasurer::width(const FTTextFont& font, const QString& text)
{
    // Three characters at size 12 give 3 * 12 / 2.0 = 18.
    return FTCodePoints::length(text) * font.size / 2.0;
}

std::shared_ptr<FTTextMeasurer> FTFixedPitchMeasurer::forAnotherThread() const
{
    return std::make_shared<FTFixedPitchMeasurer>();
}
