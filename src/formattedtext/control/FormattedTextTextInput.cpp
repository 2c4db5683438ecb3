// The control as a text-input client: typed and composed text, the
// editing commands of the text system mapped onto the key handlers, and
// the input method's marked text. Every request holds redraws back, pulls
// a stray caret back into its paragraph and leaves the redraw to the
// deferred-redraw timer. While a mouse press is handled input is dropped.
//
// Flat indexes count the document's characters from 0, each paragraph end
// one; the ranges of the framework's text-input adapter use them as they
// are (its selected range starts at the flat index of the selection).
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/core/TextFunctions.h"

#include <QSet>

namespace {

QSet<QString> lowered(std::initializer_list<const char*> selectors)
{
    QSet<QString> set;
    for (const char* s : selectors)
        set.insert(QString::fromLatin1(s).toLower());
    return set;
}

// Selector groups, compared without regard to case.
const QSet<QString>& leftSelectors()
{
    static const QSet<QString> s = lowered({"moveLeft:", "moveWordLeft:", "moveLeftAndModifySelection:",
                                            "moveWordLeftAndModifySelection:"});
    return s;
}
const QSet<QString>& rightSelectors()
{
    static const QSet<QString> s = lowered({"moveRight:", "moveWordRight:", "moveRightAndModifySelection:",
                                            "moveWordRightAndModifySelection:"});
    return s;
}
const QSet<QString>& upSelectors()
{
    static const QSet<QString> s =
        lowered({"moveUp:", "moveToBeginningOfParagraph:", "moveBackward:", "moveUpAndModifySelection:",
                 "moveToBeginningOfParagraphAndModifySelection:"});
    return s;
}
const QSet<QString>& downSelectors()
{
    static const QSet<QString> s = lowered({"moveDown:", "moveToEndOfParagraph:", "moveForward:",
                                            "moveDownAndModifySelection:", "moveToEndOfParagraphAndModifySelection:"});
    return s;
}
// Home and End: the line's ends, with Ctrl the document's.
const QSet<QString>& homeSelectors()
{
    static const QSet<QString> s =
        lowered({"moveToBeginningOfLine:", "moveToLeftEndOfLine:", "moveToBeginningOfLineAndModifySelection:",
                 "moveToLeftEndOfLineAndModifySelection:", "moveToBeginningOfDocument:",
                 "moveToBeginningOfDocumentAndModifySelection:"});
    return s;
}
const QSet<QString>& endSelectors()
{
    static const QSet<QString> s =
        lowered({"moveToEndOfLine:", "moveToRightEndOfLine:", "moveToEndOfLineAndModifySelection:",
                 "moveToRightEndOfLineAndModifySelection:", "moveToEndOfDocument:",
                 "moveToEndOfDocumentAndModifySelection:"});
    return s;
}
const QSet<QString>& ignoredSelectors()
{
    static const QSet<QString> s =
        lowered({"deleteToEndOfLine:", "deleteToEndOfParagraph:", "deleteToBeginningOfLine:",
                 "deleteToBeginningOfParagraph:", "yank:", "rbToggleOverwriteMode", "cancelOperation:"});
    return s;
}
// Commands after which the view is not brought back to the caret.
const QSet<QString>& scrollingSelectors()
{
    static const QSet<QString> s =
        lowered({"scrollPageDown:", "pageDown:", "pageDownAndModifySelection:", "scrollPageUp:", "pageUp:",
                 "pageUpAndModifySelection:", "scrollToBeginningOfDocument:",
                 "moveToBeginningOfDocumentAndModifySelection:", "scrollToEndOfDocument:",
                 "moveToEndOfDocumentAndModifySelection:"});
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
    TIC_InsertText(text, range);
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
    if (!ReadOnly) {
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

void FormattedText::TIC_DeleteBackward()
{
    bool inhibit = false;
    if (!openInput(inhibit))
        return;
    handleBackwardDelete();
    closeInput(inhibit, true);
}

bool FormattedText::TIC_DoCommand(const QString& selector)
{
    finishComposition();
    bool inhibit = false;
    if (!doc || !openInput(inhibit))
        return true;
    const QString c = selector.toLower();
    if (leftSelectors().contains(c)) {
        handleLeftArrowKey();
        callSelectionChangedEvent();
    } else if (rightSelectors().contains(c)) {
        handleRightArrowKey();
        callSelectionChangedEvent();
    } else if (upSelectors().contains(c)) {
        handleUpArrowKey();
        callSelectionChangedEvent();
    } else if (downSelectors().contains(c)) {
        handleDownArrowKey();
        callSelectionChangedEvent();
    } else if (homeSelectors().contains(c)) {
        handleHomeKey();
        callSelectionChangedEvent();
    } else if (endSelectors().contains(c)) {
        handleEndKey();
        callSelectionChangedEvent();
    } else if (c == QLatin1String("deletebackward:") || c == QLatin1String("deletewordbackward:")) {
        TIC_DeleteBackward();
    } else if (c == QLatin1String("deleteforward:") || c == QLatin1String("deletewordforward:")) {
        handleForwardDelete();
    } else if (c == QLatin1String("insertnewline:") || c == QLatin1String("insertnewlineignoringfieldeditor:")) {
        callKeyDown(EndOfLine.Macintosh);
    } else if (c == QLatin1String("inserttab:") || c == QLatin1String("inserttabignoringfieldeditor:")) {
        if (AutoComplete)
            handleAutoCompleteKey();
        else
            TIC_InsertText(QStringLiteral("\t"), nullptr);
    } else if (c == QLatin1String("scrollpagedown:") || c == QLatin1String("pagedown:")
               || c == QLatin1String("pagedownandmodifyselection:")) {
        HandlePageDown(inhibit);
    } else if (c == QLatin1String("scrollpageup:") || c == QLatin1String("pageup:")
               || c == QLatin1String("pageupandmodifyselection:")) {
        HandlePageUp(inhibit);
    } else if (c == QLatin1String("scrolltobeginningofdocument:")) {
        setInhibitUpdates(inhibit);
        doc->moveToPage(0);
    } else if (c == QLatin1String("scrolltoendofdocument:")) {
        setInhibitUpdates(inhibit);
        doc->moveToPage(doc->getNumberOfPages());
    } else if (!ignoredSelectors().contains(c)) {
        setInhibitUpdates(inhibit);
        return false;
    }
    closeInput(inhibit, !scrollingSelectors().contains(c));
    return true;
}

void FormattedText::moveCaretToBeginning()
{
    setInsertionPoint(0, 0, true);
}
