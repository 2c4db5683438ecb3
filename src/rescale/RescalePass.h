#pragma once
// One rescale pass over a window: every recorded control that is not
// ignored is given the geometry, and where its kind asks for it the text
// size, pictures or contents, that fit the window's current size; then the
// window's backdrop. The pass only reads the records, so every pass starts
// again from what was recorded.
#include "rescale/GeometryRecords.h"

#include <QString>

class Window;

namespace Springlay {

struct NameLists
{
    QString Ignore;
    QString KeepRatios;
    QString NoContentResizes;
};

class RescalePass
{
public:
    // previousSize is the window size the last completed pass left (0 x 0
    // before the first); the pass updates it when it completes.
    RescalePass(::Window& win, const GeometryRecords* records, CoreSize design,
                const NameLists& lists, bool stretchWindowBackdrop,
                const ::Window* holdingWindow, CoreSize& previousSize);

    void Run(bool noContentResize, bool keepRatio);

private:
    ::Window& win;
    const GeometryRecords* records;
    CoreSize design;
    const NameLists& lists;
    bool stretchWindowBackdrop;
    const ::Window* holdingWindow;
    CoreSize& previousSize;
};

} // namespace Springlay
