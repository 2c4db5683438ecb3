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
#include "framework/core/XmlElement.h"
#include "framework/core/XmlReader.h"
#include "framework/core/XmlWriter.h"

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

// The items the children of the element the reader is in stand for: the
// three kinds the model knows, what the host builds from any other element
// (given whole), nothing for the rest. A run whose text holds tabs comes as
// runs and tab items.
std::vector<FTObjectPtr> itemsOf(XmlReader& reader, FTHost* control)
{
    std::vector<FTObjectPtr> items;
    reader.ForEachChild([&] {
        const QStringView name = reader.Name();
        if (FTXmlValues::named(name, u"FTStyleRun")) {
            auto run = std::make_shared<FTStyleRun>(control, reader.Attributes(), true);
            if (run->text().find(U'\t') == FTCompactText::npos)
                items.push_back(run);
            else
                for (const auto& piece : run->splitOnTabs())
                    items.push_back(piece);
        } else if (FTXmlValues::named(name, u"FTTab")) {
            items.push_back(std::make_shared<FTTab>(control, reader.Attributes(), true));
        } else if (FTXmlValues::named(name, u"FTPicture")) {
            items.push_back(std::make_shared<FTPicture>(control, reader.Attributes(), true));
        } else if (control) {
            const std::shared_ptr<XmlElement> element = reader.ReadElement();
            if (auto item = control->callXmlObjectCreate(*element))
                items.push_back(item);
            else
                control->callUnrecognizedXmlObject(*element);
        }
    });
    return items;
}
} // namespace

void FTParagraph::getXML(XmlWriter& writer)
{
    optimizeParagraph();
    writer.StartElement(QStringLiteral("FTParagraph"));
    if (pa->afterSpace != 0)
        writer.WriteAttribute(u"as", real(pa->afterSpace));
    if (pa->beforeSpace != 0)
        writer.WriteAttribute(u"bs", real(pa->beforeSpace));
    writer.WriteAttribute(u"ls", real(pa->lineSpacing));
    writer.WriteAttribute(u"a", QString::number(pa->alignment));
    if (pa->leftMargin != 0)
        writer.WriteAttribute(u"lm", real(pa->leftMargin));
    if (pa->rightMargin != 0)
        writer.WriteAttribute(u"rm", real(pa->rightMargin));
    if (pa->backgroundColor != white)
        writer.WriteAttribute(u"bc", FTUtilities::colorToString(pa->backgroundColor));
    if (pa->firstIndent != 0)
        writer.WriteAttribute(u"fi", real(pa->firstIndent));
    if (pa->pageBreak)
        writer.WriteAttribute(u"pb", QStringLiteral("True"));
    if (pa->rightToLeft)
        writer.WriteAttribute(u"rtl", QStringLiteral("True"));
    if (doc)
        if (auto style = doc->getParagraphStyle(pa->paragraphStyle))
            writer.WriteAttribute(u"ps", style->getStyleName());
    // The paragraph's own stops only: the document's default stops are the
    // document's, and follow it.
    QStringList stops;
    for (const auto& stop : tabStops)
        if (!stop->isDefault())
            stops << QString::number(stop->getTabType()) + QLatin1Char(':') + real(stop->getTabStop());
    if (!stops.isEmpty())
        writer.WriteAttribute(u"ts", stops.join(QLatin1Char(' ')));
    FTXmlValues::writeTag(*this, writer);
    for (const auto& item : items)
        item->getXML(writer);
    writer.EndElement();
}

void FTParagraph::addXmlNode(XmlReader& reader)
{
    const XmlAttributes& attributes = reader.Attributes();
    addXMLParagraphAttributes(attributes);
    FTXmlValues::readTag(*this, attributes.Value(u"tg"));
    addXMLTabstops(attributes);
    std::vector<FTObjectPtr> newItems = itemsOf(reader, parentControl);
    // A picture the control refuses is left out.
    if (parentControl && !parentControl->AllowPictures)
        std::erase_if(newItems, [](const FTObjectPtr& i) { return i->kind() == FTObject::Kind::Picture; });
    // What the element brings takes the place of the new paragraph's empty run.
    clearItems(-1);
    updatePositions(true);
    insertObjects(0, newItems);
    updatePositions(true);
}

void FTParagraph::addXMLParagraphAttributes(const XmlAttributes& form)
{
    using namespace FTXmlValues;
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) {
        a.afterSpace = readReal(form, u"as", 0, MaxLength);
        a.beforeSpace = readReal(form, u"bs", 0, MaxLength);
    });
    setLineSpacing(readReal(form, u"ls", 0, MaxLineSpacing));
    setAlignment(readInt(form, u"a"));
    setLeftMargin(readReal(form, u"lm", 0, MaxLength));
    setRightMargin(readReal(form, u"rm", 0, MaxLength));
    setFirstIndent(readReal(form, u"fi", -MaxLength, MaxLength));
    changeAttributes([&](FTUtilities::ParagraphAttributes& a) {
        a.paragraphStyle = 0;
        if (doc)
            if (auto style = doc->getParagraphStyle(form.Value(u"ps").toString()))
                a.paragraphStyle = style->getId();
        a.backgroundColor = readColor(form, u"bc", white);
        a.pageBreak = readBool(form, u"pb");
        a.rightToLeft = readBool(form, u"rtl");
    });
    makeDirty();
}

void FTParagraph::addXMLTabstops(const XmlAttributes& form)
{
    tabStops.clear();
    addDefaultTabStops = true;
    const QStringView text = form.Value(u"ts").trimmed();
    if (!text.isEmpty()) {
        const QList<QStringView> pieces = text.split(QLatin1Char(' '));
        for (int i = 0; i < pieces.size() && i < MaxTabStops; ++i) {
            const QStringView piece = pieces.at(i);
            const qsizetype colon = piece.indexOf(QLatin1Char(':'));
            const QStringView position = colon < 0 ? QStringView() : piece.sliced(colon + 1);
            double inches = Val(position.left(position.indexOf(QLatin1Char(':'))));
            if (!std::isfinite(inches))
                inches = 0;
            addTabStop(FTNumeric::toInt32(Val(piece.left(colon))), std::clamp(inches, 0.0, MaxLength));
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
