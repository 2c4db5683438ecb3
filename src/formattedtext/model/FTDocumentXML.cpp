// The document's XML form: writing the whole document or a range, and
// reading a form back, whole or inserted at the caret.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTXmlValues.h"
#include "framework/core/XmlDocument.h"
#include "framework/core/XmlReader.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
// The largest page side a form may ask for, in inches; margins stay within it.
constexpr double MaxPageSide = 22.0;

// Forms come from the clipboard and from drops: no document type
// declaration, so that no entity can be declared.
constexpr bool FormsDeclareNoType = false;
} // namespace

// ----- writing -----

void FTDocument::writeXmlHead(XmlWriter& writer)
{
    writer.StartElement(QStringLiteral("version"));
    writer.WriteAttribute(u"c", xmlCreator);
    writer.WriteAttribute(u"ft", xmlFileType);
    writer.WriteAttribute(u"fv", xmlFileVersion);
    writer.WriteAttribute(u"dt", xmlDocumentTag);
    writer.EndElement();

    writer.StartElement(QStringLiteral("FTDocument"));
    auto real = FTNumeric::formatReal;
    writer.WriteAttribute(u"bm", real(margins.bottom));
    writer.WriteAttribute(u"lm", real(margins.left));
    writer.WriteAttribute(u"pbc", FTUtilities::colorToString(pageBackgroundColor));
    writer.WriteAttribute(u"ph", real(docMargins.pageHeight));
    writer.WriteAttribute(u"pw", real(docMargins.pageWidth));
    writer.WriteAttribute(u"rm", real(margins.right));
    writer.WriteAttribute(u"tm", real(margins.top));
    writer.EndElement();

    writer.StartElement(QStringLiteral("ParagraphStyles"));
    std::vector<std::shared_ptr<FTParagraphStyle>> styles{defaultParagraphStyle};
    styles.insert(styles.end(), paragraphStyles.begin(), paragraphStyles.end());
    for (const auto& style : styles) {
        if (!style)
            continue;
        writer.StartElement(QStringLiteral("FTParagraphStyle"));
        style->getXML(writer);
        FTXmlValues::writeTag(*style, writer);
        writer.EndElement();
    }
    writer.EndElement();

    writer.StartElement(QStringLiteral("CharacterStyles"));
    for (const auto& [id, style] : characterStyles) {
        writer.StartElement(QStringLiteral("FTCharacterStyle"));
        style->getXML(writer);
        FTXmlValues::writeTag(*style, writer);
        writer.EndElement();
    }
    writer.EndElement();
}

QString FTDocument::formOf(const std::vector<FTParagraphPtr>& list, bool whole)
{
    // The form is written as it goes, into room for about all of it: a
    // run's text takes a third more as Base64, and each item some 60
    // characters of attributes.
    XmlWriter writer;
    qsizetype room = 1024;
    for (const auto& p : list)
        room += qsizetype(p->getLength()) * 3 / 2 + qsizetype(p->getItemCount()) * 64 + 64;
    writer.Reserve(room);
    writer.WriteDeclaration();
    writer.StartElement(QStringLiteral("root"));
    FTXmlValues::writeTag(*this, writer);
    writeXmlHead(writer);
    writer.StartElement(QStringLiteral("Paragraphs"));
    for (const auto& p : list)
        p->getXML(writer);
    writer.EndElement();
    if (whole && parentControl) {
        // The host adds its own elements after the paragraphs.
        XmlDocument own;
        auto root = own.CreateElement(QStringLiteral("root"));
        parentControl->callSaveXML(own, *root);
        root->WriteChildren(writer);
    }
    writer.EndElement();
    return writer.TakeText();
}

QString FTDocument::getXML()
{
    return formOf(paragraphs, true);
}

QString FTDocument::getXML(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    return formOf(getSegment(start, end).paragraphs(), false);
}

FTDocument::RangeForms FTDocument::getRangeForms(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    const FTSegment segment = getSegment(start, end);
    RangeForms forms;
    forms.xml = formOf(segment.paragraphs(), false);
    forms.rtf = rtfOf(segment.paragraphs());
    return forms;
}

