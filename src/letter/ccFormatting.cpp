/*
 * Shows the formatting at the editor's selection and turns the user's choices into change calls on
 * the edited text. UpdateData copies a snapshot into the controls and remembers which
 * FormattedText it came from; the commands then act on that one, which they get from Target().
 * While a snapshot is being shown, Target() gives null, so the controls' own change handlers
 * cannot format the text in return. The font list is folded away below the strip, and ShowFontList
 * resizes the hosting control whenever it opens or closes.
 */
#include "letter/ccFormatting.h"

#include "app/BundlePictures.h"
#include "checkface/FontList.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/app/Beep.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/SegmentedControl.h"
#include "letter/CanvasButton.h"
#include "letter/ColorCanvas.h"
#include "letter/cPMNumbersOnly.h"
#include "letter/clsInspectorData.h"

#include <vector>

namespace {

// The height of the strip of controls along the bar's top edge.
constexpr int StripHeight = 24;

// The keys that apply a typed size or spacing: Return, Enter and Tab.
bool IsApplyKey(const QString& key)
{
    return key == QString(QChar(13)) || key == QString(QChar(3)) || key == QString(QChar(9));
}

// Adds bare segments. The alignment icons are set by index afterwards, and the style letters are
// painted by SegCvsStyle on top.
void AddSegments(SegmentedControl& control, int count, int width)
{
    for (int i = 0; i < count; ++i) {
        SegmentedControlItem item;
        item.Width = width;
        control.Items().push_back(item);
    }
}

} // namespace

ccFormatting::ccFormatting()
{
    SetWidth(688);
    // Tall enough for the strip and the open font list, which ends at 20 + 313 = 333.
    SetHeight(340);
    SetHasBackColor(false);
    CreateControls();
}

