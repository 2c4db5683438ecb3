/*
 * Turns XML text into a tree by driving the reader from the root's start to the end of the text,
 * makes nodes that have no parent yet, and writes the tree back out as text.
 */
#include "framework/core/XmlDocument.h"

#include "framework/core/XmlWriter.h"

std::shared_ptr<XmlElement> XmlDocument::CreateElement(const QString& name) const
{
    return std::make_shared<XmlElement>(name);
}

std::shared_ptr<XmlTextNode> XmlDocument::CreateTextNode(const QString& value) const
{
    return std::make_shared<XmlTextNode>(value);
}

std::shared_ptr<XmlElement> XmlDocument::DocumentElement() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto element = std::dynamic_pointer_cast<XmlElement>(Child(i)))
            return element;
    return nullptr;
}

QString XmlDocument::ToString() const
{
    XmlWriter writer;
    writer.WriteDeclaration();
    WriteChildren(writer);
    return writer.TakeText().trimmed();
}

std::shared_ptr<XmlDocument> XmlDocument::LoadXml(const QString& xml, bool allowDTD)
{
    XmlReader reader(xml, allowDTD);
    reader.ReadNext(); // the root element's start: anything else does not read
    auto document = std::make_shared<XmlDocument>();
    // Takes the root with all it holds and stops at its end tag; an exception here or in the next
    // read leaves the caller with no half-built document.
    document->AppendChild(reader.ReadElement());
    reader.ReadNext(); // its end: only what may follow the root does
    return document;
}
