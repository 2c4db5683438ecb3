#pragma once
// Reading and writing the attribute values of the document's XML form. The
// form may come from outside (the clipboard, a drop), so every value read is
// checked: numbers go through one saturating conversion, a value that is no
// number or no finite number reads as 0, Base64 that does not decode reads
// as nothing.
#include "framework/core/Color.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>

class FTBase;
class XmlAttributes;
class XmlWriter;

namespace FTXmlValues {

// An attribute's value: the decimal number at its start, 0 when empty, not
// a number or not finite; within lowest and highest; truncated toward zero,
// saturating; "true" in any case; three numbers of 0 to 255 (absent when
// the value is empty or starts with a blank).
double toReal(QStringView value);
double toReal(QStringView value, double lowest, double highest);
int32_t toInt(QStringView value);
bool toBool(QStringView value);
Color toColor(QStringView value, const Color& absent);

// The same for the value of the attribute of that name, empty when absent.
double readReal(const XmlAttributes& attributes, QStringView name);
double readReal(const XmlAttributes& attributes, QStringView name, double lowest, double highest);
int32_t readInt(const XmlAttributes& attributes, QStringView name);
bool readBool(const XmlAttributes& attributes, QStringView name);
Color readColor(const XmlAttributes& attributes, QStringView name, const Color& absent);

// An element's name is the one wanted, in any case (as the writer writes
// it, mostly).
inline bool named(QStringView name, QStringView wanted)
{
    return name.size() == wanted.size() && (name == wanted || name.compare(wanted, Qt::CaseInsensitive) == 0);
}

// Standard Base64; nothing when the text is not Base64.
QByteArray decodeBase64(QStringView text);

// The object's host tag as `tg`, when the host gives one; and the way back
// from the attribute's value.
void writeTag(FTBase& object, XmlWriter& writer);
void readTag(FTBase& object, QStringView tag);

} // namespace FTXmlValues
