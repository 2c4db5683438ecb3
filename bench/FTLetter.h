#pragma once
// The long letter of the formatted-text benchmarks and its twin in Qt's own
// text engine. The letter is RTF: varied text (VariedLetter.h) as the main
// case, the letter that repeats its text (RtfLetter.h) as the second one.
// It is made long enough to fill the pages asked for; the QTextDocument
// reads the same RTF through the framework's styled-text bridge and is laid
// out on the same page size, so that both engines meet the same words.
#include "RtfLetter.h"
#include "VariedLetter.h"

#include "formattedtext/model/FTDocument.h"
#include "framework/styled/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <map>
#include <tuple>

namespace FTLetter {

constexpr int Pages = 200;

enum class Text { Varied, Repeated };

inline const char* name(Text text)
{
    return text == Text::Varied ? "varied" : "repeated";
}

// The varied text drawn with another seed is another letter of the same
// kind: text no other benchmark of the run has met.
constexpr uint32_t OtherSeed = 7;

inline QByteArray generate(Text text, qsizetype bytes, uint32_t seed = VariedLetter::Seed)
{
    return text == Text::Varied ? VariedLetter::Generate(bytes, seed) : RtfLetter::Generate(bytes);
}

// The RTF of a letter of at least `pages` pages (found once per length and
// kind and seed, by composing it).
inline const QByteArray& rtf(FTDocument& doc, int pages, Text text = Text::Varied, uint32_t seed = VariedLetter::Seed)
{
    static std::map<std::tuple<int, Text, uint32_t>, QByteArray> letters;
    QByteArray& letter = letters[{pages, text, seed}];
    if (letter.isEmpty()) {
        qsizetype bytes = qsizetype(pages) * 4000;
        for (;;) {
            letter = generate(text, bytes, seed);
            doc.setRTF(letter);
            doc.compose();
            if (doc.getNumberOfPages() >= pages)
                break;
            bytes = bytes * (pages + 2) / std::max(1, doc.getNumberOfPages()) + 1;
        }
    }
    return letter;
}

// Fills the document with the letter, composed and paginated.
inline void fill(FTDocument& doc, int pages = Pages, Text text = Text::Varied, uint32_t seed = VariedLetter::Seed)
{
    const QByteArray& letter = rtf(doc, pages, text, seed);
    if (doc.getNumberOfPages() < pages) {
        doc.setRTF(letter);
        doc.compose();
    }
}

// The text area of the letter's pages: 8.5 by 11 inches less 1-inch margins.
constexpr double TextWidth = 6.5 * 72;
constexpr double TextHeight = 9.0 * 72;

// The same RTF in a QTextDocument through the bridge, laid out on the
// letter's text area.
inline void fillQt(QTextDocument& document, const QByteArray& letter)
{
    document.setDocumentMargin(0);
    StyledText(&document).SetRTFData(QString::fromLatin1(letter));
    document.setPageSize(QSizeF(TextWidth, TextHeight));
}

} // namespace FTLetter
