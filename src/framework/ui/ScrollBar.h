#pragma once
// A scroll bar. Its shape decides its orientation: upright when it is taller
// than wide, level when it is wider than tall; a square bar (or one of no
// size) keeps the orientation it had, and a new bar is upright. The rule is
// applied whenever the bar's size changes.
//
// ValueChanged fires whenever Value changes: set by code, by the arrows and
// the track, and while the thumb is dragged when LiveScroll is True (with
// LiveScroll False, the default, a drag changes Value once, on release).
#include "framework/ui/Control.h"

class QAbstractSlider;
class QWidget;

class ScrollBar : public RectControl
{
public:
    ScrollBar(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("ScrollBar"); }

    int Minimum() const;
    void SetMinimum(int value);
    int Maximum() const;
    void SetMaximum(int value);
    int Value() const;
    void SetValue(int value);
    int LineStep() const;
    void SetLineStep(int value);
    int PageStep() const;
    void SetPageStep(int value);
    bool LiveScroll() const;
    void SetLiveScroll(bool value);

    virtual void Event_ValueChanged();
    std::function<void()> OnValueChanged;

    void CopyFrom(const RectControl& design) override;

protected:
    ScrollBar(::Window* host, const QString& name, int index, QAbstractSlider* slider);
    QAbstractSlider* slider() const;
    void GeometryChanged() override;
};

// A slider with the same values as a scroll bar.
class Slider : public ScrollBar
{
public:
    Slider(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Slider"); }
};
