#pragma once
// The clipboard and drag types of the framework as MIME names: "FTDx" is
// application/x-ftdx, "RTF " is text/rtf, "public.file-url" and files are
// text/uri-list; any other type becomes application/x-quillmark-<type>.
// Private raw data carries the process it came from, so that a drop
// accepts it only from this process.
#include <QString>

class QMimeData;

namespace MimeTypes {

QString ForType(const QString& type);
QString ForPrivateType(const QString& type);
// Marks data as coming from this process.
void MarkOwnProcess(QMimeData& data);
bool FromOwnProcess(const QMimeData& data);

} // namespace MimeTypes
