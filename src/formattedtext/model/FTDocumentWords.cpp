// Word and hyperlink boundaries: where the next word starts or ends from
// the caret (word-wise caret moves and selection), the word around a
// position (formatting the word at the caret, live spelling), whether two
// positions share a word, and the whole stretch that carries the link at
// the caret (changing or removing a link). None of them changes anything.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTStyleRun.h"

#include <algorithm>

namespace {

bool isDelimiter(char32_t c)
{
    return FTUtilities::isWordDelimiter(FTCodePoints::toQString(&c, 1));
}

// The character after a position, read from its paragraph's text with a
// picture or other item as code 0; none at a paragraph's end. The text of
// the paragraph being scanned is converted once, not once per step.
class CharacterReader
{
public:
    explicit CharacterReader(FTDocument& d) : doc(d) {}
    // False at the paragraph's end.
    bool after(const FTInsertionOffset& q, char32_t& c)
    {
        if (q.paragraph != paragraph) {
            FTParagraph* p = doc.getParagraph(q.paragraph);
            text = p ? FTCodePoints::fromQString(p->getText(true)) : FTText();
            paragraph = q.paragraph;
        }
        if (q.offset < 0 || q.offset >= int(text.size()))
            return false;
        c = text[size_t(q.offset)];
        return true;
    }

private:
    FTDocument& doc;
    int paragraph = -1;
    FTText text;
};

} // namespace

FTInsertionOffset FTDocument::findWordBoundaryAtInsertion(bool forward, bool skipTrailing)
{
    const int d = forward ? 1 : -1;
    const FTInsertionOffset caret = getInsertionOffset();
    const auto atEdge = [&](const FTInsertionOffset& q) { return forward ? q.isEnd() : q.isBeginning(); };
    if (forward ? caret.isEnd() : caret.isBeginning())
        return caret;
    FTInsertionOffset q = forward ? caret : caret - 1;
    CharacterReader reader(*this);
    char32_t c = 0;
    bool has = reader.after(q, c);
    // Steps over a paragraph end met while delimiters are passed; true when
    // the scan then stands at its edge.
    const auto crossParagraphEnd = [&] {
        if (has)
            return false;
        q = q + d;
        if (atEdge(q))
            return true;
        has = reader.after(q, c);
        return false;
    };
    const auto stuckAtStart = [&] { return !forward && q.isBeginning() && has && isDelimiter(c); };
    // Passes delimiters (those of code 0, pictures, only when asked).
    const auto passDelimiters = [&](bool withCodeZero) {
        if (crossParagraphEnd())
            return true;
        while (has && isDelimiter(c) && (withCodeZero || c != 0)) {
            q = q + d;
            has = reader.after(q, c);
            if (crossParagraphEnd())
                return true;
            if (stuckAtStart())
                return true;
        }
        return false;
    };
    if (passDelimiters(false))
        return q;
    // The word: word characters and pictures, up to a delimiter or a paragraph end.
    while (has && (!isDelimiter(c) || c == 0)) {
        q = q + d;
        if (atEdge(q))
            return q;
        has = reader.after(q, c);
    }
    if (skipTrailing && passDelimiters(true))
        return q;
    return forward ? q : q + 1;
}

bool FTDocument::findWordBoundaryAtInsertion(FTInsertionOffset& start, FTInsertionOffset& end)
{
    return findWordBoundaryAtOffset(getInsertionOffset(), start, end);
}

bool FTDocument::findWordBoundaryAtOffset(const FTInsertionOffset& position, FTInsertionOffset& start,
                                          FTInsertionOffset& end)
{
    FTParagraph* paragraph = position.isSet() ? getParagraph(position.paragraph) : nullptr;
    if (!paragraph)
        return false;
    if (!start.isSet())
        start = position;
    if (!end.isSet())
        end = position;
    // Pictures and other items read as blanks here: they split words.
    const FTText text = FTCodePoints::fromQString(paragraph->getText(false));
    const int n = int(text.size());
    const int k = position.offset;
    const auto character = [&](int i) { return text[size_t(i - 1)]; }; // from 1
    if (k < 1 || k >= n || isDelimiter(character(k)) || isDelimiter(character(k + 1)))
        return false;
    int last = k;
    while (last < n && !isDelimiter(character(last + 1)))
        ++last;
    int first = k;
    while (first > 0 && !isDelimiter(character(first)))
        --first;
    start.paragraph = end.paragraph = position.paragraph;
    start.offset = first;
    end.offset = last;
    return true;
}

bool FTDocument::inSameWord(const FTInsertionOffset& a, const FTInsertionOffset& b)
{
    if (!a.isSet() || !b.isSet() || a.paragraph != b.paragraph)
        return false;
    if (a.offset == b.offset)
        return true;
    FTParagraph* paragraph = getParagraph(a.paragraph);
    if (!paragraph)
        return false;
    const FTText text = FTCodePoints::fromQString(paragraph->getText(true));
    const int low = std::min(a.offset, b.offset), high = std::min(std::max(a.offset, b.offset), int(text.size()));
    for (int i = low; i < high; ++i)
        if (isDelimiter(text[size_t(i)]))
            return false;
    return true;
}

bool FTDocument::findHyperLinkBoundaryAtOffset(const FTInsertionOffset& position, FTInsertionOffset& start,
                                               FTInsertionOffset& end)
{
    // The link run: the run at the caret, else the item just after the
    // position, else the one two characters before it.
    FTParagraph* holder = nullptr;
    int index = -1;
    if (std::shared_ptr<FTStyleRun> run = getCurrentStyleRun(); run && run->isHyperlink()) {
        holder = insertionPoint->getCurrentParagraph();
        for (int i = 0; holder && i < holder->getItemCount(); ++i)
            if (holder->getItem(i) == run)
                index = i;
    }
    for (const FTInsertionOffset& near : {position + 1, position - 2}) {
        if (index >= 0)
            break;
        FTObjectPtr copy = getObjectAtOffset(near);
        if (!copy || copy->kind() != FTObject::Kind::StyleRun || copy->link().HyperLink.isEmpty())
            continue;
        holder = getParagraph(near.paragraph);
        index = holder->findItem(near.offset, false);
    }
    if (!holder || index < 0 || index >= holder->getItemCount())
        return false;
    const FTObjectPtr found = holder->getItem(index);
    const QString link = found->link().HyperLink;
    const int p = holder->getAbsoluteIndex();
    start = FTInsertionOffset(this, p, found->getStartPosition() - 1, position.bias);
    end = FTInsertionOffset(this, p, found->getEndPosition(), position.bias);
    // Walks the items from the link run on, in one direction, across
    // paragraph ends, tabs, pictures and other styles, while the runs that
    // hold characters carry the same link.
    const auto scan = [&](int d) {
        for (int para = p, i = index; para >= 0 && para < getParagraphCount(); para += d) {
            FTParagraph* paragraph = getParagraph(para);
            paragraph->updatePositions(false);
            if (para != p)
                i = d > 0 ? 0 : paragraph->getItemCount() - 1;
            for (; i >= 0 && i < paragraph->getItemCount(); i += d) {
                FTObjectPtr item = paragraph->getItem(i);
                if (item->kind() != FTObject::Kind::StyleRun || item->getLength() == 0)
                    continue;
                if (item->link().HyperLink.compare(link, Qt::CaseInsensitive) != 0)
                    return;
                if (d > 0)
                    end = FTInsertionOffset(this, para, item->getEndPosition(), end.bias);
                else
                    start = FTInsertionOffset(this, para, item->getStartPosition() - 1, start.bias);
            }
        }
    };
    scan(1);
    scan(-1);
    return true;
}
