#pragma once
// What one step of a rescale pass works with: the window, the records, the
// design size, the pass's shorter-side factor, and the control under way
// with its record key and its keepRatio and noContentResize flags.
#include "rescale/GeometryRecords.h"
#include "rescale/Proportions.h"

#include "framework/ui/Window.h"

namespace Springlay {

struct RescaleContext
{
    RescaleContext(::Window& win, const GeometryRecords& records, CoreSize design)
        : win(win), records(records), design(design)
    {
    }

    ::Window& win;
    const GeometryRecords& records;
    CoreSize design;
    float shorterSide = 1.0f;
    // The window sum the previous pass left (oldwidth + oldheight).
    int32_t previousSum = 0;
    // The window that holds the component: its width decides whether
    // pictures are rebuilt.
    const ::Window* holdingWindow = nullptr;

    // The control under way.
    QString key;
    bool keepRatio = false;
    bool noContentResize = false;

    int32_t ScaledWidth(int32_t value) const { return ScaledByRatio(value, design.Width, win.Width()); }
    int32_t ScaledHeight(int32_t value) const { return ScaledByRatio(value, design.Height, win.Height()); }
    int32_t ScaledShorter(int32_t value) const { return ScaledByFactor(value, shorterSide); }
    double ScaledText(float recorded) const
    {
        return ScaledTextSize(recorded, design.Width, design.Height, win.Width(), win.Height());
    }
    int32_t WindowSum() const { return int32_t(int64_t(win.Width()) + win.Height()); }
    // How much the common rule grows the control under way, across and down:
    // the window's ratios, or the shorter-side factor under keepRatio.
    double WidthFactor() const { return keepRatio ? double(shorterSide) : double(win.Width()) / double(design.Width); }
    double HeightFactor() const { return keepRatio ? double(shorterSide) : double(win.Height()) / double(design.Height); }
    // Pictures are rebuilt only while the holding window is wider than 150.
    bool PicturesFollow() const { return holdingWindow && holdingWindow->Width() > 150; }

    // The record of the control under way; empty when there is none.
    std::optional<orgLTWH> Record() const { return records.Record(key); }
    GeometryRecords::PictureRef RecordedPicture() const { return records.PictureAt(key + BackdropSuffix); }
};

} // namespace Springlay
