// The control's one road for a key: every key goes through callKeyDown,
// whether it was typed into the control (the text system hands its
// commands and typed text on here), forwarded by the completion list or
// sent by Return. A custom object in resize mode has the first claim on it;
// then the key moves the caret, scrolls, deletes, completes a word or is
// typed, with its undo record and its events. Keys are told by the key
// string delivered (FTKeyChar), the modifiers by the keyboard's state. Nothing is redrawn here: the
// deferred redraw recomposes and scrolls once for a burst of keys.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTKeyChar.h"
#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Picture.h"

#include <algorithm>

namespace {

int keyCode(const QString& key)
{
    return key.isEmpty() ? -1 : int(key.at(0).unicode());
}

// With Ctrl held a key that types (a character, Return) is a shortcut for
// the menus; the caret, page, delete and Tab keys act.
bool typesText(int code)
{
    return code == FTKeyChar::Return || code == FTKeyChar::KeypadEnter
           || (code >= 32 && code != FTKeyChar::Delete);
}

} // namespace

bool FormattedText::callKeyDown(const QString& key)
{
    finishComposition();
    if (inMouseDownEvent)
        return true;
    const int code = keyCode(key);
    if (isCommandKeyPressed() && typesText(code) && !isArrowKeyPressed())
        return false;
    bool inhibit = false;
    openInput(inhibit);
    bool scroll = true;
    FTPicture* picture = doc->getResizePicture();
    if (picture && picture->callKeyDown(key)) {
        // The object took it.
    } else if (handleArrowKeys(code)) {
        callSelectionChangedEvent();
    } else if (code == FTKeyChar::Home || code == FTKeyChar::End) {
        // Ctrl+Shift selects to the document's end and leaves the view.
        scroll = !(Keyboard::CommandKey() && Keyboard::ShiftKey());
        code == FTKeyChar::Home ? handleHomeKey() : handleEndKey();
        callSelectionChangedEvent();
    } else if (handlePageKeys(code, inhibit)) {
        scroll = false;
    } else if (!handleDeleteKeys(key)) {
        if (AutoComplete && code == FTKeyChar::Tab)
            handleAutoCompleteKey();
        else if (!ReadOnly && !filterKeys(key))
            typeKey(code == FTKeyChar::KeypadEnter ? EndOfLine.Macintosh : key);
    }
    closeInput(inhibit, scroll);
    return true;
}

void FormattedText::typeKey(QString key)
{
    // The host may replace the key; what is recorded is what is typed.
    if (OnKeyPress)
        OnKeyPress(key);
    typeOver(key, nullptr);
}

void FormattedText::typeOver(const QString& text, const std::shared_ptr<TextRange>& range)
{
    FTInsertionOffset start = doc->getInsertionOffset(), end;
    if (range) {
        // The span the text replaces (an input method's marked text).
        start = TIC_GetInsertionOffsetFromOffset(range->Location);
        doc->selectSegment(start, start + range->Length);
        doc->getSelectionRange(start, end);
    } else if (doc->isSelected()) {
        saveUndoDelete(QStringLiteral("Delete"));
        doc->getSelectionRange(start, end);
    }
    if (!start.isSet())
        start = doc->getInsertionOffset();
    typeText(text, start);
}

void FormattedText::typeText(const QString& text, const FTInsertionOffset& start)
{
    const double began = Microseconds();
    if (text == EndOfLine.Macintosh || text == EndOfLine())
        typingScattered = true;
    else
        noteTyping();
    undo->saveTyping(text, start);
    if (text == EndOfLine.Macintosh || text == EndOfLine())
        doc->compose(); // the layout is brought up to date before the paragraph is split
    doc->insertString(text, styleBinding.get());
    setStyleBinding(nullptr);
    ++keyStrokesTotal;
    keyTimeTotal += Microseconds() - began;
    callTextChanged();
}

void FormattedText::clampCaret()
{
    FTParagraph* paragraph = doc->getInsertionPoint().getCurrentParagraph();
    if (paragraph && doc->getInsertionOffset().offset > paragraph->getLength())
        doc->setInsertionPoint(paragraph, paragraph->getLength(), false);
}

bool FormattedText::filterKeys(const QString& key) const
{
    // Control characters are never typed; Tab and Return are.
    const int code = keyCode(key);
    return code < 32 && code != FTKeyChar::Tab && code != FTKeyChar::Return && code != FTKeyChar::KeypadEnter;
}

bool FormattedText::handleArrowKeys(int code)
{
    switch (code) {
    case FTKeyChar::Left: handleLeftArrowKey(); return true;
    case FTKeyChar::Right: handleRightArrowKey(); return true;
    case FTKeyChar::Up: handleUpArrowKey(); return true;
    case FTKeyChar::Down: handleDownArrowKey(); return true;
    default: return false;
    }
}

bool FormattedText::handlePageKeys(int code, bool inhibit)
{
    switch (code) {
    case FTKeyChar::PageUp: HandlePageUp(inhibit); return true;
    case FTKeyChar::PageDown: HandlePageDown(inhibit); return true;
    default: return false;
    }
}

bool FormattedText::handleDeleteKeys(const QString& key)
{
    switch (keyCode(key)) {
    case FTKeyChar::Backspace: handleBackwardDelete(); return true;
    case FTKeyChar::Delete: handleForwardDelete(); return true;
    default: return false;
    }
}

void FormattedText::scrollPage(int direction)
{
    if (!vScrollbar || !picDisplay)
        return;
    const int target = vScrollbar->Value() + direction * picDisplay->Height();
    vScrollTo(std::clamp(target, 0, vScrollbar->Maximum()));
}
