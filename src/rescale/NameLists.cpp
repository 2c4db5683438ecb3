/*
 * Decides whether a control's name is covered by a list, with the direction of the substring
 * search depending on whether the text holds an end of line.
 */
#include "rescale/NameLists.h"

#include "framework/core/TextFunctions.h"

namespace Springlay {

namespace {

bool NameContainsAnEntry(const QString& list, const QString& name)
{
    const QStringList lines = Split(list, EndOfLine());
    // The last piece is what follows the last end of line: no entry.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (InStr(name, lines[i]) > 0)
            return true;
    return false;
}

bool IsMultiLine(const QString& list)
{
    return InStr(list, EndOfLine()) > 0;
}

} // namespace

bool ListNamesControl(const QString& list, const QString& name)
{
    if (list.isEmpty())
        return false;
    // A lone "OKButton" covers a control named "OK"; ended by an end of line, it covers
    // "OKButton2" but no longer "OK".
    if (!IsMultiLine(list))
        return InStr(list, name) > 0;
    return NameContainsAnEntry(list, name);
}

bool IgnoreNamesControl(const QString& list, const QString& name)
{
    if (list.isEmpty())
        return false;
    if (InStr(list, name) > 0)
        return true;
    return IsMultiLine(list) && NameContainsAnEntry(list, name);
}

} // namespace Springlay
