#pragma once
// The framework's clipboard: text, a picture and raw data by type ("FTDx",
// "RTF ", "public.file-url" ...) as bytes. A Clipboard reads what the
// clipboard holds when it is first asked; what is added replaces the
// clipboard's contents when the clipboard is closed (or goes out of scope).
// Private types are read only from this process, and RawData sees them too. The clipboard is the
// ClipboardService's (the system's, unless a test installed its own).
#include "framework/app/TransferData.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class Picture;

class Clipboard
{
public:
    Clipboard();
    ~Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool TextAvailable() const;
    QString Text() const;
    void SetText(const QString& value);
    bool HTMLAvailable() const;
    QString HTML() const;
    bool PictureAvailable() const;
    std::shared_ptr<::Picture> Picture() const;
    void SetPicture(const std::shared_ptr<::Picture>& value);
    bool RawDataAvailable(const QString& type) const;
    QByteArray RawData(const QString& type) const;
    void SetRawData(const QString& type, const QByteArray& data);
    QByteArray PrivateRawData(const QString& type) const;
    void SetPrivateRawData(const QString& type, const QByteArray& data);
    // Puts what was added on the clipboard.
    void Close();

private:
    const TransferData& Current() const;

    mutable std::optional<TransferData> current;
    TransferData pending;
    bool added = false;
};
