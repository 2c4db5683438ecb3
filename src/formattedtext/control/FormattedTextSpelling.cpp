// Live spell checking: the host spells, the control marks. A paragraph
// edited is checked whole when it is laid out again (the document does
// that); a word is checked when the caret leaves it; checkSpelling checks
// the whole document at once or in the background.
#include "formattedtext/control/FormattedText.h"

void FormattedText::checkSpelling(bool background)
{
    doc->checkSpelling(background);
}

void FormattedText::checkSpellingLive(const FTInsertionOffset& previous, const FTInsertionOffset& current)
{
    if (!SpellCheckWhileTyping || !previous.isSet() || doc->isSelected() || doc->inSameWord(previous, current))
        return;
    // The words on either side of where the caret was.
    checkSpellingLiveWord(previous - 1);
    checkSpellingLiveWord(previous + 1);
}

void FormattedText::checkSpellingLiveWord(const FTInsertionOffset& position)
{
    FTParagraph* paragraph = position.isSet() ? doc->getParagraph(position.paragraph) : nullptr;
    if (!paragraph || paragraph->getLength() == 0)
        return;
    try {
        FTInsertionOffset start, end;
        if (!doc->findWordBoundaryAtOffset(position, start, end))
            return;
        const bool misspelled = OnSpellCheckWord && OnSpellCheckWord(doc->getText(start, end));
        // A word found right loses an earlier mark.
        paragraph->changeMisspelledWord(start.offset + 1, end.offset, misspelled);
        paragraph->makeDirty();
        redrawSoon(false);
    } catch (...) {
        // A failing check is abandoned; the next one starts afresh.
    }
}

void FormattedText::clearMisspelledIndicators()
{
    doc->clearMisspelledIndicators();
    doc->optimizeAllParagraphs();
    update(true, true);
}

void FormattedText::clearKeyStrokeTiming()
{
    keyStrokesTotal = 0;
    keyTimeTotal = 0.0;
}
