/*
 * Holds the links of the XML tree and keeps both directions in step: a node's `parent` is set
 * exactly while that parent's `children` lists it. AppendChild and InsertBefore check first, then
 * detach the node from its old place, then link it, so a refused move changes nothing. Siblings
 * are found by searching the parent's list, which takes time in proportion to its length. Writing
 * goes down the tree through the virtual Write.
 */
#include "framework/core/XmlNode.h"

#include "framework/core/XmlWriter.h"

// A child that someone else still holds outlives this node, and would otherwise be left with a
// pointer to a destroyed parent.
XmlNode::~XmlNode()
{
    for (const auto& child : children)
        child->parent = nullptr;
}

QString XmlNode::Value() const
{
    if (kind == Kind::Text)
        return text;
    QString all;
    for (const auto& child : children)
        all += child->Value();
    return all;
}

void XmlNode::SetValue(const QString& value)
{
    if (kind == Kind::Text) {
        text = value;
        return;
    }
    // Children held elsewhere live on as roots of their own. The new text node is added even when
    // the value is empty.
    for (const auto& child : children)
        child->parent = nullptr;
    children.clear();
    AppendChild(std::make_shared<XmlTextNode>(value));
}

std::shared_ptr<XmlNode> XmlNode::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw OutOfBoundsException(QStringLiteral("XML child %1 of %2").arg(index).arg(ChildCount()));
    return children[size_t(index)];
}

std::shared_ptr<XmlNode> XmlNode::FirstChild() const
{
    return children.empty() ? nullptr : children.front();
}

std::shared_ptr<XmlNode> XmlNode::LastChild() const
{
    return children.empty() ? nullptr : children.back();
}

int XmlNode::IndexOf(const XmlNode* child) const
{
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child)
            return int(i);
    return -1;
}

std::shared_ptr<XmlNode> XmlNode::NextSibling() const
{
    if (!parent)
        return nullptr;
    const int at = parent->IndexOf(this);
    return at + 1 < parent->ChildCount() ? parent->children[size_t(at) + 1] : nullptr;
}

std::shared_ptr<XmlNode> XmlNode::PreviousSibling() const
{
    if (!parent)
        return nullptr;
    const int at = parent->IndexOf(this);
    return at > 0 ? parent->children[size_t(at - 1)] : nullptr;
}

void XmlNode::CheckInsertable(const std::shared_ptr<XmlNode>& child) const
{
    if (!child)
        throw NilObjectException(QStringLiteral("No XML node to insert"));
    if (child->kind == Kind::Document)
        throw TypeMismatchException(QStringLiteral("A document cannot be a child"));
    if (kind == Kind::Text)
        throw TypeMismatchException(QStringLiteral("A text node has no children"));
    // The walk starts at this node itself, so appending a node to itself is refused as well as
    // appending an ancestor; either would make a cycle of owners that is never freed.
    for (const XmlNode* at = this; at; at = at->parent)
        if (at == child.get())
            throw TypeMismatchException(QStringLiteral("A node cannot contain itself"));
}

void XmlNode::Detach()
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    // This drops the parent's reference. The caller must hold another, or the node would be gone
    // before its `parent` is cleared below.
    siblings.erase(siblings.begin() + parent->IndexOf(this));
    parent = nullptr;
}

std::shared_ptr<XmlNode> XmlNode::AppendChild(const std::shared_ptr<XmlNode>& child)
{
    CheckInsertable(child);
    std::shared_ptr<XmlNode> keep = child; // Detach may drop the last owner
    keep->Detach();
    children.push_back(keep);
    keep->parent = this;
    return keep;
}

std::shared_ptr<XmlNode> XmlNode::InsertBefore(const std::shared_ptr<XmlNode>& child,
                                               const std::shared_ptr<XmlNode>& reference)
{
    if (!reference)
        return AppendChild(child);
    CheckInsertable(child);
    if (IndexOf(reference.get()) < 0)
        throw KeyNotFoundException(QStringLiteral("The reference node is not a child"));
    // Past this point the node is detached, and a reference equal to it could no longer be found
    // among the children.
    if (child == reference)
        return child;
    std::shared_ptr<XmlNode> keep = child;
    keep->Detach();
    // The place is looked up only after Detach, which shifts the indexes when the node was already
    // a child here: moving A before C in A B C leaves B C, finds C at 1 and gives B A C.
    children.insert(children.begin() + IndexOf(reference.get()), keep);
    keep->parent = this;
    return keep;
}

void XmlNode::RemoveChild(const std::shared_ptr<XmlNode>& child)
{
    if (!child || child->parent != this)
        throw KeyNotFoundException(QStringLiteral("Not a child of this node"));
    child->Detach();
}

void XmlNode::WriteChildren(XmlWriter& writer) const
{
    for (const auto& child : children)
        child->Write(writer);
}

void XmlNode::Write(XmlWriter& writer) const
{
    WriteChildren(writer);
}

QString XmlNode::ToString() const
{
    XmlWriter writer;
    Write(writer);
    return writer.TakeText();
}

void XmlTextNode::Write(XmlWriter& writer) const
{
    writer.WriteCharacters(text);
}
