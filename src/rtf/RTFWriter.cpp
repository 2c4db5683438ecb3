#include "rtf/RTFWriter.h"

namespace {

// A font or style name in a table, where ";" ends the entry.
QByteArray EscapeTableName(const QString& name)
{
    return RTFUtilities::escapeText(name).replace(";", "\\'3B");
}

template <typename Style>
QByteArray StyleReference(const std::vector<std::shared_ptr<Style>>& styles, const QString& name,
                          const char* word, const RTFWriter& writer)
{
    for (const auto& style : styles)
        if (style->getStyleName().compare(name, Qt::CaseInsensitive) == 0)
            return word + QByteArray::number(style->getStyleNumber()) + ' ' + style->getAttributes(writer);
    return {};
}

// Contexts in one block of memory.
constexpr size_t ContextBlock = 256;

} // namespace

RTFWriter::RTFWriter()
    : currentContext(&defaultContext)
{
}

void RTFWriter::addCharacterStyle(std::shared_ptr<RTFCharacterStyle> style)
{
    characterStyles.push_back(std::move(style));
}

void RTFWriter::addParagraphStyle(std::shared_ptr<RTFParagraphStyle> style)
{
    paragraphStyles.push_back(std::move(style));
}

RTFContext& RTFWriter::newContext()
{
    if (contextCount % ContextBlock == 0)
        contextBlocks.push_back(std::make_unique<RTFContext[]>(ContextBlock));
    return contextBlocks.back()[contextCount++ % ContextBlock];
}

const RTFContext& RTFWriter::contextAt(size_t i) const
{
    return contextBlocks[i / ContextBlock][i % ContextBlock];
}

void RTFWriter::newParagraph()
{
    paragraphStarts.push_back(contextCount);
    currentContext = &newContext();
    subcontext = nullptr;
}

void RTFWriter::startGroup()
{
    subcontext = &newContext();
}

void RTFWriter::endGroup()
{
    subcontext = nullptr;
}

RTFContext& RTFWriter::getContext()
{
    return subcontext ? *subcontext : *currentContext;
}

void RTFWriter::setParagraphBackgroundColor(const Color& color)
{
    RTFContext& context = getContext();
    context.paragraphBackgroundColor = color;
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

void RTFWriter::setText(const QString& text)
{
    RTFContext& context = getContext();
    context.textStart = texts.size();
    RTFUtilities::appendEscapedText(texts, text);
    context.textSize = texts.size() - context.textStart;
}

void RTFWriter::setPicture(const QByteArray& group)
{
    getContext().extra().pictData = group;
    pictureBytes += group.size();
}

void RTFWriter::setPageSize(double width, double height)
{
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

QByteArray RTFWriter::getRTF()
{
    findFontsAndColors();
    QByteArray out;
    // Room for the whole at once: the texts and pictures, and the control
    // words of a paragraph or run around them (a few dozen characters).
    out.reserve(texts.size() + pictureBytes + qsizetype(contextCount) * 48 + 1024);
    out += "{\\rtf1 \\ansi ";
    // Font 0 is the default font (of text that names none) only when the
    // writer has one; readers give text without a font the \deff font.
    if (!defaultContext.font.isEmpty())
        out += "\\deff0 ";
    writeFontTable(out);
    writeColorTable(out);
    writeStylesheet(out);
    writePreliminaries(out);
    writeContent(out);
    out += '}';
    return out;
}

void RTFWriter::findFontsAndColors()
{
    fontList.clear();
    colorList.clear();
    colorList.add(Color{}); // black is always there
    defaultContext.findFontsAndColors(fontList, colorList);
    for (size_t i = 0; i < contextCount; ++i)
        contextAt(i).findFontsAndColors(fontList, colorList);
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
    // The default font is entry 0 by itself.
    if (!defaultContext.font.isEmpty())
        fontList.remove(defaultContext.font);
}

void RTFWriter::writeFontTable(QByteArray& out)
{
    out += "{\\fonttbl ";
    int number = 0;
    if (!defaultContext.font.isEmpty()) {
        out += "{\\f0\\fnil " + EscapeTableName(defaultContext.font) + ";}";
        number = 1;
    }
    for (int i = 0; i < fontList.count(); ++i, ++number) {
        out += "{\\f" + QByteArray::number(number) + "\\fnil " + EscapeTableName(fontList.name(i)) + ";}";
        fontList.setNumber(i, number);
    }
    out += '}';
}

void RTFWriter::writeColorTable(QByteArray& out)
{
    out += "{\\colortbl ;";
    iHyperlinkColor = -1;
    for (int i = 0; i < colorList.count(); ++i) {
        const Color& c = colorList.color(i);
        out += "\\red" + QByteArray::number(c.Red) + "\\green" + QByteArray::number(c.Green) + "\\blue"
               + QByteArray::number(c.Blue) + ';';
        colorList.setNumber(i, i + 1);
        if (c == Color::RGB(0, 0, 255))
            iHyperlinkColor = i + 1;
    }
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

void RTFWriter::writeContent(QByteArray& out) const
{
    const auto write = [&](size_t i) {
        const RTFContext& context = contextAt(i);
        context.appendRTF(out, *this, QByteArrayView(texts).sliced(context.textStart, context.textSize));
    };
    for (size_t p = 0; p < paragraphStarts.size(); ++p) {
        out += "{\\pard ";
        write(paragraphStarts[p]);
        // The paragraph's groups, each in its braces.
        const size_t end = p + 1 < paragraphStarts.size() ? paragraphStarts[p + 1] : contextCount;
        for (size_t i = paragraphStarts[p] + 1; i < end; ++i) {
            out += '{';
            write(i);
            out += '}';
        }
        out += p + 1 < paragraphStarts.size() ? "\\par}" : "}";
    }
}

QByteArray RTFWriter::getFontNumber(const QString& name) const
{
    const QByteArray reference = fontList.reference(name);
    if (!reference.isEmpty())
        return reference;
    if (!defaultContext.font.isEmpty() && defaultContext.font.compare(name, Qt::CaseInsensitive) == 0)
        return "\\f0";
    return {};
}

QByteArray RTFWriter::getColorNumber(const Color& color) const
{
    return colorList.number(color);
}

QByteArray RTFWriter::GetHyperLinkColorNumber() const
{
    return QByteArray::number(iHyperlinkColor);
}

QByteArray RTFWriter::getCharacterStyle(const QString& name) const
{
    return StyleReference(characterStyles, name, "\\cs", *this);
}

QByteArray RTFWriter::getParagraphStyle(const QString& name) const
{
    return StyleReference(paragraphStyles, name, "\\s", *this);
}
