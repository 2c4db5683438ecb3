#include "framework/ui/CaptionFit.h"

#include "framework/ui/Control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The caption's lines within `room` pixels, broken between words; empty
// when a word alone is wider than the room.
QStringList Broken(const QString& caption, const QFontMetricsF& metrics, double room)
{
    QStringList lines;
    for (const QString& paragraph : caption.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room)
                return {};
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= room) {
                line = longer;
                continue;
            }
            lines << line;
            line = word;
        }
        lines << line;
    }
    return lines;
}

double WidestLine(const QString& caption, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

CaptionFit::CaptionFit(RectControl& control, QAbstractButton* button, Growth growth)
    : control(control), button(button), growth(growth)
{
}

void CaptionFit::SetCaption(const QString& value)
{
    caption = value;
    Fit();
}

int CaptionFit::Extra() const
{
    const QStyle* style = button->style();
    // The styles keep a margin of 4 around a check box's or radio button's label.
    constexpr int LabelMargins = 4;
    if (qobject_cast<QCheckBox*>(button))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + LabelMargins;
    if (qobject_cast<QRadioButton*>(button))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + LabelMargins;
    return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

void CaptionFit::Fit()
{
    if (fitting)
        return;
    fitting = true;
    const QString shown = growth == Shrink ? caption : WrapOrGrow();
    // A button draws its caption inside its frame (a tool button beside
    // its icon); a check box or radio button beside its indicator, within
    // its box's height.
    const bool framed = !qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button);
    const int frame = framed ? 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) : 0;
    const double iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const double roomWidth = growth == Shrink ? control.Width() - frame - iconRoom : std::numeric_limits<double>::max();
    button->setFont(Fitting(shown, roomWidth, control.Height() - frame));
    button->setText(shown);
    fitting = false;
}

QFont CaptionFit::Fitting(const QString& shown, double roomWidth, double roomHeight) const
{
    const int lines = int(shown.count(QLatin1Char('\n'))) + 1;
    QFont font = control.Font();
    // Text does not scale quite evenly with its size (hinting): the size
    // in proportion to the room is checked, and lowered again if need be.
    for (int tries = 0; tries < 20 && font.pointSizeF() > 1; ++tries) {
        const QFontMetricsF metrics(font);
        const double wide = WidestLine(shown, metrics);
        const double high = (lines - 1) * metrics.lineSpacing() + metrics.height();
        if (wide <= roomWidth && high <= roomHeight)
            break;
        const double scale = std::min({0.97, roomWidth / wide, roomHeight / high});
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    }
    return font;
}

QString CaptionFit::WrapOrGrow()
{
    const QFontMetricsF metrics(control.Font());
    const int extra = Extra();
    const double room = control.Width() - extra;
    if (WidestLine(caption, metrics) <= room)
        return caption;
    const QStringList lines = Broken(caption, metrics, room);
    if (!lines.isEmpty() && double(lines.size()) * metrics.lineSpacing() <= control.Height())
        return lines.join(QLatin1Char('\n'));
    const int needed = extra + int(std::ceil(WidestLine(caption, metrics))) + 1;
    const int left = growth == GrowAboutCentre ? control.Left() - (needed - control.Width()) / 2 : control.Left();
    control.SetBounds(left, control.Top(), needed, control.Height());
    return caption;
}
