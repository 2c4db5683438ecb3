/*
 * Turns recorded paragraphs into RTF bytes. Attribute calls fill contexts, and finishParagraph
 * registers the fonts and colours of these contexts and appends their RTF to the content, while
 * escaped text waits in one shared buffer. The tables come last, when the fonts, colours and
 * styles are all known, yet they stand first in the output, so finish puts them in front. Content
 * that needs a style reference or the link colour before then carries a mark, which finish
 * replaces. Runs of kept paragraphs split the document into pieces, which getRTF joins and
 * getPieces hands out one by one.
 */
#include "rtf/RTFWriter.h"

#include "rtf/RTFTextDecoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A font or style name in a table, where ";" ends the entry.
QByteArray EscapeTableName(const QString& name)
{
    // The replacement follows the escaping, or its own backslash would be escaped too: "A;B"
    // becomes "A\'3BB".
    return RTFUtilities::escapeText(name).replace(";", "\\'3B");
}

// The first style whose name matches, ignoring case, gives its control word, number and
// attributes. An unknown name gives no bytes, so the reference simply drops out.
template <typename Style>
QByteArray StyleReference(const std::vector<std::shared_ptr<Style>>& styles, const QString& name,
                          const char* word, const RTFWriter& writer)
{
    for (const auto& style : styles)
        if (style->getStyleName().compare(name, Qt::CaseInsensitive) == 0)
            return word + QByteArray::number(style->getStyleNumber()) + ' ' + style->getAttributes(writer);
    return {};
}

// A mark in the content: this byte, its kind, and the place of the name
// it stands for in four bytes. Escaped text, pictures and control words
// never hold the byte.
constexpr char Mark = '\x01';
// One byte for Mark, one for the kind, four for the place; mark and appendResolved both rely on
// this layout.
constexpr qsizetype MarkSize = 6;

} // namespace

RTFWriter::RTFWriter()
    : currentContext(&defaultContext)
{
    colorList.add(Color{}); // black is always there
}

void RTFWriter::addCharacterStyle(std::shared_ptr<RTFCharacterStyle> style)
{
    characterStyles.push_back(std::move(style));
}

void RTFWriter::addParagraphStyle(std::shared_ptr<RTFParagraphStyle> style)
{
    paragraphStyles.push_back(std::move(style));
}

void RTFWriter::newParagraph()
{
    // Must come first: it writes and clears the contexts, and the new paragraph's context has to
    // outlive that.
    finishParagraph();
    currentContext = &contexts.emplace_back();
    subcontext = nullptr;
    paragraphOpen = true;
}

void RTFWriter::countDefault()
{
    // Runs with the first finishParagraph, so the default font has to be set before the first
    // paragraph is begun, kept or taken over.
    if (defaultCounted)
        return;
    // The default font is font 0: \deff0 names it.
    defaultContext.findFontsAndColors(fontList, colorList);
    defaultCounted = true;
}

void RTFWriter::endWrittenParagraph()
{
    // The end is held back until another paragraph follows, because the last one of the document
    // closes with "}" alone, without \par.
    if (endPending)
        content += "\\par}";
    endPending = false;
}

// The open paragraph's fonts and colours are numbered, in the order its
// contexts were made (the default context's before all), and the paragraph
// is written, each of its groups in its braces. The groups made before the
// first paragraph belong to the default context: counted, not written.
void RTFWriter::finishParagraph()
{
    countDefault();
    // Registration precedes writing, since the contexts look up their font and colour numbers
    // while they are written.
    for (const RTFContext& context : contexts)
        context.findFontsAndColors(fontList, colorList);
    // The record being kept stands in for both tables here and collects the same fonts and
    // colours.
    if (paragraphOpen && keeping)
        for (const RTFContext& context : contexts)
            context.findFontsAndColors(*keeping, *keeping);
    if (paragraphOpen) {
        endWrittenParagraph();
        content += "{\\pard ";
        // The first context is the paragraph itself, and its attributes hold for the groups after
        // it; the braces confine a group's attributes to that group.
        bool first = true;
        for (const RTFContext& context : contexts) {
            if (!first)
                content += '{';
            context.appendRTF(content, *this, QByteArrayView(texts).sliced(context.textStart, context.textSize));
            if (!first)
                content += '}';
            first = false;
        }
        endPending = true;
    }
    // References into these contexts end here. With paragraphOpen false, a further call with
    // nothing recorded since writes nothing, so beginKeeping, endKeeping, writeKept and finish can
    // all start with one.
    contexts.clear();
    texts.clear();
    paragraphOpen = false;
}