void ccFormatting::CreateControls()
{
    // Neither separator flag is set for this box, so only whole numbers can be typed.
    cmbFontSize = new cPMNumbersOnly(this, QStringLiteral("cmbFontSize"));
    cmbFontSize->SetBounds(225, 1, 40, 18);
    cmbFontSize->DisableAutoComplete();
    for (const char* size : {"7", "8", "9", "10", "12", "14", "18", "24", "32", "72"})
        cmbFontSize->AddRow(QString::fromLatin1(size));
    // Selected before the handlers are attached, so that this first row is not applied as a size.
    cmbFontSize->SetListIndex(0);
    cmbFontSize->OnChange = [this] { SetFontSize(ToInt32(Val(cmbFontSize->Text()))); };
    cmbFontSize->OnTextChanged = [this] { SetFontSize(ToInt32(Val(cmbFontSize->Text()))); };
    cmbFontSize->OnKeyDown = [this](const QString& key) { return cmbFontSize_KeyDown(key); };

    colorText = new ColorCanvas(this, QStringLiteral("colorText"));
    colorText->SetBounds(283, 0, 22, 20);
    colorText->OnColorChange = [this] { SetFontColor(colorText->c); };

    colorTextBackground = new ColorCanvas(this, QStringLiteral("colorTextBackground"));
    colorTextBackground->SetBounds(310, 0, 22, 20);
    colorTextBackground->OnColorChange = [this] { SetFontBackColor(colorTextBackground->c); };

    // The letter stands on the background swatch; a press on it is the swatch's.
    StaticText2 = new Label(this, QStringLiteral("StaticText2"));
    StaticText2->SetBounds(315, -1, 17, 20);
    StaticText2->SetParent(colorTextBackground);
    StaticText2->SetText(QStringLiteral("A"));
    StaticText2->SetBold(true);
    StaticText2->SetClickThrough(true);

    StaticText1 = new Label(this, QStringLiteral("StaticText1"));
    StaticText1->SetBounds(269, 0, 17, 20);
    StaticText1->SetText(QStringLiteral("A"));
    StaticText1->SetBold(true);
    StaticText1->SetTextColor(Color::RGB(0xFF, 0, 0));

    cmbLineSpacing = new cPMNumbersOnly(this, QStringLiteral("cmbLineSpacing"));
    cmbLineSpacing->SetBounds(639, 5, 44, 14);
    cmbLineSpacing->SetTextSize(9);
    cmbLineSpacing->DisableAutoComplete();
    for (const char* spacing : {"0.25", "0.5", "1", "1.5", "2", "2.5", "3"})
        cmbLineSpacing->AddRow(QString::fromLatin1(spacing));
    cmbLineSpacing->SetListIndex(0);
    // The dot matches the rows above and the text that QString::number writes in UpdateData.
    cmbLineSpacing->OnOpen = [this] { cmbLineSpacing->bSeparatorIsDot = true; };
    // There is no OnTextChanged here, unlike in the size box: a typed spacing such as "1.5" is
    // applied by cmbLineSpacing_KeyDown once it is complete.
    cmbLineSpacing->OnChange = [this] { SetLineSpacing(Val(cmbLineSpacing->Text())); };
    cmbLineSpacing->OnKeyDown = [this](const QString& key) { return cmbLineSpacing_KeyDown(key); };

    segStyle = new SegmentedControl(this, QStringLiteral("segStyle"));
    segStyle->SetBounds(354, -2, 104, 24);
    // Styles combine, so several segments may be on at once; the alignments below exclude one
    // another.
    segStyle->SelectionType = SegmentedControl::SelectionMultiple;
    AddSegments(*segStyle, 4, 26);
    segStyle->SizeToFit();
    // The order bold, italic, underline, strikethrough must stay the same here, in UpdateData's
    // list and in the letters of SegCvsStyle_Paint, since only the index links them.
    segStyle->OnAction = [this](int index) {
        switch (index) {
        case 0: SetBold(); break;
        case 1: SetItalic(); break;
        case 2: SetUnderline(); break;
        case 3: SetStrikethrough(); break;
        default: break;
        }
    };

    segAlignment = new SegmentedControl(this, QStringLiteral("segAlignment"));
    segAlignment->SetBounds(477, -2, 104, 24);
    segAlignment->SelectionType = SegmentedControl::SelectionSingle;
    AddSegments(*segAlignment, 3, 34);
    segAlignment->Items()[0].Icon = BundlePictures::AlignLeft();
    segAlignment->Items()[1].Icon = BundlePictures::AlignCenter();
    segAlignment->Items()[2].Icon = BundlePictures::AlignRight();
    segAlignment->SizeToFit();
    // Segments count from 0, alignments from 1: the middle segment, index 1, becomes 2, centred.
    // UpdateData reads iAlignment by the same numbers.
    segAlignment->OnAction = [this](int index) { SetAlignment(index + 1); };

    Listbox1 = new Listbox(this, QStringLiteral("Listbox1"));
    Listbox1->SetBounds(2, 20, 219, 313);
    Listbox1->SetVisible(false);
    Listbox1->SetColumnCount(1);
    Listbox1->SetHasHeading(false);
    Listbox1->SetHasBorder(true);
    Listbox1->SetScrollBarVertical(true);
    Listbox1->SetScrollBarHorizontal(false);
    Listbox1->SetTextSize(16);
    Listbox1->SetTabStop(false);
    Listbox1->OnOpen = [this] { Listbox1_Open(); };
    Listbox1->OnCellClick = [this](int row, int, int, int) { return Listbox1_CellClick(row); };
    Listbox1->OnCellTextPaint = [this](Graphics& g, int row, int, int x, int y) {
        return Listbox1_CellTextPaint(g, row, x, y);
    };
    Listbox1->OnKeyDown = [this](const QString& key) { return Listbox1_KeyDown(key); };
    // Covers leaving the list without a choice; it relies on CanvasButton1_Action having given the
    // list the focus.
    Listbox1->OnLostFocus = [this] { ShowFontList(false); };

    CanvasButton1 = new CanvasButton(this, QStringLiteral("CanvasButton1"));
    CanvasButton1->SetBounds(2, 0, 219, 20);
    CanvasButton1->SetCaption(QStringLiteral("System"));
    CanvasButton1->SetTextFont(QStringLiteral("System"));
    CanvasButton1->SetTextSize(12);
    CanvasButton1->SetBackdrop(BundlePictures::popup());
    CanvasButton1->OnAction = [this] { CanvasButton1_Action(); };

    // The style letters lie over their segments and let presses through.
    SegCvsStyle = new Canvas(this, QStringLiteral("SegCvsStyle"));
    SegCvsStyle->SetBounds(356, 0, 109, 20);
    SegCvsStyle->SetClickThrough(true);
    SegCvsStyle->OnPaint = [this](Graphics& g) { SegCvsStyle_Paint(g); };

    CvsLineSpacing = new Canvas(this, QStringLiteral("CvsLineSpacing"));
    CvsLineSpacing->SetBounds(588, 1, 49, 19);
    CvsLineSpacing->OnPaint = [this](Graphics& g) { CvsLineSpacing_Paint(g); };
}

// Showing a snapshot -----------------------------------------------------------

