/*
 * Describes the file types of letters and editor documents in tables built on first use, and takes
 * the extension from a file name.
 */
#include "letter/LetterFileTypes.h"

namespace {

FileType Make(const char* name, const char* extensions, const char* creator, const char* uti,
              const char* conformsTo, bool imported)
{
    FileType type;
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QStringLiteral("TEXT");
    type.MacCreator = QString::fromLatin1(creator);
    type.UTI = QString::fromLatin1(uti);
    type.ConformsTo = QString::fromLatin1(conformsTo);
    type.Imported = imported;
    return type;
}

} // namespace

const FileType& LetterFileTypes::Letter()
{
    // Built once and kept until the program ends, so the returned reference stays valid for
    // callers.
    static const FileType type = Make("application/rtf", ".rtf", "MSWD", "public.rtf", "public.text", true);
    return type;
}

const QList<FileType>& EditorFileTypes::Types()
{
    static const QList<FileType> types = {
        Make("application/rtf", ".rtf", "????", "public.rtf", "", false),
        Make("text/plain", ".text;.txt", "????", "public.text", "", false),
        Make("xml", ".xml", "????", "public.text", "", false),
    };
    return types;
}

QString EditorFileTypes::FileExtension(const QString& name)
{
    // The last dot decides and is itself left out: "a.b.rtf" gives "rtf", and "letter." gives an
    // empty text, as a name without a dot does.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}
