// The document's XML form: writing the whole document or a range, and
// reading a form back, whole or inserted at the caret.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTXmlValues.h"
#include "framework/core/XmlDocument.h"

#include <algorithm>

namespace {
const Color white = Color::RGB(0xFF, 0xFF, 0xFF);
// The largest page side a form may ask for, in inches; margins stay within it.
constexpr double MaxPageSide = 22.0;

bool named(const XmlElement& element, const char* name)
{
    return element.Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The children of an element that are elements; text and anything else
// between them is passed over.
std::vector<std::shared_ptr<XmlElement>> elementChildren(const XmlNode& node)
{
    std::vector<std::shared_ptr<XmlElement>> out;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (auto element = std::dynamic_pointer_cast<XmlElement>(node.Child(i)))
            out.push_back(element);
    return out;
}

std::shared_ptr<XmlDocument> parseForm(const QString& xml)
{
    // Forms come from the clipboard and from drops: no document type
    // declaration, so that no entity can be declared.
    return XmlDocument::LoadXml(xml, false);
}
} // namespace

// ----- writing -----

std::shared_ptr<XmlElement> FTDocument::createXmlDocument(XmlDocument& document)
{
    auto root = document.CreateElement(QStringLiteral("root"));
    document.AppendChild(root);

    auto version = document.CreateElement(QStringLiteral("version"));
    version->SetAttribute(QStringLiteral("c"), xmlCreator);
    version->SetAttribute(QStringLiteral("ft"), xmlFileType);
    version->SetAttribute(QStringLiteral("fv"), xmlFileVersion);
    version->SetAttribute(QStringLiteral("dt"), xmlDocumentTag);
    root->AppendChild(version);

    auto page = document.CreateElement(QStringLiteral("FTDocument"));
    auto real = FTNumeric::formatReal;
    page->SetAttribute(QStringLiteral("bm"), real(margins.bottom));
    page->SetAttribute(QStringLiteral("lm"), real(margins.left));
    page->SetAttribute(QStringLiteral("pbc"), FTUtilities::colorToString(pageBackgroundColor));
    page->SetAttribute(QStringLiteral("ph"), real(docMargins.pageHeight));
    page->SetAttribute(QStringLiteral("pw"), real(docMargins.pageWidth));
    page->SetAttribute(QStringLiteral("rm"), real(margins.right));
    page->SetAttribute(QStringLiteral("tm"), real(margins.top));
    root->AppendChild(page);

    auto paragraphStylesElement = document.CreateElement(QStringLiteral("ParagraphStyles"));
    root->AppendChild(paragraphStylesElement);
    std::vector<std::shared_ptr<FTParagraphStyle>> styles{defaultParagraphStyle};
    styles.insert(styles.end(), paragraphStyles.begin(), paragraphStyles.end());
    for (const auto& style : styles) {
        if (!style)
            continue;
        auto e = document.CreateElement(QStringLiteral("FTParagraphStyle"));
        paragraphStylesElement->AppendChild(e);
        style->getXML(*e);
        FTXmlValues::writeTag(*style, *e);
    }

    auto characterStylesElement = document.CreateElement(QStringLiteral("CharacterStyles"));
    root->AppendChild(characterStylesElement);
    for (const auto& [id, style] : characterStyles) {
        auto e = document.CreateElement(QStringLiteral("FTCharacterStyle"));
        characterStylesElement->AppendChild(e);
        style->getXML(*e);
        FTXmlValues::writeTag(*style, *e);
    }
    return root;
}

void FTDocument::writeXmlParagraphs(XmlDocument& document, XmlElement& root, const std::vector<FTParagraphPtr>& list)
{
    auto element = document.CreateElement(QStringLiteral("Paragraphs"));
    root.AppendChild(element);
    for (const auto& p : list) {
        auto e = document.CreateElement(QStringLiteral("FTParagraph"));
        element->AppendChild(e);
        p->getXML(document, *e);
    }
    FTXmlValues::writeTag(*this, root);
}

QString FTDocument::getXML()
{
    XmlDocument document;
    auto root = createXmlDocument(document);
    writeXmlParagraphs(document, *root, paragraphs);
    if (parentControl)
        parentControl->callSaveXML(document, *root);
    return document.ToString();
}

QString FTDocument::getXML(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    XmlDocument document;
    auto root = createXmlDocument(document);
    FTSegment segment = getSegment(start, end);
    std::vector<FTParagraphPtr> pieces;
    pieces.reserve(size_t(segment.getNumberOfParagraphs()));
    for (int i = 0; i < segment.getNumberOfParagraphs(); ++i)
        pieces.push_back(segment.getParagraph(i));
    writeXmlParagraphs(document, *root, pieces);
    return document.ToString();
}

QString FTDocument::getParagraphsXML(int first, int last)
{
    XmlDocument document;
    auto root = createXmlDocument(document);
    std::vector<FTParagraphPtr> whole;
    for (int i = std::max(first, 0); i <= last && i < getParagraphCount(); ++i)
        whole.push_back(paragraphs[size_t(i)]);
    writeXmlParagraphs(document, *root, whole);
    return document.ToString();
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
    auto tree = parseForm(xml);
    auto root = tree->DocumentElement();
    // The form names the styles its paragraphs use; one without them keeps
    // the document's.
    auto scratch = makeScratch(true);
    FTXmlValues::readTag(*scratch, *root);
    for (const auto& child : elementChildren(*root)) {
        if (named(*child, "version"))
            scratch->xmlHandleVersion(*child);
        else if (named(*child, "FTDocument"))
            scratch->xmlHandleDocument(*child);
        else if (named(*child, "ParagraphStyles"))
            scratch->xmlHandleParagraphStyle(*child);
        else if (named(*child, "CharacterStyles"))
            scratch->xmlHandleCharacterStyle(*child);
        else if (named(*child, "Paragraphs"))
            scratch->xmlHandleAddParagraphs(*child);
        else if (parentControl)
            parentControl->callLoadXMLItem(*child);
    }
    if (parentControl)
        parentControl->callEndXMLLoad();
    adoptContent(*scratch);
}

void FTDocument::xmlHandleVersion(const XmlElement& e)
{
    setXMLCreator(e.GetAttribute(QStringLiteral("c")));
    setXMLFileType(e.GetAttribute(QStringLiteral("ft")));
    setXMLFileVersion(e.GetAttribute(QStringLiteral("fv")));
    setXMLDocumentTag(e.GetAttribute(QStringLiteral("dt")));
}

void FTDocument::xmlHandleDocument(const XmlElement& e)
{
    using namespace FTXmlValues;
    margins.bottom = readReal(e, QStringLiteral("bm"), 0, MaxPageSide);
    margins.left = readReal(e, QStringLiteral("lm"), 0, MaxPageSide);
    margins.right = readReal(e, QStringLiteral("rm"), 0, MaxPageSide);
    margins.top = readReal(e, QStringLiteral("tm"), 0, MaxPageSide);
    pageBackgroundColor = readColor(e, QStringLiteral("pbc"), white);
    // A page side of zero or less counts as not given: the page keeps it.
    double height = readReal(e, QStringLiteral("ph"));
    double width = readReal(e, QStringLiteral("pw"));
    if (height > 0)
        docMargins.pageHeight = std::min(height, MaxPageSide);
    if (width > 0)
        docMargins.pageWidth = std::min(width, MaxPageSide);
}

void FTDocument::xmlHandleParagraphStyle(const XmlElement& e)
{
    paragraphStyles.clear();
    auto children = elementChildren(e);
    for (size_t i = 0; i < children.size(); ++i) {
        auto style = std::make_shared<FTParagraphStyle>(parentControl, *children[i]);
        FTXmlValues::readTag(*style, *children[i]);
        if (i == 0) {
            // The first is the default style, the style of id 0.
            style->setId(0);
            defaultParagraphStyle = style;
        } else {
            addParagraphStyle(style);
        }
    }
}

void FTDocument::xmlHandleCharacterStyle(const XmlElement& e)
{
    characterStyles.clear();
    for (const auto& child : elementChildren(e)) {
        auto style = std::make_shared<FTCharacterStyle>(parentControl, *child);
        FTXmlValues::readTag(*style, *child);
        addCharacterStyle(style);
    }
}

void FTDocument::xmlHandleAddParagraphs(const XmlElement& e)
{
    for (const auto& child : elementChildren(e))
        addNewParagraph(nullptr)->addXmlNode(*child);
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
    auto tree = parseForm(xml);
    auto root = tree->DocumentElement();
    auto scratch = makeScratch(true);
    for (const auto& child : elementChildren(*root))
        if (named(*child, "Paragraphs"))
            scratch->xmlHandleAddParagraphs(*child);
    if (isSelected())
        deleteSelected();
    FTXmlValues::readTag(*this, *root);
    insert(scratch->paragraphs);
    markDirtyParagraphsForSpellCheck();
}
