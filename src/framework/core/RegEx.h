#pragma once
// The framework's regular expressions (Perl syntax), which ignore case
// unless told otherwise. \w and friends cover all Unicode letters and digits.
#include "framework/core/RuntimeException.h"

#include <QRegularExpression>
#include <QString>

#include <optional>

class RegExSearchPatternException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    QString TypeName() const override { return QStringLiteral("RegExSearchPatternException"); }
};

struct RegExOptions
{
    bool CaseSensitive = false;
    bool Greedy = true;
    bool DotMatchAll = false;
    // "^" and "$" match only at the ends of the whole text, not at line ends.
    bool TreatTargetAsOneLine = false;
    bool ReplaceAllMatches = false;
};

class RegExMatch
{
public:
    explicit RegExMatch(QRegularExpressionMatch match) : match(std::move(match)) {}
    // 0 is the whole match, 1 ... the parenthesised groups.
    int SubExpressionCount() const { return int(match.lastCapturedIndex()) + 1; }
    QString SubExpressionString(int index) const;
    // The 0-based character position of a group in the searched text; -1
    // when the group took no part in the match.
    int SubExpressionStart(int index) const;

private:
    QRegularExpressionMatch match;
};

class RegEx
{
public:
    QString SearchPattern() const { return searchPattern; }
    void SetSearchPattern(const QString& pattern) { searchPattern = pattern; }
    // "\1" or "$1" stand for a group's text, "\0" / "$0" for the whole match.
    QString ReplacementPattern() const { return replacementPattern; }
    void SetReplacementPattern(const QString& pattern) { replacementPattern = pattern; }
    RegExOptions& Options() { return options; }
    const RegExOptions& Options() const { return options; }

    // The first match at or after the 0-based position; none when there is
    // none. RegExSearchPatternException for a pattern that does not compile.
    std::optional<RegExMatch> Search(const QString& target, int startPosition = 0) const;
    // The first match, or every match with ReplaceAllMatches, replaced.
    QString Replace(const QString& target) const;

private:
    QRegularExpression Compiled() const;

    QString searchPattern;
    QString replacementPattern;
    RegExOptions options;
};
