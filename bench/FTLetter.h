#pragma once
// The long letter of the formatted-text benchmarks: paragraphs of business
// text of varying length, every fourth one with bold, larger or italic
// runs, inserted until the document fills the pages asked for.
#include "formattedtext/model/FTDocument.h"

#include <QString>
#include <QStringList>

namespace FTLetter {

constexpr int Pages = 200;

inline QString paragraphText(int n)
{
    static const QString words = QStringLiteral(
        "Dear customer, we confirm the payment of the amount written on the enclosed check, "
        "which settles the invoice of last month together with the interest that was agreed. ");
    return QStringLiteral("%1. ").arg(n) + words.repeated(3 + n % 4).trimmed();
}

// The formatting of paragraph i: 1 bold start, 2 size 14, 3 italic middle.
inline int styleOf(int i)
{
    return i % 4;
}

// Inserts paragraphs of mixed styles until the letter fills the pages.
inline void fill(FTDocument& doc, int pages = Pages)
{
    int n = 0;
    do {
        QStringList block;
        for (int i = 0; i < 50; ++i, ++n)
            block << paragraphText(n);
        int first = doc.getParagraphCount() - 1;
        doc.insertString(block.join(QLatin1Char('\r')) + QLatin1Char('\r'), nullptr);
        for (int i = first; i < doc.getParagraphCount() - 1; ++i) {
            FTInsertionOffset start(&doc, i, 0, true);
            FTInsertionOffset end(&doc, i, doc.getParagraph(i)->getLength(), false);
            switch (styleOf(i)) {
            case 1: doc.changeBoldStyle(start, FTInsertionOffset(&doc, i, 12, false), true); break;
            case 2: doc.changeSize(14, start, end); break;
            case 3: doc.changeItalicStyle(FTInsertionOffset(&doc, i, 20, false), FTInsertionOffset(&doc, i, 60, false), true); break;
            default: break;
            }
        }
        doc.compose();
    } while (doc.getNumberOfPages() < pages);
}

} // namespace FTLetter
