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
    } else if (!isWordKeyPressed() || !handleOptionDeleteWord(forward)) {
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

bool FormattedText::handleOptionDeleteWord(bool forward)
{
    if (doc->isSelected())
        return true;
    const FTInsertionOffset caret = doc->getInsertionOffset();
    FTParagraph* paragraph = doc->getParagraph(caret.paragraph);
    if (!paragraph)
        return true;
    const FTText text = FTCodePoints::fromQString(paragraph->getText(true));
    const int length = int(text.size());
    // At the paragraph's edge a word deletion takes the break alone, as
    // Backspace or Delete does: a word deletion never runs into the
    // neighbouring paragraph.
    if (forward ? caret.offset >= length : caret.offset <= 0)
        return false;
    const int d = forward ? 1 : -1;
    int i = forward ? caret.offset : caret.offset - 1;
    // Character i is the one just before offset i; none outside 1 to L.
    const auto delimiter = [&](int at) {
        if (at < 1 || at > length)
            return false;
        const char32_t c = text[size_t(at - 1)];
        return FTUtilities::isWordDelimiter(FTCodePoints::toQString(&c, 1));
    };
    if (delimiter(i))
        i += d; // one delimiter at most is passed first
    while (i >= 0 && i <= length && !delimiter(i))
        i += d;
    // The scan ends at a delimiter, or at the paragraph's start or end.
    const FTInsertionOffset reached = doc->newInsertionOffset(caret.paragraph, std::clamp(i, 0, length));
    if (reached != caret) {
        doc->selectSegment(caret, reached);
        saveUndoDelete(forward ? QStringLiteral("Forward Delete") : QStringLiteral("Delete"));
        deleteSelected();
    }
    return true;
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
