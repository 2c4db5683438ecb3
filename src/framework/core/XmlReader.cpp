/*
 * Walks the text once with the cursor `next` and gives out one piece per ReadNext. Outside the
 * root element ReadNext itself skips or refuses what it meets; while an element is open,
 * readInside picks a routine by the characters at the cursor. The stack `open` decides between the
 * two, and end tags are checked against it. Pieces are views of the source where it can stand as
 * written, and otherwise of strings in `decoded`, which the next read empties. Errors go through
 * fail, which works out the line and throws. ReadElement runs the same loop to build a tree.
 */
#include "framework/core/XmlReader.h"

#include "framework/core/TextFunctions.h"
#include "framework/core/XmlElement.h"

#include <array>

namespace {

bool isSpace(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the character may start a name, or stand in one after its first.
bool isNameCharacter(char32_t c, bool start)
{
    // ASCII is settled first, as most names hold nothing else. Digits, '-' and '.' may follow but
    // not start a name: "a1" is one, "1a" is not.
    if (c < 0x80) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':')
            return true;
        return !start && ((c >= '0' && c <= '9') || c == '-' || c == '.');
    }
    if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
        || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF)
        || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF))
        return true;
    return !start && (c == 0xB7 || (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040);
}

// The code point at `at` and the code units it takes: 0 for a lone surrogate.
int codePointAt(const char16_t* at, const char16_t* last, char32_t& c)
{
    c = *at;
    if (c < 0xD800 || c > 0xDFFF)
        return 1;
    // A high surrogate counts only with a low one right after it: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600.
    if (c <= 0xDBFF && at + 1 < last && at[1] >= 0xDC00 && at[1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(at[1]) - 0xDC00);
        return 2;
    }
    return 0;
}

// The characters that end an attribute value's stretch that needs no
// decoding: a quote, a reference, markup, white space and control characters.
constexpr std::array<bool, 128> endsPlainValue = [] {
    std::array<bool, 128> ends{};
    // Tab, LF and CR must become blanks and the other control characters must be refused, so all
    // of them leave the fast path.
    for (char16_t c = 0; c < 0x20; ++c)
        ends[c] = true;
    // Both quotes stop the fast scan, though only the one that opened the value ends it; the other
    // is then copied by the slower loop as a plain character.
    for (char16_t c : {u'"', u'\'', u'&', u'<'})
        ends[c] = true;
    return ends;
}();

// Leaves out surrogates, 0xFFFE, 0xFFFF and the control characters other than tab, LF and CR.
// References are held to this too, so "&#0;" is refused.
bool isXmlCharacter(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The code units of the character at `at`; 0 when XML cannot hold it.
int characterLength(const char16_t* at, const char16_t* last)
{
    char32_t c;
    const int units = codePointAt(at, last, c);
    return units > 0 && isXmlCharacter(c) ? units : 0;
}

QString premature()
{
    return QStringLiteral("Premature end of document.");
}

} // namespace

// With a byte order mark `first` moves along with `next`, as both the error positions and the test
// that the XML declaration stands first are measured from it.
XmlReader::XmlReader(QStringView xml, bool allowDTD)
    : first(xml.utf16()), next(first), last(first + xml.size()), allowDTD(allowDTD)
{
    // A byte order mark that came along is no character of the text.
    if (next < last && *next == 0xFEFF)
        first = ++next;
}

// True for empty text too, and for blanks that were written as references, since it looks at the
// decoded characters.
bool XmlReader::IsWhitespace() const
{
    for (const QChar c : text)
        if (!isSpace(c.unicode()))
            return false;
    return true;
}