void RTFKeptParagraphs::add(const QString& name, bool symbol)
{
    // A symbol font and an ordinary font of the same name are two entries. The position stays -1
    // until endKeeping fills it in.
    for (const Font& font : fonts)
        if (font.symbol == symbol && font.name == name)
            return;
    fonts.push_back({name, symbol, -1});
}

void RTFKeptParagraphs::add(const Color& color)
{
    for (const Shade& shade : colors)
        if (shade.color == color)
            return;
    colors.push_back({color, -1});
}

void RTFWriter::beginKeeping()
{
    finishParagraph();
    keeping.emplace();
    // A pending end will be written as the five bytes "\par}" before the next paragraph and
    // belongs to the one before. With 200 bytes of content the kept part then starts at 205; if
    // nothing is recorded, the size stays 200 and endKeeping answers none.
    keepingFrom = content.size() + (endPending ? 5 : 0);
}

std::optional<RTFKeptParagraphs> RTFWriter::endKeeping()
{
    // Finishes the last paragraph while keeping is still set, so that its fonts and colours are
    // collected too. beginKeeping must have been called before.
    finishParagraph();
    RTFKeptParagraphs kept = std::move(*keeping);
    keeping.reset();
    if (keepingFrom >= content.size())
        return std::nullopt; // nothing was recorded
    // A mark holds an index into this writer's markedNames, which means nothing to another writer.
    // The paragraphs stay in the content and are written as usual.
    if (std::memchr(content.constData() + keepingFrom, Mark, size_t(content.size() - keepingFrom)))
        return std::nullopt;
    // finishParagraph has already entered these fonts and colours, so adding them again serves to
    // learn their positions.
    for (RTFKeptParagraphs::Font& font : kept.fonts)
        font.position = fontList.add(font.name, font.symbol);
    for (RTFKeptParagraphs::Shade& shade : kept.colors)
        shade.position = colorList.add(shade.color);
    // The kept bytes are the document's piece: held once.
    kept.bytes = content.sliced(keepingFrom);
    content.truncate(keepingFrom);
    // What precedes the kept paragraphs, a "\par}" included, must become a piece before them to
    // keep the document in order.
    closePiece();
    pieces.push_back({kept.bytes, false});
    return kept;
}

bool RTFWriter::writeKept(const RTFKeptParagraphs& paragraphs)
{
    finishParagraph();
    // Registered whatever comes of it: the paragraphs written anew register
    // the same fonts and colours, in this order.
    bool numbered = true;
    // The add stands left of && so that it runs even after a mismatch. A font kept at position 2
    // that lands at 3 here makes the result false, as the kept bytes name the old number.
    for (const RTFKeptParagraphs::Font& font : paragraphs.fonts)
        numbered = fontList.add(font.name, font.symbol) == font.position && numbered;
    for (const RTFKeptParagraphs::Shade& shade : paragraphs.colors)
        numbered = colorList.add(shade.color) == shade.position && numbered;
    if (!numbered)
        return false;
    endWrittenParagraph();
    closePiece();
    pieces.push_back({paragraphs.bytes, false});
    // Kept bytes stop short of their last paragraph's end, so that end is still owed.
    endPending = true;
    return true;
}

void RTFWriter::closePiece()
{
    // Empty content makes no piece, as when kept paragraphs open the document.
    if (!content.isEmpty())
        pieces.push_back({std::exchange(content, QByteArray()), true});
}

void RTFWriter::startGroup()
{
    // Starting a group while another is open ends that one, since subcontext moves on to the new
    // entry.
    subcontext = &contexts.emplace_back();
}

void RTFWriter::endGroup()
{
    subcontext = nullptr;
}

RTFContext& RTFWriter::getContext()
{
    // Text given to the paragraph after endGroup still lands in its first context and is written
    // ahead of the groups; text that must follow a group needs a group of its own.
    return subcontext ? *subcontext : *currentContext;
}

void RTFWriter::setParagraphBackgroundColor(const Color& color)
{
    RTFContext& context = getContext();
    context.paragraphBackgroundColor = color;
    // A default Color is black, so the flag is what tells a chosen black from no colour.
    context.useParagraphBackgroundColor = true;
}

void RTFWriter::setForegroundColor(const Color& color)
{
    RTFContext& context = getContext();
    context.foregroundColor = color;
    context.useForegroundColor = true;
}

void RTFWriter::setBackgroundColor(const Color& color)
{
    RTFContext& context = getContext();
    context.backgroundColor = color;
    context.useBackgroundColor = true;
}

