/*
 * Typed keys are kept as positions first and as content later. addKey runs before the text is in
 * the document, so it can only note where a run starts and ends; finish then reads each run's form
 * out of the document, and redo depends on it. Undo works from the positions alone, with one
 * deletion and then a join for each Return outside it.
 */
#include "formattedtext/model/FTUndoTyping.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTDocument.h"

FTUndoTyping::FTUndoTyping(FTUndoManager* manager, const FTInsertionOffset& position)
    : FTUndoBase(manager, QStringLiteral("Typing"))
{
    contents.emplace_back(position, false);
}

void FTUndoTyping::addKey(const FTInsertionOffset& position, const QString& key)
{
    const bool isReturn = key == QLatin1String("\r");
    if (isReturn) {
        // A run that took no key yet gives way to the Return, so a group that begins with a Return
        // holds no empty run before it.
        dropKeylessRun();
        contents.emplace_back(position, true);
    } else if (contents.empty() || contents.back().isReturn) {
        contents.emplace_back(position, false);
    }
    FTInsertionOffset end = position.clone();
    // A Return ends where it starts. For runs the end moves on: "a" at offset 4 ends at 5, and "b"
    // typed there moves the end to 6.
    if (!isReturn)
        end.offset += FTCodePoints::length(key);
    contents.back().setEndPosition(end);
}

FTInsertionOffset FTUndoTyping::nextKeyPosition() const
{
    if (contents.empty() || !contents.back().hasEndPoint())
        return FTInsertionOffset();
    const FTUndoContentItem& last = contents.back();
    if (!last.isReturn)
        return last.endOffset;
    // A Return typed in paragraph 2 at offset 7 sends the next key to paragraph 3, offset 0.
    FTInsertionOffset next = last.startOffset;
    next.paragraph += 1;
    next.offset = 0;
    return next;
}

void FTUndoTyping::dropKeylessRun()
{
    if (!contents.empty() && !contents.back().isReturn && !contents.back().hasEndPoint())
        contents.pop_back();
}

// A run's form is taken from the document once its keys are in: the last
// run's every time (more keys may have joined it), an earlier one's when it
// has none yet (the keys of a text committed at once are recorded before
// any of them is inserted). Keys typed later go behind the earlier runs and
// leave their ranges in place.
void FTUndoTyping::finish()
{
    dropKeylessRun();
    for (size_t i = 0; i < contents.size(); ++i) {
        FTUndoContentItem& item = contents[i];
        if (!item.isReturn && (item.getContent().isEmpty() || i + 1 == contents.size()))
            item.setContent(doc->getXML(item.startOffset, item.endOffset));
    }
}

bool FTUndoTyping::isUndoable() const
{
    if (contents.empty())
        return false;
    // Two runs never stand side by side, so a list of two or more items holds a Return and has
    // something to undo.
    if (contents.size() > 1)
        return true;
    return contents.front().isReturn || contents.front().hasContent();
}

int FTUndoTyping::leadingReturns() const
{
    int n = 0;
    while (n < int(contents.size()) && contents[size_t(n)].isReturn)
        ++n;
    return n;
}

int FTUndoTyping::trailingReturns() const
{
    // leadingReturns has counted a list of Returns alone in full. Without this check undo would
    // count them twice and the loop below would run past the front.
    if (leadingReturns() == int(contents.size()))
        return 0;
    int n = 0;
    while (contents[contents.size() - 1 - size_t(n)].isReturn)
        ++n;
    return n;
}

void FTUndoTyping::undo()
{
    if (contents.empty())
        return;
    const int count = int(contents.size());
    const int leading = leadingReturns();
    const int trailing = trailingReturns();
    doc->deselectAll();
    // The range takes the Returns between runs with it. For Return, "ab", Return, "cd", Return it
    // reaches from "ab" to "cd", and the two outer Returns are left for the joins.
    if (leading + trailing < count)
        doc->deleteRange(contents[size_t(leading)].startOffset, contents[size_t(count - 1 - trailing)].endOffset);
    const FTInsertionOffset& start = contents.front().startOffset;
    // The index stays the same because each join brings the next paragraph up behind the first.
    for (int i = 0; i < leading + trailing; ++i)
        doc->combineParagraphs(start.paragraph);
    if (FTParagraph* p = doc->getParagraph(start.paragraph))
        doc->setInsertionPoint(p, start.offset, false);
}

void FTUndoTyping::redo()
{
    if (contents.empty())
        return;
    FTDocument& d = controlDocument();
    d.deselectAll();
    // Only the first position is set. The items follow at the insertion point the one before left,
    // so their order matters.
    d.setInsertionPoint(contents.front().startOffset, false);
    for (const FTUndoContentItem& item : contents)
        redoItem(item);
}

void FTUndoTyping::redoItem(const FTUndoContentItem& item)
{
    if (item.isReturn)
        doc->insertString(QStringLiteral("\r"), nullptr);
    else
        doc->insertXml(item.getContent(), true, false);
}

bool FTUndoTyping::fits(bool undoing) const
{
    if (contents.empty())
        return true;
    // Redo makes the later positions itself as it types; undo needs every recorded one to exist
    // already.
    if (!undoing)
        return fitsDocument(contents.front().startOffset);
    for (const FTUndoContentItem& item : contents)
        if (!fitsDocument(item.startOffset) || (item.hasEndPoint() && !fitsDocument(item.endOffset)))
            return false;
    return true;
}
