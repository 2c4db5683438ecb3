#pragma once
// The framework's text built-ins, in the global namespace so that program
// code reads as it was designed. Positions are 1-based; comparisons ignore
// case unless stated; numbers are read and written with a point as the
// decimal separator whatever the user's locale.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <type_traits>

// Position (from 1) of `find` in `s`, searching from `start`; 0 when absent.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);

// Case-sensitive variant.
int InStrCase(int start, const QString& s, const QString& find);

QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
int Len(const QString& s);

// Fields separated by `separator` (matched without regard to case); the
// 1-based n-th field, empty when there is none.
QString NthField(const QString& s, const QString& separator, int n);
int CountFields(const QString& s, const QString& separator);
QStringList Split(const QString& s, const QString& separator);
QString Join(const QStringList& parts, const QString& separator);

// Replace every / the first occurrence of `find`, found without regard to case.
QString ReplaceAll(const QString& s, const QString& find, const QString& replacement);
QString Replace(const QString& s, const QString& find, const QString& replacement);

QString Titlecase(const QString& s);
QString Uppercase(const QString& s);
QString Lowercase(const QString& s);
// Trim, LTrim and RTrim remove white space (blanks, tabs, line ends ...).
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Characters by Unicode code point.
QString Chr(uint32_t codePoint);
int Asc(const QString& s);
// The value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other character.
int HexDigitValue(char16_t c);

// Line endings: EndOfLine() is the platform's (LF here); the named ones are
// EndOfLine.Macintosh (CR), EndOfLine.Unix (LF) and EndOfLine.Windows (CR LF).
struct EndOfLineSequences
{
    QString operator()() const { return Unix; }
    const QString Macintosh = QStringLiteral("\r");
    const QString Unix = QStringLiteral("\n");
    const QString Windows = QStringLiteral("\r\n");
};
inline const EndOfLineSequences EndOfLine;
// Every line ending (CR LF, CR or LF) replaced by the given one.
QString ReplaceLineEndings(const QString& s, const QString& lineEnding);

// What an edit that turned `before` into `after` left of the old text at
// either end: the lengths of their common head and tail, which never
// overlap in either text. The edit itself put in the `after` characters
// between them (0-based, from head to after.size() - tail).
struct UnchangedEnds
{
    qsizetype head = 0;
    qsizetype tail = 0;
};
UnchangedEnds EditEnds(const QString& before, const QString& after);

// The number at the start of the text (blanks skipped, an optional sign,
// digits, a point and decimals, an exponent; "&h", "&o" and "&b" prefixes
// read hexadecimal, octal and binary). "12ab" gives 12, "1,250" gives 1,
// and a text that does not begin with a number gives 0.
double Val(QStringView s);
double Val(const QString& s);
// As Val; the framework's conversion of a text to a double.
double CDbl(const QString& s);

// Decimal text of a number: whole values without a decimal point, others
// with up to seven significant digits, no grouping, point as separator.
QString Str(double value);
template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
QString Str(T value)
{
    return QString::number(value);
}

// A number written with a pattern: "#" a digit only where the value has one,
// "0" a digit always, "," groups the integer digits by three, "." the decimal
// point, "+" the sign always, "-" a minus only for negative values, "%"
// multiplies by 100, "\" quotes the next character; up to three sections
// separated by ";" for positive, negative and zero values.
QString Format(double value, const QString& pattern);

// -1, 0 or 1. Mode 0 compares case-sensitively by code point, any other
// mode without regard to case.
int StrComp(const QString& a, const QString& b, int mode = 1);
bool TextEquals(const QString& a, const QString& b);

// Whole-number conversions that drop the fraction, saturating at the
// type's bounds; NaN gives 0.
int32_t ToInt32(double value);
int64_t ToInt64(double value);
// The nearest whole number, halves away from zero, saturating; NaN gives 0.
int32_t RoundToInt32(double value);

// Hexadecimal and binary text of a whole number (upper case, no prefix);
// negative values as their 64-bit two's complement.
QString Hex(int64_t value);
QString Bin(int64_t value);