// The font has to be set before the text, because the symbol test reads it here. Empty text is
// excluded, as all_of holds for an empty range.
void RTFWriter::setText(const QString& text)
{
    RTFContext& context = getContext();
    // Offsets stay valid when the buffer grows and moves. A context has one range, so a second
    // setText on it replaces the first.
    context.textStart = texts.size();
    // A run of a symbol font's codes goes out as the font's bytes, in the
    // font named as a symbol font: other programs read the same symbols.
    context.symbol = !context.font.isEmpty() && !text.isEmpty()
                     && std::all_of(text.cbegin(), text.cend(), RTFTextDecoder::IsSymbolCode);
    if (context.symbol)
        RTFUtilities::appendSymbolBytes(texts, text);
    else
        RTFUtilities::appendEscapedText(texts, text);
    context.rightToLeftText = RTFUtilities::holdsRightToLeft(text);
    context.textSize = texts.size() - context.textStart;
}

void RTFWriter::setPicture(const QByteArray& group)
{
    getContext().extra().pictData = group;
}

void RTFWriter::setPageSize(double width, double height)
{
    // A page of 8.5 by 11 inches gives 12240 by 15840 twips.
    docAttributes.pageWidth = RTFUtilities::inchesToTwips(width);
    docAttributes.pageHeight = RTFUtilities::inchesToTwips(height);
}

void RTFWriter::setDocumentMargins(double left, double right, double top, double bottom)
{
    docAttributes.leftMargin = RTFUtilities::inchesToTwips(left);
    docAttributes.rightMargin = RTFUtilities::inchesToTwips(right);
    docAttributes.topMargin = RTFUtilities::inchesToTwips(top);
    docAttributes.bottomMargin = RTFUtilities::inchesToTwips(bottom);
}

void RTFWriter::finish()
{
    if (finished)
        return;
    finishParagraph();
    if (endPending)
        content += '}';
    endPending = false;
    // Style fonts and colours join after those of the content, which leaves the numbers already
    // written unchanged, and before the tables that must list them.
    for (const auto& style : characterStyles) {
        if (!style->fontName.get().isEmpty())
            fontList.add(style->fontName.get());
        style->findColors(colorList);
    }
    for (const auto& style : paragraphStyles) {
        if (!style->fontName.get().isEmpty())
            fontList.add(style->fontName.get());
        style->findColors(colorList);
    }
    QByteArray header = "{\\rtf1 \\ansi ";
    if (!defaultContext.font.isEmpty())
        header += "\\deff0 ";
    writeFontTable(header);
    writeColorTable(header);
    writeStylesheet(header);
    writePreliminaries(header);
    // From here the lookups answer real values instead of marks, which appendResolved needs; the
    // colour table and stylesheet have just fixed those values.
    finished = true;
    if (!pieces.empty()) {
        content += '}';
        closePiece();
        if (marked)
            for (Piece& piece : pieces)
                if (piece.fresh) {
                    QByteArray resolved;
                    appendResolved(resolved, piece.bytes);
                    piece.bytes = std::move(resolved);
                }
        pieces.insert(pieces.begin(), {std::move(header), false});
    } else if (marked) {
        QByteArray out;
        out.reserve(header.size() + content.size() + 1024);
        out += header;
        appendResolved(out, content);
        out += '}';
        content = std::move(out);
    } else {
        // The tables go before the content in its own room: a long letter
        // is not copied.
        const qsizetype size = content.size();
        // Room for header, content and closing brace: 300 and 1000 bytes make 1301. The pointer is
        // taken afterwards because resizing may move the buffer.
        content.resize(header.size() + size + 1);
        char* data = content.data();
        // The content moves up before the header is copied in, or its start would be overwritten;
        // the ranges may overlap, hence memmove.
        std::memmove(data + header.size(), data, size_t(size));
        std::memcpy(data, header.constData(), size_t(header.size()));
        data[content.size() - 1] = '}';
    }
    markedNames.clear();
}

QByteArray RTFWriter::getRTF()
{
    finish();
    // finish left the content empty when there are pieces. Joining them once and clearing the list
    // lets later calls return the content directly.
    if (!pieces.empty()) {
        qsizetype size = 0;
        for (const Piece& piece : pieces)
            size += piece.bytes.size();
        content.reserve(size);
        for (const Piece& piece : pieces)
            content += piece.bytes;
        pieces.clear();
    }
    return content;
}

std::vector<QByteArray> RTFWriter::getPieces()
{
    finish();
    if (pieces.empty())
        return {content};
    std::vector<QByteArray> bytes;
    bytes.reserve(pieces.size());
    for (const Piece& piece : pieces)
        bytes.push_back(piece.bytes);
    return bytes;
}

QByteArray RTFWriter::mark(char kind, const QString& name) const
{
    // The first mark, for a paragraph style, is byte 01, the letter p and four zero bytes.
    const auto place = uint32_t(markedNames.size());
    markedNames.push_back(name);
    marked = true;
    QByteArray bytes(MarkSize, Qt::Uninitialized);
    bytes[0] = Mark;
    bytes[1] = kind;
    std::memcpy(bytes.data() + 2, &place, sizeof place);
    return bytes;
}