XmlReader::Token XmlReader::ReadNext()
{
    // The views of the last piece into `decoded` end here. Names are views of the source text, so
    // those kept in `open` are not touched.
    decoded.clear();
    attributes.Clear();
    text = {};
    // An empty element such as <a/> gave its start at the last call and consumes no more text for
    // its end. The name is popped before the token is returned, so Depth at an element's end is
    // one less than at its start; ForEachChild and ReadElement rely on that.
    if (endPending) {
        endPending = false;
        name = open.back();
        open.pop_back();
        return token = Token::EndElement;
    }
    if (!open.empty())
        return token = readInside();
    for (;;) {
        while (next < last && isSpace(*next))
            ++next;
        if (next == last) {
            if (!rootSeen)
                fail(next, premature());
            return token = Token::EndDocument;
        }
        if (startsWith(next, u"<?")) {
            skipProcessingInstruction();
        } else if (startsWith(next, u"<!--")) {
            skipComment();
        } else if (startsWith(next, u"<!DOCTYPE")) {
            skipDocumentType();
        } else if (rootSeen) {
            // A second root element ends up here too, as this test comes before the one for '<'.
            fail(next, QStringLiteral("Extra content at end of document."));
        } else if (*next != '<') {
            fail(next, QStringLiteral("Start tag expected."));
        } else {
            readStartTag();
            rootSeen = true;
            return token = Token::StartElement;
        }
    }
}

// Comments and instructions are skipped without joining the text around them: "a<!--x-->b" comes
// as two Characters pieces, and a CDATA section is a piece of its own, even when empty.
XmlReader::Token XmlReader::readInside()
{
    for (;;) {
        if (next == last)
            fail(next, premature());
        if (*next != '<') {
            readText();
            return Token::Characters;
        }
        if (startsWith(next, u"</")) {
            readEndTag();
            return Token::EndElement;
        }
        if (startsWith(next, u"<?")) {
            skipProcessingInstruction();
        } else if (startsWith(next, u"<!--")) {
            // The longer openings are tested before the bare "<!" below, which would otherwise
            // refuse comments and CDATA sections.
            skipComment();
        } else if (startsWith(next, u"<![CDATA[")) {
            readCharacterData();
            return Token::Characters;
        } else if (startsWith(next, u"<!")) {
            fail(next, QStringLiteral("Unexpected '<!'."));
        } else {
            readStartTag();
            return Token::StartElement;
        }
    }
}

void XmlReader::readStartTag()
{
    // Checked before the name is pushed: with MaxDepth elements open, one more is refused, even an
    // empty one.
    if (int(open.size()) >= MaxDepth)
        fail(next, QStringLiteral("elements nested more than %1 deep").arg(MaxDepth));
    const char16_t* at = next + 1;
    const QStringView tag = readName(at);
    for (;;) {
        // Remembers where the white space began, so that an attribute touching what stands before
        // it, as c in <a b="1"c="2">, is refused.
        const char16_t* before = at;
        while (at < last && isSpace(*at))
            ++at;
        if (at == last)
            fail(at, premature());
        if (*at == '>') {
            ++at;
            break;
        }
        if (*at == '/') {
            if (at + 1 < last && at[1] == '>') {
                at += 2;
                // The next ReadNext gives the end of this element without reading on.
                endPending = true;
                break;
            }
            fail(at, QStringLiteral("Expected '>'."));
        }
        if (at == before)
            fail(at, QStringLiteral("Expected white space before an attribute."));
        const char16_t* attributeAt = at;
        const QStringView attributeName = readName(at);
        while (at < last && isSpace(*at))
            ++at;
        if (at == last || *at != '=')
            fail(at, QStringLiteral("Expected '='."));
        ++at;
        while (at < last && isSpace(*at))
            ++at;
        if (at == last || (*at != '"' && *at != '\''))
            fail(at, QStringLiteral("Expected a quoted value."));
        const QStringView value = readAttributeValue(at);
        // Must come before Append, or the name would be found as its own duplicate.
        checkDistinct(attributeName, attributeAt);
        attributes.Append(attributeName, value);
    }
    open.push_back(tag);
    name = tag;
    next = at;
}

void XmlReader::checkDistinct(QStringView attributeName, const char16_t* at)
{
    // A start tag holds a few attributes; one made to hold thousands is
    // looked through by their hashes.
    constexpr qsizetype Few = 16;
    bool repeated = false;
    // The first 16 names are compared one by one. The 17th finds 16 in the list, so the set is
    // emptied of an earlier tag's names and filled with these; from then on each new name is
    // looked up and added.
    if (attributes.size() < Few) {
        repeated = attributes.Has(attributeName);
    } else {
        if (attributes.size() == Few) {
            manyNames.clear();
            for (const XmlAttribute& attribute : attributes)
                manyNames.insert(attribute.name);
        }
        repeated = manyNames.contains(attributeName);
        manyNames.insert(attributeName);
    }
    if (repeated)
        fail(at, QStringLiteral("Attribute '%1' redefined.").arg(attributeName));
}

