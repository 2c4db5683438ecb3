/*
 * Builds the descriptions of the file types the program opens and saves. Each accessor keeps its
 * types in a static local, filled through Make on the first call, and returns a reference that
 * stays valid until the program ends.
 */
#include "app/FileTypes.h"

namespace {

// The texts are taken as Latin-1. Every type starts out as Imported, so a caller that wants
// otherwise must change it afterwards.
FileType Make(const char* name, const char* extensions, const char* macType, const char* macCreator,
              const char* uti)
{
    FileType type;
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(macCreator);
    type.UTI = QString::fromLatin1(uti);
    type.Imported = true;
    return type;
}

} // namespace

const QList<FileType>& ImageFileTypes::Types()
{
    static const QList<FileType> types = {
        Make("special/any", "", "????", "????", ""),
        Make("image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "public.jpeg"),
        Make("image/png", ".png", "PNGf", "ogle", "public.png"),
        Make("image/tiff", ".jfx;.tif;.tiff", "TIFF", "????", "public.tiff"),
        Make("image/x-bmp", ".bmp;.dib", "BMPf", "ogle", "com.microsoft.bmp"),
        Make("image/gif", ".gif", "GIFf", "prvw", "com.compuserve.gif"),
    };
    return types;
}

const FileType& TabSeparatedFileType()
{
    static const FileType type = Make("text/tab-separated-values", ".tsv", "TEXT", "XCEL", "");
    return type;
}

const FileType& ZipFileTypes::ApplicationZip()
{
    static const FileType type = Make("application/zip", ".zip", "ZIP ", "SITx", "");
    return type;
}

const FileType& LetterFileTypes::Letter()
{
    // The function literal runs once and lets ConformsTo be set before the type becomes const.
    static const FileType type = [] {
        FileType letter = Make("application/rtf", ".rtf", "TEXT", "MSWD", "public.rtf");
        letter.ConformsTo = QStringLiteral("public.text");
        return letter;
    }();
    return type;
}

const QList<FileType>& EditorFileTypes::Types()
{
    static const QList<FileType> types = [] {
        QList<FileType> forms = {Make("application/rtf", ".rtf", "TEXT", "????", "public.rtf"),
                                 Make("text/plain", ".text;.txt", "TEXT", "????", "public.text"),
                                 Make("xml", ".xml", "TEXT", "????", "public.text")};
        // Make has marked these as imported; the editor's own forms are not, so the mark is taken
        // off before the list becomes const.
        for (FileType& form : forms)
            form.Imported = false;
        return forms;
    }();
    return types;
}
