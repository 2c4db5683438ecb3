// The keyboard dispatch: what a key does when it reaches the control as an
// editing key, and typing itself with its undo record and its events.
// Navigation keys are recognised by the physical key that is down, not by
// the character delivered. Nothing is redrawn here: the deferred redraw
// recomposes and scrolls once for a burst of keys.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/model/FTCustom.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Picture.h"

#include <algorithm>

namespace {

// The original platform's virtual key codes.
enum VirtualKey {
    KeyLeft = 123,
    KeyRight = 124,
    KeyDown = 125,
    KeyUp = 126,
    KeyHome = 115,
    KeyEnd = 119,
    KeyPageUp = 116,
    KeyPageDown = 121,
    KeyKeypadEnter = 76,
    KeyKeypadClear = 71,
    KeyHelp = 114,
};
constexpr int FunctionKeys[] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106};

int keyCode(const QString& key)
{
    return key.isEmpty() ? -1 : int(key.at(0).unicode());
}

bool anyKeyDown(std::initializer_list<int> codes)
{
    return std::any_of(codes.begin(), codes.end(), [](int code) { return Keyboard::AsyncKeyDown(code); });
}

} // namespace

bool FormattedText::callKeyDown(const QString& pressed)
{
    finishComposition();
    if (inMouseDownEvent)
        return true;
    QString key = pressed;
    setVisibleCursorState(false);
    const bool previous = setInhibitUpdates(true);
    clampCaret();
    const int code = keyCode(key);
    // Ctrl is the shortcut key; with a navigation key it moves by words,
    // lines' ends or the document's ends instead.
    if (!isArrowKeyPressed() && !anyKeyDown({KeyHome, KeyEnd, KeyPageUp, KeyPageDown}) && isCommandKeyPressed() && code != 8
        && code != 127) {
        setInhibitUpdates(previous);
        return false;
    }
    const auto finish = [&] {
        doc->blinkCaret(true);
        setInhibitUpdates(previous);
        scrollToCaretFlag = true;
        redrawSoon(true);
        return true;
    };
    if (AutoComplete && code == 9) {
        handleAutoCompleteKey();
        return finish();
    }
    if (handleArrowKeys()) {
        callSelectionChangedEvent();
        return finish();
    }
    if (handlePageKeys(previous))
        return true;
    if (FTPicture* picture = doc->getResizePicture()) {
        if (picture->kind() == FTObject::Kind::Custom && static_cast<FTCustom*>(picture)->callKeyDown(key))
            return finish();
        if (code != 8 && code != 127) {
            // The key replaces the picture: typed where it was.
            handleDeleteKeys(QString(QChar(8)));
            doc->setResizePicture();
        }
    }
    if (handleDeleteKeys(key))
        return finish();
    if (Keyboard::AsyncKeyDown(KeyKeypadEnter))
        key = EndOfLine.Macintosh;
    else if (filterKeys(key))
        return finish();
    if (ReadOnly)
        return finish();
    FTInsertionOffset start = doc->getInsertionOffset();
    if (doc->isSelected()) {
        FTInsertionOffset end;
        saveUndoDelete(QStringLiteral("Delete"));
        doc->getSelectionRange(start, end);
    }
    // The host may replace the key; what is recorded is what is typed.
    if (OnKeyPress)
        OnKeyPress(key);
    typeText(key, start);
    return finish();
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
    const int code = keyCode(key);
    if ((code >= 32 && code <= 127) || code == 13 || code == 9)
        return false;
    if (code >= 0 && code <= 31)
        return true; // control characters are never typed
    for (int f : FunctionKeys)
        if (Keyboard::AsyncKeyDown(f))
            return true;
    return anyKeyDown({KeyKeypadClear, KeyHelp});
}

bool FormattedText::handleArrowKeys()
{
    if (Keyboard::AsyncKeyDown(KeyLeft))
        handleLeftArrowKey();
    else if (Keyboard::AsyncKeyDown(KeyRight))
        handleRightArrowKey();
    else if (Keyboard::AsyncKeyDown(KeyDown))
        handleDownArrowKey();
    else if (Keyboard::AsyncKeyDown(KeyUp))
        handleUpArrowKey();
    else
        return false;
    return true;
}

bool FormattedText::handlePageKeys(bool inhibit)
{
    int key = -1;
    for (int candidate : {KeyHome, KeyEnd, KeyPageUp, KeyPageDown})
        if (Keyboard::AsyncKeyDown(candidate)) {
            key = candidate;
            break;
        }
    if (key < 0)
        return false;
    setInhibitUpdates(inhibit);
    switch (key) {
    case KeyHome: handleHomeKey(); break;
    case KeyEnd: handleEndKey(); break;
    case KeyPageUp: scrollPage(-1); break;
    default: scrollPage(1); break;
    }
    return true;
}

bool FormattedText::handleDeleteKeys(const QString& key)
{
    switch (keyCode(key)) {
    case 8: handleBackwardDelete(); return true;
    case 127: handleForwardDelete(); return true;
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
