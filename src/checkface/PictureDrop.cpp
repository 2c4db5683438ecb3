/*
 * Turns a drop into a picture and a file in the data folder, or into nothing. The drag's own
 * picture comes first, a dropped file second; failures end in a message that a timer shows once
 * the drop handler has returned.
 */
#include "checkface/PictureDrop.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "framework/app/DragItem.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Picture.h"

#include <QDir>
#include <QFileInfo>

namespace PictureDrop {

namespace {

// A number that differs from drop to drop, as the drag's handle does.
QString DropHandle()
{
    static int64_t last = 0;
    // Grows even when the clock does not: with last at 5000 and the clock still at 5000, the next
    // handle is made from 5001.
    last = std::max(last + 1, int64_t(Microseconds()));
    return Hex(last);
}

bool InFolder(const FolderItem& file, const FolderItem& folder)
{
    // Canonical paths, so that a folder reached through a link still matches; a parent that does
    // not exist gives an empty path and the answer no.
    const QString parent = QFileInfo(file.ShellPath()).absoluteDir().canonicalPath();
    return !parent.isEmpty() && parent == QFileInfo(folder.ShellPath()).canonicalFilePath();
}

std::optional<Kept> Failed()
{
    SayAfterTheDrop(Alerts::ErrorAccessingFile);
    return std::nullopt;
}

} // namespace

void SayAfterTheDrop(const QString& message)
{
    // One text and one timer: a second message set before the timer fires replaces the first.
    static QString said;
    static Timer* later = [] {
        auto* timer = new Timer;
        timer->SetPeriod(0);
        timer->AddActionHandler([](Timer&) { Alerts::Show(said); });
        return timer;
    }();
    said = message;
    later->SetMode(Timer::ModeSingle);
}

bool Carries(DragItem& item)
{
    return item.PictureAvailable() || item.FolderItemAvailable();
}

FolderItem FreeName(const FolderItem& folder, const QString& name)
{
    FolderItem candidate = folder.Child(name);
    // The name is split at its first dot: if "scan.tar.gz" exists, "scan-1.tar.gz" is tried next.
    const QFileInfo info(name);
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : QStringLiteral(".") + info.completeSuffix();
    for (int n = 1; candidate.Exists(); ++n)
        candidate = folder.Child(info.baseName() + QStringLiteral("-") + QString::number(n) + suffix);
    return candidate;
}

std::optional<Kept> Keep(DragItem& item)
{
    if (!ModuleGlobals::EnsureDataFolder())
        return Failed();
    const FolderItem folder = ModuleGlobals::DataFolder();
    if (item.PictureAvailable() && item.Picture) {
        const FolderItem file = FreeName(folder, DropHandle() + QStringLiteral(".png"));
        try {
            item.Picture->Save(file);
        } catch (const RuntimeException&) {
            return Failed();
        }
        return Kept{item.Picture, file};
    }
    if (!item.FolderItemAvailable())
        return std::nullopt;
    const FolderItem source = item.FolderItem;
    std::shared_ptr<Picture> image;
    try {
        // Read before it is copied, so that an unreadable file leaves no copy in the folder.
        image = Picture::Read(source);
    } catch (const IOException& error) {
        // Named, with why: a picture too large to read, a pipe, a folder.
        SayAfterTheDrop(Alerts::ErrorAccessingFile + QLatin1Char('\n') + error.Message);
        return std::nullopt;
    }
    if (!image)
        return Failed();
    // Copying here would add a "-1" twin whenever a kept file is dropped again.
    if (InFolder(source, folder))
        return Kept{image, source};
    const FolderItem copy = FreeName(folder, source.Name());
    if (!source.CopyFileTo(copy))
        return Failed();
    return Kept{image, copy};
}

} // namespace PictureDrop
