#pragma once
#include "framework/core/XmlNode.h"

#include <utility>
#include <vector>

class XmlElement : public XmlNode
{
public:
    explicit XmlElement(const QString& name) : XmlNode(Kind::Element, name) {}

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

protected:
    void Write(QXmlStreamWriter& writer) const override;

private:
    std::vector<std::pair<QString, QString>> attributes;
};
