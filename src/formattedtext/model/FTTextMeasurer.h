#pragma once
// Text metrics for layout. The model measures through this interface so
// that composition runs headless and tests can use a fixed-pitch measurer.
// Sizes are in points; one point is one unit at scale 1.
#include <QString>

struct FTTextFont
{
    QString family;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

class FTTextMeasurer
{
public:
    virtual ~FTTextMeasurer() = default;
    virtual double ascent(const FTTextFont& font) = 0;
    // Ascent plus descent: the line height of the font.
    virtual double height(const FTTextFont& font) = 0;
    virtual double width(const FTTextFont& font, const QString& text) = 0;
};
