/*
 * Wraps a Qt slider widget through QAbstractSlider, the base that QScrollBar and QSlider share, so
 * one set of accessors serves ScrollBar and Slider. Range, steps and value live in the Qt widget.
 * Its valueChanged signal is dispatched to Event_ValueChanged, whichever way the value moved.
 */
#include "framework/ui/ScrollBar.h"
#include "framework/Native.h"

#include <QScrollBar>
#include <QSlider>

ScrollBar::ScrollBar(::Window* host, const QString& name, int index)
    : ScrollBar(host, name, index, new QScrollBar(Qt::Vertical))
{
}

ScrollBar::ScrollBar(::Window* host, const QString& name, int index, QAbstractSlider* slider)
    : RectControl(host, name, index, slider)
{
    slider->setRange(0, 100);
    slider->setTracking(false);
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [this] { Dispatch([this] { Event_ValueChanged(); }); });
}

QAbstractSlider* ScrollBar::slider() const
{
    return static_cast<QAbstractSlider*>(Native::Widget(*this));
}

void ScrollBar::GeometryChanged()
{
    // A bar 15 wide and 200 high turns upright; with equal sides neither branch runs.
    if (Height() > Width())
        slider()->setOrientation(Qt::Vertical);
    else if (Width() > Height())
        slider()->setOrientation(Qt::Horizontal);
}

int ScrollBar::Minimum() const { return slider()->minimum(); }
// Qt keeps the range ordered and the value inside it: from 0 to 100 with value 0, a minimum of 150
// gives 150 to 150 and moves the value to 150, which raises ValueChanged.
void ScrollBar::SetMinimum(int value) { slider()->setMinimum(value); }
int ScrollBar::Maximum() const { return slider()->maximum(); }
void ScrollBar::SetMaximum(int value) { slider()->setMaximum(value); }
int ScrollBar::Value() const { return slider()->value(); }
void ScrollBar::SetValue(int value) { slider()->setValue(value); }
int ScrollBar::LineStep() const { return slider()->singleStep(); }
void ScrollBar::SetLineStep(int value) { slider()->setSingleStep(value); }
int ScrollBar::PageStep() const { return slider()->pageStep(); }
void ScrollBar::SetPageStep(int value) { slider()->setPageStep(value); }
bool ScrollBar::LiveScroll() const { return slider()->hasTracking(); }
void ScrollBar::SetLiveScroll(bool value) { slider()->setTracking(value); }

void ScrollBar::Event_ValueChanged()
{
    if (OnValueChanged)
        OnValueChanged();
}

void ScrollBar::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const ScrollBar*>(&design)) {
        SetMinimum(other->Minimum());
        SetMaximum(other->Maximum());
        SetLineStep(other->LineStep());
        SetPageStep(other->PageStep());
        SetLiveScroll(other->LiveScroll());
        // Must follow the range, since Qt clamps the value to it: 150 set while the maximum was
        // still 100 would be stored as 100.
        SetValue(other->Value());
        OnValueChanged = other->OnValueChanged;
    }
}

// Starts level, so a square slider stays level where a new square scroll bar is upright.
Slider::Slider(::Window* host, const QString& name, int index) : ScrollBar(host, name, index, new QSlider(Qt::Horizontal))
{
}
