#pragma once
// One count, for the whole run, of the changes to what the controls hold:
// a control's place, size or font, its text, a control added to a window,
// taken from it or given another index, and the flags a program keeps on
// its own controls (`CountedFlag`). A reader that finds the count where it
// left it knows that none of these changed, without reading a control: the
// write-through of the check's layout looks at the count and does no work
// while nothing changed. Event loop only.
#include <QRect>
#include <QtGlobal>

class QWidget;

namespace ControlChanges {

// The count as it stands now.
quint64 Count();
// Counts one change.
void Bump();
// Counts a change when the widget no longer stands at `before`.
void CountMove(const QWidget& widget, const QRect& before);

} // namespace ControlChanges

// A flag a program keeps on a control (an element's "Do not print"), read
// as a bool, whose every change is counted.
class CountedFlag
{
public:
    CountedFlag(bool value = false) : value(value) {}
    CountedFlag(const CountedFlag&) = default;
    CountedFlag& operator=(bool changed)
    {
        if (changed != value) {
            value = changed;
            ControlChanges::Bump();
        }
        return *this;
    }
    CountedFlag& operator=(const CountedFlag& other) { return *this = other.value; }
    operator bool() const { return value; }

private:
    bool value;
};
