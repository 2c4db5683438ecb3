/*
 * Reads and writes letter files as raw bytes and tells their form from the first characters. An
 * IOException ends here: it is shown to the user and becomes an empty result or false, so callers
 * need only test what is returned.
 */
#include "letter/LetterFiles.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace LetterModule {

FolderItem DefaultLetterFile()
{
    return ModuleGlobals::DataFolder().Child(QStringLiteral("DefaultLetter.rtf"));
}

std::optional<QByteArray> ReadLetterFile(const FolderItem& f)
{
    // A missing file is no error and brings up no message.
    if (f.IsNull() || !f.Exists())
        return std::nullopt;
    try {
        return TextFile::ReadBytes(f, LetterFileLimit);
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return std::nullopt;
    }
}

namespace {

// Blanks and UTF-8 byte-order marks before the letter's first character.
QByteArrayView SkipBlanks(QByteArrayView bytes)
{
    static constexpr QByteArrayView Bom("\xEF\xBB\xBF");
    for (;;) {
        if (bytes.startsWith(Bom))
            bytes = bytes.sliced(Bom.size());
        else if (!bytes.isEmpty() && QChar::isSpace(uchar(bytes.front())))
            bytes = bytes.sliced(1);
        else
            return bytes;
    }
}

} // namespace

QByteArrayView LetterBody(const QByteArray& bytes)
{
    // The view points into bytes, which must outlive it.
    return SkipBlanks(bytes);
}

LetterForm FormOfLetter(const QByteArray& bytes)
{
    QByteArrayView rest = LetterBody(bytes);
    if (rest.isEmpty())
        return LetterForm::Empty;
    if (rest.startsWith("{\\rtf"))
        return LetterForm::RTF;
    if (rest.startsWith("<?xml")) {
        const qsizetype end = rest.indexOf("?>");
        // Blanks may stand between the declaration and the root element; a declaration that is
        // never closed leaves nothing to match, so the form is None.
        rest = end < 0 ? QByteArrayView() : SkipBlanks(rest.sliced(end + 2));
    }
    // The character after the name must end it: "<root>" and "<root a" pass, "<rootless>" does
    // not. The size test keeps at(5) within the view.
    if (rest.startsWith("<root") && rest.size() > 5
        && (rest.at(5) == '>' || rest.at(5) == '/' || QChar::isSpace(uchar(rest.at(5)))))
        return LetterForm::XML;
    return LetterForm::None;
}

bool WriteLetterFile(const FolderItem& f, const QByteArray& rtf)
{
    try {
        TextFile::WriteBytes(f, rtf);
        return true;
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return false;
    }
}

} // namespace LetterModule
