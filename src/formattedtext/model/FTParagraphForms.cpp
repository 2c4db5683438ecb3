// The XML and RTF forms of a paragraph: its attributes, its own tab stops
// and its items; and a paragraph filled from its XML element.
#include "formattedtext/model/FTParagraph.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTParagraphStyle.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTab.h"
#include "formattedtext/model/FTXmlValues.h"
#include "rtf/RTFUtilities.h"
#include "rtf/RTFWriter.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/XmlDocument.h"

#include <algorithm>
#include <cmath>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);

// Lengths read from outside input stay within a page of the largest size a
// document takes, as lengths read from RTF do.
constexpr double MaxLength = 22.0;
// Line spacing as a multiple, up to the 22 inches RTF allows in 240ths.
constexpr double MaxLineSpacing = 22.0 * 1440 / 240;
constexpr int MaxTabStops = 1000;

QString real(double value)
{
    return FTNumeric::formatReal(value);
}

// The items an element's children stand for: the three kinds the model
// knows, what the host builds from any other element, nothing for the rest.
// A run whose text holds tabs comes as runs and tab items.
std::vector<FTObjectPtr> itemsOf(const XmlElement& element, FTHost* control)
{
    std::vector<FTObjectPtr> items;
    for (int i = 0; i < element.ChildCount(); ++i) {
        auto child = std::dynamic_pointer_cast<XmlElement>(element.Child(i));
        if (!child)
            continue; // text between the item elements is no item
        const QString name = child->Name();
        if (name.compare(QLatin1String("FTStyleRun"), Qt::CaseInsensitive) == 0) {
            auto run = std::make_shared<FTStyleRun>(control, *child, true);
            if (run->text().find(U'\t') == FTCompactText::npos)
                items.push_back(run);
            else
                for (const auto& piece : run->splitOnTabs())
                    items.push_back(piece);
        } else if (name.compare(QLatin1String("FTTab"), Qt::CaseInsensitive) == 0) {
            items.push_back(std::make_shared<FTTab>(control, *child, true));
        } else if (name.compare(QLatin1String("FTPicture"), Qt::CaseInsensitive) == 0) {
            items.push_back(std::make_shared<FTPicture>(control, *child, true));
        } else if (auto item = control ? control->callXmlObjectCreate(*child) : nullptr) {
            items.push_back(item);
        } else if (control) {
            control->callUnrecognizedXmlObject(*child);
        }
    }
    return items;
}
} // namespace

void FTParagraph::getXML(XmlDocument& document, XmlElement& e)
{
    optimizeParagraph();
    if (pa->afterSpace != 0)
        e.SetAttribute(QStringLiteral("as"), real(pa->afterSpace));
    if (pa->beforeSpace != 0)
        e.SetAttribute(QStringLiteral("bs"), real(pa->beforeSpace));
    e.SetAttribute(QStringLiteral("ls"), real(pa->lineSpacing));
    e.SetAttribute(QStringLiteral("a"), QString::number(pa->alignment));
    if (pa->leftMargin != 0)
        e.SetAttribute(QStringLiteral("lm"), real(pa->leftMargin));
    if (pa->rightMargin != 0)
        e.SetAttribute(QStringLiteral("rm"), real(pa->rightMargin));
    if (pa->backgroundColor != white)
        e.SetAttribute(QStringLiteral("bc"), FTUtilities::colorToString(pa->backgroundColor));
    if (pa->firstIndent != 0)
        e.SetAttribute(QStringLiteral("fi"), real(pa->firstIndent));
    if (pa->pageBreak)
        e.SetAttribute(QStringLiteral("pb"), QStringLiteral("True"));
    if (pa->rightToLeft)
        e.SetAttribute(QStringLiteral("rtl"), QStringLiteral("True"));
    if (doc)
        if (auto style = doc->getParagraphStyle(pa->paragraphStyle))
            e.SetAttribute(QStringLiteral("ps"), style->getStyleName());
    // The paragraph's own stops only: the document's default stops are the
    // document's, and follow it.
    QStringList stops;
    for (const auto& stop : tabStops)
        if (!stop->isDefault())
            stops << QString::number(stop->getTabType()) + QLatin1Char(':') + real(stop->getTabStop());
    if (!stops.isEmpty())
        e.SetAttribute(QStringLiteral("ts"), stops.join(QLatin1Char(' ')));
    for (const auto& item : items)
        item->getXML(document, e);
    FTXmlValues::writeTag(*this, e);
}