QString FTDocument::getParagraphsXML(int first, int last)
{
    std::vector<FTParagraphPtr> whole;
    for (int i = std::max(first, 0); i <= last && i < getParagraphCount(); ++i)
        whole.push_back(paragraphs[size_t(i)]);
    return formOf(whole, false);
}

QString FTDocument::getSelectedXML(FTInsertionOffset& start, FTInsertionOffset& end)
{
    if (isSelected()) {
        getSelectionRange(start, end);
        return getXML(start, end);
    }
    start = getInsertionOffset();
    end = getInsertionOffset();
    return QString();
}

// ----- reading -----

std::unique_ptr<FTDocument> FTDocument::makeScratch(bool withStyles) const
{
    auto scratch = std::make_unique<FTDocument>(parentControl, parentControl->BackgroundColor);
    scratch->releaseThreads();
    // Its caret walks through everything read and is nobody's: the control
    // hears only of its letter's own caret.
    scratch->insertionPoint = std::make_unique<FTInsertionPoint>(parentControl, scratch.get(), false);
    scratch->keepsDirtyIndexes = false;
    scratch->clearParagraphs();
    scratch->takeSetUpOf(*this, withStyles);
    return scratch;
}

void FTDocument::adoptContent(FTDocument& scratch)
{
    setResizePicture();
    if (isSelected())
        setSelectionRange();
    clearPages();
    clearParagraphs();
    paragraphs = std::move(scratch.paragraphs);
    scratch.paragraphs.clear();
    docMargins = scratch.docMargins;
    margins = scratch.margins;
    pageBackgroundColor = scratch.pageBackgroundColor;
    defaultParagraphStyle = scratch.defaultParagraphStyle;
    paragraphStyles = std::move(scratch.paragraphStyles);
    characterStyles = std::move(scratch.characterStyles);
    xmlCreator = scratch.xmlCreator;
    xmlDocumentTag = scratch.xmlDocumentTag;
    xmlFileType = scratch.xmlFileType;
    xmlFileVersion = scratch.xmlFileVersion;
    if (paragraphs.empty())
        addNewParagraph(nullptr);
    adjustClippingPage();
    // One pass over the paragraphs taken, whose items are a letter's
    // hundreds of thousands: each learns its document and place, and is
    // marked to be composed.
    dirtyIndexes.clear();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        FTParagraph& p = *paragraphs[i];
        p.setDocument(this);
        p.setAbsoluteIndex(int(i));
        p.makeDirty();
    }
    markAllPagesDirty();
    insertionPoint->reset();
    insertionPoint->setInsertionPoint(0, 0, false, true);
}

void FTDocument::setXML(const QString& xml)
{
    if (xml.trimmed().isEmpty()) {
        clearParagraphs();
        addNewParagraph(nullptr);
        return;
    }
    // The form names the styles its paragraphs use; one without them keeps
    // the document's. It is read whole before the document changes.
    XmlReader reader(xml, FormsDeclareNoType);
    reader.ReadNext(); // the root's start
    auto scratch = makeScratch(true);
    FTXmlValues::readTag(*scratch, reader.Attributes().Value(u"tg"));
    reader.ForEachChild([&] {
        const QStringView name = reader.Name();
        if (FTXmlValues::named(name, u"version"))
            scratch->xmlHandleVersion(reader.Attributes());
        else if (FTXmlValues::named(name, u"FTDocument"))
            scratch->xmlHandleDocument(reader.Attributes());
        else if (FTXmlValues::named(name, u"ParagraphStyles"))
            scratch->xmlHandleParagraphStyle(reader);
        else if (FTXmlValues::named(name, u"CharacterStyles"))
            scratch->xmlHandleCharacterStyle(reader);
        else if (FTXmlValues::named(name, u"Paragraphs"))
            scratch->xmlHandleAddParagraphs(reader);
        else if (parentControl)
            parentControl->callLoadXMLItem(*reader.ReadElement());
    });
    reader.ReadNext(); // the text's end: nothing but what may follow the root
    if (parentControl)
        parentControl->callEndXMLLoad();
    adoptContent(*scratch);
}

