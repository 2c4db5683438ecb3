#pragma once
// What a clipboard or a drag carries: text, a picture, files, raw data by
// type and private raw data by type, and its form as MIME data (through the
// one map of MimeTypes). Raw data is bytes, so that binary types round-trip.
// Private raw data is read only from data this process made.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class Picture;
class QMimeData;

struct TransferData
{
    bool hasText = false;
    QString text;
    // Rich text from other programs (a browser, an office suite) as HTML.
    bool hasHTML = false;
    QString html;
    std::shared_ptr<::Picture> picture;
    std::vector<FolderItem> files;
    DictionaryOf<QByteArray> raw;
    DictionaryOf<QByteArray> privateRaw;

    // Raw data of a type, private raw data included (which is only ever
    // this process's own).
    bool HasRaw(const QString& type) const { return raw.HasKey(type) || privateRaw.HasKey(type); }
    QByteArray Raw(const QString& type) const { return raw.Lookup(type, privateRaw.Lookup(type, QByteArray())); }

    std::unique_ptr<QMimeData> ToMimeData() const;
    static TransferData FromMimeData(const QMimeData& data);
};