// On entry `at` stands on the opening quote, and on return just past the closing one. The result
// views the source, or a new string in `decoded` if anything had to change.
QStringView XmlReader::readAttributeValue(const char16_t*& at)
{
    const char16_t quote = *at++;
    const char16_t* start = at;
    // Most values hold nothing to decode: they are read where they stand,
    // looked through for what ends or changes them (a long run's text in
    // Base64, say, takes a character a step).
    while (at < last && (*at < 0x80 ? !endsPlainValue[*at] : *at < 0xD800))
        ++at;
    if (at < last && *at == quote) {
        const QStringView value(start, at);
        ++at;
        return value;
    }
    // Something needs a closer look: what was passed so far is copied, and the loop goes on from
    // the same place.
    QString value(reinterpret_cast<const QChar*>(start), at - start);
    for (;;) {
        if (at == last)
            fail(at, premature());
        const char16_t c = *at;
        if (c == quote) {
            ++at;
            break;
        }
        if (c == '<')
            fail(at, QStringLiteral("Unexpected '<'."));
        if (c == '&') {
            // A referenced white space character is kept as it is: "&#10;" gives a line feed,
            // while a line feed written directly gives a blank.
            appendReference(at, value);
        } else if (isSpace(c)) {
            // White space as written reads as a blank, a CR LF as one.
            value += QLatin1Char(' ');
            at += c == '\r' && at + 1 < last && at[1] == '\n' ? 2 : 1;
        } else {
            appendCharacter(at, value);
        }
    }
    // The vector may move its strings as it grows, but a QString's characters stay where they are
    // on the heap, so views given out for earlier attributes hold.
    decoded.push_back(std::move(value));
    return decoded.back();
}

void XmlReader::skipCharacter(const char16_t*& at) const
{
    const int units = characterLength(at, last);
    if (units == 0)
        fail(at, QStringLiteral("Invalid XML character."));
    at += units;
}

void XmlReader::skipUntil(const char16_t*& at, QStringView end) const
{
    // Stops with `at` on the first character of `end`, which the caller still has to pass.
    while (!QStringView(at, last).startsWith(end)) {
        if (at == last)
            fail(at, premature());
        skipCharacter(at);
    }
}

void XmlReader::appendCharacter(const char16_t*& at, QString& out) const
{
    const char16_t* from = at;
    skipCharacter(at);
    out.append(QStringView(from, at));
}

// Handles decimal and hexadecimal character references and the five predefined entities; any other
// name is refused. `start` keeps the place of the '&' for the error position.
void XmlReader::appendReference(const char16_t*& at, QString& out) const
{
    const char16_t* start = at++;
    if (at < last && *at == '#') {
        ++at;
        int base = 10;
        if (at < last && *at == 'x') {
            base = 16;
            ++at;
        }
        char32_t value = 0;
        int digits = 0;
        for (; at < last && *at != ';'; ++at, ++digits) {
            const int digit = HexDigitValue(*at);
            // The limit is tested before the next digit is added, so the value stays below
            // 0x1110000 and cannot wrap round in 32 bits, however many digits follow. A last digit
            // that takes it past the limit is caught after the loop.
            if (digit < 0 || digit >= base || value > 0x10FFFF)
                fail(start, QStringLiteral("Invalid character reference."));
            value = value * char32_t(base) + char32_t(digit);
        }
        if (at == last || digits == 0 || !isXmlCharacter(value))
            fail(start, QStringLiteral("Invalid character reference."));
        ++at;
        // Beyond 16 bits the character is stored as a surrogate pair: 0x1F600 less 0x10000 is
        // 0xF600, whose upper bits give D83D and lower ten DE00.
        if (value > 0xFFFF) {
            out += QChar(char16_t(0xD800 + ((value - 0x10000) >> 10)));
            out += QChar(char16_t(0xDC00 + ((value - 0x10000) & 0x3FF)));
        } else {
            out += QChar(char16_t(value));
        }
        return;
    }
    const QStringView entity = readName(at);
    if (at == last || *at != ';')
        fail(at, QStringLiteral("Expected ';'."));
    ++at;
    if (entity == u"lt")
        out += QLatin1Char('<');
    else if (entity == u"gt")
        out += QLatin1Char('>');
    else if (entity == u"amp")
        out += QLatin1Char('&');
    else if (entity == u"apos")
        out += QLatin1Char('\'');
    else if (entity == u"quot")
        out += QLatin1Char('"');
    else
        fail(start, QStringLiteral("Entity '%1' not declared.").arg(entity));
}