void FTDocument::xmlHandleVersion(const XmlAttributes& a)
{
    setXMLCreator(a.Value(u"c").toString());
    setXMLFileType(a.Value(u"ft").toString());
    setXMLFileVersion(a.Value(u"fv").toString());
    setXMLDocumentTag(a.Value(u"dt").toString());
}

void FTDocument::xmlHandleDocument(const XmlAttributes& a)
{
    using namespace FTXmlValues;
    margins.bottom = readReal(a, u"bm", 0, MaxPageSide);
    margins.left = readReal(a, u"lm", 0, MaxPageSide);
    margins.right = readReal(a, u"rm", 0, MaxPageSide);
    margins.top = readReal(a, u"tm", 0, MaxPageSide);
    pageBackgroundColor = readColor(a, u"pbc", white);
    // A page side of zero or less counts as not given: the page keeps it.
    double height = readReal(a, u"ph");
    double width = readReal(a, u"pw");
    if (height > 0)
        docMargins.pageHeight = std::min(height, MaxPageSide);
    if (width > 0)
        docMargins.pageWidth = std::min(width, MaxPageSide);
}

void FTDocument::xmlHandleParagraphStyle(XmlReader& reader)
{
    paragraphStyles.clear();
    bool first = true;
    reader.ForEachChild([&] {
        auto style = std::make_shared<FTParagraphStyle>(parentControl, reader.Attributes());
        FTXmlValues::readTag(*style, reader.Attributes().Value(u"tg"));
        if (first) {
            // The first is the default style, the style of id 0.
            style->setId(0);
            defaultParagraphStyle = style;
            first = false;
        } else {
            addParagraphStyle(style);
        }
    });
}

void FTDocument::xmlHandleCharacterStyle(XmlReader& reader)
{
    characterStyles.clear();
    reader.ForEachChild([&] {
        auto style = std::make_shared<FTCharacterStyle>(parentControl, reader.Attributes());
        FTXmlValues::readTag(*style, reader.Attributes().Value(u"tg"));
        addCharacterStyle(style);
    });
}

void FTDocument::xmlHandleAddParagraphs(XmlReader& reader)
{
    reader.ForEachChild([&] { addNewParagraph(nullptr)->addXmlNode(reader); });
}

void FTDocument::insertXml(const QString& xml, bool applyAttributes, bool forceAttributes)
{
    insertForm(xml, [&](const std::vector<FTParagraphPtr>& pieces) {
        const bool atStart = insertionPoint->getOffset().offset <= 0;
        insertParagraphs(pieces, forceAttributes || (pieces.size() < 2 ? applyAttributes : atStart), true);
    });
}

void FTDocument::pasteXml(const QString& xml)
{
    insertForm(xml, [&](const std::vector<FTParagraphPtr>& pieces) { pasteParagraphs(pieces); });
}

void FTDocument::insertForm(const QString& xml,
                            const std::function<void(const std::vector<FTParagraphPtr>&)>& insert)
{
    if (xml.isEmpty())
        return;
    if (!insertionPoint->getCurrentParagraph()) {
        markDirtyParagraphsForSpellCheck();
        return;
    }
    // The whole form is read before the document changes, its paragraphs
    // finding their styles by name among this document's.
    XmlReader reader(xml, FormsDeclareNoType);
    reader.ReadNext(); // the root's start
    const QString tag = reader.Attributes().Value(u"tg").toString();
    auto scratch = makeScratch(true);
    reader.ForEachChild([&] {
        if (FTXmlValues::named(reader.Name(), u"Paragraphs"))
            scratch->xmlHandleAddParagraphs(reader);
    });
    reader.ReadNext(); // the text's end
    if (isSelected())
        deleteSelected();
    FTXmlValues::readTag(*this, tag);
    insert(scratch->paragraphs);
    markDirtyParagraphsForSpellCheck();
}