void ccFormatting::UpdateData(const clsInspectorData& data)
{
    // A control is set only when it shows something else: a key typed
    // in the same look repaints none of them.
    const auto setText = [](cPMNumbersOnly& box, const QString& text) {
        if (box.Text() != text)
            box.SetText(text);
    };
    const auto setColor = [](ColorCanvas& swatch, const Color& colour) {
        if (!(swatch.c == colour))
            swatch.SetColor(colour);
    };
    // Takes one flag for each segment, in order, and must not be given more flags than there are
    // segments. The segments are refreshed once at the end, and only if a flag differed.
    const auto select = [](SegmentedControl& segments, const std::vector<bool>& selected) {
        bool changed = false;
        for (size_t i = 0; i < selected.size(); ++i) {
            changed = changed || segments.Items()[i].Selected != selected[i];
            segments.Items()[i].Selected = selected[i];
        }
        if (changed)
            segments.UpdateSegments();
    };
    // Setting a text may run the box's change handlers, which call SetFontSize or SetLineSpacing.
    // With this flag up they find no target, so they neither change the letter nor beep.
    bUpdating = true;
    try {
        if (CanvasButton1->Caption() != data.sFontName)
            CanvasButton1->SetCaption(data.sFontName);
        setText(*cmbFontSize, QString::number(data.iFontSize));
        select(*segStyle, {data.bBold, data.bItalic, data.bUnderline, data.bStrikethrough});
        setColor(*colorText, data.cFontColor);
        // Several background colours in one selection have no single value to show, so the swatch
        // turns white.
        setColor(*colorTextBackground, data.bMultipleFontBackColor ? Color::RGB(0xFF, 0xFF, 0xFF) : data.cFontBackColor);
        // Any other value leaves the segments as they are.
        if (data.iAlignment >= 1 && data.iAlignment <= 3)
            select(*segAlignment, {data.iAlignment == 1, data.iAlignment == 2, data.iAlignment == 3});
        setText(*cmbLineSpacing, QString::number(data.dLineSpacing));
        // Set last: if a control throws before this, the commands keep their former target.
        ft = data.oControl;
    } catch (...) {
        // Left up, the flag would keep Target() null and the bar's commands would do nothing.
        bUpdating = false;
        throw;
    }
    bUpdating = false;
}

// Commands -----------------------------------------------------------------------

FormattedText* ccFormatting::Target() const
{
    // Every command goes through here, so this one test keeps them all quiet during UpdateData.
    return bUpdating ? nullptr : ft;
}

void ccFormatting::SetBold()
{
    if (FormattedText* target = Target())
        target->changeBoldStyle();
}

void ccFormatting::SetItalic()
{
    if (FormattedText* target = Target())
        target->changeItalicStyle();
}

void ccFormatting::SetUnderline()
{
    if (FormattedText* target = Target())
        target->changeUnderlineStyle();
}

void ccFormatting::SetStrikethrough()
{
    if (FormattedText* target = Target())
        target->changeStrikeThrough();
}

void ccFormatting::SetFont(const QString& name)
{
    if (FormattedText* target = Target())
        target->changeFont(name);
}

// Sizes from 3 to 72 are applied; 2 or 73 only beeps and the text keeps its size. The target is
// checked first, so a snapshot with a size outside the range makes no sound.
void ccFormatting::SetFontSize(int size)
{
    FormattedText* target = Target();
    if (!target)
        return;
    if (size >= 3 && size <= 72)
        target->changeSize(size);
    else
        Beep();
}

void ccFormatting::SetFontColor(const Color& colour)
{
    if (FormattedText* target = Target())
        target->changeTextColor(colour);
}

void ccFormatting::SetFontBackColor(const Color& colour)
{
    if (FormattedText* target = Target())
        target->changeBackgroundColor(colour);
}

void ccFormatting::SetAlignment(int alignment)
{
    FormattedText* target = Target();
    if (!target)
        return;
    switch (alignment) {
    case 1: target->changeLeftAlignment(); break;
    case 2: target->changeCenterAlignment(); break;
    case 3: target->changeRightAlignment(); break;
    default: break;
    }
}

// Accepts 0.25 to 10, more than the list offers: 5 can be typed, while 0.2 or 11 beeps and changes
// nothing.
void ccFormatting::SetLineSpacing(double spacing)
{
    FormattedText* target = Target();
    if (!target)
        return;
    if (spacing >= 0.25 && spacing <= 10)
        target->changeLineSpacing(spacing);
    else
        Beep();
}

void ccFormatting::SetParagraphBackColor(const Color& colour)
{
    if (FormattedText* target = Target())
        target->changeParagraphBackgroundColor(colour);
}

// Control handlers -----------------------------------------------------------------

