#include "framework/app/Clipboard.h"

#include "framework/app/MimeTypes.h"
#include "framework/gfx/Picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

Clipboard::Clipboard() = default;

Clipboard::~Clipboard()
{
    Close();
}

const QMimeData* Clipboard::Current() const
{
    return QGuiApplication::clipboard()->mimeData();
}

bool Clipboard::TextAvailable() const
{
    const QMimeData* data = Current();
    return data && data->hasText();
}

QString Clipboard::Text() const
{
    const QMimeData* data = Current();
    return data ? data->text() : QString();
}

void Clipboard::SetText(const QString& value)
{
    if (!pending)
        pending = std::make_unique<QMimeData>();
    pending->setText(value);
}

bool Clipboard::PictureAvailable() const
{
    const QMimeData* data = Current();
    return data && data->hasImage();
}

std::shared_ptr<Picture> Clipboard::Picture() const
{
    const QMimeData* data = Current();
    if (!data || !data->hasImage())
        return nullptr;
    return std::make_shared<::Picture>(qvariant_cast<QImage>(data->imageData()));
}

void Clipboard::SetPicture(const std::shared_ptr<::Picture>& value)
{
    if (!value)
        return;
    if (!pending)
        pending = std::make_unique<QMimeData>();
    pending->setImageData(value->Image());
}

bool Clipboard::RawDataAvailable(const QString& type) const
{
    const QMimeData* data = Current();
    return data && data->hasFormat(MimeTypes::ForType(type));
}

QString Clipboard::RawData(const QString& type) const
{
    const QMimeData* data = Current();
    return data ? QString::fromUtf8(data->data(MimeTypes::ForType(type))) : QString();
}

void Clipboard::SetRawData(const QString& type, const QString& data)
{
    if (!pending)
        pending = std::make_unique<QMimeData>();
    pending->setData(MimeTypes::ForType(type), data.toUtf8());
}

void Clipboard::SetPrivateRawData(const QString& type, const QString& data)
{
    if (!pending)
        pending = std::make_unique<QMimeData>();
    pending->setData(MimeTypes::ForPrivateType(type), data.toUtf8());
}

QString Clipboard::PrivateRawData(const QString& type) const
{
    const QMimeData* data = Current();
    if (!data || !MimeTypes::FromOwnProcess(*data))
        return QString();
    return QString::fromUtf8(data->data(MimeTypes::ForPrivateType(type)));
}

void Clipboard::Close()
{
    if (!pending)
        return;
    MimeTypes::MarkOwnProcess(*pending);
    QGuiApplication::clipboard()->setMimeData(pending.release());
}
