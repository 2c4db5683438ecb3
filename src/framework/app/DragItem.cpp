#include "framework/app/DragItem.h"

#include "framework/app/MimeTypes.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Control.h"

#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>

DragItem::DragItem() = default;

DragItem::DragItem(RectControl* source, int left, int top, int width, int height)
    : source(source), dragRect(left, top, width, height)
{
}

DragItem::~DragItem() = default;

void DragItem::AddItem(int left, int top, int width, int height)
{
    // One drag carries one entry here; the rectangle grows to cover both.
    dragRect = dragRect.united(QRect(left, top, width, height));
}

void DragItem::Drag()
{
    if (!source)
        return;
    auto* drag = new QDrag(source->Widget());
    drag->setMimeData(ToMimeData().release());
    drag->setHotSpot(QPoint(0, 0));
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool DragItem::NextItem()
{
    // A drop of several files: one item per file, each carrying its file only.
    if (fileIndex + 1 >= files.size())
        return false;
    FolderItem = ::FolderItem(files[++fileIndex]);
    Text.clear();
    Picture.reset();
    raw.clear();
    return true;
}

bool DragItem::FolderItemAvailable()
{
    return !FolderItem.IsNull();
}

bool DragItem::PictureAvailable()
{
    return Picture != nullptr;
}

bool DragItem::TextAvailable()
{
    return !Text.isEmpty();
}

bool DragItem::RawDataAvailable(const QString& type)
{
    return raw.count(type.toLower()) > 0;
}

QString DragItem::RawData(const QString& type)
{
    const auto found = raw.find(type.toLower());
    return found == raw.end() ? QString() : found->second;
}

void DragItem::SetRawData(const QString& type, const QString& data)
{
    raw[type.toLower()] = data;
}

QString DragItem::PrivateRawData(const QString& type)
{
    const auto found = privateRaw.find(type.toLower());
    return found == privateRaw.end() ? QString() : found->second;
}

void DragItem::SetPrivateRawData(const QString& type, const QString& data)
{
    privateRaw[type.toLower()] = data;
}

std::unique_ptr<QMimeData> DragItem::ToMimeData() const
{
    auto data = std::make_unique<QMimeData>();
    MimeTypes::MarkOwnProcess(*data);
    if (!Text.isEmpty())
        data->setText(Text);
    if (Picture)
        data->setImageData(Picture->Image());
    if (!FolderItem.IsNull())
        data->setUrls({QUrl::fromLocalFile(FolderItem.ShellPath())});
    for (const auto& [type, value] : raw)
        data->setData(MimeTypes::ForType(type), value.toUtf8());
    for (const auto& [type, value] : privateRaw)
        data->setData(MimeTypes::ForPrivateType(type), value.toUtf8());
    return data;
}

std::unique_ptr<DragItem> DragItem::FromMimeData(const QMimeData& data, RectControl* source)
{
    auto item = std::make_unique<DragItem>();
    item->source = source;
    if (data.hasText())
        item->Text = data.text();
    if (data.hasImage())
        item->Picture = std::make_shared<::Picture>(qvariant_cast<QImage>(data.imageData()));
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            item->files.push_back(url.toLocalFile());
            if (item->FolderItem.IsNull())
                item->FolderItem = ::FolderItem(url.toLocalFile());
        }
    }
    // File managers describe dragged files as text too: that text is the
    // files, not text of its own.
    if (!item->files.empty()) {
        bool onlyFiles = true;
        for (const QString& line : item->Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString entry = line.trimmed();
            const QString path = entry.startsWith(QLatin1String("file:")) ? QUrl(entry).toLocalFile() : entry;
            if (std::find(item->files.begin(), item->files.end(), path) == item->files.end())
                onlyFiles = false;
        }
        if (onlyFiles)
            item->Text.clear();
    }
    const bool own = MimeTypes::FromOwnProcess(data);
    const QString privatePrefix = QStringLiteral("application/x-quillmark-private-");
    const QString rawPrefix = QStringLiteral("application/x-quillmark-");
    for (const QString& format : data.formats()) {
        const QString value = QString::fromUtf8(data.data(format));
        if (format.startsWith(privatePrefix)) {
            if (own)
                item->privateRaw[QString::fromUtf8(QByteArray::fromHex(format.mid(privatePrefix.size()).toLatin1()))] = value;
        } else if (format.startsWith(rawPrefix)) {
            item->raw[QString::fromUtf8(QByteArray::fromHex(format.mid(rawPrefix.size()).toLatin1()))] = value;
        } else if (format == QLatin1String("application/x-ftdx")) {
            item->raw[QStringLiteral("ftdx")] = value;
        } else if (format == QLatin1String("text/rtf")) {
            item->raw[QStringLiteral("rtf ")] = value;
        } else if (format == QLatin1String("text/uri-list")) {
            item->raw[QStringLiteral("public.file-url")] = value.trimmed();
        }
    }
    return item;
}

bool DragItem::Offers(const QString& acceptedType) const
{
    const QString type = acceptedType.toLower();
    if (type == QLatin1String("text"))
        return !Text.isEmpty();
    if (type == QLatin1String("picture"))
        return Picture != nullptr;
    if (type.startsWith(QLatin1String("file:")))
        return !FolderItem.IsNull();
    if (type.startsWith(QLatin1String("raw:")))
        return raw.count(type.mid(4)) > 0;
    return false;
}
