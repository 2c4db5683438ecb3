#pragma once
// What the layout application needs of a check face beyond its control
// list: its signature picture boxes and the way it adds one. The standard
// check window and the personal-check container both are layout faces.
#include <vector>

class PicBox;

class LayoutFace
{
public:
    virtual ~LayoutFace() = default;

    // The face's signature boxes: member 0 of its PicBxSignature array
    // first, then every box added, in index order. Each box points at this
    // list (PicBox::picBoxesArray) and leaves it when it closes.
    std::vector<PicBox*> picBoxes;

    // Adds a member to the face's PicBxSignature array: Index the new upper
    // bound of picBoxes, that bound stored under the face's count key,
    // centred on the check (CentreAddedBox), with its close box.
    virtual void AddPictureBox() = 0;
    // Puts an added signature box where a box just added stands: centred
    // across the face and over the height of its check card.
    virtual void CentreAddedBox(PicBox& box) = 0;
};
