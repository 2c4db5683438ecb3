#pragma once
// Positions in the formatted-text model count Unicode code points, never
// UTF-16 units: run text is kept as UTF-32 and converted at the edges.
#include <QString>
#include <string>

using FTText = std::u32string;

namespace FTCodePoints {

FTText fromQString(const QString& s);
QString toQString(const FTText& s);
QString toQString(const char32_t* s, size_t length);

// Number of code points of a QString.
int length(const QString& s);

// Characters (1-based, inclusive) of a UTF-32 text as a QString; clamped.
QString mid(const FTText& s, int first, int last);

} // namespace FTCodePoints
