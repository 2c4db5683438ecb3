#pragma once
// A scrollbar that scrolls a formatted-text control: its value is the
// control's scroll position. The host makes it and hands it to the control
// through the control's GetHorizontalScrollbar and GetVerticalScrollbar
// events; the control binds it (setTarget) and sets its range.
#include "framework/ui/ScrollBar.h"

class FormattedText;

class FTScrollbar : public ScrollBar
{
public:
    FTScrollbar(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("FTScrollbar"); }

    void setTarget(FormattedText* control) { target = control; }
    FormattedText* getTarget() const { return target; }
    // Fixed when the scrollbar opens: a bar wider than high scrolls sideways.
    bool isHorizontal() const { return horizontalScroll; }

    void Event_Open() override;
    void Event_Close() override;
    void Event_ValueChanged() override;

private:
    bool horizontalScroll = false;
    FormattedText* target = nullptr;
};
