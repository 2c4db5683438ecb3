// Backspace, forward delete and their word forms (Ctrl), each recorded in
// the undo history; and the record of a selection about to be deleted,
// shared with typing over a selection, Cut and Clear.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTUndoManager.h"

#include <algorithm>

void FormattedText::handleBackwardDelete()
{
    deleteKey(false);
}

void FormattedText::handleForwardDelete()
{
    deleteKey(true);
}

void FormattedText::deleteKey(bool forward)
{
    if (ReadOnly)
        return;
    if (doc->isSelected()) {
        saveUndoDelete(QStringLiteral("Delete"));
        // Text typed in place of the selection continues its last character's style.
        setSelectStyleBinding();
        deleteSelected();
        if (doc->getLength() == 0)
            setStyleBinding(nullptr);
    } else if (isWordKeyPressed()) {
        handleOptionDeleteWord(forward);
    } else {
        const FTInsertionOffset caret = doc->getInsertionOffset();
        if (forward ? caret.isEnd() : caret.isBeginning())
            return; // nothing to delete, nothing recorded
        std::shared_ptr<FTBase> removed = doc->getObjectAtOffset(forward ? caret + 1 : caret);
        if (removed && static_cast<FTObject&>(*removed).kind() == FTObject::Kind::StyleRun)
            setStyleBinding(static_cast<FTObject*>(removed.get()));
        FTParagraphPtr joined;
        if (doc->deleteCharacter(forward, joined))
            removed = joined;
        doc->clearResizePicture();
        if (removed) {
            if (forward)
                undo->saveForwardDelete(removed, doc->getInsertionPoint());
            else
                undo->saveBackspace(removed, doc->getInsertionPoint());
        }
    }
    callTextChanged();
}

void FormattedText::handleOptionDeleteWord(bool forward)
{
    if (doc->isSelected())
        return;
    const FTInsertionOffset caret = doc->getInsertionOffset();
    const int d = forward ? 1 : -1;
    int m = caret.paragraph;
    int i = forward ? caret.offset : caret.offset - 1;
    FTText text = FTCodePoints::fromQString(doc->getParagraph(m)->getText(true));
    // Character i is the one just before offset i; none outside 1 to L.
    const auto delimiter = [&](int at) {
        if (at < 1 || at > int(text.size()))
            return false;
        const char32_t c = text[size_t(at - 1)];
        return FTUtilities::isWordDelimiter(FTCodePoints::toQString(&c, 1));
    };
    if (delimiter(i))
        i += d; // one delimiter at most is passed first
    const int count = doc->getParagraphCount();
    for (;;) {
        if (m >= count)
            break;
        bool stopped = false;
        while (i >= 0 && i <= int(text.size())) {
            if (delimiter(i)) {
                stopped = true;
                break;
            }
            i += d;
        }
        if (stopped)
            break;
        // The scan goes on in the neighbouring paragraph.
        m += d;
        if (m < 0) {
            m = 0;
            i = 0;
            break;
        }
        if (m >= count)
            continue;
        text = FTCodePoints::fromQString(doc->getParagraph(m)->getText(true));
        i = forward ? 1 : int(text.size());
    }
    FTInsertionOffset reached = doc->newInsertionOffset(m, i);
    if (reached.paragraph >= count)
        reached = doc->newInsertionOffset(count - 1, doc->getParagraph(count - 1)->getLength());
    if (reached == caret)
        return;
    doc->selectSegment(caret, reached);
    saveUndoDelete(forward ? QStringLiteral("Forward Delete") : QStringLiteral("Delete"));
    deleteSelected();
}

void FormattedText::saveUndoDelete(const QString& name)
{
    if (!doc->isSelected())
        return;
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    // As the document's own deletion of a selection does.
    if (FTParagraph* p = start.getParagraph(); p && start.offset > p->getLength())
        start.offset = std::max(start.offset - 1, 0);
    undo->saveDelete(name, doc->getXML(start, end), start, end);
}
