// List labels. A list paragraph's label (its number or bullet) is read as
// text at the paragraph's start, since the letter editor has no lists.
// Writers give it in two ways: written out before the paragraph
// ({\listtext 1.\tab}, {\pntext ...}), or only as the paragraph's
// numbering ({\*\pn \pndec{\pntxta .}} and its list \ls), with a blank
// label written (as AbiWord does). A label written out is taken as it is;
// a blank one is made from the numbering, counted per list.
#include "rtf/RTFReader.h"

QString RTFReader::FormatNumber(int number, NumberFormat format)
{
    const auto roman = [](int n) {
        static const std::pair<int, const char*> digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                             {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                             {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                             {1, "i"}};
        QString out;
        for (const auto& [value, letters] : digits)
            for (; n >= value; n -= value)
                out += QLatin1String(letters);
        return out;
    };
    const auto alpha = [](int n) {
        QString out;
        for (; n > 0; n = (n - 1) / 26)
            out.prepend(QChar(u'a' + (n - 1) % 26));
        return out;
    };
    switch (format) {
    case NumberFormat::LowerAlpha: return alpha(number);
    case NumberFormat::UpperAlpha: return alpha(number).toUpper();
    case NumberFormat::LowerRoman: return roman(number);
    case NumberFormat::UpperRoman: return roman(number).toUpper();
    case NumberFormat::Arabic: break;
    }
    return QString::number(number);
}

void RTFReader::handleListWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    if (current.destination == Destination::ListLabel) {
        if (applyCharacterWord(word, token, n))
            return;
        if (word == RTFControlWord::Tab)
            deliverText(QStringLiteral("\t"));
        else if (word == RTFControlWord::Bullet)
            deliverText(QString(QChar(0x2022)));
        return; // the label's own paragraph words are the paragraph's, which follow
    }
    if (!numbering)
        return;
    switch (word) {
    case RTFControlWord::PnLvlBlt: numbering->bullet = true; break;
    case RTFControlWord::PnLvlBody: numbering->bullet = false; break;
    case RTFControlWord::PnDec: numbering->format = NumberFormat::Arabic; break;
    case RTFControlWord::PnUcrm: numbering->format = NumberFormat::UpperRoman; break;
    case RTFControlWord::PnLcrm: numbering->format = NumberFormat::LowerRoman; break;
    case RTFControlWord::PnUcltr: numbering->format = NumberFormat::UpperAlpha; break;
    case RTFControlWord::PnLcltr: numbering->format = NumberFormat::LowerAlpha; break;
    case RTFControlWord::PnStart: numbering->start = std::max(n, 0); break;
    case RTFControlWord::PnTxtB: setDestination(Destination::NumberingBefore); break;
    case RTFControlWord::PnTxtA: setDestination(Destination::NumberingAfter); break;
    case RTFControlWord::Bullet:
        if (current.destination == Destination::NumberingBefore)
            numbering->before += QChar(0x2022);
        else if (current.destination == Destination::NumberingAfter)
            numbering->after += QChar(0x2022);
        break;
    default: break;
    }
}

void RTFReader::deliverListLabel()
{
    std::optional<ListLabel> label = std::move(listLabel);
    listLabel.reset();
    const bool written = label && !label->text.trimmed().isEmpty();
    QString text;
    if (written || !numbering) {
        if (!label)
            return;
        text = label->text;
    } else if (numbering->bullet) {
        text = numbering->before + numbering->after + QLatin1Char('\t');
    } else {
        int& count = listCounts[listNumber];
        count = count == 0 ? std::max(numbering->start, 1) : count + 1;
        text = numbering->before + FormatNumber(count, numbering->format) + numbering->after + QLatin1Char('\t');
    }
    RTFStyleAttributes style = label && label->style ? *label->style : current.style;
    std::swap(current.style, style);
    if (!keepForNote(NoteEvent::Kind::Text, text))
        Event_TextSegment(text);
    std::swap(current.style, style);
}
