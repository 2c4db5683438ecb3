// The character formatting commands. Each works on the selection; without
// one on the word the caret stands in; and when the caret stands in no word
// on the pending style, so that the text typed next takes it. A change of
// the document's text is one undo step holding the range's XML form before
// and after. The style toggles switch an attribute off only when the whole
// selection (or the style at the caret) already has it.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUndoManager.h"

// Common path of the formatting commands: choose a range, run change on it between two XML
// snapshots, or hand the caret's style to pending. Both snapshots use the same start and end, so
// change may restyle the text but must not alter its length. An empty pending is allowed; then a
// caret with no range changes nothing. Even so, the text event (if asked for) and the redraw still
// follow.
void FormattedText::formatRange(const QString& undoName, RangeChoice choice, bool raiseTextChanged,
                                const std::function<void(const FTInsertionOffset&, const FTInsertionOffset&)>& change,
                                const std::function<void(FTCharacterStyle&)>& pending)
{
    if (ReadOnly)
        return;
    // The document re-applies the selection after a change: no notice of it.
    const bool held = holdSelectionNotices;
    holdSelectionNotices = true;
    FTInsertionOffset start, end;
    bool found = false;
    // RangeChoice::Link passes over the selection on purpose: the range is then the hyperlink
    // around the caret, even while other text is selected.
    if (choice != RangeChoice::Link && doc->isSelected()) {
        doc->getSelectionRange(start, end);
        found = true;
    } else if (choice == RangeChoice::SelectionOrWord) {
        found = doc->findWordBoundaryAtInsertion(start, end);
    } else {
        // Reached for Link, and for any choice other than SelectionOrWord when nothing is
        // selected.
        found = doc->findHyperLinkBoundaryAtOffset(doc->getInsertionOffset(), start, end);
    }
    if (found) {
        // Must be taken before change runs; afterwards the old styling can no longer be read from
        // the document, and undo would have nothing to return to.
        const QString before = doc->getXML(start, end);
        change(start, end);
        undo->saveContent(undoName, start, end, before, doc->getXML(start, end));
    } else if (pending) {
        // No range, so no text changes and no undo step is saved; only the style found at the
        // caret is altered.
        std::shared_ptr<FTCharacterStyle> style;
        std::shared_ptr<FTStyleRun> run;
        findInsertionReferences(style, run);
        pending(*style);
    }
    // Puts back the value found on entry, not false, so a caller that already holds the notices
    // keeps them held. It comes before callTextChanged so that the host's handler runs with the
    // flag as it was.
    holdSelectionNotices = held;
    if (raiseTextChanged)
        callTextChanged();
    update(true, true);
}

// Turns a yes/no attribute into a formatRange call. The query gives the present state and change
// receives its opposite for the whole range: if the query answers false for a half bold selection,
// on is true and all of it becomes bold; the next call finds true and passes false. The pending
// function does not receive on; it flips the value it finds in the caret's style.
void FormattedText::toggleStyle(const QString& undoName, bool (FormattedText::*query)(bool),
                                void (FTDocument::*change)(const FTInsertionOffset&, const FTInsertionOffset&, bool),
                                const std::function<void(FTCharacterStyle&)>& pending)
{
    // Tested here as well as in formatRange, so that a read-only control does not even run the
    // query.
    if (ReadOnly)
        return;
    // Decided before the range is chosen: by the selection, or by the style at the caret.
    const bool on = !(this->*query)(false);
    // The lambda captures on and change by reference, which holds because formatRange calls it
    // before returning. The standard smart pointers have no ->* operator, so the member pointer is
    // applied to doc.get().
    formatRange(
        undoName, RangeChoice::SelectionOrWord, true, [&](auto& s, auto& e) { (doc.get()->*change)(s, e, on); },
        pending);
}

// The pattern the other toggles follow: an undo name, the query for the present state, the
// document's change for a range, and a lambda for the caret's style. The query and the change must
// concern the same attribute, or the toggle would be decided by the wrong state.
void FormattedText::changeBoldStyle()
{
    toggleStyle(QStringLiteral("Bold"), &FormattedText::selectionBold, &FTDocument::changeBoldStyle,
                [](FTCharacterStyle& style) { style.bold.set(!style.bold.get()); });
}

void FormattedText::changeItalicStyle()
{
    toggleStyle(QStringLiteral("Italic"), &FormattedText::selectionItalic, &FTDocument::changeItalicStyle,
                [](FTCharacterStyle& style) { style.italic.set(!style.italic.get()); });
}

void FormattedText::changeUnderlineStyle()
{
    toggleStyle(QStringLiteral("Underline"), &FormattedText::selectionUnderline, &FTDocument::changeUnderlineStyle,
                [](FTCharacterStyle& style) { style.underline.set(!style.underline.get()); });
}

