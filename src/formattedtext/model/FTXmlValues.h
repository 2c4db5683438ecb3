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

// The decimal number at the start of the attribute; 0 when absent, not a
// number or not finite.
double readReal(const XmlAttributes& attributes, QStringView name);
// readReal within lowest and highest.
double readReal(const XmlAttributes& attributes, QStringView name, double lowest, double highest);
// readReal truncated toward zero, saturating.
int32_t readInt(const XmlAttributes& attributes, QStringView name);
bool readBool(const XmlAttributes& attributes, QStringView name);
Color readColor(const XmlAttributes& attributes, QStringView name, const Color& absent);

// Standard Base64; nothing when the text is not Base64.
QByteArray decodeBase64(QStringView text);

// The object's host tag as `tg`, when the host gives one; and the way back
// from the attribute's value.
void writeTag(FTBase& object, XmlWriter& writer);
void readTag(FTBase& object, QStringView tag);

} // namespace FTXmlValues
