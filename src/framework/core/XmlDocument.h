#pragma once
#include "framework/core/XmlElement.h"

class XmlException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    QString TypeName() const override { return QStringLiteral("XmlException"); }
};

class XmlDocument : public XmlNode
{
public:
    XmlDocument() : XmlNode(Kind::Document, QStringLiteral("#document")) {}

    // Parses XML text; XmlException (with the line in ErrorNumber) when it
    // is not well-formed or nests elements deeper than MaxDepth (a tree that
    // deep could not be written or freed). Text made only of white space
    // (the indentation between elements) is dropped; comments and
    // processing instructions are skipped.
    // With allowDTD false, a document type declaration is refused too
    // (XmlException): XML from outside then cannot declare entities.
    static std::shared_ptr<XmlDocument> LoadXml(const QString& xml, bool allowDTD = true);
    static constexpr int MaxDepth = 1000;

    std::shared_ptr<XmlElement> CreateElement(const QString& name) const;
    std::shared_ptr<XmlTextNode> CreateTextNode(const QString& value) const;
    // The first element child: the root element, if any.
    std::shared_ptr<XmlElement> DocumentElement() const;

    // The XML declaration followed by the tree, on one line.
    QString ToString() const override;
};
