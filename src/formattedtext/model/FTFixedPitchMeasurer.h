#pragma once
// A measurer with exact, font-independent metrics for tests: every
// character is half the size wide, the ascent is the size and the height
// is 1.25 times the size.
#include "formattedtext/model/FTTextMeasurer.h"

class FTFixedPitchMeasurer : public FTTextMeasurer
{
public:
    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;
    std::shared_ptr<FTTextMeasurer> forAnotherThread() const override;
};
