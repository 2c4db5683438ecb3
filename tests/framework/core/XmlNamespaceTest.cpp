/*
 * Loads XML with default and prefixed namespaces, writes it out and loads the result again,
 * expecting the same text both times.
 */
#include "framework/core/XmlDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// Namespace declarations are attributes of the element that declares them,
// so that a document with prefixed names writes out text that reads back.
TEST(XmlNamespaces, DeclarationsStayOnTheirElementAndTheTextReadsBack)
{
    // The third case declares prefixes on inner elements, where they must stay instead of moving
    // up to the root, and in the order given.
    const struct {
        const char* xml;
        const char* written;
    } cases[] = {
        {"<r xmlns=\"urn:x\"><e/></r>", "<r xmlns=\"urn:x\"><e/></r>"},
        {"<r xmlns:p=\"urn:p\" a=\"1\"><p:e p:a=\"v\">t</p:e></r>",
         "<r xmlns:p=\"urn:p\" a=\"1\"><p:e p:a=\"v\">t</p:e></r>"},
        {"<r><p:e xmlns:p=\"urn:p\"/><q:e xmlns:q=\"urn:q\" xmlns=\"urn:d\"/></r>",
         "<r><p:e xmlns:p=\"urn:p\"/><q:e xmlns:q=\"urn:q\" xmlns=\"urn:d\"/></r>"},
    };
    const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    for (const auto& c : cases) {
        const auto document = XmlDocument::LoadXml(QString::fromUtf8(c.xml));
        const QString written = document->ToString();
        EXPECT_EQ(written, declaration + QString::fromUtf8(c.written)) << c.xml;
        const auto back = XmlDocument::LoadXml(written);
        // The second pass starts from the written text, declaration included, so writing must be
        // stable.
        EXPECT_EQ(back->ToString(), written) << c.xml;
    }
    const auto root = XmlDocument::LoadXml(QStringLiteral("<r xmlns:p=\"urn:p\" a=\"1\"/>"))->DocumentElement();
    // A declaration is looked up by its full name, prefix and all, like the plain attribute after
    // it.
    EXPECT_EQ(root->GetAttribute("xmlns:p"), "urn:p");
    EXPECT_EQ(root->GetAttribute("a"), "1");
}
