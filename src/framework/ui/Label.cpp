#include "framework/ui/Label.h"
#include "framework/Native.h"

#include "framework/gfx/Fonts.h"
#include "framework/ui/TextControls.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A label whose text is drawn by the framework's Graphics: the lines break
// where a printed copy of the caption breaks them, measured by the same
// fonts, so that the face shows what the paper shows.
class LabelWidget : public QLabel
{
public:
    explicit LabelWidget(std::function<void(Graphics&)> paint) : paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Graphics g(painter, width(), height());
        paint(g);
    }

private:
    std::function<void(Graphics&)> paint;
};

} // namespace

Label::Label(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new LabelWidget([this](Graphics& g) { DrawText(g); }))
{
    label()->setMargin(0);
    label()->setIndent(0);
    label()->setContentsMargins(0, 0, 0, 0);
    label()->setTextFormat(Qt::PlainText);
    SetTextAlign(AlignDefault);
    ApplyColors();
}

QLabel* Label::label() const
{
    return static_cast<QLabel*>(Native::Widget(*this));
}

QString Label::Text() const
{
    return text;
}

void Label::SetText(const QString& value)
{
    text = value;
    ShowText();
}

void Label::ApplyFont()
{
    RectControl::ApplyFont();
    ShowText();
}

// A caption in one of the symbol fonts ("Webdings", "Wingdings" ...) shows
// the same symbol from an installed font; Text keeps what the program set.
void Label::ShowText()
{
    const Fonts::DrawnText drawn = Fonts::ForDrawing(TextFont(), text);
    if (drawn.family != TextFont()) {
        QFont font = Font();
        font.setFamily(Fonts::Family(drawn.family));
        label()->setFont(font);
    }
    // A carriage return breaks the line, as the framework's texts do.
    QString shown = drawn.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label()->setText(shown);
}

void Label::SetTextColor(const Color& value)
{
    textColor = value;
    ApplyColors();
}

void Label::SetTextAlign(int value)
{
    textAlign = value;
    label()->setAlignment(TextControls::HorizontalAlignment(value) | Qt::AlignTop);
}

QStringList Label::Lines(Graphics& g) const
{
    // A carriage return breaks the line, as the framework's texts do.
    return g.WrappedLines(text, Multiline() ? Width() : 0);
}

QSize Label::SizeHoldingText(int widest) const
{
    Picture measure(1, 1);
    Graphics& g = measure.Graphics();
    g.SetTextFont(TextFont());
    g.SetTextSize(TextSize());
    g.SetBold(Bold());
    g.SetItalic(Italic());
    g.SetUnderline(Underline());
    double longest = 0;
    for (const QString& line : g.WrappedLines(text, 0))
        longest = std::max(longest, g.StringWidth(line));
    int width = int(std::ceil(longest));
    if (Multiline())
        width = std::min(width, widest);
    const QStringList lines = g.WrappedLines(text, Multiline() ? width : 0);
    const double count = double(std::max<qsizetype>(1, lines.size()));
    return QSize(width, int(std::ceil(count * g.TextHeight())));
}

void Label::DrawText(Graphics& g) const
{
    g.SetTextFont(TextFont());
    g.SetTextSize(TextSize());
    g.SetBold(Bold());
    g.SetItalic(Italic());
    g.SetUnderline(Underline());
    g.SetForeColor(Enabled() ? textColor : Color::FromQColor(label()->palette().color(QPalette::Disabled, QPalette::WindowText)));
    FitText(g, text, Width(), Height());
    const QStringList lines = Lines(g);
    for (int i = 0; i < lines.size(); ++i) {
        const double width = g.StringWidth(lines[i]);
        double x = 0;
        if (textAlign == AlignCenter)
            x = (Width() - width) / 2;
        else if (textAlign == AlignRight)
            x = Width() - width;
        g.DrawString(lines[i], x, g.TextAscent() + i * g.TextHeight());
    }
}

void Label::SetShrinkToFit(bool value)
{
    shrinkToFit = value;
    label()->update();
}

void Label::FitText(Graphics& g, const QString& shown, double width, double height) const
{
    if (!shrinkToFit)
        return;
    // Within the lines the box holds at the label's own size: a smaller
    // text reaches no lower than the label's own lines, whatever lies
    // under its box.
    const double lines = std::max(1.0, std::floor(height / g.TextHeight()));
    g.SetTextSize(g.FittingTextSize(shown, width, lines * g.TextHeight(), Multiline()));
}

bool Label::Multiline() const
{
    return label()->wordWrap();
}

void Label::SetMultiline(bool value)
{
    label()->setWordWrap(value);
}

void Label::SetTransparent(bool value)
{
    transparent = value;
    ApplyColors();
}

void Label::SetBackColor(const Color& value)
{
    backColor = value;
    ApplyColors();
}

void Label::SetHasBackColor(bool value)
{
    hasBackColor = value;
    ApplyColors();
}

void Label::ApplyColors()
{
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, textColor.ToQColor());
    palette.setColor(QPalette::Window, backColor.ToQColor());
    label()->setPalette(palette);
    label()->setAutoFillBackground(hasBackColor && !transparent);
}

void Label::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const Label*>(&design)) {
        SetText(other->Text());
        textColor = other->textColor;
        backColor = other->backColor;
        transparent = other->transparent;
        hasBackColor = other->hasBackColor;
        shrinkToFit = other->shrinkToFit;
        SetTextAlign(other->textAlign);
        SetMultiline(other->Multiline());
        ApplyColors();
    }
}
