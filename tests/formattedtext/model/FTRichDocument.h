/*
 * Builds one fixed document in memory for tests to work on. The fill function sets up the page,
 * registers a paragraph style and a character style, replaces the paragraphs with its own and ends
 * by composing, so the caller gets a document already laid out. Its pictures and most of its runs
 * come from the two small helpers, and nothing is random, so each call adds the same content.
 */
#pragma once
// A document that uses every attribute the exchange forms carry: page set-up,
// styles, paragraph attributes and own tab stops, runs with every character
// attribute, tabs, a link, scaled and unscaled pictures, an empty paragraph.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTab.h"

#include <QImage>

namespace FTRichDocument {

// The colour of a pixel depends only on its place, so a shifted, flipped or cropped copy differs
// from the source. The products wrap at 256: at x = 7, y = 5 red is 259 % 256 = 3, green 265 % 256
// = 9 and blue 35. qRgb sets full alpha, so the picture is opaque.
inline QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return image;
}

inline std::shared_ptr<FTStyleRun> run(FTHost& host, const QString& text)
{
    return std::make_shared<FTStyleRun>(&host, text, true);
}

inline void fill(FTDocument& d, FTHost& host)
{
    d.setPageSize(8.5, 14);
    d.setMargins(0.75, 1.25, 0.5, 1);
    d.setXMLCreator(QStringLiteral("tests"));
    auto heading = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Heading"));
    heading->fontSize.set(18);
    heading->bold.set(true);
    heading->alignment.set(2);
    heading->afterSpace.set(0.25);
    d.addParagraphStyle(heading);
    auto emphasis = std::make_shared<FTCharacterStyle>(&host, QStringLiteral("Emphasis"));
    emphasis->italic.set(true);
    emphasis->textColor.set(Color::RGB(200, 0, 0));
    d.addCharacterStyle(emphasis);

    d.clearParagraphs();
    FTParagraph& title = *d.addNewParagraph(nullptr);
    // Paragraphs and runs refer to a style by its id, which is why both styles are added to the
    // document before any text.
    title.setParagraphStyle(heading->getId(), true);
    title.addText(QStringLiteral("A title"));

    FTParagraph& body = *d.addNewParagraph(nullptr);
    body.clearItems(-1);
    body.addObject(run(host, QStringLiteral("Plain, ")));
    auto styled = run(host, QStringLiteral("bold italic"));
    styled->changeLook([&](FTLook& l) { l.bold = true; });
    styled->changeLook([&](FTLook& l) { l.italic = true; });
    styled->setFont(QStringLiteral("Times"));
    styled->setFontSize(14);
    body.addObject(styled);
    auto coloured = run(host, QStringLiteral(" underlined red"));
    coloured->changeLook([&](FTLook& l) { l.underline = true; });
    coloured->changeLook([&](FTLook& l) { l.textColor = Color::RGB(255, 0, 0); });
    coloured->changeBackgroundColor(Color::RGB(255, 255, 0));
    body.addObject(coloured);
    body.addObject(std::make_shared<FTTab>(&host, true));
    auto link = run(host, QStringLiteral("a link"));
    // The target mixes a letter outside ASCII with quotes, an ampersand and a backslash,
    // characters that forms such as XML or RTF must escape.
    link->ChangeHyperLink(QString::fromUtf8("https://example.com/Stra\u00dfe?q=\"1\"&C:\\x"), false);
    // The four colours all differ, so two of them swapped would show.
    link->ChangeHyperLinkColor(Color::RGB(0, 128, 0), Color::RGB(1, 2, 3), Color::RGB(4, 5, 6),
                               Color::RGB(7, 8, 9), false, true, true, true);
    body.addObject(link);
    auto super = run(host, QStringLiteral("2"));
    super->changeStyle(5, true);
    body.addObject(super);
    auto sub = run(host, QStringLiteral("i"));
    sub->changeStyle(6, true);
    body.addObject(sub);
    auto decorated = run(host, QStringLiteral(" struck marked shadowed"));
    decorated->changeLook([&](FTLook& l) { l.strikeThrough = true; });
    decorated->changeMark(Color::RGB(0, 0, 255));
    decorated->ChangeShadow(true, Color::RGB(10, 20, 30), 2.5, 3, 40, 45);
    decorated->ChangeOpacity(25);
    body.addObject(decorated);
    // Has the characters XML reserves, and an emoji that takes two UTF-16 units in a QString.
    auto withStyle = run(host, QString::fromUtf8(" styled \u00e9t\u00e9 <&> \U0001F600"));
    withStyle->changeCharacterStyle(emphasis->getId());
    body.addObject(withStyle);

    FTParagraph& pictures = *d.addNewParagraph(nullptr);
    pictures.addText(QStringLiteral("before "));
    auto scaled = std::make_shared<FTPicture>(&host, picture(40, 30), true);
    // 40 by 30 becomes 57 by 41, factors of 1.425 and about 1.367, so one shared scale can't
    // reproduce both sides.
    scaled->setPictureSize(57, 41);
    pictures.addObject(scaled);
    pictures.addObject(run(host, QStringLiteral(" between ")));
    pictures.addObject(std::make_shared<FTPicture>(&host, picture(3, 5), true));
    pictures.addObject(run(host, QStringLiteral(" after")));
    pictures.setLeftMargin(0.5);
    pictures.setRightMargin(0.3);
    pictures.setFirstIndent(-0.25);
    pictures.setBeforeSpace(0.1);
    pictures.setAfterSpace(0.2);
    pictures.setLineSpacing(1.5);
    pictures.setAlignment(3);
    pictures.setBackgroundColor(Color::RGB(230, 240, 250));
    pictures.setPageBreak(true);
    pictures.addTabStop(1, 1.25);
    pictures.addTabStop(1, 3);

    FTParagraph& empty = *d.addNewParagraph(nullptr);
    // With no text to carry it, the size is set on the paragraph itself.
    empty.changeSize(20);

    FTParagraph& last = *d.addNewParagraph(nullptr);
    last.addText(QStringLiteral("last\tline"));
    // Composing comes last, once the indexes are renewed from the first paragraph and every
    // paragraph and page is marked dirty.
    d.updateParagraphIndexes(0);
    d.markAllParagraphsDirty();
    d.compose();
}

} // namespace FTRichDocument
