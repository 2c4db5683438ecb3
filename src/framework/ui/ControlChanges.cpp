/*
 * Keeps one plain, unsynchronised counter for the whole process; a move counts only if the
 * geometry really differs.
 */
#include "framework/ui/ControlChanges.h"

#include <QWidget>

namespace ControlChanges {

namespace {

quint64 count = 0;

} // namespace

quint64 Count()
{
    return count;
}

void Bump()
{
    ++count;
}

void CountMove(const QWidget& widget, const QRect& before)
{
    if (widget.geometry() != before)
        Bump();
}

} // namespace ControlChanges
