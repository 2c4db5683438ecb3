/*
 * Writes a tree of formatting contexts as RTF. Each context puts out its own control words and
 * text, then each child inside braces, so a child starts from its parent's formatting and its own
 * ends at the closing brace. Fonts, colours and styles are looked up through the writer, while
 * findFontNames and findColors walk the same tree to gather the names and colour keys in use.
 */
#include "formattedtext/rtf/RTFContext.h"

#include "formattedtext/rtf/RTFWriter.h"

namespace {

// A twip is 1/1440 inch, so 0.5 inch gives "720".
QByteArray Twips(double inches)
{
    return QByteArray::number(RTFUtilities::inchesToTwips(inches));
}

} // namespace

RTFContext& RTFContext::newSubcontext()
{
    // The list holds pointers, so the returned reference stays valid when later children make the
    // list grow.
    contextList.push_back(std::make_unique<RTFContext>());
    return *contextList.back();
}

void RTFContext::setSubscript(int32_t size)
{
    // Subscript and superscript share this one field, so the later call wins; the size replaces
    // the font size of the whole context.
    scriptLevel = -1;
    fontSize = size;
}

void RTFContext::setSuperscript(int32_t size)
{
    scriptLevel = 1;
    fontSize = size;
}

void RTFContext::findFontNames(Dictionary& fonts) const
{
    if (!font.isEmpty())
        fonts.Value(font, QString());
    for (const auto& child : contextList)
        child->findFontNames(fonts);
}

void RTFContext::findColors(Dictionary& colors) const
{
    if (useBackgroundColor)
        colors.Value(RTFUtilities::colorKey(backgroundColor), QString());
    if (useForegroundColor)
        colors.Value(RTFUtilities::colorKey(foregroundColor), QString());
    if (useParagraphBackgroundColor)
        colors.Value(RTFUtilities::colorKey(paragraphBackgroundColor), QString());
    for (const auto& child : contextList)
        child->findColors(colors);
}

QByteArray RTFContext::getRTF(const RTFWriter& writer) const
{
    QByteArray out;
    appendRTF(out, writer);
    return out;
}

void RTFContext::appendCharacterWords(QByteArray& out, const RTFWriter& writer) const
{
    if (!font.isEmpty())
        out += writer.getFontNumber(font) + ' ';
    // \fs counts half points: size 12 gives \fs24. Widening to 64 bits first keeps the doubling
    // from overflowing.
    if (fontSize > 0)
        out += "\\fs" + QByteArray::number(int64_t(fontSize) * 2) + ' ';
    if (bold)
        out += "\\b ";
    if (italic)
        out += "\\i ";
}

void RTFContext::appendBackgroundAndScript(QByteArray& out, const RTFWriter& writer) const
{
    if (useBackgroundColor) {
        const QByteArray n = writer.getColorNumber(backgroundColor);
        // Both words carry the same colour number, so a reader that knows just one of them still
        // shows the background.
        out += "\\chshdng0\\chcbpat" + n + " \\cb" + n + ' ';
    }
    if (scriptLevel > 0)
        out += "\\super ";
    else if (scriptLevel < 0)
        out += "\\sub ";
}

void RTFContext::appendRTF(QByteArray& out, const RTFWriter& writer) const
{
    if (pageBreak)
        out += "\\pagebb";
    // Remembered so that the text step below can tell whether any word followed \pagebb, which is
    // written without a closing space.
    const qsizetype afterPageBreak = out.size();
    if (!paragraphStyleName.isEmpty())
        out += writer.getParagraphStyle(paragraphStyleName);
    if (!characterStyleName.isEmpty())
        out += writer.getCharacterStyle(characterStyleName);
    switch (alignment) {
    case RTFUtilities::RTFAlignment::Left: out += "\\ql "; break;
    case RTFUtilities::RTFAlignment::Center: out += "\\qc "; break;
    case RTFUtilities::RTFAlignment::Right: out += "\\qr "; break;
    default: break;
    }
    if (beforeSpace > 0)
        out += "\\sb" + Twips(beforeSpace) + ' ';
    if (afterSpace > 0)
        out += "\\sa" + Twips(afterSpace) + ' ';
    // With \slmult1 the value is in 240ths of a line: a spacing of 1.5 gives \sl360.
    if (lineSpacing > 0)
        out += "\\sl" + QByteArray::number(RTFUtilities::roundToInt32(lineSpacing * 240))
               + " \\slmult1 ";
    // Margins and indent are tested against zero, not for being positive, so a hanging first line
    // of -0.25 inch still goes out as \fi-360.
    if (leftMargin != 0)
        out += "\\li" + Twips(leftMargin) + ' ';
    if (rightMargin != 0)
        out += "\\ri" + Twips(rightMargin) + ' ';
    if (firstIndent != 0)
        out += "\\fi" + Twips(firstIndent) + ' ';
    if (useParagraphBackgroundColor)
        out += "\\cbpat" + writer.getColorNumber(paragraphBackgroundColor) + ' ';

    if (!HyperLink.isEmpty()) {
        // The link's own character words go into its result, so that they
        // come back with its text; underline and the link colour mark it as a link.
        out += "{\\field{\\*\\fldinst{HYPERLINK \"" + RTFUtilities::escapeLinkTarget(HyperLink)
               + "\"}}{\\fldrslt ";
        appendCharacterWords(out, writer);
        if (strikeThrough)
            out += "\\strike ";
        out += "\\ul \\cf" + writer.GetHyperLinkColorNumber() + ' ';
        appendBackgroundAndScript(out, writer);
        out += text + "}}";
    } else {
        appendCharacterWords(out, writer);
        if (underline)
            out += "\\ul ";
        if (strikeThrough)
            out += "\\strike ";
        if (useForegroundColor)
            out += "\\cf" + writer.getColorNumber(foregroundColor) + ' ';
        appendBackgroundAndScript(out, writer);
    }
    for (const double stop : tabstops)
        out += "\\tx" + Twips(stop) + ' ';
    // A picture takes the place of the text. Link text was already written inside its field, hence
    // the HyperLink test in the other branch.
    if (!pictData.isEmpty())
        out += pictData;
    else if (!text.isEmpty() && HyperLink.isEmpty()) {
        // With the text "abc" and no formatting, leaving out the space would give the unknown word
        // \pagebbabc.
        if (pageBreak && out.size() == afterPageBreak)
            out += ' '; // ends the \pagebb word before the text
        // Appended as it stands, so the text must already be valid RTF.
        out += text;
    }
    for (const auto& child : contextList) {
        out += '{';
        child->appendRTF(out, writer);
        out += '}';
    }
}
