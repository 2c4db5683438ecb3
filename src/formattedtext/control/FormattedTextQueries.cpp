// The selection's attributes as the host's formatting bar asks for them,
// and setting the selection from outside. Each query passes a value no item
// holds, so that it learns the common value, or 0, 0.0 or the empty text
// when the selection mixes values.
#include "formattedtext/control/FormattedText.h"

// These flag queries hand any through unchanged and return the document's answer as it is. Nothing
// is cached in the control, so each call reflects the selection at that moment, and doc must exist
// before the host asks.
bool FormattedText::selectionBold(bool any) { return doc->selectionBold(any); }
bool FormattedText::selectionItalic(bool any) { return doc->selectionItalic(any); }
bool FormattedText::selectionUnderline(bool any) { return doc->selectionUnderline(any); }
bool FormattedText::selectionStrikethrough(bool any) { return doc->selectionStrikethrough(any); }
bool FormattedText::selectionSubscript(bool any) { return doc->selectionSubscript(any); }
bool FormattedText::selectionSuperscript(bool any) { return doc->selectionSuperscript(any); }
bool FormattedText::selectionMarked(bool any) { return doc->selectionMarked(any); }
QString FormattedText::selectionFontName() { return doc->selectionFontName(QString()); }
int FormattedText::selectionFontSize() { return doc->selectionFontSize(-1); }
// The colour comes with a second answer in uniform, which the document fills in. A caller has to
// look at uniform before showing the colour as that of the whole selection.
Color FormattedText::selectionFontColor(bool& uniform) { return doc->selectionFontColor(uniform); }
Color FormattedText::selectionBackgroundColor(bool& uniform) { return doc->selectionBackgroundColor(uniform); }
bool FormattedText::selectionHasBackgroundColor(bool& uniform) { return doc->selectionIsBackgroundColorDefined(uniform); }
int FormattedText::selectionAlignment() { return doc->selectionAlignment(-1); }
double FormattedText::selectionLineSpacing() { return doc->selectionLineSpacing(-1.0); }
// The integer -1 becomes -1.0 on the way in if the document takes a double.
double FormattedText::SelectionOpacity() { return doc->selectionOpacity(-1); }
QString FormattedText::selectionHyperLink(bool& inNewWindow) { return doc->selectionHyperLink(inNewWindow); }

// The eight references go on in the order they came, four colours and then four underline flags.
// Two of the same type swapped here would still compile, so keep both lists in step.
bool FormattedText::selectionHyperLinkColor(Color& normal, Color& rollover, Color& visited, Color& disabled,
                                            bool& underlineNormal, bool& underlineRollover, bool& underlineVisited,
                                            bool& underlineDisabled)
{
    return doc->selectionHyperLinkColor(normal, rollover, visited, disabled, underlineNormal, underlineRollover,
                                        underlineVisited, underlineDisabled);
}

// Blur, offset, angle and opacity are four doubles in a row, which the compiler can't tell apart;
// their order must match the document's.
bool FormattedText::SelectionShadow(Color& color, double& blur, double& offset, double& angle, double& opacity,
                                    bool any)
{
    return doc->selectionShadow(color, blur, offset, angle, opacity, any);
}

// The document only changes its selection; the update that follows is what brings the change to
// the display.
void FormattedText::selectAll()
{
    doc->selectAll();
    update(true, true);
}

// Both overloads end in the same update, so the host needs no redraw of its own after setting a
// selection.
void FormattedText::selectSegment(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    doc->selectSegment(start, end);
    update(true, true);
}

// Paragraphs and offsets count from 0, and an offset lies between characters: from (0, 0) to (0,
// 3) covers the first three characters of the first paragraph.
void FormattedText::selectSegment(int startParagraph, int startOffset, int endParagraph, int endOffset)
{
    doc->selectSegment(startParagraph, startOffset, endParagraph, endOffset);
    update(true, true);
}
