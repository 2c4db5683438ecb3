#pragma once
// One paragraph as a writer of its own wrote it, to be put into another
// writer later, on any thread, as often as asked: a paragraph that has not
// changed is written once, not at every write of its document. Its RTF
// holds a mark (RTFWriter's) where the number of one of its fonts or
// colours goes, which only the document it goes into knows, and where a
// style's reference or the link colour's number goes.
#include "framework/core/Color.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct RTFParagraph
{
    // From "{\pard " to the end of its last group, without the paragraph's end.
    QByteArray rtf;
    // Its fonts and colours in the order met, as the document numbers
    // them; the style names its marks stand for.
    std::vector<QString> fonts;
    std::vector<Color> colors;
    std::vector<QString> names;
};
