#pragma once
// The component's name lists (Ignore, KeepRatios, NoContentResizes): one
// text, or lines each ended by an end of line. Comparisons ignore case and
// look for substrings, so the members of a control array match together.
#include <QString>

namespace Springlay {

// KeepRatios and NoContentResizes. One line: the control's name occurs in
// the text. Several: the name contains an entry, an entry being a line that
// an end of line follows (text after the last end of line is no entry).
bool ListNamesControl(const QString& list, const QString& name);

// Ignore: the name occurs in the whole text, or, in a text of several
// lines, the name contains one of its entries.
bool IgnoreNamesControl(const QString& list, const QString& name);

} // namespace Springlay
