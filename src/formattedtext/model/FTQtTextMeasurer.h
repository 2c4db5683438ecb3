#pragma once
// Measures with Qt's font metrics; one QFontMetricsF is kept per font, and
// recent widths are remembered: recomposing a paragraph after a keystroke
// measures mostly the same stretches of text again.
#include "formattedtext/model/FTTextMeasurer.h"

#include <QFontMetricsF>
#include <QHash>
#include <memory>

class FTQtTextMeasurer : public FTTextMeasurer
{
public:
    double ascent(const FTTextFont& font) override;
    double height(const FTTextFont& font) override;
    double width(const FTTextFont& font, const QString& text) override;

private:
    static QString fontKey(const FTTextFont& font);
    const QFontMetricsF& metrics(const QString& key, const FTTextFont& font);
    QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    QHash<QString, double> widths;
};
