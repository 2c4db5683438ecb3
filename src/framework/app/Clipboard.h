#pragma once
// The framework's clipboard: text, a picture and raw data by type ("FTDx",
// "RTF ", "public.file-url" ...). Reading sees the system clipboard; what
// is added replaces the clipboard's contents when the clipboard is closed
// (or goes out of scope). Private types are read only from this process.
#include <QString>

#include <memory>

class Picture;
class QMimeData;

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
    bool PictureAvailable() const;
    std::shared_ptr<::Picture> Picture() const;
    void SetPicture(const std::shared_ptr<::Picture>& value);
    bool RawDataAvailable(const QString& type) const;
    QString RawData(const QString& type) const;
    void SetRawData(const QString& type, const QString& data);
    void SetPrivateRawData(const QString& type, const QString& data);
    QString PrivateRawData(const QString& type) const;
    // Puts what was added on the system clipboard.
    void Close();

private:
    const QMimeData* Current() const;
    std::unique_ptr<QMimeData> pending;
};
