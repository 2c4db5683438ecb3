#pragma once
// Keeps what is dropped on a picture box in the data folder: a dropped
// picture is saved as PNG under a name made of the drop's handle in
// hexadecimal, a dropped picture file is copied under its own name. A copy
// never replaces an existing file (it takes the next free name), and a file
// that already lies in the data folder is used where it is. Any failure
// shows "Error accessing file." and keeps nothing.
#include "framework/io/FolderItem.h"

#include <QString>

#include <memory>
#include <optional>

class DragItem;
class Picture;

namespace PictureDrop {

struct Kept
{
    std::shared_ptr<Picture> image;
    FolderItem file; // the copy in the data folder
};

// Whether the drag carries a picture or a file (else the drop is ignored).
bool Carries(DragItem& item);
// Keeps the drop; nothing when it failed (the error has been shown).
std::optional<Kept> Keep(DragItem& item);

// A name in the folder that no file bears yet: `name` itself, else
// "stem-1.ext", "stem-2.ext" and so on.
FolderItem FreeName(const FolderItem& folder, const QString& name);

// Shows the message once the drop has ended: a modal message inside the
// drop handler would keep the drag's source waiting for it.
void SayAfterTheDrop(const QString& message);

} // namespace PictureDrop