bool ccFormatting::cmbFontSize_KeyDown(const QString& key)
{
    // Other keys go on to the number filter of cPMNumbersOnly.
    if (!IsApplyKey(key))
        return false;
    SetFontSize(ToInt32(Val(cmbFontSize->Text())));
    // True consumes the key, so it ends here after applying the size.
    return true;
}

bool ccFormatting::cmbLineSpacing_KeyDown(const QString& key)
{
    if (!IsApplyKey(key))
        return false;
    SetLineSpacing(Val(cmbLineSpacing->Text()));
    return true;
}

void ccFormatting::Listbox1_Open()
{
    FontList::Fill(*Listbox1);
}

// The font's name comes from the row's tag, which FontList::Fill has to set; the painting reads it
// too. The button shows the choice at once, in the font itself, without waiting for the next
// UpdateData.
bool ccFormatting::Listbox1_CellClick(int row)
{
    const QString name = Listbox1->RowTag(row).toString();
    CanvasButton1->SetCaption(name);
    CanvasButton1->SetTextFont(name);
    SetFont(name);
    ShowFontList(false);
    return true;
}

bool ccFormatting::Listbox1_CellTextPaint(Graphics& g, int row, int x, int y)
{
    (void)x;
    (void)y;
    // Each row appears in its own font. Nothing is drawn here: the settings are left in g, and
    // false leaves the drawing to the list.
    g.SetTextFont(Listbox1->RowTag(row).toString());
    g.SetTextSize(Listbox1->TextSize());
    return false;
}

// Escape closes the list. Any other key selects the first row that begins with it, whatever the
// case: "t" finds the first font under T, and a second "t" finds the same row again. Selecting
// does not apply the font; a click on the row does.
bool ccFormatting::Listbox1_KeyDown(const QString& key)
{
    if (key == QString(QChar(27))) {
        ShowFontList(false);
        return true;
    }
    for (int row = 0; row < Listbox1->ListCount(); ++row) {
        if (Listbox1->Cell(row, 0).left(1).compare(key, Qt::CaseInsensitive) == 0) {
            Listbox1->SetListIndex(row);
            break;
        }
    }
    // True even without a match, so no key is passed on from the list.
    return true;
}

void ccFormatting::CanvasButton1_Action()
{
    ShowFontList(!Listbox1->Visible());
    // Without the focus the list would get no keys, and leaving it would not close it.
    if (Listbox1->Visible())
        Listbox1->SetFocus();
}

void ccFormatting::ShowFontList(bool show)
{
    // Opening makes the host at least 20 + 313 = 333 high but never lowers a taller one; closing
    // always returns it to the 24 of the strip. Without a host only the list's visibility changes.
    if (EmbeddedWindowControl* host = Host())
        host->SetHeight(show ? std::max(host->Height(), Listbox1->Top() + Listbox1->Height()) : StripHeight);
    Listbox1->SetVisible(show);
}

void ccFormatting::Event_Open()
{
    // Begins folded, which also brings the host down to the strip's height.
    ShowFontList(false);
}

void ccFormatting::SegCvsStyle_Paint(Graphics& g)
{
    // With a height of 20 this is 14, rounded down from 14.6.
    const int baseline = int(SegCvsStyle->Height() * 0.73);
    g.SetBold(true);
    // The positions follow the segments: these are 26 wide from 354 and the canvas begins at 356,
    // so the second spans about 24 to 50 here and its "I" stands at 40. Moving either control or
    // changing the width means moving the letters.
    g.DrawString(QStringLiteral("B"), 11, baseline);
    g.SetBold(false);
    g.SetItalic(true);
    g.DrawString(QStringLiteral("I"), 40, baseline);
    g.SetItalic(false);
    g.SetUnderline(true);
    g.DrawString(QStringLiteral("U"), 64, baseline);
    g.SetUnderline(false);
    g.DrawString(QStringLiteral("S"), 92, baseline);
    // The strike through the "S" is a line of its own, 5 pixels above the baseline.
    g.DrawLine(91, baseline - 5, 101, baseline - 5);
}

void ccFormatting::CvsLineSpacing_Paint(Graphics& g)
{
    g.SetTextSize(9);
    // Both words end at this edge, 49 - 5 = 44: a word 20 pixels wide begins at 24.
    const int right = CvsLineSpacing->Width() - 5;
    g.DrawString(QStringLiteral("Line"), int(right - g.StringWidth(QStringLiteral("Line"))), 8);
    g.DrawString(QStringLiteral("Spacing"), int(right - g.StringWidth(QStringLiteral("Spacing"))), 17);
}
