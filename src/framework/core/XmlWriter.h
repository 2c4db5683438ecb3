#pragma once
// Writes XML text as it goes, element by element, on one line: the text the
// XML tree writes of itself (XmlNode::Write), and what writes a long text
// (a letter's form) without a tree made for it. Attribute values and text
// are escaped as XML requires; characters XML cannot hold (control
// characters other than tab, LF and CR, U+FFFE and U+FFFF) are left out,
// and a lone surrogate is written as "?".
#include <QString>
#include <QStringView>

#include <vector>

class XmlWriter
{
public:
    // The XML declaration, first of all.
    void WriteDeclaration();
    void StartElement(const QString& name);
    // An attribute of the element started last, before anything is written
    // into it; each name once.
    void WriteAttribute(QStringView name, QStringView value);
    void WriteCharacters(QStringView text);
    // Ends the element started last, as an empty element (<a/>) when
    // nothing was written into it.
    void EndElement();

    // Room for as many characters more, where the length is known ahead.
    void Reserve(qsizetype characters) { out.reserve(out.size() + characters); }
    const QString& Text() const { return out; }
    QString TakeText() { return std::move(out); }

private:
    // The next characters of the text, to be written.
    char16_t* room(qsizetype characters);
    void closeStartTag();
    void writeEscaped(QStringView text, bool attribute);

    QString out;
    std::vector<QString> open;
    bool startTagOpen = false;
};
