/*
 * Finds interface texts by key in per-language tables. Lookup takes the current code from
 * Language, and Table loads that language's file at its first request, through ReadTable and
 * Unescape. The override and the loaded tables live in function-local statics for the whole run.
 */
#include "app/Translations.h"

#include "framework/core/Dictionary.h"
#include "framework/core/RuntimeException.h"
#include "app/ResourcesFolder.h"
#include "framework/io/TextFile.h"

#include <QHash>
#include <QLocale>

namespace Translations {

namespace {

QString& OverriddenLanguage()
{
    static QString language;
    return language;
}

QString Unescape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        // Pairs are consumed left to right, so two backslashes followed by n give a backslash and
        // an n, not a line ending. Before any other character the backslash is dropped.
        const QChar next = text[++i];
        if (next == 't')
            result += '\t';
        else if (next == 'n')
            result += '\n';
        else
            result += next;
    }
    return result;
}

Dictionary ReadTable(const QString& language)
{
    Dictionary table;
    const FolderItem file =
        ResourcesFolder().Child("translations").Child(language + ".tsv");
    if (language.isEmpty() || !file.Exists())
        return table;
    try {
        for (const QString& line : TextFile::SplitLines(TextFile::ReadAll(file, TextEncoding::UTF8))) {
            const qsizetype tab = line.indexOf('\t');
            // Position 0 would mean an empty key and -1 a line without a TAB; both are skipped.
            if (line.startsWith('#') || tab < 1)
                continue;
            table.Value(line.left(tab), Unescape(line.mid(tab + 1)));
        }
    } catch (const IOException&) {
        // An unreadable table leaves the English texts in place.
        table.Clear();
    }
    return table;
}

const Dictionary& Table(const QString& language)
{
    // An empty table is kept too, so a missing file is not looked for again during the run.
    static QHash<QString, Dictionary> tables;
    auto found = tables.find(language);
    if (found == tables.end())
        found = tables.insert(language, ReadTable(language));
    return *found;
}

} // namespace

QString Language()
{
    if (!OverriddenLanguage().isEmpty())
        return OverriddenLanguage();
    return QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part1);
}

void SetLanguage(const QString& language)
{
    OverriddenLanguage() = language.toLower();
}

QString Lookup(const QString& key, const QString& englishDefault)
{
    return Table(Language()).Lookup(key, englishDefault);
}

} // namespace Translations
