#include "framework/app/MimeTypes.h"

#include <QCoreApplication>
#include <QMimeData>

namespace MimeTypes {

namespace {

const QString ProcessMime = QStringLiteral("application/x-quillmark-process");

QString Encoded(const QString& type)
{
    // Types may hold blanks and any case; MIME names may not.
    return QString::fromLatin1(type.toLower().toUtf8().toHex());
}

} // namespace

QString ForType(const QString& type)
{
    const QString lower = type.toLower();
    if (lower == QLatin1String("ftdx"))
        return QStringLiteral("application/x-ftdx");
    if (lower == QLatin1String("rtf ") || lower == QLatin1String("public.rtf"))
        return QStringLiteral("text/rtf");
    if (lower == QLatin1String("public.file-url") || lower == QLatin1String("furl"))
        return QStringLiteral("text/uri-list");
    if (lower == QLatin1String("text") || lower == QLatin1String("utf8") || lower == QLatin1String("public.utf8-plain-text"))
        return QStringLiteral("text/plain");
    return QStringLiteral("application/x-quillmark-") + Encoded(type);
}

QString ForPrivateType(const QString& type)
{
    return QStringLiteral("application/x-quillmark-private-") + Encoded(type);
}

void MarkOwnProcess(QMimeData& data)
{
    data.setData(ProcessMime, QByteArray::number(QCoreApplication::applicationPid()));
}

bool FromOwnProcess(const QMimeData& data)
{
    return data.data(ProcessMime) == QByteArray::number(QCoreApplication::applicationPid());
}

} // namespace MimeTypes