void FTParagraph::addXmlNode(const XmlElement& element)
{
    addXMLParagraphAttributes(element);
    FTXmlValues::readTag(*this, element);
    addXMLTabstops(element);
    std::vector<FTObjectPtr> newItems = itemsOf(element, parentControl);
    // A picture the control refuses is left out.
    if (parentControl && !parentControl->AllowPictures)
        std::erase_if(newItems, [](const FTObjectPtr& i) { return i->kind() == FTObject::Kind::Picture; });
    // What the element brings takes the place of the new paragraph's empty run.
    clearItems(-1);
    updatePositions(true);
    insertObjects(0, newItems);
    updatePositions(true);
}

void FTParagraph::addXMLParagraphAttributes(const XmlElement& e)
{
    using namespace FTXmlValues;
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) {
        a.afterSpace = readReal(e, QStringLiteral("as"), 0, MaxLength);
        a.beforeSpace = readReal(e, QStringLiteral("bs"), 0, MaxLength);
    });
    setLineSpacing(readReal(e, QStringLiteral("ls"), 0, MaxLineSpacing));
    setAlignment(readInt(e, QStringLiteral("a")));
    setLeftMargin(readReal(e, QStringLiteral("lm"), 0, MaxLength));
    setRightMargin(readReal(e, QStringLiteral("rm"), 0, MaxLength));
    setFirstIndent(readReal(e, QStringLiteral("fi"), -MaxLength, MaxLength));
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) {
        a.paragraphStyle = 0;
        if (doc)
            if (auto style = doc->getParagraphStyle(e.GetAttribute(QStringLiteral("ps"))))
                a.paragraphStyle = style->getId();
        a.backgroundColor = readColor(e, QStringLiteral("bc"), white);
        a.pageBreak = readBool(e, QStringLiteral("pb"));
        a.rightToLeft = readBool(e, QStringLiteral("rtl"));
    });
    makeDirty();
}

void FTParagraph::addXMLTabstops(const XmlElement& e)
{
    tabStops.clear();
    addDefaultTabStops = true;
    const QString text = e.GetAttribute(QStringLiteral("ts")).trimmed();
    if (!text.isEmpty()) {
        const QStringList pieces = text.split(QLatin1Char(' '));
        for (int i = 0; i < pieces.size() && i < MaxTabStops; ++i) {
            const QStringList parts = pieces.at(i).split(QLatin1Char(':'));
            double position = Val(parts.size() > 1 ? parts.at(1) : QString());
            if (!std::isfinite(position))
                position = 0;
            addTabStop(FTNumeric::toInt32(Val(parts.at(0))), std::clamp(position, 0.0, MaxLength));
        }
    }
    makeDirty();
}

void FTParagraph::getRTF(RTFWriter& writer)
{
    // Neighbouring runs of one look go as one group.
    optimizeParagraph();
    writer.newParagraph();
    if (pa->pageBreak)
        writer.setPageBreak();
    if (pa->paragraphStyle > 0 && doc)
        if (auto style = doc->getParagraphStyle(pa->paragraphStyle))
            writer.setParagraphStyle(style->getStyleName());
    switch (pa->alignment) {
    case 1: writer.setAlignment(RTFUtilities::RTFAlignment::Left); break;
    case 2: writer.setAlignment(RTFUtilities::RTFAlignment::Center); break;
    case 3: writer.setAlignment(RTFUtilities::RTFAlignment::Right); break;
    default: break;
    }
    if (pa->rightToLeft)
        writer.setRightToLeft();
    writer.setBeforeSpace(pa->beforeSpace);
    writer.setAfterSpace(pa->afterSpace);
    writer.setLineSpacing(pa->lineSpacing);
    writer.setLeftMargin(pa->leftMargin);
    writer.setRightMargin(pa->rightMargin);
    writer.setFirstIndent(pa->firstIndent);
    writer.setParagraphBackgroundColor(pa->backgroundColor);
    for (const auto& stop : tabStops)
        if (!stop->isDefault())
            writer.addTabStop(stop->getTabStop());
    // An empty paragraph keeps the look its text will have.
    if (getLength() == 0 && !items.empty() && items.front()->kind() == FTObject::Kind::StyleRun) {
        auto& run = static_cast<FTStyleRun&>(*items.front());
        writer.setFont(run.font());
        writer.setFontSize(run.getFontSize());
        if (run.look().bold)
            writer.setBold();
        if (run.look().italic)
            writer.setItalic();
        if (run.look().strikeThrough)
            writer.setStrikeThrough();
        if (run.look().underline)
            writer.setUnderline();
        if (run.look().scriptLevel < 0)
            writer.setSubscript(run.getFontSize());
        else if (run.look().scriptLevel > 0)
            writer.setSuperscript(run.getFontSize());
    }
    for (const auto& item : items)
        item->getRTF(writer);
}
