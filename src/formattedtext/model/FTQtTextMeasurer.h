#pragma once
// Measures with Qt's font metrics; one QFontMetricsF is kept per font.
#include "formattedtext/model/FTTextMeasurer.h"

#include <QFontMetricsF>
#include <QHash>
#include <memory>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    double ascent(const FTFontSpec& font) override;
    double height(const FTFontSpec& font) override;
    double width(const FTFontSpec& font, const QString& text) override;

private:
    const QFontMetricsF& metrics(const FTFontSpec& font);
    QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
};
