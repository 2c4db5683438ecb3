/*
 * Translates types to MIME names and back, first through a fixed table and otherwise by a prefix
 * followed by the type in hex. Private types use a longer prefix of their own and bypass the
 * table. Separately, data can be stamped with a random per-process mark, which FromOwnProcess
 * compares with its own.
 */
#include "framework/app/MimeTypes.h"

#include <QMimeData>
#include <QRandomGenerator>

namespace MimeTypes {

namespace {

struct Named
{
    const char* type;
    const char* mime;
};

// A MIME name read back gives the first type listed for it.
const Named Known[] = {
    {"FTDx", "application/x-ftdx"},
    {"RTF ", "text/rtf"},
    {"public.rtf", "text/rtf"},
    {"public.file-url", "text/uri-list"},
    {"furl", "text/uri-list"},
    {"text", "text/plain"},
    {"utf8", "text/plain"},
    {"public.utf8-plain-text", "text/plain"},
};

const QString RawPrefix = QStringLiteral("application/x-quillmark-");
// This and the process name both begin with RawPrefix, which is why TypeFor has to rule them out.
const QString PrivatePrefix = QStringLiteral("application/x-quillmark-private-");
const QString ProcessMime = QStringLiteral("application/x-quillmark-process");

// Types may hold blanks and any case; MIME names may not.
QString Encoded(const QString& type)
{
    // "AB" is lowered to "ab" and becomes "6162". Decoding gives "ab", so the original case is
    // lost; types are compared without case.
    return QString::fromLatin1(type.toLower().toUtf8().toHex());
}

QString Decoded(const QString& encoded)
{
    return QString::fromUtf8(QByteArray::fromHex(encoded.toLatin1()));
}

const QByteArray& ProcessMark()
{
    // Random, not the process id: another program could guess that.
    static const QByteArray mark = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    return mark;
}

} // namespace

QString ForType(const QString& type)
{
    for (const Named& named : Known)
        if (type.compare(QLatin1String(named.type), Qt::CaseInsensitive) == 0)
            return QLatin1String(named.mime);
    return RawPrefix + Encoded(type);
}

QString TypeFor(const QString& mime)
{
    // Table order decides here: text/plain gives "text" and text/rtf gives "RTF ", not the later
    // entries.
    for (const Named& named : Known)
        if (mime == QLatin1String(named.mime))
            return QLatin1String(named.type);
    if (mime.startsWith(RawPrefix) && !mime.startsWith(PrivatePrefix) && mime != ProcessMime)
        return Decoded(mime.mid(RawPrefix.size()));
    return QString();
}

QString ForPrivateType(const QString& type)
{
    return PrivatePrefix + Encoded(type);
}

QString PrivateTypeFor(const QString& mime)
{
    return mime.startsWith(PrivatePrefix) ? Decoded(mime.mid(PrivatePrefix.size())) : QString();
}

void MarkOwnProcess(QMimeData& data)
{
    data.setData(ProcessMime, ProcessMark());
}

bool FromOwnProcess(const QMimeData& data)
{
    // Data without a mark yields an empty array, which cannot match because the mark always has
    // digits.
    return data.data(ProcessMime) == ProcessMark();
}

} // namespace MimeTypes
