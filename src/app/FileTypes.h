#pragma once
// The program's own file types: the image types of dropped and opened
// pictures, the tab-separated layout files, the zip archive of back
// pictures, letters and the letter editor's document forms. Built once, on
// first use.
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

namespace LetterFileTypes {

// "application/rtf" (".rtf"): the filter of the Open Letter and Save
// Letter dialogs.
const FileType& Letter();

} // namespace LetterFileTypes

namespace EditorFileTypes {

// The letter editor's own document forms: "application/rtf" (".rtf"),
// "text/plain" (".text;.txt") and "xml" (".xml"), in this order.
const QList<FileType>& Types();

} // namespace EditorFileTypes
