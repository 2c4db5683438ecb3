#include "letter/CanvasButton.h"

#include "framework/gfx/Graphics.h"

namespace {
// The caption is cut off beyond this width, whatever the button's width.
constexpr int CaptionClipWidth = 115;
constexpr int CaptionClipHeight = 20;
constexpr int CaptionLeft = 6;
} // namespace

void CanvasButton::SetCaption(const QString& value)
{
    mCaption = value;
    Invalidate(true);
}

CanvasButton::CanvasButton(::Window* host, const QString& name, int index) : Canvas(host, name, index)
{
    RectControl::SetTextSize(12);
}

void CanvasButton::SetTextFont(const QString& value)
{
    RectControl::SetTextFont(value);
    Invalidate(true);
}

void CanvasButton::SetTextSize(int value)
{
    RectControl::SetTextSize(value);
    Invalidate(true);
}

QString CanvasButton::ShownCaption(Graphics& g) const
{
    // A name longer than the room ends in "…" after its last whole
    // character, never cut through a letter at the clip's edge.
    const double room = CaptionClipWidth - CaptionLeft;
    if (g.StringWidth(mCaption) <= room)
        return mCaption;
    const QString ellipsis(QChar(0x2026));
    QString kept = mCaption;
    while (!kept.isEmpty() && g.StringWidth(kept + ellipsis) > room)
        kept.chop(1);
    return kept.trimmed() + ellipsis;
}

void CanvasButton::Event_Paint(Graphics& g)
{
    {
        std::unique_ptr<Graphics> clip = g.Clip(0, 0, CaptionClipWidth, CaptionClipHeight);
        clip->SetTextSize(TextSize());
        clip->SetTextFont(TextFont());
        const int baseline = Height() * 3 / 4; // on a whole pixel
        clip->DrawString(ShownCaption(*clip), CaptionLeft, baseline);
    }
    Canvas::Event_Paint(g);
}

bool CanvasButton::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    if (OnButtonDown)
        OnButtonDown();
    return true;
}

void CanvasButton::Event_MouseUp(int x, int y)
{
    (void)x;
    (void)y;
    if (OnButtonUp)
        OnButtonUp();
    if (OnAction)
        OnAction();
}
