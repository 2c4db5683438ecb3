#include "framework/app/TransferData.h"
#include "framework/Native.h"

#include "framework/app/MimeTypes.h"
#include "framework/gfx/Picture.h"

#include <QImage>
#include <QList>
#include <QMimeData>
#include <QUrl>

std::unique_ptr<QMimeData> TransferData::ToMimeData() const
{
    auto data = std::make_unique<QMimeData>();
    MimeTypes::MarkOwnProcess(*data);
    if (hasText)
        data->setText(text);
    if (hasHTML)
        data->setHtml(html);
    if (picture)
        data->setImageData(Native::Image(*picture));
    QList<QUrl> urls;
    for (const FolderItem& file : files)
        urls << QUrl::fromLocalFile(file.ShellPath());
    if (!urls.isEmpty())
        data->setUrls(urls);
    for (const auto& [type, bytes] : raw)
        data->setData(MimeTypes::ForType(type), bytes);
    for (const auto& [type, bytes] : privateRaw)
        data->setData(MimeTypes::ForPrivateType(type), bytes);
    return data;
}

namespace {

// The picture the data carries. Another program's comes as image data,
// decoded as every picture read is (Picture::FromData), not by Qt's own
// conversion, which knows no bound; a picture this process put there is
// already one.
std::shared_ptr<Picture> PictureOf(const QMimeData& data)
{
    bool encoded = false;
    for (const QString& format : data.formats())
        if (format.startsWith(QLatin1String("image/"))) {
            encoded = true;
            if (std::shared_ptr<Picture> picture = Picture::FromData(data.data(format)))
                return picture;
        }
    if (encoded || !data.hasImage())
        return nullptr;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    return image.isNull() ? nullptr : std::make_shared<Picture>(image);
}

} // namespace

TransferData TransferData::FromMimeData(const QMimeData& data)
{
    TransferData transfer;
    transfer.hasText = data.hasText();
    transfer.text = data.text();
    transfer.hasHTML = data.hasHtml();
    transfer.html = data.html();
    transfer.picture = PictureOf(data);
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            transfer.files.emplace_back(url.toLocalFile());
    const bool own = MimeTypes::FromOwnProcess(data);
    for (const QString& format : data.formats()) {
        if (const QString type = MimeTypes::PrivateTypeFor(format); !type.isEmpty()) {
            if (own)
                transfer.privateRaw.Value(type, data.data(format));
        } else if (const QString publicType = MimeTypes::TypeFor(format);
                   !publicType.isEmpty() && format != QLatin1String("text/plain")) {
            // A list of addresses ends with a line break that is no part of it.
            const QByteArray bytes = data.data(format);
            transfer.raw.Value(publicType, format == QLatin1String("text/uri-list") ? bytes.trimmed() : bytes);
        }
    }
    return transfer;
}