// Scans for as long as the text can be given out as it stands, and starts a copy only at a
// reference, a CR or a character that needs checking.
void XmlReader::readText()
{
    const char16_t* start = next;
    const char16_t* at = next;
    for (; at < last && *at != '<'; ++at) {
        const char16_t c = *at;
        if ((c >= 0x20 && c < 0xD800 && c != '&' && c != ']') || c == '\t' || c == '\n')
            continue;
        if (c != ']')
            break; // a reference, a CR, or a character to look at closer
        if (startsWith(at, u"]]>"))
            fail(at, QStringLiteral("Sequence ']]>' not allowed in content."));
    }
    // Text that runs to the end of the document is still given out; the next read then fails,
    // because an element is open.
    if (at == last || *at == '<') {
        text = QStringView(start, at);
        next = at;
        return;
    }
    QString out(reinterpret_cast<const QChar*>(start), at - start);
    while (at < last && *at != '<') {
        const char16_t c = *at;
        if (c == '&') {
            appendReference(at, out);
        } else if (c == '\r') {
            // A CR or CR LF as written becomes one LF, while a CR written as "&#13;" goes through
            // appendReference and stays.
            out += QLatin1Char('\n');
            at += at + 1 < last && at[1] == '\n' ? 2 : 1;
        } else {
            if (c == ']' && startsWith(at, u"]]>"))
                fail(at, QStringLiteral("Sequence ']]>' not allowed in content."));
            appendCharacter(at, out);
        }
    }
    decoded.push_back(std::move(out));
    text = decoded.back();
    next = at;
}

void XmlReader::readCharacterData()
{
    const char16_t* start = next + 9; // after <![CDATA[
    const char16_t* at = start;
    skipUntil(at, u"]]>");
    next = at + 3;
    text = QStringView(start, at);
    if (text.contains(u'\r')) {
        QString out = text.toString();
        // The pairs go first; replacing single CRs before them would turn each CR LF into two line
        // feeds.
        out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        decoded.push_back(std::move(out));
        text = decoded.back();
    }
}

void XmlReader::readEndTag()
{
    const char16_t* at = next + 2;
    const QStringView tag = readName(at);
    while (at < last && isSpace(*at))
        ++at;
    if (at == last || *at != '>')
        fail(at, QStringLiteral("Expected '>'."));
    // There is an open element to compare with, as ReadNext comes here only while the stack is not
    // empty. The comparison is exact, case included.
    if (tag != open.back())
        fail(next, QStringLiteral("Opening and ending tag mismatch."));
    name = tag;
    open.pop_back();
    next = at + 1;
}

void XmlReader::skipComment()
{
    const char16_t* at = next + 4; // after <!--
    // The first "--" has to be the one that closes the comment, so "<!-- a--b -->" fails at its
    // middle. A text that ends right after "--" is reported as cut short instead.
    skipUntil(at, u"--");
    if (!startsWith(at, u"-->"))
        fail(at, at + 2 == last ? premature() : QStringLiteral("'--' is not allowed in a comment."));
    next = at + 3;
}

void XmlReader::skipProcessingInstruction()
{
    const char16_t* start = next;
    const char16_t* at = next + 2;
    const QStringView target = readName(at);
    // The XML declaration stands first, and no other instruction takes its name.
    if (target.compare(u"xml", Qt::CaseInsensitive) == 0 && (start != first || target != u"xml"))
        fail(start, QStringLiteral("XML declaration not at start of document."));
    // The name must be followed by the closing "?>" or by white space. The rest is only checked
    // for characters XML can hold, so what an XML declaration says is not used.
    if (!startsWith(at, u"?>")) {
        if (at == last || !isSpace(*at))
            fail(at, QStringLiteral("Expected '?>'."));
        skipUntil(at, u"?>");
    }
    next = at + 2;
}

