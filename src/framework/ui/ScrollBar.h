#pragma once
// A scroll bar, upright when it is taller than wide. ValueChanged fires
// whenever Value changes, dragged or set by code.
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
