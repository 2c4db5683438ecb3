/*
 * Paints the stored caption on a red disk, and nothing while it is empty.
 */
#include "checkface/CvsBadge.h"

#include "framework/gfx/Graphics.h"

void CvsBadge::SetCaption(const QString& value)
{
    mCaption = value;
    Invalidate(true);
}

void CvsBadge::Event_Paint(Graphics& g)
{
    if (mCaption.isEmpty())
        return;
    // Three characters or more get a disk of 18 instead of 16 and move the text 1 right and down.
    const bool wide = mCaption.size() >= 3;
    const int d = wide ? 18 : 16;
    const int s = wide ? 1 : 0;
    g.SetForeColor(Color::RGB(255, 0, 0));
    g.FillOval(0, 0, d, d);
    g.SetForeColor(Color::RGB(255, 255, 255));
    g.SetTextSize(8);
    const int x = s + int((d - g.StringWidth(mCaption)) / 2);
    g.DrawString(mCaption, x, 11 + s);
}
