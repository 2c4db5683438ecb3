#pragma once
// The default element positions shipped with the program
// ("DefaultControlsPosition.csv" in the resources folder): the position of
// every element of both check faces and the size of their picture boxes,
// as the faces' tables (FaceTables) place them. Fonts, print flags and
// pictures are not part of it.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"
#include "layout/LayoutKinds.h"

class Window;

namespace LayoutModule {

// Copies every entry of the defaults file into Prefs, over what Prefs
// holds; applies and saves nothing. A missing file changes nothing; one
// that cannot be read shows "Error accessing the registered fonts data."
// and changes nothing.
void ResetControlPositions();
// The same from the given file.
void ResetControlPositionsFrom(const FolderItem& defaults);

} // namespace LayoutModule

namespace DefaultPositions {

// The defaults file's entries as the faces' tables give them, in the
// tables' order: the left and top of every element the layout places, and
// the width and height of the picture boxes ("resources/
// DefaultControlsPosition.csv" is written from them).
Dictionary FromTables();

// The defaults file's entries for freshly built faces: the positions and
// sizes their capture gives.
Dictionary Capture(Window& standardFace, Window& personalFace);

// Puts the element at control index i of the face where the defaults put
// it: its place, and a picture box's size, as the reset gives them; an
// added signature box, which the defaults do not place, at the first box's
// size where a box just added stands. False for an element the defaults
// know nothing of.
bool PutBack(Window& face, int i, LayoutKinds::Kind kind);
// Gives a caption at control index i the text size its face's table gives
// it. False for an element the table does not size.
bool PutBackTextSize(Window& face, int i, LayoutKinds::Kind kind);
// Gives a caption at control index i the box its face's table gives it (the
// layout stores a caption's place and font, not its box). False for an
// element the table does not make as a caption.
bool PutBackCaptionBox(Window& face, int i);
// Whether the caption at control index i shows in another font or size
// than its face's table gives it (its design box is drawn for those). False
// for an element the table does not make as a caption.
bool LeftDesignFont(Window& face, int i);

} // namespace DefaultPositions
