#include "print/PrintedFields.h"

#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingTextField.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "print/CheckPrintContext.h"
#include "print/TextAreaPrinting.h"

namespace PrintedFields {

namespace {

bool Named(const ::Control& control, const char* name)
{
    return TextEquals(control.Name(), QLatin1String(name));
}

// The text kept for the letter from a field of that name, if any.
QString* KeptText(LetterTexts& kept, const ::Control& field)
{
    if (Named(field, "TfDate"))
        return &kept.date;
    if (Named(field, "TfCheckNo"))
        return &kept.number;
    if (Named(field, "TfPayee"))
        return &kept.payee;
    if (Named(field, "TfAmount"))
        return &kept.amount;
    if (Named(field, "TfFor"))
        return &kept.memo;
    return nullptr;
}

void SetFont(CheckPrintContext& c, const RectControl& element, Graphics& g)
{
    g.SetTextFont(element.TextFont());
    g.SetTextSize(element.TextSize() * c.LS);
}

void SetFont(CheckPrintContext& c, const RectControl& element)
{
    SetFont(c, element, c.g);
}

} // namespace

void PrintDataField(CheckPrintContext& c, MovingTextField& field)
{
    if (QString* kept = KeptText(c.kept, field))
        *kept = field.Text();
    SetFont(c, field);
    if (field.Invisible)
        return;
    if (c.amount > 0 || Named(field, "TfCheckNo")) {
        c.g.DrawString(field.Text(), c.X(field.Left()), c.Y(field.textTop()), c.Length(field.Width()));
        return;
    }
    const int y = c.Y(field.Top() + 0.8 * field.Height());
    c.g.DrawLine(c.X(field.Left()), y,
                 CheckPrintContext::Int((field.Left() + field.Width()) * c.LS + c.OriginX - 12 * c.LS), y);
}

void PrintCaption(CheckPrintContext& c, MovableLabel& label)
{
    SetFont(c, label);
    if (label.Invisible())
        return;
    if (!Named(label, "LblLetterAmount") || c.amount > 0) {
        // As the face shows it: in its style, wrapped only when the caption
        // is and by the same measure, and cut at the caption's box rather
        // than run over the fields below it. The style goes on this box's
        // surface only; the page's own stays as it was.
        const std::unique_ptr<Graphics> box =
            c.g.Clip(c.X(label.Left()), c.Y(label.Top()), c.Length(label.Width()), c.Length(label.Height()));
        SetFont(c, label, *box);
        box->SetBold(label.Bold());
        box->SetItalic(label.Italic());
        box->SetUnderline(label.Underline());
        box->SetForeColor(c.g.ForeColor());
        box->DrawString(label.Text(), 0, c.Y(label.textTop()) - c.Y(label.Top()),
                        label.Multiline() ? c.Length(label.Width()) : 0);
        return;
    }
    if (c.amount == 0) {
        const int y = c.Y(label.Top() + 0.7 * label.Height());
        c.g.DrawLine(c.X(label.Left()), y, c.X(label.Left() + label.Width()), y);
    }
}

void PrintCommentArea(CheckPrintContext& c, MovableTextArea& area)
{
    if (area.Invisible())
        return;
    // For the time of the drawing only; the face shows the old size again.
    const double size = area.TextSize();
    area.SetTextSize(float(size * c.LS));
    DrawTextBlock(c.g, area, c.X(area.Left()), c.Y(area.Top()), c.Length(area.Width()));
    area.SetTextSize(size);
}

} // namespace PrintedFields