void RTFWriter::appendResolved(QByteArray& out, const QByteArray& marked) const
{
    const char* from = marked.constData();
    const char* const end = from + marked.size();
    while (from < end) {
        const char* next = static_cast<const char*>(std::memchr(from, Mark, size_t(end - from)));
        if (!next)
            next = end;
        out.append(from, next - from);
        if (next == end)
            break;
        uint32_t place = 0;
        std::memcpy(&place, next + 2, sizeof place);
        const QString& name = markedNames[place];
        switch (next[1]) {
        case 'p': out += getParagraphStyle(name); break;
        case 'c': out += getCharacterStyle(name); break;
        default: out += GetHyperLinkColorNumber(); break;
        }
        // Steps over the whole mark, since its place may itself contain the byte 01, as place 1
        // does.
        from = next + MarkSize;
    }
}

void RTFWriter::writeFontTable(QByteArray& out) const
{
    out += "{\\fonttbl ";
    for (int i = 0; i < fontList.count(); ++i) {
        const bool symbol = fontList.isSymbolFont(i);
        out += "{" + fontList.reference(fontList.name(i), symbol) + (symbol ? "\\fnil\\fcharset2 " : "\\fnil ")
               + EscapeTableName(fontList.name(i)) + ";}";
    }
    out += '}';
}

void RTFWriter::writeColorTable(QByteArray& out)
{
    // The leading ";" is the empty entry 0, so the colour at list position i has number i + 1.
    out += "{\\colortbl ;";
    iHyperlinkColor = -1;
    for (int i = 0; i < colorList.count(); ++i) {
        const Color& c = colorList.color(i);
        out += "\\red" + QByteArray::number(c.Red) + "\\green" + QByteArray::number(c.Green) + "\\blue"
               + QByteArray::number(c.Blue) + ';';
        if (c == Color::RGB(0, 0, 255))
            iHyperlinkColor = i + 1;
    }
    // Blue not met in the document is written after the listed colours: with two of them it
    // becomes number 3.
    if (iHyperlinkColor == -1) {
        out += "\\red0\\green0\\blue255;";
        iHyperlinkColor = colorList.count() + 1;
    }
    out += '}';
}

void RTFWriter::writeStylesheet(QByteArray& out)
{
    if (characterStyles.empty() && paragraphStyles.empty())
        return;
    out += "{\\stylesheet ";
    int32_t number = 0;
    // The counter runs on across both loops: two paragraph styles take 0 and 1, and the first
    // character style takes 2. StyleReference later reads the numbers from the style objects.
    for (const auto& style : paragraphStyles) {
        style->setStyleNumber(number++);
        out += "{\\s" + QByteArray::number(style->getStyleNumber()) + ' ' + style->getAttributes(*this)
               + EscapeTableName(style->getStyleName()) + ";}";
    }
    for (const auto& style : characterStyles) {
        style->setStyleNumber(number++);
        out += "{\\*\\cs" + QByteArray::number(style->getStyleNumber()) + " \\additive "
               + style->getAttributes(*this) + EscapeTableName(style->getStyleName()) + ";}";
    }
    out += '}';
}

void RTFWriter::writePreliminaries(QByteArray& out) const
{
    // The space ends the control word, so that what follows is not read as part of its number.
    const auto word = [&out](const char* name, int32_t twips) {
        out += name + QByteArray::number(twips) + ' ';
    };
    word("\\margl", docAttributes.leftMargin);
    word("\\margr", docAttributes.rightMargin);
    word("\\margt", docAttributes.topMargin);
    word("\\margb", docAttributes.bottomMargin);
    word("\\paperw", docAttributes.pageWidth);
    word("\\paperh", docAttributes.pageHeight);
}

QByteArray RTFWriter::getFontNumber(const QString& name, bool symbol) const
{
    return fontList.reference(name, symbol);
}

QByteArray RTFWriter::getColorNumber(const Color& color) const
{
    return colorList.number(color);
}

QByteArray RTFWriter::GetHyperLinkColorNumber() const
{
    // The link colour needs no name, but appendResolved looks one up for every mark, so an empty
    // one is stored.
    return finished ? QByteArray::number(iHyperlinkColor) : mark('h', QString());
}

QByteArray RTFWriter::getCharacterStyle(const QString& name) const
{
    return finished ? StyleReference(characterStyles, name, "\\cs", *this) : mark('c', name);
}

QByteArray RTFWriter::getParagraphStyle(const QString& name) const
{
    return finished ? StyleReference(paragraphStyles, name, "\\s", *this) : mark('p', name);
}
