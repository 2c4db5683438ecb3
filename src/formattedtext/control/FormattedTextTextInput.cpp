// The control as a text-input client: typed text and the editing commands
// of the text system go on as keys (FormattedTextKeyboard.cpp), the input
// method's marked text is inserted here. Every request holds redraws back,
// pulls a stray caret back into its paragraph and leaves the redraw to the
// deferred-redraw timer. While a mouse press is handled input is dropped.
//
// Flat indexes count the document's characters from 0, each paragraph end
// one; the ranges of the framework's text-input adapter use them as they
// are (its selected range starts at the flat index of the selection).
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTKeyChar.h"
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/core/TextFunctions.h"

#include <QHash>
#include <QSet>

namespace {

// The key each editing command of the text system stands for, its
// selectors compared without regard to case. A selector's word and
// selection forms are the same key: its handling reads Shift, Ctrl and Alt
// from the keyboard.
const QHash<QString, QChar>& commandKeys()
{
    static const QHash<QString, QChar> keys = [] {
        // Each key with its selectors, separated by blanks.
        const std::pair<char16_t, const char*> groups[] = {
            {FTKeyChar::Left, "moveLeft: moveWordLeft: moveLeftAndModifySelection: moveWordLeftAndModifySelection:"},
            {FTKeyChar::Right,
             "moveRight: moveWordRight: moveRightAndModifySelection: moveWordRightAndModifySelection:"},
            {FTKeyChar::Up,
             "moveUp: moveToBeginningOfParagraph: moveBackward: moveUpAndModifySelection: "
             "moveToBeginningOfParagraphAndModifySelection:"},
            {FTKeyChar::Down,
             "moveDown: moveToEndOfParagraph: moveForward: moveDownAndModifySelection: "
             "moveToEndOfParagraphAndModifySelection:"},
            // Home and End: the line's ends, with Ctrl the document's.
            {FTKeyChar::Home,
             "moveToBeginningOfLine: moveToLeftEndOfLine: moveToBeginningOfLineAndModifySelection: "
             "moveToLeftEndOfLineAndModifySelection: moveToBeginningOfDocument: "
             "moveToBeginningOfDocumentAndModifySelection:"},
            {FTKeyChar::End,
             "moveToEndOfLine: moveToRightEndOfLine: moveToEndOfLineAndModifySelection: "
             "moveToRightEndOfLineAndModifySelection: moveToEndOfDocument: moveToEndOfDocumentAndModifySelection:"},
            {FTKeyChar::Delete, "deleteForward: deleteWordForward:"},
            {FTKeyChar::Return, "insertNewline: insertNewlineIgnoringFieldEditor:"},
            {FTKeyChar::Tab, "insertTab: insertTabIgnoringFieldEditor:"},
            {FTKeyChar::PageUp, "scrollPageUp: pageUp: pageUpAndModifySelection:"},
            {FTKeyChar::PageDown, "scrollPageDown: pageDown: pageDownAndModifySelection:"},
        };
        QHash<QString, QChar> table;
        for (const auto& [key, selectors] : groups)
            for (const QString& selector : QString::fromLatin1(selectors).split(QLatin1Char(' ')))
                table.insert(selector.toLower(), QChar(key));
        return table;
    }();
    return keys;
}

// Commands understood that do nothing.
const QSet<QString>& ignoredSelectors()
{
    static const QSet<QString> s = [] {
        QSet<QString> set;
        for (const char* selector : {"deleteToEndOfLine:", "deleteToEndOfParagraph:", "deleteToBeginningOfLine:",
                                     "deleteToBeginningOfParagraph:", "yank:", "rbToggleOverwriteMode",
                                     "cancelOperation:"})
            set.insert(QString::fromLatin1(selector).toLower());
        return set;
    }();
    return s;
}

} // namespace

bool FormattedText::openInput(bool& inhibit)
{
    if (inMouseDownEvent)
        return false;
    setVisibleCursorState(false);
    inhibit = setInhibitUpdates(true);
    clampCaret();
    return true;
}

void FormattedText::closeInput(bool inhibit, bool scrollToCaret)
{
    doc->blinkCaret(true);
    setInhibitUpdates(inhibit);
    scrollToCaretFlag = scrollToCaret;
    // A command that only scrolled (Page Down) drew the display where it
    // went: the caret it shows again is all that is left to draw.
    if (!scrollToCaret && redrawCaret())
        return;
    redrawSoon(true);
}

