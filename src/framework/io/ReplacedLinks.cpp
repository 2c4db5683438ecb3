#include "framework/io/ReplacedLinks.h"

#include <QMutex>

#include <utility>

namespace ReplacedLinks {

namespace {

// Noted by writers on any thread, taken on the event loop.
struct Noted
{
    QMutex guard;
    QList<Replaced> links;
};

Noted& TheNoted()
{
    static Noted noted;
    return noted;
}

} // namespace

void Note(const FolderItem& link, const QByteArray& target)
{
    // A relative link leads from the folder it is in.
    const FolderItem led = FolderItem::FromNativePath(target.startsWith('/') ? target
                                                                             : link.Parent().NativePath() + '/' + target);
    Noted& noted = TheNoted();
    const QMutexLocker lock(&noted.guard);
    noted.links.append({link, led});
}

QList<Replaced> Take()
{
    Noted& noted = TheNoted();
    const QMutexLocker lock(&noted.guard);
    return std::exchange(noted.links, {});
}

} // namespace ReplacedLinks
