/*
 * Keeps an element's attributes as an ordered list of name and value pairs, searched from the
 * front by exact name, and writes the element out with them. The list owns its strings, while
 * Attributes hands out views into them. Children and parent links are the base class's business;
 * Write only puts the start tag and attributes before them and the end tag after.
 */
#include "framework/core/XmlElement.h"

#include "framework/core/XmlWriter.h"

#include <algorithm>

// The names and values are copied, as the views handed in may die at the reader's next read.
// Nothing here looks for a repeated name.
XmlElement::XmlElement(const QString& name, const XmlAttributes& read) : XmlNode(Kind::Element, name)
{
    attributes.reserve(size_t(read.size()));
    for (const XmlAttribute& attribute : read)
        attributes.emplace_back(attribute.name.toString(), attribute.value.toString());
}

std::shared_ptr<XmlElement> XmlElement::Cast(const std::shared_ptr<XmlNode>& node)
{
    if (!node)
        throw NilObjectException(QStringLiteral("No XML node"));
    auto element = std::dynamic_pointer_cast<XmlElement>(node);
    if (!element)
        throw TypeMismatchException(QStringLiteral("XML node %1 is not an element").arg(node->Name()));
    return element;
}

void XmlElement::SetAttribute(const QString& name, const QString& value)
{
    for (auto& [key, existing] : attributes)
        if (key == name) {
            // Overwriting in place keeps the attribute's position; removing and adding it again
            // would move it to the end.
            existing = value;
            return;
        }
    attributes.emplace_back(name, value);
}

QString XmlElement::GetAttribute(const QString& name) const
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    // An attribute set to an empty value gives an equal result, so HasAttribute is what tells the
    // two apart.
    return QString();
}

bool XmlElement::HasAttribute(const QString& name) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [&name](const auto& attribute) { return attribute.first == name; });
}

void XmlElement::RemoveAttribute(const QString& name)
{
    std::erase_if(attributes, [&name](const auto& attribute) { return attribute.first == name; });
}

QString XmlElement::AttributeName(int index) const
{
    if (index < 0 || index >= AttributeCount())
        throw OutOfBoundsException(QStringLiteral("XML attribute %1 of %2").arg(index).arg(AttributeCount()));
    return attributes[size_t(index)].first;
}

XmlAttributes XmlElement::Attributes() const
{
    XmlAttributes views;
    for (const auto& [key, value] : attributes)
        views.Append(key, value);
    return views;
}

void XmlElement::Write(XmlWriter& writer) const
{
    writer.StartElement(Name());
    for (const auto& [key, value] : attributes)
        writer.WriteAttribute(key, value);
    WriteChildren(writer);
    writer.EndElement();
}
