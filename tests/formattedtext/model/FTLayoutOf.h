#pragma once
// What composition decides about a letter, as text to compare, and a
// generated letter that exercises it: shared by the tests that hold a
// letter's layout fixed across ways of composing it.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPage.h"
#include "rtf/RTFUtilities.h"

#include <QImage>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace FTLayoutOf {

inline QByteArray pictureOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return RTFUtilities::pictureToRTF(image);
}

// A letter of a few thousand paragraphs: runs in several fonts, sizes and
// styles, tabs, every alignment, indents, words longer than a line,
// pictures small and wide, page breaks and empty paragraphs.
inline QByteArray generatedLetter(int paragraphs)
{
    const QByteArray small = pictureOf(24, 16), wide = pictureOf(300, 40);
    static const char* const words[] = {"Dear", "customer", "thank", "you", "for", "your", "payment", "of",
                                        "the", "invoice", "dated", "March", "amount", "account", "check",
                                        "enclosed", "please", "find", "regards", "bank", "letter", "sincerely"};
    QRandomGenerator random(11);
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier New;}}\n";
    for (int p = 0; p < paragraphs; ++p) {
        rtf += "\\pard";
        rtf += QByteArrayList{"\\ql", "\\qc", "\\qr", "\\qj"}[int(random.bounded(4))];
        if (p % 7 == 3)
            rtf += "\\li720\\fi-360";
        if (p % 97 == 50)
            rtf += "\\pagebb";
        rtf += ' ';
        const int runs = int(random.bounded(6));
        for (int r = 0; r < runs; ++r) {
            rtf += QByteArray("{\\f") + QByteArray::number(random.bounded(3)) + "\\fs"
                + QByteArray::number(16 + 2 * random.bounded(10)) + (random.bounded(3) == 0 ? "\\b" : "")
                + (random.bounded(4) == 0 ? "\\i" : "") + ' ';
            const int count = 1 + int(random.bounded(40));
            for (int w = 0; w < count; ++w) {
                rtf += words[random.bounded(int(std::size(words)))];
                rtf += random.bounded(9) == 0 ? "\\tab " : " ";
            }
            if (random.bounded(50) == 0)
                rtf += QByteArray("Unbroken").repeated(12);
            if (random.bounded(40) == 0)
                rtf += random.bounded(2) == 0 ? small : wide;
            rtf += "}";
        }
        rtf += "\\par\n";
    }
    return rtf + "}";
}

// Everything composition decides, as text: each paragraph's height, each
// line's place, kind, metrics and text, and every page's slices.
inline QStringList layoutOf(FTDocument& d)
{
    QStringList out;
    for (int i = 0; i < d.getParagraphCount(); ++i) {
        FTParagraph& p = *d.getParagraph(i);
        out << QStringLiteral("paragraph %1 height %2").arg(i).arg(p.getHeight(true), 0, 'g', 17);
        for (int l = 0; l < p.getLineCount(); ++l) {
            auto line = p.getLine(l);
            out << QStringLiteral("  line %1 at %2 length %3 type %4 height %5 ascent %6 width %7 blanks %8 items %9 [%10]")
                       .arg(l)
                       .arg(line->getParagraphOffset())
                       .arg(line->getLength())
                       .arg(line->getLineType())
                       .arg(line->getHeight(1.0), 0, 'g', 17)
                       .arg(line->getAscent(1.0), 0, 'g', 17)
                       .arg(line->getWidth(1.0), 0, 'g', 17)
                       .arg(line->getHiddenLeadingBlanks())
                       .arg(line->getItemCount())
                       .arg(line->getText());
        }
    }
    for (int i = 0; i < d.getNumberOfPages(); ++i) {
        FTPage* page = d.getPage(i);
        for (int k = 0; k < page->getParagraphCount(); ++k) {
            auto s = page->getParagraph(k);
            out << QStringLiteral("page %1 paragraph %2 lines %3-%4 at %5")
                       .arg(i)
                       .arg(s->getParent()->getAbsoluteIndex())
                       .arg(s->getLineStart())
                       .arg(s->getLineEnd())
                       .arg(s->getComposePosition(), 0, 'g', 17);
        }
    }
    return out;
}

// The first line that differs, for a readable failure.
inline void expectSameLayout(const QStringList& actual, const QStringList& expected)
{
    const qsizetype n = std::min(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "entry " << i;
    EXPECT_EQ(actual.size(), expected.size());
}

} // namespace FTLayoutOf
