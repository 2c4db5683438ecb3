/*
 * Turns one recorded paragraph or run into RTF text, appended to a buffer the caller owns.
 * appendRTF sets the order: page break, styles, paragraph words, then either a link field or plain
 * character words, then tab stops and finally the picture or text. Rarely used attributes live in
 * a block that is allocated on demand, and a shared default stands in for it when writing.
 */
#include "rtf/RTFContext.h"
#include "framework/core/TextFunctions.h"

#include "rtf/RTFColorList.h"
#include "rtf/RTFFontList.h"
#include "rtf/RTFWriter.h"

#include <charconv>

namespace {

// A control word with its parameter and the blank that ends it, appended
// without building temporary pieces.
void AppendWord(QByteArray& out, const char* word, int64_t parameter)
{
    // Room for the longest 64-bit value, 19 digits and a sign, so the conversion cannot fail.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, parameter).ptr;
    out += word;
    out.append(digits, end - digits);
    out += ' ';
}

void AppendWord(QByteArray& out, const char* word, const QByteArray& parameter)
{
    out += word;
    out += parameter;
    out += ' ';
}

// A twip is 1/1440 inch, so half an inch is 720.
void AppendTwips(QByteArray& out, const char* word, double inches)
{
    AppendWord(out, word, RTFUtilities::inchesToTwips(inches));
}

// Lets appendRTF read a context without extras and allocate nothing; its zero and empty values
// write no words.
const RTFContext::Extra NoExtra;

} // namespace

// Allocates on the first call, even if the caller then only reads, so a const path must test the
// pointer instead.
RTFContext::Extra& RTFContext::extra()
{
    if (!extras)
        extras = std::make_unique<Extra>();
    return *extras;
}

// Replaces the font size too; of several script calls the last one wins.
void RTFContext::setSubscript(int32_t size)
{
    scriptLevel = -1;
    fontSize = size;
}

void RTFContext::setSuperscript(int32_t size)
{
    scriptLevel = 1;
    fontSize = size;
}

void RTFContext::appendCharacterWords(QByteArray& out, const RTFWriter& writer) const
{
    // The word is empty because the writer's font number is written as it comes, with just the
    // blank added.
    if (!font.isEmpty())
        AppendWord(out, "", writer.getFontNumber(font, symbol));
    // Shared by both forms so that they always agree. Sizes are in half points: 12 becomes 24.
    const auto looks = [&](const char* size, const char* boldWord, const char* italicWord) {
        if (fontSize > 0)
            AppendWord(out, size, int64_t(fontSize) * 2);
        if (bold)
            out += boldWord;
        if (italic)
            out += italicWord;
    };
    looks("\\fs", "\\b ", "\\i ");
    // Right-to-left text takes the associated ones in other word processors.
    if (rightToLeftText) {
        out += "\\rtlch ";
        looks("\\afs", "\\ab ", "\\ai ");
    }
}

void RTFContext::appendBackgroundAndScript(QByteArray& out, const RTFWriter& writer) const
{
    // The same colour goes out under two words, since readers differ in which one they honour.
    if (useBackgroundColor) {
        const QByteArray n = writer.getColorNumber(backgroundColor);
        AppendWord(out, "\\chshdng0\\chcbpat", n);
        AppendWord(out, "\\cb", n);
    }
    if (scriptLevel > 0)
        out += "\\super ";
    else if (scriptLevel < 0)
        out += "\\sub ";
}

void RTFContext::appendRTF(QByteArray& out, const RTFWriter& writer, QByteArrayView text) const
{
    const Extra& x = extras ? *extras : NoExtra;
    if (pageBreak)
        out += "\\pagebb";
    // \pagebb was written without a blank; this mark shows later whether anything has followed it.
    const qsizetype afterPageBreak = out.size();
    // Style references precede the direct words, so a reader that applies words in order lets the
    // direct ones prevail.
    if (!x.paragraphStyleName.isEmpty())
        out += writer.getParagraphStyle(x.paragraphStyleName);
    if (!x.characterStyleName.isEmpty())
        out += writer.getCharacterStyle(x.characterStyleName);
    if (x.rightToLeft)
        out += "\\rtlpar ";
    switch (alignment) {
    case RTFUtilities::RTFAlignment::Left: out += "\\ql "; break;
    case RTFUtilities::RTFAlignment::Center: out += "\\qc "; break;
    case RTFUtilities::RTFAlignment::Right: out += "\\qr "; break;
    default: break;
    }
    if (x.beforeSpace > 0)
        AppendTwips(out, "\\sb", x.beforeSpace);
    if (x.afterSpace > 0)
        AppendTwips(out, "\\sa", x.afterSpace);
    if (x.lineSpacing > 0) {
        // 240 stands for a single line, so 1.5 gives \sl360; \slmult1 makes it a multiple and not
        // a fixed height.
        AppendWord(out, "\\sl", RoundToInt32(x.lineSpacing * 240));
        out += "\\slmult1 ";
    }
    // Tested against zero, not for being positive: indents may be negative, as in a hanging first
    // line.
    if (x.leftMargin != 0)
        AppendTwips(out, "\\li", x.leftMargin);
    if (x.rightMargin != 0)
        AppendTwips(out, "\\ri", x.rightMargin);
    if (x.firstIndent != 0)
        AppendTwips(out, "\\fi", x.firstIndent);
    if (useParagraphBackgroundColor)
        AppendWord(out, "\\cbpat", writer.getColorNumber(paragraphBackgroundColor));

    if (!x.HyperLink.isEmpty()) {
        // The link's own character words go into its result, so that they
        // come back with its text; underline and the link colour mark it as a link.
        out += "{\\field{\\*\\fldinst{HYPERLINK \"";
        out += RTFUtilities::escapeLinkTarget(x.HyperLink);
        out += "\"}}{\\fldrslt ";
        appendCharacterWords(out, writer);
        if (strikeThrough)
            out += "\\strike ";
        AppendWord(out, "\\ul \\cf", writer.GetHyperLinkColorNumber());
        appendBackgroundAndScript(out, writer);
        out += text;
        out += "}}";
    } else {
        appendCharacterWords(out, writer);
        if (underline)
            out += "\\ul ";
        if (strikeThrough)
            out += "\\strike ";
        if (useForegroundColor)
            AppendWord(out, "\\cf", writer.getColorNumber(foregroundColor));
        appendBackgroundAndScript(out, writer);
    }
    for (const double stop : x.tabstops)
        AppendTwips(out, "\\tx", stop);
    // A picture takes the place of the text. A link's text is already inside its field and must
    // not be written twice.
    if (!x.pictData.isEmpty())
        out += x.pictData;
    else if (!text.isEmpty() && x.HyperLink.isEmpty()) {
        // Without the blank, "Hello" would turn the word into \pagebbHello. Any word or group
        // written in between has already ended it.
        if (pageBreak && out.size() == afterPageBreak)
            out += ' '; // ends the \pagebb word before the text
        out += text;
    }
}
