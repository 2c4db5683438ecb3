#pragma once
// The print engine: one filled-in check drawn on the page of an open print
// job at printer resolution, every printable element of the check face
// where the layout puts it, then the borders when the user wants them and
// the letter that goes with the check.
class CheckFace;
class Graphics;

namespace ModuleGlobals {

// Draws the check face `check` (the main window, a personal check or a
// hidden print copy) on g, its slot starting y dots below the page's top
// offset; the page offsets of the preferences ("LeftPage", "TopPage") are
// added here. A nil g draws nothing. Each check starts drawing in black.
void PrintCheck(Graphics* g, CheckFace& check, int y);

} // namespace ModuleGlobals
