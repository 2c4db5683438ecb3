#pragma once
// The program's own file types: the image types of dropped and opened
// pictures, the tab-separated layout files and the zip archive of back
// pictures. Built once, on first use.
#include "framework/io/FileType.h"

#include <QList>
#include <QString>

namespace ImageFileTypes {

// "special/any", "image/jpeg", "image/png", "image/tiff", "image/x-bmp",
// "image/gif", in this order.
const QList<FileType>& Types();

// The filter text naming every type of the set.
inline const QString All =
    QStringLiteral("special/any;image/jpeg;image/png;image/tiff;image/x-bmp;image/gif;");

} // namespace ImageFileTypes

// "text/tab-separated-values": the layout files.
const FileType& TabSeparatedFileType();

namespace ZipFileTypes {

// "application/zip" (".zip"): the archive of back pictures that the manual
// window saves.
const FileType& ApplicationZip();

} // namespace ZipFileTypes
