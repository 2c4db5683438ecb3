#pragma once
// A drawn push button: its caption in a chosen font over the backdrop
// its owner gives it. Action follows every release of a press on it,
// wherever the pointer then is; it draws no pressed state.
#include "framework/ui/Canvas.h"

class CanvasButton : public Canvas
{
public:
    CanvasButton(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("CanvasButton"); }

    // Each setter repaints the button.
    QString Caption() const { return mCaption; }
    void SetCaption(const QString& value);
    // The caption's font and size (points); stored as the control's own.
    QString TextFont() const { return RectControl::TextFont(); }
    void SetTextFont(const QString& value);
    int TextSize() const { return int(RectControl::TextSize()); }
    void SetTextSize(int value);

    std::function<void()> OnAction;
    std::function<void()> OnButtonDown;
    std::function<void()> OnButtonUp;

    // The caption as drawn in g's font: whole, or cut after a whole
    // character and ended with "…" where it would pass the caption's room.
    QString ShownCaption(Graphics& g) const;
    // Draws the caption, then the owner's Paint handler.
    void Event_Paint(Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;

private:
    QString mCaption;
};