void FormattedText::changeStrikeThrough()
{
    toggleStyle(QStringLiteral("Strikethrough"), &FormattedText::selectionStrikethrough,
                &FTDocument::changeStrikeThrough,
                [](FTCharacterStyle& style) { style.strikeThrough.set(!style.strikeThrough.get()); });
}

void FormattedText::changeSubscript()
{
    toggleStyle(QStringLiteral("Subscript"), &FormattedText::selectionSubscript, &FTDocument::changeSubscript,
                [](FTCharacterStyle& style) {
                    // Subscript and superscript share the one scriptLevel value, so the caret's
                    // style cannot hold both. The flag tells the direction: true here, false in
                    // changeSuperscript.
                    style.scriptLevel.set(FTUtilities::toggleScriptLevel(style.scriptLevel.get(), true));
                });
}

void FormattedText::changeSuperscript()
{
    toggleStyle(QStringLiteral("Superscript"), &FormattedText::selectionSuperscript, &FTDocument::changeSuperscript,
                [](FTCharacterStyle& style) {
                    style.scriptLevel.set(FTUtilities::toggleScriptLevel(style.scriptLevel.get(), false));
                });
}

// Goes straight to formatRange because plain is no toggle: there is no state to query, and a
// second call does not bring the old styles back.
void FormattedText::changePlainStyle()
{
    formatRange(
        QStringLiteral("Plain"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changePlainStyle(s, e, false); },
        [](FTCharacterStyle& style) { style.setPlain(); });
}

void FormattedText::changeFont(const QString& name)
{
    // The lambdas hold name by reference; they must be used up before formatRange returns, so they
    // may not be stored for later.
    formatRange(
        QStringLiteral("Font"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeFont(name, s, e); },
        [&](FTCharacterStyle& style) { style.fontName.set(name); });
}

// Sets one absolute size over the whole range. Its undo step carries the same name, "Size", as
// those of makeFontBigger and makeFontSmaller.
void FormattedText::changeSize(int size)
{
    formatRange(
        QStringLiteral("Size"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeSize(size, s, e); },
        [&](FTCharacterStyle& style) { style.fontSize.set(size); });
}

// Passes false for raiseTextChanged, as makeFontSmaller does: formatRange does not call
// callTextChanged for it, while the undo step and the redraw happen as for changeSize.
void FormattedText::makeFontBigger()
{
    formatRange(
        QStringLiteral("Size"), RangeChoice::SelectionOrWord, false,
        [&](auto& s, auto& e) { doc->makeFontBigger(s, e); }, [](FTCharacterStyle& style) { style.makeFontBigger(); });
}

void FormattedText::makeFontSmaller()
{
    formatRange(
        QStringLiteral("Size"), RangeChoice::SelectionOrWord, false,
        [&](auto& s, auto& e) { doc->makeFontSmaller(s, e); },
        [](FTCharacterStyle& style) { style.makeFontSmaller(); });
}

void FormattedText::changeTextColor(const Color& color)
{
    formatRange(
        QStringLiteral("Text Color"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeTextColor(s, e, color); },
        [&](FTCharacterStyle& style) { style.textColor.set(color); });
}

void FormattedText::changeBackgroundColor(const Color& color)
{
    formatRange(
        QStringLiteral("Background Color"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeBackgroundColor(s, e, color); },
        [&](FTCharacterStyle& style) { style.backgroundColor.set(color); });
}

// The form without a color removes the background instead of setting one. It shares its undo name
// with the other form, so the two look alike in the undo history.
void FormattedText::changeBackgroundColor()
{
    formatRange(
        QStringLiteral("Background Color"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeBackgroundColor(s, e); },
        [](FTCharacterStyle& style) { style.clearBackgroundColor(); });
}

void FormattedText::changeMark(const Color& color)
{
    formatRange(
        QStringLiteral("Mark"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeMark(s, e, color); },
        [&](FTCharacterStyle& style) { style.setMarkColor(color); });
}

// Removes the mark: setMarkColor without an argument is the counterpart of the call with a color
// in the other form.
void FormattedText::changeMark()
{
    formatRange(
        QStringLiteral("Mark"), RangeChoice::SelectionOrWord, true, [&](auto& s, auto& e) { doc->changeMark(s, e); },
        [](FTCharacterStyle& style) { style.setMarkColor(); });
}

// Works by the style's id, not by its attributes; at the caret only the id is set here.
void FormattedText::changeCharacterStyle(int styleId)
{
    formatRange(
        QStringLiteral("Character Style"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeCharacterStyle(s, e, styleId); },
        [&](FTCharacterStyle& style) { style.setId(styleId); });
}
