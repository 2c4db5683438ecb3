#include "framework/core/XmlDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    WriteChildren(writer);
    writer.writeEndDocument();
    return QString::fromUtf8(out).trimmed();
}

std::shared_ptr<XmlDocument> XmlDocument::LoadXml(const QString& xml, bool allowDTD)
{
    auto document = std::make_shared<XmlDocument>();
    QXmlStreamReader reader(xml);
    XmlNode* current = document.get();
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > MaxDepth)
                throw XmlException(QStringLiteral("XML error at line %1: elements nested more than %2 deep")
                                       .arg(reader.lineNumber())
                                       .arg(MaxDepth),
                                   int(reader.lineNumber()));
            auto element = std::make_shared<XmlElement>(reader.qualifiedName().toString());
            // The reader keeps namespace declarations apart from the attributes;
            // without them the prefixed names could not be read back.
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                element->SetAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                                      declaration.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element->SetAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            current->AppendChild(element);
            current = element.get();
            break;
        }
        case QXmlStreamReader::DTD:
            if (!allowDTD)
                throw XmlException(QStringLiteral("XML error at line %1: a document type declaration is not accepted")
                                       .arg(reader.lineNumber()),
                                   int(reader.lineNumber()));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            current = current->Parent();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace() && current != document.get())
                current->AppendChild(std::make_shared<XmlTextNode>(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw XmlException(QStringLiteral("XML error at line %1, column %2: %3")
                               .arg(reader.lineNumber())
                               .arg(reader.columnNumber())
                               .arg(reader.errorString()),
                           int(reader.lineNumber()));
    if (!document->DocumentElement())
        throw XmlException(QStringLiteral("XML text without an element"));
    return document;
}
