#pragma once
// The named pictures of the program's resources: pictures/<name>.png in
// the resources folder, with <name>@2x.png beside it for high-resolution
// screens. Each is loaded on first use and kept for the life of the
// process; a picture that fails to load is not kept, so the next request
// tries again.
#include "framework/gfx/Picture.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace BundlePictures {

// The picture of that name; nil when the resources have none.
std::shared_ptr<Picture> Named(const QString& name);

// The 1x file of the picture (it may not exist).
FolderItem File(const QString& name);

// The names of every picture the program uses.
QStringList Names();

#define QM_PICTURE(name) std::shared_ptr<Picture> name();
#include "app/BundlePictureNames.inc"
#undef QM_PICTURE

} // namespace BundlePictures
