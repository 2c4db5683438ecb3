#pragma once
// Reads XML text a piece at a time, in document order: an element's start
// (its name and attributes), the text within elements, an element's end.
// It checks as it goes that the text is well-formed and throws XmlException
// (with the line in ErrorNumber) at the first place where it is not, so
// what is built from the pieces is to be kept only once the reader has come
// to the end. Each piece is a view, valid until the next piece is read, of
// the text itself, or of a decoded copy where references or line ends had
// to become the characters they stand for: a long text (a letter's form)
// is read without a tree made of it and without a copy of most of it.
// XmlDocument::LoadXml builds its tree through it.
//
// Namespaces are not interpreted (a prefixed name is a name like any other,
// a namespace declaration an attribute), and the entities a document type
// declaration declares are not read: a reference to one is refused.
#include "framework/core/RuntimeException.h"
#include "framework/core/XmlAttributes.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <memory>
#include <vector>

class XmlElement;

class XmlException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    QString TypeName() const override { return QStringLiteral("XmlException"); }
};

class XmlReader
{
public:
    enum class Token { StartElement, EndElement, Characters, EndDocument };

    // The text is not copied: it outlives the reader. With allowDTD false a
    // document type declaration is refused; otherwise it is passed over.
    explicit XmlReader(QStringView xml, bool allowDTD = true);

    // The next piece. Before the root element and after it, the XML
    // declaration, comments, processing instructions and white space are
    // passed over, as comments and processing instructions are within it;
    // EndDocument comes once the root element has ended and only those
    // follow. An empty element (<a/>) gives its start and its end.
    Token ReadNext();
    Token Current() const { return token; }

    // The element's name, at its start and at its end.
    QStringView Name() const { return name; }
    // The element's attributes, at its start; whatever white space a value
    // holds as written reads as blanks.
    const XmlAttributes& Attributes() const { return attributes; }
    // The characters, each line end as LF.
    QStringView Text() const { return text; }
    // The characters are white space alone (the indentation between elements).
    bool IsWhitespace() const;
    // How many elements are open: 1 at the start and at the end of the root.
    int Depth() const { return int(open.size()); }

    // At an element's start: calls `each` at the start of each element
    // within it, and reads on past its end, so that `each` reads as much of
    // that element as it needs; text between the elements is passed over.
    // Ends at the element's end.
    template <class Each>
    void ForEachChild(Each each)
    {
        const int depth = Depth();
        while (ReadNext() != Token::EndElement || Depth() >= depth) {
            if (token != Token::StartElement)
                continue;
            each();
            while (Depth() > depth)
                ReadNext();
        }
    }
    // At an element's start: the element and all it holds, as a tree; text
    // of white space alone is left out.
    std::shared_ptr<XmlElement> ReadElement();

    // Elements nest at most this deep: a tree that deep could not be
    // written or freed.
    static constexpr int MaxDepth = 1000;

private:
    Token readInside();
    void readStartTag();
    void readEndTag();
    void readText();
    void readCharacterData();
    void skipComment();
    void skipProcessingInstruction();
    void skipDocumentType();
    QStringView readName(const char16_t*& at) const;
    QStringView readAttributeValue(const char16_t*& at);
    void checkDistinct(QStringView attributeName, const char16_t* at);
    // Moves past the character at `at`; fails where XML cannot hold it.
    void skipCharacter(const char16_t*& at) const;
    // Moves `at` to where `end` next stands, past characters XML holds;
    // fails where the document ends first.
    void skipUntil(const char16_t*& at, QStringView end) const;
    // Appends the character at `at` and moves past it; fails where XML cannot hold it.
    void appendCharacter(const char16_t*& at, QString& out) const;
    // Appends the character `reference` (at its '&') stands for and moves past it.
    void appendReference(const char16_t*& at, QString& out) const;
    template <qsizetype N>
    bool startsWith(const char16_t* at, const char16_t (&what)[N]) const
    {
        return last - at >= N - 1 && std::equal(what, what + N - 1, at);
    }
    [[noreturn]] void fail(const char16_t* at, const QString& message) const;

    const char16_t* first;
    const char16_t* next;
    const char16_t* last;
    bool allowDTD;
    bool rootSeen = false;
    bool typeDeclared = false;
    bool endPending = false; // an empty element's end
    Token token = Token::EndDocument;
    QStringView name;
    QStringView text;
    XmlAttributes attributes;
    // What the current piece needed decoded; its views point into these.
    std::vector<QString> decoded;
    std::vector<QStringView> open;
    // The names of a start tag of many attributes.
    QSet<QStringView> manyNames;
};
