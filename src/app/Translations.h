#pragma once
// The program's own translation tables: resources/translations/<language>.tsv,
// UTF-8, one "key TAB text" a line (in the text, "\t", "\n" and "\\" stand
// for a TAB, a line ending and a backslash; lines starting with "#" are
// comments). A table is read once, on first use.
#include <QString>

namespace Translations {

// The text of the key in the current language, or the default when the
// language has no table or its table lacks the key.
QString Lookup(const QString& key, const QString& englishDefault);

// The current language code ("fr", "en" ...): the one set with
// SetLanguage, else the system locale's.
QString Language();

// Overrides the system locale's language; empty text follows it again.
void SetLanguage(const QString& language);

} // namespace Translations
