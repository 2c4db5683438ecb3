/*
 * Turns one row of a face's element table into a control. The type of the last, unnamed argument
 * picks the Make overload; its value is not read. Controls are mostly made by New, which
 * constructs them with the face and the row's name and places them through PlaceAt, with WithFont
 * adding the row's font. The bank number and MICR line blocks go through Embedded instead, and a
 * text box is made by the face itself. Expect lets a caller check a row's kind, which no Make
 * does.
 */
#include "checkface/ElementTable.h"

#include "app/Messages.h"
#include "checkface/PicBox.h"

namespace {

// One function for every kind of element: a copy per kind, folded
// together by the optimiser, reads to gcc's bounds check as one kind's
// object used as another's.
void PlaceAt(RectControl* control, RectControl* parent, const CheckFace::Place& at)
{
    // The bounds are set before the parent, with the row's numbers passed on unchanged. A null
    // parent leaves the control's parent as it was constructed.
    control->SetBounds(at.left, at.top, at.width, at.height);
    control->SetEnabled(true);
    if (parent)
        control->SetParent(parent);
}

template <class T>
T* New(CheckFace& f, const ElementSpec& s, RectControl* parent)
{
    // T must be constructible from the face and a name; the signature picture also takes an index
    // and so is not made here.
    T* control = new T(&f.Face(), s.name);
    PlaceAt(control, parent, s.at);
    return control;
}

template <class T>
T* WithFont(T* control, const ElementSpec& s)
{
    // Returns the control with its own type, so that calls can be nested or chained. A row that
    // names no font or size passes on an empty name and 0.
    control->SetTextFont(s.font);
    control->SetTextSize(s.size);
    return control;
}

template <class T>
T* Embedded(CheckFace& f, const ElementSpec& s, T* block)
{
    // These blocks have no constructor arguments here, so the name is set separately, before the
    // block joins the face. The row's parent plays no part.
    block->SetName(s.name);
    block->EmbedWithin(&f.Face(), s.at.left, s.at.top, s.at.width, s.at.height);
    return block;
}

} // namespace

// A caption: transparent, black and left-aligned.
MovableLabel* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovableLabel*)
{
    auto* label = New<MovableLabel>(f, s, parent);
    label->SetTransparent(true);
    label->SetTextAlign(Label::AlignDefault);
    label->SetTextColor(Color::RGB(0, 0, 0));
    WithFont(label, s)->SetMultiline(s.multiline);
    label->SetText(s.caption);
    return label;
}

// A data field: bordered, black on white, left-aligned, in the tab chain.
MovingTextField* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovingTextField*)
{
    auto* field = WithFont(New<MovingTextField>(f, s, parent), s);
    field->SetTextColor(Color::RGB(0, 0, 0));
    field->SetBackColor(Color::RGB(255, 255, 255));
    field->SetHasBorder(true);
    field->SetAlignment(TextField::AlignDefault);
    // The row's caption becomes the cue text; the field's own text is not set here.
    field->SetCueText(s.caption);
    field->SetTabStop(true);
    field->SetTabIndex(s.tabIndex);
    return field;
}

// The first member of the signature boxes' array.
PicBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, PicBox*)
{
    // The 0 is the index in the array, the argument that New does not pass.
    auto* picture = new PicBox(&f.Face(), s.name, 0);
    PlaceAt(picture, parent, s.at);
    return picture;
}

DollarBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, DollarBox*)
{
    return New<DollarBox>(f, s, parent);
}

MovingLine* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovingLine*)
{
    return New<MovingLine>(f, s, parent);
}

DottedLine* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, DottedLine*)
{
    return New<DottedLine>(f, s, parent);
}

// A free text block; its size is the editor's.
TextBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl*, TextBox*)
{
    // Only the name, place and size reach the face; the row's other members have no effect on a
    // text box.
    return f.NewTextBox(s.name, s.at, s.size);
}

// The bank number; its caption is its cue text.
TextFieldBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl*, TextFieldBox*)
{
    auto* block = new TextFieldBox();
    block->ratio = 2;
    block->CueText = s.caption;
    block->triggeredbymenu = false;
    // Set before Embedded, so that the handler and the fields above are in place however early the
    // block opens. The lambda holds the face by reference and the block by pointer, so both must
    // be alive when it runs.
    block->OnOpen = [&f, block] { f.BankNumberOpened(*block); };
    return Embedded(f, s, block);
}

MICRLineBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl*, MICRLineBox*)
{
    auto* line = new MICRLineBox();
    line->ratio = 1;
    // As for the bank number, the handler is set before the line is embedded.
    line->OnOpen = [&f, line] { f.MICRLineOpened(*line); };
    return Embedded(f, s, line);
}

BackBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, BackBox*)
{
    auto* box = New<BackBox>(f, s, parent);
    box->SetHelpTag(Messages::BackBoxHelp());
    return box;
}

Label* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, Label*)
{
    auto* label = WithFont(New<Label>(f, s, parent), s);
    label->SetMultiline(s.multiline);
    label->SetText(s.caption);
    return label;
}

Rectangle* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, Rectangle*)
{
    // Only name, parent and place are used; colours and borders keep the control's defaults.
    return New<Rectangle>(f, s, parent);
}

RoundRectangle* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, RoundRectangle*)
{
    return New<RoundRectangle>(f, s, parent);
}

PushButton* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, PushButton*)
{
    auto* button = WithFont(New<PushButton>(f, s, parent), s);
    button->SetCaption(s.caption);
    return button;
}

CheckBox* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, CheckBox*)
{
    // The font is applied before the caption, and the tab index comes from the row as for the data
    // fields.
    auto* box = WithFont(New<CheckBox>(f, s, parent), s);
    box->SetCaption(s.caption);
    box->SetTabIndex(s.tabIndex);
    return box;
}

MiniMenu* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MiniMenu*)
{
    // A caption in the row is not used, and the list's rows are not filled here.
    auto* list = WithFont(New<MiniMenu>(f, s, parent), s);
    list->SetTabIndex(s.tabIndex);
    return list;
}

MovableTextArea* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovableTextArea*)
{
    // The area starts without text from the row; a caption there is not used.
    auto* area = WithFont(New<MovableTextArea>(f, s, parent), s);
    area->SetTabIndex(s.tabIndex);
    return area;
}

CvsBadge* ElementBuilder::Make(CheckFace& f, const ElementSpec& s, RectControl* parent, CvsBadge*)
{
    return New<CvsBadge>(f, s, parent);
}

void ElementBuilder::Expect(const ElementSpec& spec, ElementKind kind)
{
    // Throws std::logic_error naming the element when the row's kind differs from the one
    // expected; a match passes silently.
    if (spec.kind != kind)
        throw std::logic_error("the element " + spec.name.toStdString() + " is not of its member's kind");
}
