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
    QString out;
    out.reserve(qsizetype(length));
    for (size_t i = 0; i < length; ++i) {
        char32_t c = s[i];
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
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