void FormattedText::Event_InsertText(const QString& text, std::shared_ptr<TextRange> range)
{
    callInsertTextEvent(text, std::move(range));
}

void FormattedText::callInsertTextEvent(const QString& text, std::shared_ptr<TextRange> range)
{
    finishComposition();
    if (!range && TIC_m_incompleteTextRange)
        range = TIC_m_incompleteTextRange;
    // Text that replaces nothing is a key typed (or a composition ended
    // without marked text): it takes the road of every key.
    if (range)
        TIC_InsertText(text, range);
    else
        callKeyDown(text);
    TIC_m_incompleteTextRange = nullptr;
}

void FormattedText::Event_SetIncompleteText(const QString& text, std::shared_ptr<TextRange> replacementRange,
                                            std::shared_ptr<TextRange>)
{
    finishComposition();
    if (!doc)
        return;
    if (!replacementRange && TIC_m_incompleteTextRange)
        replacementRange = TIC_m_incompleteTextRange;
    const int length = int(FTCodePoints::fromQString(text).size());
    TIC_InsertText(text, replacementRange);
    // The marked text now starts where it was put: at the range it
    // replaced, else just before the caret it left behind.
    const int location = replacementRange
        ? replacementRange->Location
        : TIC_GetOffsetFromInsertionOffset(doc->getInsertionOffset()) - length;
    TIC_m_incompleteTextRange = std::make_shared<TextRange>(location, length);
}

void FormattedText::Event_DiscardIncompleteText()
{
    TIC_DeleteText(TIC_m_incompleteTextRange);
    TIC_m_incompleteTextRange = nullptr;
}

bool FormattedText::Event_DoCommand(const QString& command)
{
    if (OnDoCommand && OnDoCommand(command))
        return true;
    return TIC_DoCommand(command);
}

bool FormattedText::callDoCommand(const QString& command)
{
    return TIC_DoCommand(command);
}

void FormattedText::TIC_InsertText(const QString& text, const std::shared_ptr<TextRange>& range)
{
    bool inhibit = false;
    if (!doc || !openInput(inhibit))
        return;
    if (!ReadOnly)
        typeOver(text, range);
    closeInput(inhibit, true);
}

void FormattedText::TIC_DeleteText(const std::shared_ptr<TextRange>& range)
{
    bool inhibit = false;
    if (!range || !doc || !openInput(inhibit))
        return;
    if (!ReadOnly) {
        // Discarded marked text leaves the document, recorded as a deletion.
        const FTInsertionOffset start = TIC_GetInsertionOffsetFromOffset(range->Location);
        doc->selectSegment(start, start + range->Length);
        if (doc->isSelected() && range->Length > 0) {
            saveUndoDelete(QStringLiteral("Delete"));
            deleteSelected();
        }
    }
    closeInput(inhibit, true);
}

bool FormattedText::TIC_DoCommand(const QString& selector)
{
    if (!doc)
        return true;
    const QString c = selector.toLower();
    if (c == QLatin1String("deletebackward:") || c == QLatin1String("deletewordbackward:")) {
        TIC_DeleteBackward();
        return true;
    }
    const auto key = commandKeys().constFind(c);
    if (key != commandKeys().constEnd()) {
        callKeyDown(QString(key.value()));
        return true;
    }
    finishComposition();
    bool inhibit = false;
    if (!openInput(inhibit))
        return true;
    if (c == QLatin1String("scrolltobeginningofdocument:")) {
        setInhibitUpdates(inhibit);
        doc->moveToPage(0);
    } else if (c == QLatin1String("scrolltoendofdocument:")) {
        setInhibitUpdates(inhibit);
        doc->moveToPage(doc->getNumberOfPages());
    } else if (!ignoredSelectors().contains(c)) {
        setInhibitUpdates(inhibit);
        return false;
    }
    // The document's ends are shown, not the caret.
    closeInput(inhibit, ignoredSelectors().contains(c));
    return true;
}

// The text system's delete-backward: the Backspace key on the one key road.
void FormattedText::TIC_DeleteBackward()
{
    callKeyDown(QString(QChar(FTKeyChar::Backspace)));
}

void FormattedText::moveCaretToBeginning()
{
    setInsertionPoint(0, 0, true);
}
