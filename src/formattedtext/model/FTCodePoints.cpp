#include "formattedtext/model/FTCodePoints.h"

#include <QList>

namespace FTCodePoints {

FTText fromQString(const QString& s)
{
    FTText out;
    out.reserve(size_t(s.size()));
    for (int i = 0; i < s.size(); ++i) {
        char32_t c = s.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

QString toQString(const char32_t* s, size_t length)
{
    // Written in place: measuring converts every stretch of text it shapes.
    QString out(qsizetype(length) * 2, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    char16_t* const begin = d;
    for (size_t i = 0; i < length; ++i) {
        char32_t c = s[i];
        if (QChar::requiresSurrogates(c)) {
            *d++ = QChar::highSurrogate(c);
            *d++ = QChar::lowSurrogate(c);
        } else {
            *d++ = char16_t(c);
        }
    }
    out.truncate(qsizetype(d - begin));
    return out;
}

QString toQString(const FTText& s)
{
    return toQString(s.data(), s.size());
}

int length(const QString& s)
{
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QString mid(const FTText& s, int first, int last)
{
    int n = int(s.size());
    if (first < 1)
        first = 1;
    if (last > n)
        last = n;
    if (last < first)
        return QString();
    return toQString(s.data() + first - 1, size_t(last - first + 1));
}

} // namespace FTCodePoints
