// The XML and RTF forms of a style run, and the run read from either.
#include "formattedtext/model/FTStyleRun.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTUtilities.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFStyleAttributes.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>

namespace {
// Font sizes read from outside input stay within these points.
constexpr int32_t MaxFontSize = 1000;

// Text kept in one run: line endings and control characters other than tab
// cannot stand inside a paragraph.
QString cleanRunText(QString text)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); };
    if (std::any_of(text.cbegin(), text.cend(), control))
        text.removeIf(control);
    return text;
}
} // namespace

FTStyleRun::FTStyleRun(FTHost* parent, const XmlAttributes& attributes, bool assignId)
    : FTObject(parent, attributes, assignId)
{
    using namespace FTXmlValues;
    FTLook l = look();
    QStringView font;
    int32_t size = 0;
    bool superscript = false;
    bool subscript = false;
    bool base64 = false;
    QStringView text;
    // Each attribute read once, those every run writes first.
    for (const XmlAttribute& a : attributes) {
        const QStringView v = a.value;
        if (a.Is(u"t"))
            text = v;
        else if (a.Is(u"te"))
            base64 = toBool(v);
        else if (a.Is(u"f"))
            font = v;
        else if (a.Is(u"s"))
            size = toInt(v);
        else if (a.Is(u"os"))
            l.originalFontSize = toReal(v, 0, MaxFontSize);
        else if (a.Is(u"b"))
            l.bold = toBool(v);
        else if (a.Is(u"i"))
            l.italic = toBool(v);
        else if (a.Is(u"cs"))
            l.characterStyle = toInt(v);
        else if (a.Is(u"sps"))
            superscript = toBool(v);
        else if (a.Is(u"sbs"))
            subscript = toBool(v);
    }
    l.font = keptFont(font);
    // 0 or absent: the control's default size.
    l.fontSize = sizeOrDefault(std::min(size, MaxFontSize));
    if (superscript)
        l.scriptLevel = 1;
    else if (subscript)
        l.scriptLevel = -1;
    setLook(l);
    setText(cleanRunText(base64 ? QString::fromUtf8(decodeBase64(text)) : text.toString()));
}

void FTStyleRun::getXML(XmlWriter& writer)
{
    writer.StartElement(QStringLiteral("FTStyleRun"));
    getBaseXML(writer);
    const FTLook& l = look();
    const QString yes = FTUtilities::booleanToString(true);
    if (l.characterStyle != 0)
        writer.WriteAttribute(u"cs", QString::number(l.characterStyle));
    if (l.bold)
        writer.WriteAttribute(u"b", yes);
    if (l.italic)
        writer.WriteAttribute(u"i", yes);
    if (l.scriptLevel > 0)
        writer.WriteAttribute(u"sps", yes);
    if (l.scriptLevel < 0)
        writer.WriteAttribute(u"sbs", yes);
    writer.WriteAttribute(u"f", font());
    writer.WriteAttribute(u"s", QString::number(getFontSize()));
    writer.WriteAttribute(u"os", FTNumeric::formatReal(l.originalFontSize));
    writer.WriteAttribute(u"te", yes);
    writer.WriteAttribute(u"t", QString::fromLatin1(getText(false).toUtf8().toBase64()));
    writer.EndElement();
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
