/*
 * Reads come from a snapshot of the system clipboard taken at the first query, while writes gather
 * in a separate pending set that Close or the destructor hands over in one go. Values just set are
 * therefore not seen by the getters until Close.
 */
#include "framework/app/Clipboard.h"

#include "framework/app/ClipboardService.h"
#include "framework/gfx/Picture.h"

#include <QMimeData>

Clipboard::Clipboard() = default;

Clipboard::~Clipboard()
{
    Close();
}

const TransferData& Clipboard::Current() const
{
    // Kept until a Close that writes something, so changes made elsewhere meanwhile go unseen. No
    // clipboard data gives an empty snapshot.
    if (!current) {
        const QMimeData* data = ClipboardService::Current().Data();
        current = data ? TransferData::FromMimeData(*data) : TransferData();
    }
    return *current;
}

bool Clipboard::TextAvailable() const
{
    return Current().hasText;
}

QString Clipboard::Text() const
{
    return Current().text;
}

void Clipboard::SetText(const QString& value)
{
    pending.hasText = true;
    pending.text = value;
    added = true;
}

bool Clipboard::HTMLAvailable() const
{
    return Current().hasHTML;
}

QString Clipboard::HTML() const
{
    return Current().html;
}

bool Clipboard::PictureAvailable() const
{
    return Current().picture != nullptr;
}

std::shared_ptr<Picture> Clipboard::Picture() const
{
    return Current().picture;
}

void Clipboard::SetPicture(const std::shared_ptr<::Picture>& value)
{
    // A null picture is ignored and leaves one set earlier in place.
    if (!value)
        return;
    pending.picture = value;
    added = true;
}

bool Clipboard::RawDataAvailable(const QString& type) const
{
    return Current().HasRaw(type);
}

QByteArray Clipboard::RawData(const QString& type) const
{
    return Current().Raw(type);
}

void Clipboard::SetRawData(const QString& type, const QByteArray& data)
{
    pending.raw.Value(type, data);
    added = true;
}

QByteArray Clipboard::PrivateRawData(const QString& type) const
{
    return Current().privateRaw.Lookup(type, QByteArray());
}

void Clipboard::SetPrivateRawData(const QString& type, const QByteArray& data)
{
    pending.privateRaw.Value(type, data);
    added = true;
}

void Clipboard::Close()
{
    // An object used only for reading must not replace the clipboard's contents.
    if (!added)
        return;
    added = false;
    ClipboardService::Current().SetData(pending.ToMimeData());
    // Starts empty again, so a later round does not repeat these formats.
    pending = TransferData();
    current.reset();
}
