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
    FTLook l = look();
    l.bold = readBool(e, QStringLiteral("b"));
    l.font = keptFont(e.GetAttribute(QStringLiteral("f")));
    l.italic = readBool(e, QStringLiteral("i"));
    // 0 or absent: the control's default size.
    l.fontSize = sizeOrDefault(std::min(readInt(e, QStringLiteral("s")), MaxFontSize));
    l.originalFontSize = readReal(e, QStringLiteral("os"), 0, MaxFontSize);
    l.characterStyle = readInt(e, QStringLiteral("cs"));
    if (readBool(e, QStringLiteral("sps")))
        l.scriptLevel = 1;
    else if (readBool(e, QStringLiteral("sbs")))
        l.scriptLevel = -1;
    setLook(l);
    const QString t = e.GetAttribute(QStringLiteral("t"));
    setText(cleanRunText(readBool(e, QStringLiteral("te")) ? QString::fromUtf8(decodeBase64(t)) : t));
}

void FTStyleRun::getXML(XmlDocument& document, XmlElement& parent)
{
    auto e = document.CreateElement(QStringLiteral("FTStyleRun"));
    getBaseXML(*e);
    const FTLook& l = look();
    const QString yes = FTUtilities::booleanToString(true);
    if (l.characterStyle != 0)
        e->SetAttribute(QStringLiteral("cs"), QString::number(l.characterStyle));
    if (l.bold)
        e->SetAttribute(QStringLiteral("b"), yes);
    if (l.italic)
        e->SetAttribute(QStringLiteral("i"), yes);
    if (l.scriptLevel > 0)
        e->SetAttribute(QStringLiteral("sps"), yes);
    if (l.scriptLevel < 0)
        e->SetAttribute(QStringLiteral("sbs"), yes);
    e->SetAttribute(QStringLiteral("f"), font());
    e->SetAttribute(QStringLiteral("s"), QString::number(getFontSize()));
    e->SetAttribute(QStringLiteral("os"), FTNumeric::formatReal(l.originalFontSize));
    e->SetAttribute(QStringLiteral("te"), yes);
    e->SetAttribute(QStringLiteral("t"), QString::fromLatin1(getText(false).toUtf8().toBase64()));
    parent.AppendChild(e);
}

void FTStyleRun::getRTF(RTFWriter& writer)
{
    // An empty run shows nothing: no group for it (an empty paragraph's
    // look goes with the paragraph).
    if (runText.empty())
        return;
    writer.startGroup();
    const FTLook& l = look();
    if (l.characterStyle != 0) {
        FTDocument* d = parentControl ? parentControl->getDoc() : doc;
        if (auto style = d ? d->getCharacterStyle(l.characterStyle) : nullptr)
            writer.setCharacterStyle(style->getStyleName());
    }
    writer.setFont(font());
    writer.setFontSize(getFontSize());
    if (l.bold)
        writer.setBold();
    if (l.italic)
        writer.setItalic();
    // The size before the script change, so that it comes back in full.
    int32_t fullSize = l.originalFontSize >= 1 ? FTNumeric::toInt32(l.originalFontSize) : getFontSize();
    if (l.scriptLevel < 0)
        writer.setSubscript(fullSize);
    else if (l.scriptLevel > 0)
        writer.setSuperscript(fullSize);
    if (isHyperlink())
        writer.setHyperLink(link().HyperLink);
    FTObject::getRTF(writer);
    writer.setText(getText(false));
    writer.endGroup();
}

void FTStyleRun::copyStyleData(const RTFStyleAttributes& a)
{
    ChangeHyperLink(a.hyperlink, link().inNewWindow);
    // One new look for all of it: a letter's reader makes tens of thousands of runs.
    FTLook l = look();
    l.bold = a.bold;
    l.characterStyle = a.characterStyle;
    l.font = keptFont(a.font.font);
    l.italic = a.italic;
    l.fontSize = sizeOrDefault(a.fontSize); // below 1: the control's default size
    l.originalFontSize = l.fontSize;
    l.scriptLevel = int8_t(a.scriptLevel);
    if (l.scriptLevel != 0)
        l.fontSize = std::max(1, FTNumeric::toInt32(l.originalFontSize * 0.66));
    takeStyleData(l, a);
    setLook(l);
    reset();
}
