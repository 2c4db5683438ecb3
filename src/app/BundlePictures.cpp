/*
 * Loads pictures by name from the resources folder and hands out shared pointers to one cached
 * copy of each. The per-picture functions all go through Named, so they share its cache.
 */
#include "app/BundlePictures.h"

#include "app/ResourcesFolder.h"

#include <QHash>

namespace BundlePictures {

std::shared_ptr<Picture> Named(const QString& name)
{
    static QHash<QString, std::shared_ptr<Picture>> loaded;
    if (const auto found = loaded.constFind(name); found != loaded.cend())
        return *found;
    std::shared_ptr<Picture> picture = Picture::Open(File(name));
    if (picture)
        loaded.insert(name, picture);
    return picture;
}

FolderItem File(const QString& name)
{
    return ResourcesFolder().Child(QStringLiteral("pictures")).Child(name + QStringLiteral(".png"));
}

QStringList Names()
{
    return {
#define QM_PICTURE(name) QStringLiteral(#name),
#include "app/BundlePictureNames.inc"
#undef QM_PICTURE
    };
}

// The same list of names is expanded here into functions and in Names into strings, so one entry
// added to it serves both.
#define QM_PICTURE(name)                                                                       \
    std::shared_ptr<Picture> name()                                                            \
    {                                                                                          \
        return Named(QStringLiteral(#name));                                                   \
    }
#include "app/BundlePictureNames.inc"
#undef QM_PICTURE

} // namespace BundlePictures
