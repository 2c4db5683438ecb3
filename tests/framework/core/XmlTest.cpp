/*
 * Tests the XML tree: building it, writing it, loading it back and moving nodes about. Sample
 * makes a small document that several tests start from. Nodes are held by shared pointers while
 * Parent gives a plain pointer, so much of the checking concerns what a node reports once its
 * parent has let go of it or is gone.
 */
#include "framework/core/XmlDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<XmlDocument> Sample()
{
    auto doc = std::make_shared<XmlDocument>();
    auto root = XmlElement::Cast(doc->AppendChild(doc->CreateElement("root")));
    auto version = doc->CreateElement("version");
    version->SetAttribute("v", "2");
    root->AppendChild(version);
    auto paragraphs = root->AppendChild(doc->CreateElement("Paragraphs"));
    auto run = doc->CreateElement("FTStyleRun");
    run->SetAttribute("t", "SGVsbG8=");
    run->SetAttribute("b", "true");
    // AppendChild returns the node it added, so the run goes into the new paragraph and not into
    // paragraphs.
    paragraphs->AppendChild(doc->CreateElement("FTParagraph"))->AppendChild(run);
    return doc;
}

} // namespace

TEST(Xml, BuildsAndWritesATreeOnOneLine)
{
    const auto doc = Sample();
    EXPECT_EQ(doc->ToString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><version v=\"2\"/><Paragraphs><FTParagraph>"
              "<FTStyleRun t=\"SGVsbG8=\" b=\"true\"/></FTParagraph></Paragraphs></root>");
    const auto root = doc->DocumentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "root");
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->FirstChild()->NextSibling()->Name(), "Paragraphs");
    EXPECT_EQ(root->LastChild()->PreviousSibling()->Name(), "version");
    EXPECT_FALSE(root->FirstChild()->PreviousSibling());
    EXPECT_EQ(root->Child(1)->Parent(), root.get());
    // Two children give the indexes 0 and 1; 2 is the first one outside.
    EXPECT_THROW(root->Child(2), OutOfBoundsException);
}

TEST(Xml, ReadsBackWhatItWrites)
{
    auto doc = std::make_shared<XmlDocument>();
    auto root = doc->CreateElement("r");
    doc->AppendChild(root);
    // Holds markup, both quotes and white space that a reader would change if written raw: a CR
    // would come back as a line feed, and tabs and line ends in an attribute as spaces.
    const QString tricky = QStringLiteral("a<b>&\"c' \t\n\r\u00E9\u20AC");
    root->SetAttribute("x", tricky);
    root->AppendChild(doc->CreateTextNode(tricky));
    const auto back = XmlDocument::LoadXml(doc->ToString());
    const auto element = back->DocumentElement();
    EXPECT_EQ(element->GetAttribute("x"), tricky);
    EXPECT_EQ(element->Value(), tricky);
    // A missing attribute reads as empty text, so only HasAttribute tells it from one that is
    // present but empty.
    EXPECT_EQ(element->GetAttribute("missing"), "");
    EXPECT_FALSE(element->HasAttribute("missing"));
}

TEST(Xml, LoadingDropsIndentationAndRejectsBrokenText)
{
    const auto doc = XmlDocument::LoadXml(
        "<?xml version=\"1.0\"?>\n<!-- c -->\n<root>\n  <a k=\"1\" j=\"2\">text</a>\n  <b/>\n</root>\n");
    const auto root = doc->DocumentElement();
    // The white space around a and b makes no text nodes; otherwise there would be more than two
    // children.
    ASSERT_EQ(root->ChildCount(), 2);
    const auto a = XmlElement::Cast(root->Child(0));
    EXPECT_EQ(a->AttributeCount(), 2);
    EXPECT_EQ(a->AttributeName(1), "j");
    EXPECT_EQ(a->Value(), "text");
    // The first child of a is its text node, and a cast to an element throws instead of giving
    // null.
    EXPECT_THROW(XmlElement::Cast(a->FirstChild()), TypeMismatchException);
    EXPECT_THROW(XmlElement::Cast(nullptr), NilObjectException);

    for (const char* broken : {"<root><a></root>", "", "just text", "<a></a><b/>", "<a x=1/>"})
        EXPECT_THROW(XmlDocument::LoadXml(broken), XmlException) << broken;
}

TEST(Xml, NodesMoveBetweenParentsAndOutliveThem)
{
    const auto doc = Sample();
    const auto root = doc->DocumentElement();
    const auto version = root->FirstChild();
    const auto paragraphs = root->LastChild();
    // The first argument is the node to place, the second the one it goes before. As paragraphs is
    // already a child, it moves and isn't listed twice.
    root->InsertBefore(paragraphs, version);
    EXPECT_EQ(root->FirstChild(), paragraphs);
    paragraphs->AppendChild(version); // moves it, out of root
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(version->Parent(), paragraphs.get());
    paragraphs->RemoveChild(version);
    EXPECT_EQ(version->Parent(), nullptr);
    // The first removal cleared the link, so the node is no longer found.
    EXPECT_THROW(paragraphs->RemoveChild(version), KeyNotFoundException);
    // root holds paragraphs, so this would close the tree into a ring; appending a node to itself
    // is refused for the same reason.
    EXPECT_THROW(paragraphs->AppendChild(root), TypeMismatchException);
    EXPECT_THROW(paragraphs->AppendChild(paragraphs), TypeMismatchException);
    EXPECT_THROW(root->AppendChild(std::make_shared<XmlDocument>()), TypeMismatchException);
    // Setting the value replaces the children with a single text node. paragraphs is detached but
    // lives on through the local pointer.
    root->SetValue("plain");
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(paragraphs->Parent(), nullptr);
}

TEST(Xml, ANodeKeptAfterItsDocumentIsGoneHasNoParent)
{
    std::shared_ptr<XmlNode> kept;
    {
        const auto doc = Sample();
        kept = doc->DocumentElement()->FirstChild();
    }
    // The document and its root went with the inner scope, so the plain parent pointer has to be
    // null by now and not dangle.
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_FALSE(kept->NextSibling());
    EXPECT_EQ(kept->ToString(), "<version v=\"2\"/>");
}
