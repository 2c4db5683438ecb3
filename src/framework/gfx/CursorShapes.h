#pragma once
// The framework's mouse cursors (System.Cursors) as Qt cursor shapes: the
// values a control's or the application's MouseCursor takes. NoCursor (the
// framework's nil) shows the standard arrow. Showing and hiding the pointer
// is the application's (framework/app/MouseCursors.h); the shapes sit down
// here so that the letter's document model, which draws no window, can name
// the one it asks its control for.
#include <Qt>

namespace Cursors {

constexpr int NoCursor = -1;
constexpr int StandardPointer = Qt::ArrowCursor;
constexpr int Wait = Qt::WaitCursor;
constexpr int IBeam = Qt::IBeamCursor;
constexpr int Cross = Qt::CrossCursor;
constexpr int FingerPointer = Qt::PointingHandCursor;
constexpr int HandOpen = Qt::OpenHandCursor;
constexpr int HandClosed = Qt::ClosedHandCursor;
constexpr int ArrowAllDirections = Qt::SizeAllCursor;
constexpr int ArrowEastWest = Qt::SizeHorCursor;
constexpr int ArrowNorthSouth = Qt::SizeVerCursor;
constexpr int ArrowNorthwestSoutheast = Qt::SizeFDiagCursor;
constexpr int ArrowNortheastSouthwest = Qt::SizeBDiagCursor;
constexpr int Hidden = Qt::BlankCursor;

} // namespace Cursors
