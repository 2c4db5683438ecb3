#pragma once
#include "framework/core/XmlAttributes.h"
#include "framework/core/XmlNode.h"

#include <utility>
#include <vector>

class XmlElement : public XmlNode
{
public:
    explicit XmlElement(const QString& name) : XmlNode(Kind::Element, name) {}
    // An element of attributes of distinct names, as a start tag read holds them.
    XmlElement(const QString& name, const XmlAttributes& attributes);

    // The node as an element; TypeMismatchException for another kind
    // (and NilObjectException for none).
    static std::shared_ptr<XmlElement> Cast(const std::shared_ptr<XmlNode>& node);

    // Attributes keep the order in which they were first set.
    void SetAttribute(const QString& name, const QString& value);
    // Empty when the element has no such attribute.
    QString GetAttribute(const QString& name) const;
    bool HasAttribute(const QString& name) const;
    void RemoveAttribute(const QString& name);
    int AttributeCount() const { return int(attributes.size()); }
    QString AttributeName(int index) const;
    // Views of the attributes, valid while the element keeps them unchanged.
    XmlAttributes Attributes() const;

    void Write(XmlWriter& writer) const override;

private:
    std::vector<std::pair<QString, QString>> attributes;
};
