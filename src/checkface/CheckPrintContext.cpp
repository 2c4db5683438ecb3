#include "checkface/CheckPrintContext.h"

#include "checkface/CheckFace.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Control.h"

CheckPrintContext::CheckPrintContext(Graphics& g, const CheckFace& face)
    : g(g), face(face), check(face.TheCheck()), kept(face.LetterTextsOf())
{
}

void CheckPrintContext::SetFont(const RectControl& element) const
{
    g.SetTextFont(element.TextFont());
    g.SetTextSize(element.TextSize() * LS);
}
