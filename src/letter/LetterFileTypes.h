#pragma once
// The file types of letters and of the letter editor's three document
// forms.
#include "framework/io/FileType.h"

#include <QList>
#include <QString>

namespace LetterFileTypes {

// "application/rtf" (".rtf"): the filter of the Open Letter and Save
// Letter dialogs.
const FileType& Letter();

} // namespace LetterFileTypes

namespace EditorFileTypes {

// "application/rtf" (".rtf"), "text/plain" (".text;.txt") and "xml"
// (".xml"), in this order.
const QList<FileType>& Types();

// The text after the last "." of name; empty when it holds none.
QString FileExtension(const QString& name);

} // namespace EditorFileTypes