// Finds the declaration's end without interpreting it: a '>' counts only outside quotes and with
// no square bracket open. Running out of text anywhere leads to the failure at the bottom.
void XmlReader::skipDocumentType()
{
    if (!allowDTD)
        fail(next, QStringLiteral("a document type declaration is not accepted"));
    if (typeDeclared)
        fail(next, QStringLiteral("A second document type declaration."));
    typeDeclared = true;
    const char16_t* at = next + 9; // after <!DOCTYPE
    int brackets = 0;
    while (at < last) {
        const char16_t c = *at;
        if (c == '"' || c == '\'') {
            const char16_t* end = at + 1;
            while (end < last && *end != c)
                ++end;
            // `at` still stands on the opening quote, so the error points at the string that was
            // never closed.
            if (end == last)
                break;
            at = end + 1;
        } else if (brackets > 0 && startsWith(at, u"<!--")) {
            // skipComment works on `next`, so the position is handed over through it and taken
            // back afterwards.
            next = at;
            skipComment();
            at = next;
        } else if (c == '>' && brackets == 0) {
            next = at + 1;
            return;
        } else {
            if (c == '[')
                ++brackets;
            else if (c == ']' && brackets > 0)
                --brackets;
            skipCharacter(at);
        }
    }
    fail(at, premature());
}

QStringView XmlReader::readName(const char16_t*& at) const
{
    const char16_t* start = at;
    // This `first` hides the member of that name: it is true only for the name's opening
    // character, where fewer characters are allowed.
    for (bool first = true;; first = false) {
        char32_t c = at < last ? *at : 0;
        int units = 1;
        if (c >= 0x80)
            units = codePointAt(at, last, c);
        // A lone surrogate ends the name, as any other character that cannot stand in one does;
        // what follows the name is for the caller to judge.
        if (at == last || units == 0 || !isNameCharacter(c, first))
            break;
        at += units;
    }
    if (at == start)
        fail(at, QStringLiteral("Expected a name."));
    return QStringView(start, at);
}

// Lines are counted only now, from the start of the text, so reading keeps no count. A CR LF
// counts once, at its LF. The column starts at 1 and counts UTF-16 code units, so a surrogate pair
// takes two.
void XmlReader::fail(const char16_t* at, const QString& message) const
{
    int line = 1;
    const char16_t* lineStart = first;
    for (const char16_t* p = first; p < at; ++p)
        if (*p == '\n' || (*p == '\r' && (p + 1 == last || p[1] != '\n'))) {
            ++line;
            lineStart = p + 1;
        }
    const auto column = qsizetype(at - lineStart) + 1;
    throw XmlException(QStringLiteral("XML error at line %1, column %2: %3").arg(line).arg(column).arg(message), line);
}

// Must be called while the current piece is an element's start, as that element's name and
// attributes are taken from the reader before it reads on.
std::shared_ptr<XmlElement> XmlReader::ReadElement()
{
    auto top = std::make_shared<XmlElement>(name.toString(), attributes);
    const int depth = Depth();
    // The elements still open, innermost last. Plain pointers are enough: `top` is held here, and
    // each other element is owned by the parent it was appended to.
    std::vector<XmlElement*> within{top.get()};
    for (;;) {
        switch (ReadNext()) {
        case Token::StartElement: {
            auto child = std::make_shared<XmlElement>(name.toString(), attributes);
            within.back()->AppendChild(child);
            within.push_back(child.get());
            break;
        }
        case Token::EndElement:
            within.pop_back();
            // For the root `depth` is 1: a child's end leaves Depth at 1 and the loop goes on, the
            // root's own end brings it to 0.
            if (Depth() < depth)
                return top;
            break;
        case Token::Characters:
            // Each piece is judged and added alone, so text split by a comment or a CDATA section
            // becomes neighbouring text nodes.
            if (!IsWhitespace())
                within.back()->AppendChild(std::make_shared<XmlTextNode>(text.toString()));
            break;
        case Token::EndDocument:
            break; // never within an element
        }
    }
}
