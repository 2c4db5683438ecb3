#pragma once
// The back picture of a check on the printed page: drawn first, under the
// check's elements, as the face shows it.
class Graphics;
class Window;

namespace PrintModule {

// Draws the back picture of every back box of `check` on g, the check's
// slot starting y dots below the page's top offset (the page offsets are
// added here, as PrintCheck adds them): scaled from the picture itself to
// the box's place at printer scale, moved down by the box's offset and cut
// at its edges, lighter while "FainterBackPicture" is on. A box marked
// "Do not print" prints nothing; a nil g draws nothing.
void PrintBackPicture(Graphics* g, Window& check, int y);

} // namespace PrintModule
