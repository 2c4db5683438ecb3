#include "checkface/MovableLabel.h"

#include "app/Messages.h"
#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementDrag.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "checkface/TextMetrics.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Window.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

MovableLabel::MovableLabel(::Window* host, const QString& name, int index) : MovableElement(host, name, index) {}

void MovableLabel::SetInvisible(bool value)
{
    mInvisible = value;
    SetTextColor(ElementColors::ForText(value, Text()));
    Invalidate(true);
}

int MovableLabel::textTop() const
{
    return TextMetrics::TextTop(Top(), TextFont(), TextSize());
}

bool MovableLabel::IsQuickSecondPress(double gap)
{
    const double d = std::floor(gap);
    return d > 130 && d < 500;
}

void MovableLabel::Event_Open()
{
    SetHelpTag(Messages::MovableLabelHelp());
    MovableElement::Event_Open();
}

bool MovableLabel::Event_MouseDown(int x, int y)
{
    (void)x;
    (void)y;
    if (Keyboard::AsyncOptionKey()) {
        drag.Arm();
        return true;
    }
    if (lastMouseDown != 0 && IsQuickSecondPress(Microseconds() / 1000 - lastMouseDown))
        OpenFontPicker();
    lastMouseDown = Microseconds() / 1000;
    return false;
}

void MovableLabel::Event_MouseEnter()
{
    SetParent(nullptr);
}

bool MovableLabel::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    MovableElement::Event_ConstructContextualMenu(base, x, y);
    ElementMenu::Append(base, Messages::PickFont());
    return true;
}

bool MovableLabel::Event_ContextualMenuAction(MenuItem* hitItem)
{
    if (const std::optional<bool> invisible = ElementMenu::PrintChoice(hitItem)) {
        SetInvisible(*invisible);
        SetTextColor(*invisible ? ElementColors::NoPrint() : ElementColors::Printing());
        if (!*invisible)
            for (const char* guide : {"MLExactly", "MLDate", "MLDate1"})
                if (TextEquals(Name(), QString::fromLatin1(guide)))
                    SetTextColor(ElementColors::GuideCaption());
    } else if (ElementMenu::Is(hitItem, Messages::PickFont())) {
        OpenFontPicker();
    }
    Invalidate(true);
    return false;
}

void MovableLabel::OpenFontPicker()
{
    auto* picker = WinMovableLabelFontPicker::Open(this);
    picker->ShowModal();
    picker->Close();
}

void MovableLabel::Event_Close()
{
    ElementHelpers::CloseFontPicker();
    MovableElement::Event_Close();
}

bool MovableLabel::HoldText()
{
    if (ShrinkToFit())
        return true;
    const ::Window* face = Window();
    const QRect now(Left(), Top(), Width(), Height());
    // The elements beside the caption; one it already lies on or over (the
    // card, a text block's area) is behind it and stays so.
    std::vector<QRect> beside;
    for (int i = 0; face && i < face->ControlCount(); ++i) {
        const auto* element = dynamic_cast<const RectControl*>(face->Control(i));
        if (!element || element == this || !element->Visible())
            continue;
        const QRect place(element->Left(), element->Top(), element->Width(), element->Height());
        if (!place.intersects(now))
            beside.push_back(place);
    }
    // A caption of several lines wraps before the first element on its
    // right, or at the face's edge.
    const int faceWidth = face ? face->Width() : now.right() + 1;
    int widest = faceWidth - Left();
    for (const QRect& place : beside)
        if (place.left() > now.right() && place.top() <= now.bottom() && place.bottom() >= now.top())
            widest = std::min(widest, place.left() - Left());
    const QSize needed = SizeHoldingText(std::max(widest, Width()));
    const QRect grown(Left(), Top(), std::max(Width(), needed.width()), std::max(Height(), needed.height()));
    if (grown == now)
        return true;
    const bool free = grown.right() < faceWidth && grown.bottom() < ElementBounds::CheckHeight() &&
                      std::none_of(beside.begin(), beside.end(), [&](const QRect& place) { return place.intersects(grown); });
    if (!free)
        return false;
    SetWidth(grown.width());
    SetHeight(grown.height());
    return true;
}

void MovableLabel::PrintOn(CheckPrintContext& c)
{
    c.SetFont(*this);
    if (Invisible())
        return;
    if (this != c.face.LblLetterAmount || c.check.cents > 0) {
        // As the face shows it: in its style, wrapped only when the caption
        // is and by the same measure, smaller when the face shows it so,
        // and cut at the caption's box rather than run over the fields
        // below it. The style goes on this box's surface only; the page's
        // own stays as it was.
        const std::unique_ptr<Graphics> box = c.g.Clip(c.X(Left()), c.Y(Top()), c.Length(Width()), c.Length(Height()));
        const QString shown = c.TextOf(*this, Text());
        box->SetTextFont(TextFont());
        box->SetTextSize(TextSize() * c.LS);
        box->SetBold(Bold());
        box->SetItalic(Italic());
        box->SetUnderline(Underline());
        box->SetForeColor(c.g.ForeColor());
        const double full = box->CurrentFont().Size();
        FitText(*box, shown, c.Length(Width()), c.Length(Height()));
        // A smaller text keeps its baseline where its ascent puts it.
        const double baseline = (c.Y(textTop()) - c.Y(Top())) * box->CurrentFont().Size() / full;
        box->DrawString(shown, 0, baseline, Multiline() ? c.Length(Width()) : 0);
        return;
    }
    if (c.check.cents == 0) {
        const int y = c.Y(Top() + 0.7 * Height());
        c.g.DrawLine(c.X(Left()), y, c.X(Left() + Width()), y);
    }
}
