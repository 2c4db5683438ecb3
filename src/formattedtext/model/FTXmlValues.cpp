#include "formattedtext/model/FTXmlValues.h"

#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>
#include <cmath>

namespace FTXmlValues {

double readReal(const XmlAttributes& attributes, QStringView name)
{
    double value = Val(attributes.Value(name));
    return std::isfinite(value) ? value : 0.0;
}

double readReal(const XmlAttributes& attributes, QStringView name, double lowest, double highest)
{
    return std::clamp(readReal(attributes, name), lowest, highest);
}

int32_t readInt(const XmlAttributes& attributes, QStringView name)
{
    return FTNumeric::toInt32(readReal(attributes, name));
}

bool readBool(const XmlAttributes& attributes, QStringView name)
{
    return FTUtilities::stringToBoolean(attributes.Value(name));
}

Color readColor(const XmlAttributes& attributes, QStringView name, const Color& absent)
{
    return FTUtilities::stringToColor(attributes.Value(name), absent);
}

QByteArray decodeBase64(QStringView text)
{
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

void writeTag(FTBase& object, XmlWriter& writer)
{
    QString tag = object.getXMLTagData();
    if (!tag.isEmpty())
        writer.WriteAttribute(u"tg", tag);
}

void readTag(FTBase& object, QStringView tag)
{
    if (!tag.isEmpty() && object.parentControl)
        object.parentControl->callXmlDecodeTag(tag.toString(), &object);
}

} // namespace FTXmlValues
