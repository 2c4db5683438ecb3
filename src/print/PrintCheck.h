#pragma once
// The print engine: one filled-in check drawn on the page of an open print
// job at printer resolution, every printable element of the check face
// where the layout puts it, then the borders when the user wants them and
// the letter that goes with the check. Every check prints from the face as
// it stands: the one it shows, or a queued one with the face's layout,
// print flags, fonts, pictures and text blocks.
#include "text/QueueRecord.h"

#include <QPoint>

class CheckFace;
class Graphics;

namespace PrintModule {

extern double PageLeft; // page offsets in points, from "LeftPage"/"TopPage"
extern double PageTop;
extern bool PrintBorders; // the borders of the check's slot print too

// Draws the check face `check` (the main window or a personal check) with
// the check it shows on g, its slot starting y dots below the page's top
// offset; the page offsets of the preferences ("LeftPage", "TopPage") are
// added here. A nil g draws nothing. Each check starts drawing in black.
void PrintCheck(Graphics* g, CheckFace& check, int y);
// The same for the record's check, printed with its bank numbers on the face.
void PrintCheck(Graphics* g, CheckFace& face, const QueueRecord& record, int y);

// Where the check whose slot starts y dots below the page's top offset
// begins on the page, in whole dots: the page offsets of the preferences
// ("LeftPage", "TopPage", in points) at the print scale, their fractions
// kept. PageLeft and PageTop take the offsets read.
QPoint CheckOrigin(int y);

} // namespace PrintModule
