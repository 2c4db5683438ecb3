#include "framework/io/ReplacedLinks.h"

#include <QMutex>

#include <utility>

namespace ReplacedLinks {

namespace {

QMutex& Guard()
{
    static QMutex guard;
    return guard;
}

QList<Replaced>& Noted()
{
    static QList<Replaced> noted;
    return noted;
}

} // namespace

void Note(const FolderItem& link, const QByteArray& target)
{
    // A relative link leads from the folder it is in.
    const FolderItem led = target.startsWith('/') ? FolderItem::FromNativePath(target)
                                                  : FolderItem::FromNativePath(link.Parent().NativePath() + '/' + target);
    const QMutexLocker lock(&Guard());
    Noted().append({link, led});
}

QList<Replaced> Take()
{
    const QMutexLocker lock(&Guard());
    return std::exchange(Noted(), {});
}

} // namespace ReplacedLinks
