#pragma once
// A small red disk with a short white caption, such as a count.
#include "framework/ui/Canvas.h"

class CvsBadge : public Canvas
{
public:
    using Canvas::Canvas;
    QString typeName() const override { return QStringLiteral("CvsBadge"); }

    QString Caption() const { return mCaption; }
    // Redraws the badge, also when the caption is unchanged.
    void SetCaption(const QString& value);

    // Draws the badge; the event is not passed on.
    void Event_Paint(Graphics& g) override;

private:
    QString mCaption;
};
