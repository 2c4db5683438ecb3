#pragma once
// The one two-way map between the framework's clipboard and drag types and
// MIME names: "FTDx" is application/x-ftdx, "RTF " (and "public.rtf")
// text/rtf, "public.file-url" (and "furl") text/uri-list, "text" (and
// "utf8", "public.utf8-plain-text") text/plain; any other type is
// application/x-quillmark-<type>, and private raw data is
// application/x-quillmark-private-<type>. Types compare without regard to
// case. Private raw data carries a mark of the process it came from, so
// that it is read only from this process.
#include <QString>

class QMimeData;

namespace MimeTypes {

QString ForType(const QString& type);
// The type a MIME name stands for (the first listed, for a name that
// several types share); empty for a name that is none of ours.
QString TypeFor(const QString& mime);

QString ForPrivateType(const QString& type);
// The private type of a MIME name; empty for a name that is not one.
QString PrivateTypeFor(const QString& mime);

// Marks data as coming from this process, with a mark no other process can know.
void MarkOwnProcess(QMimeData& data);
bool FromOwnProcess(const QMimeData& data);

} // namespace MimeTypes
