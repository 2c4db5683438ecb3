// Finding text in a range of the document and replacing every occurrence.
// Each paragraph's text is searched as positions count it (a tab is a tab,
// a picture one character), without regard to case; a match never spans
// two paragraphs.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTUndoManager.h"

void FormattedText::searchRange(const FTInsertionOffset& start, const FTInsertionOffset& end, FTInsertionOffset& s,
                                FTInsertionOffset& e) const
{
    s = start.isSet() ? start : doc->newInsertionOffset(0, 0);
    const int last = doc->getParagraphCount() - 1;
    e = end.isSet() ? end : doc->newInsertionOffset(last, doc->getParagraph(last)->getLength());
}

bool FormattedText::search(const QString& find, const FTInsertionOffset& start, const FTInsertionOffset& end,
                           FTInsertionOffset& foundStart, FTInsertionOffset& foundEnd)
{
    FTInsertionOffset s, e;
    searchRange(start, end, s, e);
    if (find.isEmpty() || !(s < e))
        return false;
    const int l = FTCodePoints::length(find);
    for (int p = s.paragraph; p <= e.paragraph && p < doc->getParagraphCount(); ++p) {
        const int at = FTCodePoints::find(doc->getParagraph(p)->getText(true), p == s.paragraph ? s.offset + 1 : 1, find);
        if (at > 0 && (p < e.paragraph || at - 1 + l <= e.offset)) {
            foundStart = doc->newInsertionOffset(p, at - 1);
            foundEnd = doc->newInsertionOffset(p, at - 1 + l);
            return true;
        }
    }
    foundStart.clear();
    foundEnd.clear();
    return false;
}

void FormattedText::replaceAll(const QString& find, const QString& replacement, const FTInsertionOffset& start,
                               const FTInsertionOffset& end)
{
    FTInsertionOffset s, e;
    searchRange(start, end, s, e);
    if (find.isEmpty() || !(s < e))
        return;
    const int l = FTCodePoints::length(find), r = FTCodePoints::length(replacement);
    const QString before = doc->getXML(s, e);
    const FTUtilities::BeforeInsertion unchanged = doc->beforeInsertion(s);
    int endOffset = e.offset;
    int replaced = 0;
    for (int p = s.paragraph; p <= e.paragraph && p < doc->getParagraphCount(); ++p) {
        int at = FTCodePoints::find(doc->getParagraph(p)->getText(true), p == s.paragraph ? s.offset + 1 : 1, find);
        while (at > 0 && (p < e.paragraph || at - 1 + l <= endOffset)) {
            // The occurrence goes whatever the selection allows: the
            // replacement lands in its place and nowhere else.
            doc->deleteRange(doc->newInsertionOffset(p, at - 1), doc->newInsertionOffset(p, at - 1 + l));
            doc->insertString(replacement, nullptr);
            ++replaced;
            if (p == e.paragraph)
                endOffset += r - l;
            // Text inside the replacement is never matched again.
            at = FTCodePoints::find(doc->getParagraph(p)->getText(true), at + r, find);
        }
    }
    if (replaced > 0) {
        // One undo step gives the range back as it was.
        const FTInsertionOffset newEnd = doc->newInsertionOffset(e.paragraph, endOffset);
        undo->saveCustomInsertion(QStringLiteral("Replace All"), s, e, newEnd, before, unchanged);
    }
    update(true, true);
}
