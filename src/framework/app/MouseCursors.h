#pragma once
// The framework's mouse cursors (System.Cursors) as Qt cursor shapes. A
// control's or the application's MouseCursor of NoCursor (the framework's
// nil) shows the standard arrow.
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

// Hides the pointer over the application's windows while the user types:
// it shows again when it next moves, or on Show.
void Hide();
void Show();
bool IsHidden();

// Framework use: the pointer shown over every window (the application's
// MouseCursor); NoCursor lets each control show its own.
void SetApplicationCursor(int cursor);

} // namespace Cursors
