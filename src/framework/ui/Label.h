#pragma once
// A static text. It draws its text top-aligned with no margin, so that the
// first baseline lies one ascent below Top, as the printed copy does.
#include "framework/ui/Control.h"

#include <QSize>

class Graphics;
class QLabel;

class Label : public RectControl
{
public:
    enum Alignments { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    Label(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Label"); }

    QString Text() const;
    void SetText(const QString& value);
    Color TextColor() const { return textColor; }
    void SetTextColor(const Color& value);
    int TextAlign() const { return textAlign; }
    void SetTextAlign(int value);
    bool Multiline() const;
    void SetMultiline(bool value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    Color BackColor() const { return backColor; }
    void SetBackColor(const Color& value);
    bool HasBackColor() const { return hasBackColor; }
    void SetHasBackColor(bool value);
    // A text too large for the label's box shows smaller, whole, within
    // the lines the box holds at the label's size, rather than cut at the
    // box's edges. Off unless set.
    bool ShrinkToFit() const { return shrinkToFit; }
    void SetShrinkToFit(bool value);
    // Makes g's text size fit the text within a box of width × height in
    // g's units (the label's box, scaled) when the label shrinks to fit;
    // g's font and size are the label's, scaled, when called.
    void FitText(Graphics& g, const QString& shown, double width, double height) const;

    void CopyFrom(const RectControl& design) override;

    // The lines the label shows, in g's current font: its text broken at
    // carriage returns and, when it is Multiline, wrapped at its width, by
    // the rule of Graphics.DrawString. The label draws itself so, with its
    // first baseline one ascent below its top and one text height between
    // lines, clipped to its box; a printed copy drawn by DrawString at the
    // same wrap width, scaled, breaks alike.
    QStringList Lines(Graphics& g) const;
    // The box that shows the whole text at the label's font, by the
    // measure of Lines: as wide as its widest line broken only at carriage
    // returns (a Multiline label no wider than `widest`, wrapping there)
    // and as high as its lines.
    QSize SizeHoldingText(int widest) const;

protected:
    void ApplyFont() override;

private:
    QLabel* label() const;
    void DrawText(Graphics& g) const;
    void ApplyColors();
    void ShowText();

    QString text;
    Color textColor = Color::RGB(0, 0, 0);
    Color backColor = Color::RGB(255, 255, 255);
    int textAlign = AlignDefault;
    bool transparent = true;
    bool hasBackColor = false;
    bool shrinkToFit = false;
};
