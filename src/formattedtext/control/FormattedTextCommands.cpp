// The host's commands on whole paragraphs (alignment, line spacing,
// background colour, margins and spacing), on links, on the drawing effects
// of text and on letter case; each one undo step at most.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTUndoManager.h"

#include <optional>

// The paragraph commands below hand their change to formatParagraphs, which runs it between
// saveOriginalParagraph and saveNewParagraph, so that the history holds the state on either side
// of it. Links, drawing effects and letter case go to formatRange instead, with a RangeChoice and
// a callback that takes the start and end to work on. The document makes the change itself; the
// control adds the undo name, the notice that the text changed and the redraw. Selection notices
// are held while a paragraph change runs, and the former setting is put back before
// callTextChanged.
void FormattedText::formatParagraphs(const QString& undoName, const std::function<void()>& change)
{
    if (!undo)
        return; // closed: a formatting bar that lost its focus late changes nothing
    const bool held = holdSelectionNotices;
    holdSelectionNotices = true;
    // The paragraphs of the selection (or the caret's) before and after.
    undo->saveOriginalParagraph(undoName);
    change();
    undo->saveNewParagraph();
    holdSelectionNotices = held;
    callTextChanged();
    update(true, true);
}

void FormattedText::changeLeftAlignment()
{
    // The test of ReadOnly stands in each command because formatParagraphs has none: it also
    // serves changeParagraphMarigns, which may work on a read-only control. The alignment numbers
    // are 1 for left, 2 for center and 3 for right.
    if (!ReadOnly)
        formatParagraphs(QStringLiteral("Left Alignment"), [this] { doc->setParagraphAlignment(1); });
}

void FormattedText::changeCenterAlignment()
{
    if (!ReadOnly)
        formatParagraphs(QStringLiteral("Center Alignment"), [this] { doc->setParagraphAlignment(2); });
}

void FormattedText::changeRightAlignment()
{
    if (!ReadOnly)
        formatParagraphs(QStringLiteral("Right Alignment"), [this] { doc->setParagraphAlignment(3); });
}

void FormattedText::changeLineSpacing(double spacing)
{
    // Capturing by reference holds here because formatParagraphs calls the change before it
    // returns and keeps no copy of it.
    if (!ReadOnly)
        formatParagraphs(QStringLiteral("Line Spacing"), [&] { doc->setLineSpacing(spacing); });
}

void FormattedText::changeParagraphBackgroundColor()
{
    // An empty optional means no colour at all, which is not the same as white: it leads to the
    // document's overload without a colour.
    paragraphColor(std::nullopt);
}

void FormattedText::changeParagraphBackgroundColor(const Color& color)
{
    paragraphColor(color);
}

void FormattedText::paragraphColor(const std::optional<Color>& color)
{
    if (ReadOnly)
        return;
    formatParagraphs(QStringLiteral("Paragraph Color"), [&] {
        // Without a selection both offsets stay at the caret, so the change falls on the caret's
        // paragraph; with one, getSelectionRange overwrites both.
        FTInsertionOffset start = doc->getInsertionOffset(), end = start;
        if (doc->isSelected())
            doc->getSelectionRange(start, end);
        if (color)
            doc->changeParagraphBackgroundColor(start, end, *color);
        else
            doc->changeParagraphBackgroundColor(start, end);
    });
}

void FormattedText::changeParagraphMarigns(FTParagraph* paragraph, double firstIndent, double leftMargin,
                                           double rightMargin, double beforeSpace, double afterSpace)
{
    if (!paragraph)
        return;
    // One paragraph is a range of one: index 4 goes on as first 4 and last 4.
    const int index = paragraph->getAbsoluteIndex();
    changeParagraphMarigns(index, index, firstIndent, leftMargin, rightMargin, beforeSpace, afterSpace);
}

void FormattedText::changeParagraphMarigns(int first, int last, double firstIndent, double leftMargin,
                                           double rightMargin, double beforeSpace, double afterSpace)
{
    // A host command on the paragraphs' geometry: it works on a read-only
    // control too, but only with margins that leave the text room.
    if (!isValidParagraphMargins(leftMargin, rightMargin, firstIndent))
        return;
    formatParagraphs(QStringLiteral("Paragraph Margins"), [&] {
        // Both ends are included: first 2 and last 4 change paragraphs 2, 3 and 4.
        for (int i = first; i <= last; ++i) {
            FTParagraph* p = doc->getParagraph(i);
            // A missing paragraph ends the loop, so a last index beyond the document does no harm:
            // 0 to 99 over three paragraphs changes 0, 1 and 2 and stops at 3.
            if (!p)
                break;
            p->setFirstIndent(firstIndent);
            p->setLeftMargin(leftMargin);
            p->setRightMargin(rightMargin);
            p->setBeforeSpace(beforeSpace);
            p->setAfterSpace(afterSpace);
        }
    });
}

void FormattedText::changeHyperLink(const QString& target, bool inNewWindow)
{
    formatRange(
        QStringLiteral("hyperlink"), RangeChoice::SelectionOrLink, false,
        [&](auto& s, auto& e) { doc->ChangeHyperLink(s, e, target, inNewWindow); }, nullptr);
}

void FormattedText::changeHyperLinkColor(const Color& normal, const Color& rollover, const Color& visited,
                                         const Color& disabled, bool underlineNormal, bool underlineRollover,
                                         bool underlineVisited, bool underlineDisabled)
{
    // Colours and removal ask for RangeChoice::Link, while changeHyperLink also accepts a
    // selection, which need not be a link yet.
    formatRange(
        QStringLiteral("hyperlinkcolor"), RangeChoice::Link, false,
        [&](auto& s, auto& e) {
            doc->ChangeHyperLinkColor(s, e, normal, rollover, visited, disabled, underlineNormal, underlineRollover,
                                      underlineVisited, underlineDisabled);
        },
        nullptr);
}

void FormattedText::removeHyperLink()
{
    formatRange(
        QStringLiteral("hyperlink"), RangeChoice::Link, false, [&](auto& s, auto& e) { doc->removeHyperLink(s, e); },
        nullptr);
}

void FormattedText::ChangeOpacity(double opacity)
{
    formatRange(
        QStringLiteral("opacity"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeOpacity(opacity, s, e); }, nullptr);
}

void FormattedText::ChangeShadow(bool hasShadow, const Color& color, double offset, double blur, double opacity,
                                 double angle)
{
    formatRange(
        QStringLiteral("Shadow"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->ChangeShadow(hasShadow, color, offset, blur, opacity, angle, s, e); }, nullptr);
}

void FormattedText::changeToLowerCase()
{
    formatRange(
        QStringLiteral("Lower Case"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeToLowerCase(s, e); }, nullptr);
}

void FormattedText::changeToTitleCase()
{
    formatRange(
        QStringLiteral("Title Case"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeToTitleCase(s, e); }, nullptr);
}

void FormattedText::changeToUpperCase()
{
    formatRange(
        QStringLiteral("Upper Case"), RangeChoice::SelectionOrWord, true,
        [&](auto& s, auto& e) { doc->changeToUpperCase(s, e); }, nullptr);
}

void FormattedText::changeMarginGuides(bool show)
{
    // The guides belong to the view and not to the text: no undo step, no callTextChanged and no
    // test of ReadOnly, just a redraw.
    ShowMarginGuides = show;
    update(true, true);
}
