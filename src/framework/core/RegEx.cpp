/*
 * Searches and replaces with QRegularExpression. Search and Replace both call Compiled, which
 * builds the expression anew from the current pattern and options, so changes to either take
 * effect at the next call and a bad pattern throws there, not when it is set.
 */
#include "framework/core/RegEx.h"

QString RegExMatch::SubExpressionString(int index) const
{
    // The count ends at the last group that took part: for (a)|(b) matching "a", index 2 throws,
    // while matching "b", index 1 is valid and empty.
    if (index < 0 || index >= SubExpressionCount())
        throw OutOfBoundsException(QStringLiteral("No subexpression %1").arg(index));
    return match.captured(index);
}

int RegExMatch::SubExpressionStart(int index) const
{
    if (index < 0 || index >= SubExpressionCount())
        throw OutOfBoundsException(QStringLiteral("No subexpression %1").arg(index));
    return int(match.capturedStart(index));
}

QRegularExpression RegEx::Compiled() const
{
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.CaseSensitive)
        flags |= QRegularExpression::CaseInsensitiveOption;
    // Swaps the meaning of the quantifiers, so "*" becomes lazy and "*?" greedy.
    if (!options.Greedy)
        flags |= QRegularExpression::InvertedGreedinessOption;
    if (options.DotMatchAll)
        flags |= QRegularExpression::DotMatchesEverythingOption;
    if (!options.TreatTargetAsOneLine)
        flags |= QRegularExpression::MultilineOption;
    QRegularExpression expression(searchPattern, flags);
    if (!expression.isValid())
        throw RegExSearchPatternException(
            QStringLiteral("Invalid pattern \"%1\": %2").arg(searchPattern, expression.errorString()));
    return expression;
}

std::optional<RegExMatch> RegEx::Search(const QString& target, int startPosition) const
{
    QRegularExpressionMatch match = Compiled().match(target, std::max(startPosition, 0));
    if (!match.hasMatch())
        return std::nullopt;
    return RegExMatch(std::move(match));
}

namespace {

QString Expand(const QString& pattern, const QRegularExpressionMatch& match)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const bool marker = c == QLatin1Char('\\') || c == QLatin1Char('$');
        // Takes a single digit, so "$12" is group 1 followed by a literal 2.
        if (marker && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            out += match.captured(pattern.at(++i).digitValue());
        } else if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // A backslash makes the next character literal: "\$1" gives the text "$1".
            out += pattern.at(++i);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString RegEx::Replace(const QString& target) const
{
    const QRegularExpression expression = Compiled();
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = expression.globalMatch(target);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one; "a1b2" with \d replaced by
        // "<$0>" throughout gives "a<1>b<2>".
        out += QStringView(target).mid(copied, match.capturedStart() - copied);
        out += Expand(replacementPattern, match);
        copied = match.capturedEnd();
        if (!options.ReplaceAllMatches)
            break;
    }
    // Adds the rest after the last replacement, or the whole target when nothing matched.
    out += QStringView(target).mid(copied);
    return out;
}
