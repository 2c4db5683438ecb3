/*
 * Gathers what one print pass needs and answers from it the font and the text of an element.
 */
#include "checkface/CheckPrintContext.h"

#include "checkface/CheckFace.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Control.h"

CheckPrintContext::CheckPrintContext(Graphics& g, const CheckFace& face)
    : CheckPrintContext(g, face, face.ShownRecord())
{
    // Set in the body because a delegating constructor can have no other member initializers; the
    // constructor it delegates to has just set false.
    faceCheck = true;
}

CheckPrintContext::CheckPrintContext(Graphics& g, const CheckFace& face, const QueueRecord& record)
    : g(g), face(face), record(record), check(record.check), faceCheck(false), kept(face.LetterTextsOf(record.check))
{
}

void CheckPrintContext::SetFont(const RectControl& element) const
{
    g.SetTextFont(element.TextFont());
    g.SetTextSize(element.TextSize() * LS);
}

QString CheckPrintContext::TextOf(const RectControl& element, const QString& own) const
{
    return face.CheckText(&element, check).value_or(own);
}
