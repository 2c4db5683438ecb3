#pragma once
// Reading and writing the attribute values of the document's XML form. The
// form may come from outside (the clipboard, a drop), so every value read is
// checked: numbers go through one saturating conversion, a value that is no
// number or no finite number reads as 0, Base64 that does not decode reads
// as nothing.
#include "framework/core/Color.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class FTBase;
class XmlElement;

namespace FTXmlValues {

// The decimal number at the start of the attribute; 0 when absent, not a
// number or not finite.
double readReal(const XmlElement& element, const QString& name);
// readReal within lowest and highest.
double readReal(const XmlElement& element, const QString& name, double lowest, double highest);
// readReal truncated toward zero, saturating.
int32_t readInt(const XmlElement& element, const QString& name);
bool readBool(const XmlElement& element, const QString& name);
Color readColor(const XmlElement& element, const QString& name, const Color& absent);

// Standard Base64; nothing when the text is not Base64.
QByteArray decodeBase64(const QString& text);

// The object's host tag as `tg`, when the host gives one; and the way back.
void writeTag(FTBase& object, XmlElement& element);
void readTag(FTBase& object, const XmlElement& element);

} // namespace FTXmlValues
