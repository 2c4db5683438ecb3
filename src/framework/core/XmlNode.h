#pragma once
// The framework's XML tree: a document owns its nodes through shared
// pointers; a node knows its parent as a plain pointer, cleared when the
// parent goes away. Nodes are made by XmlDocument::CreateElement and
// CreateTextNode and placed with AppendChild or InsertBefore.
#include "framework/core/RuntimeException.h"

#include <QString>

#include <memory>
#include <vector>

class XmlElement;
class XmlWriter;

class XmlNode
{
public:
    enum class Kind { Document, Element, Text };

    virtual ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    Kind Type() const { return kind; }
    // The element's name; "#text" and "#document" for the other kinds.
    QString Name() const { return name; }
    // A text node's text; for an element or document, the text of all its
    // descendants. Setting an element's value replaces its children by one
    // text node.
    QString Value() const;
    void SetValue(const QString& value);

    XmlNode* Parent() const { return parent; }
    int ChildCount() const { return int(children.size()); }
    // OutOfBoundsException outside 0 ... ChildCount - 1.
    std::shared_ptr<XmlNode> Child(int index) const;
    std::shared_ptr<XmlNode> FirstChild() const;
    std::shared_ptr<XmlNode> LastChild() const;
    std::shared_ptr<XmlNode> NextSibling() const;
    std::shared_ptr<XmlNode> PreviousSibling() const;

    // Moves the node (out of its old place, if any) to the end of the
    // children and returns it. A document or an ancestor of this node
    // cannot be appended (TypeMismatchException).
    std::shared_ptr<XmlNode> AppendChild(const std::shared_ptr<XmlNode>& child);
    // Moves the node in before `reference`, one of the children.
    std::shared_ptr<XmlNode> InsertBefore(const std::shared_ptr<XmlNode>& child,
                                          const std::shared_ptr<XmlNode>& reference);
    // KeyNotFoundException when the node is not a child.
    void RemoveChild(const std::shared_ptr<XmlNode>& child);

    // The node as XML text, without an XML declaration. Characters that XML
    // cannot hold (control characters other than tab, LF and CR) are left out.
    virtual QString ToString() const;
    // The node written into a text being written.
    virtual void Write(XmlWriter& writer) const;
    void WriteChildren(XmlWriter& writer) const;

protected:
    XmlNode(Kind kind, QString name) : kind(kind), name(std::move(name)) {}

    QString text; // a text node's text

private:
    int IndexOf(const XmlNode* child) const;
    void CheckInsertable(const std::shared_ptr<XmlNode>& child) const;
    void Detach();

    Kind kind;
    QString name;
    XmlNode* parent = nullptr;
    std::vector<std::shared_ptr<XmlNode>> children;
};

class XmlTextNode : public XmlNode
{
public:
    explicit XmlTextNode(const QString& value) : XmlNode(Kind::Text, QStringLiteral("#text"))
    {
        text = value;
    }

    void Write(XmlWriter& writer) const override;
};
