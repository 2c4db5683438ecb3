#include "framework/core/XmlWriter.h"

#include <algorithm>

namespace {

// What stands for the character in the text written; nothing for a
// character XML cannot hold.
QLatin1String escaped(char16_t c, bool attribute)
{
    switch (c) {
    case '<': return QLatin1String("&lt;");
    case '>': return QLatin1String("&gt;");
    case '&': return QLatin1String("&amp;");
    case '"': return QLatin1String("&quot;");
    // A reader turns a raw CR into LF, and the white space of an attribute
    // value into blanks: they go as character references.
    case '\r': return QLatin1String("&#13;");
    case '\n': return attribute ? QLatin1String("&#10;") : QLatin1String("\n");
    case '\t': return attribute ? QLatin1String("&#9;") : QLatin1String("\t");
    default: return c >= 0xD800 && c <= 0xDFFF ? QLatin1String("?") : QLatin1String("");
    }
}

// How many characters at the start of the text go as they are.
qsizetype plainLength(QStringView text)
{
    const char16_t* first = text.utf16();
    const char16_t* last = first + text.size();
    const char16_t* at = first;
    for (; at < last; ++at) {
        const char16_t c = *at;
        if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == '"' || c >= 0xD800)
            break;
    }
    return at - first;
}

} // namespace

char16_t* XmlWriter::room(qsizetype characters)
{
    const qsizetype size = out.size();
    out.resize(size + characters);
    return reinterpret_cast<char16_t*>(out.data()) + size;
}

void XmlWriter::WriteDeclaration()
{
    out += QLatin1String(R"(<?xml version="1.0" encoding="UTF-8"?>)");
}

void XmlWriter::closeStartTag()
{
    if (startTagOpen) {
        out += QLatin1Char('>');
        startTagOpen = false;
    }
}

void XmlWriter::StartElement(const QString& name)
{
    closeStartTag();
    out += QLatin1Char('<');
    out += name;
    open.push_back(name);
    startTagOpen = true;
}

void XmlWriter::WriteAttribute(QStringView name, QStringView value)
{
    // Most values hold nothing to escape: the attribute goes in one piece.
    const qsizetype plain = plainLength(value);
    const bool whole = plain == value.size();
    char16_t* at = room(name.size() + 3 + plain + (whole ? 1 : 0));
    *at++ = u' ';
    at = std::copy_n(name.utf16(), name.size(), at);
    *at++ = u'=';
    *at++ = u'"';
    at = std::copy_n(value.utf16(), plain, at);
    if (whole) {
        *at = u'"';
        return;
    }
    writeEscaped(value.sliced(plain), true);
    out += QLatin1Char('"');
}

void XmlWriter::WriteCharacters(QStringView text)
{
    if (text.isEmpty())
        return;
    closeStartTag();
    writeEscaped(text, false);
}

void XmlWriter::EndElement()
{
    if (startTagOpen) {
        out += QLatin1String("/>");
        startTagOpen = false;
    } else {
        out += QLatin1String("</");
        out += open.back();
        out += QLatin1Char('>');
    }
    open.pop_back();
}

void XmlWriter::writeEscaped(QStringView text, bool attribute)
{
    const char16_t* plain = text.utf16(); // the start of what goes as it is
    const char16_t* last = plain + text.size();
    for (const char16_t* at = plain; at < last; ++at) {
        const char16_t c = *at;
        if (c >= 0x20 && c != '<' && c != '>' && c != '&' && c != '"') {
            if (c < 0xD800 || (c >= 0xE000 && c < 0xFFFE))
                continue;
            if (c <= 0xDBFF && at + 1 < last && at[1] >= 0xDC00 && at[1] <= 0xDFFF) {
                ++at; // a pair stands for one character
                continue;
            }
        }
        out.append(QStringView(plain, at));
        out += escaped(c, attribute);
        plain = at + 1;
    }
    out.append(QStringView(plain, last));
}
