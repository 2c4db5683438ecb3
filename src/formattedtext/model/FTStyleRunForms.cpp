// The XML and RTF forms of a style run, and the run read from either.
#include "formattedtext/model/FTStyleRun.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFStyleAttributes.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlDocument.h"

#include <algorithm>

namespace {
// Font sizes read from outside input stay within these points.
constexpr int32_t MaxFontSize = 1000;

// Text kept in one run: line endings and control characters other than tab
// cannot stand inside a paragraph.
QString cleanRunText(const QString& text)
{
    QString cleaned = FTUtilities::cleanText(text);
    cleaned.remove(QLatin1Char('\r'));
    return cleaned;
}
} // namespace

FTStyleRun::FTStyleRun(FTHost* parent, const XmlElement& e, bool assignId) : FTObject(parent, e, assignId)
{
    using namespace FTXmlValues;
    bold = readBool(e, QStringLiteral("b"));
    setFont(e.GetAttribute(QStringLiteral("f")));
    italic = readBool(e, QStringLiteral("i"));
    // 0 or absent: the control's default size, through the setter.
    setFontSize(std::min(readInt(e, QStringLiteral("s")), MaxFontSize));
    originalFontSize = readReal(e, QStringLiteral("os"), 0, MaxFontSize);
    characterStyle = readInt(e, QStringLiteral("cs"));
    if (readBool(e, QStringLiteral("sps")))
        scriptLevel = 1;
    else if (readBool(e, QStringLiteral("sbs")))
        scriptLevel = -1;
    const QString t = e.GetAttribute(QStringLiteral("t"));
    setText(cleanRunText(readBool(e, QStringLiteral("te")) ? QString::fromUtf8(decodeBase64(t)) : t));
}

void FTStyleRun::getXML(XmlDocument& document, XmlElement& parent)
{
    auto e = document.CreateElement(QStringLiteral("FTStyleRun"));
    getBaseXML(*e);
    const QString yes = FTUtilities::booleanToString(true);
    if (characterStyle != 0)
        e->SetAttribute(QStringLiteral("cs"), QString::number(characterStyle));
    if (bold)
        e->SetAttribute(QStringLiteral("b"), yes);
    if (italic)
        e->SetAttribute(QStringLiteral("i"), yes);
    if (scriptLevel > 0)
        e->SetAttribute(QStringLiteral("sps"), yes);
    if (scriptLevel < 0)
        e->SetAttribute(QStringLiteral("sbs"), yes);
    e->SetAttribute(QStringLiteral("f"), font());
    e->SetAttribute(QStringLiteral("s"), QString::number(getFontSize()));
    e->SetAttribute(QStringLiteral("os"), FTNumeric::formatReal(originalFontSize));
    e->SetAttribute(QStringLiteral("te"), yes);
    e->SetAttribute(QStringLiteral("t"), QString::fromLatin1(getText(false).toUtf8().toBase64()));
    parent.AppendChild(e);
}

void FTStyleRun::getRTF(RTFWriter& writer)
{
    // An empty run shows nothing: no group for it (an empty paragraph's
    // look goes with the paragraph).
    if (length == 0)
        return;
    writer.startGroup();
    if (characterStyle != 0) {
        FTDocument* d = parentControl ? parentControl->getDoc() : doc;
        if (auto style = d ? d->getCharacterStyle(characterStyle) : nullptr)
            writer.setCharacterStyle(style->getStyleName());
    }
    writer.setFont(font());
    writer.setFontSize(getFontSize());
    if (bold)
        writer.setBold();
    if (italic)
        writer.setItalic();
    // The size before the script change, so that it comes back in full.
    int32_t fullSize = originalFontSize >= 1 ? FTNumeric::toInt32(originalFontSize) : getFontSize();
    if (scriptLevel < 0)
        writer.setSubscript(fullSize);
    else if (scriptLevel > 0)
        writer.setSuperscript(fullSize);
    if (isHyperlink())
        writer.setHyperLink(link().HyperLink);
    FTObject::getRTF(writer);
    writer.setText(getText(false));
    writer.endGroup();
}

void FTStyleRun::copyStyleData(const RTFStyleAttributes& a)
{
    bold = a.bold;
    characterStyle = a.characterStyle;
    setFont(a.font.font);
    italic = a.italic;
    setFontSize(a.fontSize); // below 1: the control's default size
    originalFontSize = getFontSize();
    scriptLevel = a.scriptLevel;
    ChangeHyperLink(a.hyperlink, link().inNewWindow);
    if (scriptLevel != 0)
        setFontSize(std::max(1, FTNumeric::toInt32(originalFontSize * 0.66)));
    FTObject::copyStyleData(a);
}
