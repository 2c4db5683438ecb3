#include "print/LetterFiles.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/TextFile.h"

namespace ModuleGlobals {

namespace {

const QString ErrorAccessingFile = QStringLiteral("Error accessing file.");

} // namespace

FolderItem DefaultLetterFile()
{
    return DataFolder().Child(QStringLiteral("DefaultLetter.rtf"));
}

std::optional<QString> ReadLetterFile(const FolderItem& f)
{
    if (f.IsNull() || !f.Exists())
        return std::nullopt;
    try {
        return TextFile::ReadAllUTF8Else(f, TextEncoding::MacRoman);
    } catch (const IOException&) {
        Alerts::Show(ErrorAccessingFile);
        return std::nullopt;
    }
}

namespace {

QStringView SkipBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front().isSpace() || text.front() == QChar(0xFEFF)))
        text = text.mid(1);
    return text;
}

} // namespace

QStringView LetterBody(const QString& text)
{
    return SkipBlanks(text);
}

LetterForm FormOfLetter(const QString& text)
{
    QStringView rest = LetterBody(text);
    if (rest.isEmpty())
        return LetterForm::Empty;
    if (rest.startsWith(QLatin1String("{\\rtf")))
        return LetterForm::RTF;
    if (rest.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = rest.indexOf(QLatin1String("?>"));
        rest = end < 0 ? QStringView() : SkipBlanks(rest.mid(end + 2));
    }
    if (rest.startsWith(QLatin1String("<root")) && rest.size() > 5
        && (rest.at(5) == QLatin1Char('>') || rest.at(5) == QLatin1Char('/') || rest.at(5).isSpace()))
        return LetterForm::XML;
    return LetterForm::None;
}

bool WriteLetterFile(const FolderItem& f, const QString& rtf)
{
    try {
        TextFile::WriteAll(f, rtf, TextEncoding::UTF8);
        return true;
    } catch (const IOException&) {
        Alerts::Show(ErrorAccessingFile);
        return false;
    }
}

} // namespace ModuleGlobals
