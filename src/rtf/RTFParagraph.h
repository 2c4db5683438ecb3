#pragma once
// One paragraph as the writer records it: the paragraph's context, one for
// each of its groups, and their texts, escaped, one after another. Taken
// out of the writer that recorded it, it can be put into any other, on any
// thread, as often as asked: a paragraph that has not changed is recorded
// once, not at every write of its document.
#include "rtf/RTFContext.h"

#include <QByteArray>

#include <vector>

struct RTFParagraph
{
    std::vector<RTFContext> contexts;
    QByteArray texts;
};
