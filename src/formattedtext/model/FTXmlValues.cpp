#include "formattedtext/model/FTXmlValues.h"

#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/XmlElement.h"

#include <algorithm>
#include <cmath>

namespace FTXmlValues {

double readReal(const XmlElement& element, const QString& name)
{
    double value = Val(element.GetAttribute(name));
    return std::isfinite(value) ? value : 0.0;
}

double readReal(const XmlElement& element, const QString& name, double lowest, double highest)
{
    return std::clamp(readReal(element, name), lowest, highest);
}

int32_t readInt(const XmlElement& element, const QString& name)
{
    return FTNumeric::toInt32(readReal(element, name));
}

bool readBool(const XmlElement& element, const QString& name)
{
    return FTUtilities::stringToBoolean(element.GetAttribute(name));
}

Color readColor(const XmlElement& element, const QString& name, const Color& absent)
{
    return FTUtilities::stringToColor(element.GetAttribute(name), absent);
}

QByteArray decodeBase64(const QString& text)
{
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

void writeTag(FTBase& object, XmlElement& element)
{
    QString tag = object.getXMLTagData();
    if (!tag.isEmpty())
        element.SetAttribute(QStringLiteral("tg"), tag);
}

void readTag(FTBase& object, const XmlElement& element)
{
    QString tag = element.GetAttribute(QStringLiteral("tg"));
    if (!tag.isEmpty() && object.parentControl)
        object.parentControl->callXmlDecodeTag(tag, &object);
}

} // namespace FTXmlValues
