#pragma once
#include "framework/core/XmlElement.h"
#include "framework/core/XmlReader.h"

class XmlDocument : public XmlNode
{
public:
    XmlDocument() : XmlNode(Kind::Document, QStringLiteral("#document")) {}

    // Parses XML text (through XmlReader); XmlException (with the line in
    // ErrorNumber) when it is not well-formed or nests elements deeper than
    // MaxDepth. Text made only of white space (the indentation between
    // elements) is dropped; comments and processing instructions are
    // skipped. With allowDTD false, a document type declaration is refused
    // too (XmlException); allowed, it is passed over.
    static std::shared_ptr<XmlDocument> LoadXml(const QString& xml, bool allowDTD = true);
    static constexpr int MaxDepth = XmlReader::MaxDepth;

    std::shared_ptr<XmlElement> CreateElement(const QString& name) const;
    std::shared_ptr<XmlTextNode> CreateTextNode(const QString& value) const;
    // The first element child: the root element, if any.
    std::shared_ptr<XmlElement> DocumentElement() const;

    // The XML declaration followed by the tree, on one line.
    QString ToString() const override;
};
