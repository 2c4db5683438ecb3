/*
 * Edits a copy of a caption's look on a sample label and writes it back on OK. Open creates the
 * hidden window and then sets ML; a single-shot timer started by the constructor later loads the
 * caption into the sample, matches the controls to it and shows the window. From then on the list,
 * the popup and the toggles change the sample. PbOK_Action tries the sample's look on the caption
 * and puts the old look back if the text cannot be held. ML and ElementHelpers::FontPickerWindow
 * tie the picker to the rest of the program and are released on closing.
 */
#include "checkface/WinMovableLabelFontPicker.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "checkface/CustomBevelButton.h"
#include "checkface/ElementHelpers.h"
#include "checkface/MovableLabel.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Fonts.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"

#include <cmath>

namespace {

// Makes one 27 by 27 toggle at the given left edge. The callers pass 19, 46 and 73, each 27
// further on, so the three buttons touch without overlapping.
CustomBevelButton* StyleToggle(Window* window, const QString& name, const QString& caption, int left)
{
    auto* button = new CustomBevelButton(window, name);
    button->SetBounds(left, 112, 27, 27);
    button->SetCaption(caption);
    button->SetTextFont(QStringLiteral("Times"));
    button->SetTextSize(16);
    button->SetBackColor(Color::RGB(0x00, 0x80, 0xFF));
    return button;
}

// What OK copies from the sample to the caption.
struct Look
{
    QString font;
    double size;
    bool bold, italic, underline;
};

// The values follow the order of Look's fields. The last three are all bool, so a swapped pair
// would compile and silently mix up the styles.
Look LookOf(const Label& label)
{
    return {label.TextFont(), label.TextSize(), label.Bold(), label.Italic(), label.Underline()};
}

// Counterpart of LookOf: a field added to Look must be added in both, or OK would not copy it and
// a refused look would not be fully undone.
void Give(Label& label, const Look& look)
{
    label.SetTextFont(look.font);
    label.SetTextSize(look.size);
    label.SetBold(look.bold);
    label.SetItalic(look.italic);
    label.SetUnderline(look.underline);
}

} // namespace

WinMovableLabelFontPicker::WinMovableLabelFontPicker()
{
    SetTitle(Messages::PickFont());
    SetFrame(FrameMovableModal);
    SetWidth(429);
    SetHeight(314);

    LblSample = new Label(this, QStringLiteral("LblSample"));
    LblSample->SetBounds(20, 23, 99, 80);
    LblSample->SetText(QStringLiteral("Untitled"));
    LblSample->SetMultiline(true);
    // A size too large for the sample's box shows the text smaller, whole,
    // rather than a part of it.
    LblSample->SetShrinkToFit(true);

    BevelButtonBold = StyleToggle(this, QStringLiteral("BevelButtonBold"), QStringLiteral("B"), 19);
    BevelButtonBold->SetBold(true);
    BevelButtonItalic = StyleToggle(this, QStringLiteral("BevelButtonItalic"), QStringLiteral("I"), 46);
    BevelButtonItalic->SetItalic(true);
    BevelButtonUnderline = StyleToggle(this, QStringLiteral("BevelButtonUnderline"), QStringLiteral("U"), 73);
    BevelButtonUnderline->SetUnderline(true);

    PopupMenu2 = new PopupMenu(this, QStringLiteral("PopupMenu2"));
    PopupMenu2->SetBounds(20, 145, 80, 20);

    PbCancel = new PushButton(this, QStringLiteral("PbCancel"));
    PbCancel->SetBounds(20, 242, 78, 20);
    PbCancel->SetCaption(QStringLiteral("Cancel"));
    PbCancel->SetCancel(true);

    PbOK = new PushButton(this, QStringLiteral("PbOK"));
    PbOK->SetBounds(20, 274, 80, 20);
    PbOK->SetCaption(QStringLiteral("OK"));
    PbOK->SetDefault(true);

    Listbox1 = new Listbox(this, QStringLiteral("Listbox1"));
    Listbox1->SetBounds(120, 23, 308, 291);
    Listbox1->SetColumnCount(1);
    Listbox1->UseFocusRing = false;

    Listbox1->OnOpen = [this] { Listbox1_Open(); };
    Listbox1->OnMouseDown = [this](int x, int y) { return Listbox1_MouseDown(x, y); };
    Listbox1->OnKeyDown = [this](const QString& key) { return Listbox1_KeyDown(key); };
    // Draws the text of a row in the font family that the row names, so the list is its own
    // preview.
    Listbox1->OnCellTextPaint = [this](Graphics& g, int row, int column, int, int) {
        g.SetTextFont(Listbox1->Cell(row, column));
        return false;
    };
    PopupMenu2->OnOpen = [this] { PopupMenu2_Open(); };
    PopupMenu2->OnChange = [this] { PopupMenu2_Change(); };
    BevelButtonBold->OnAction = [this] { ToggleStyle(BevelButtonBold, &Label::Bold, &Label::SetBold); };
    BevelButtonItalic->OnAction = [this] { ToggleStyle(BevelButtonItalic, &Label::Italic, &Label::SetItalic); };
    BevelButtonUnderline->OnAction = [this] {
        ToggleStyle(BevelButtonUnderline, &Label::Underline, &Label::SetUnderline);
    };
    PbOK->OnAction = [this] { PbOK_Action(); };
    PbCancel->OnAction = [this] { Close(); };

    // ML is still nullptr here, as Open sets it only after the constructor has returned. Loading
    // the caption therefore waits for this timer, which fires once after 100 ms; its action is
    // also what makes the window visible.
    TimerAppear = std::make_unique<Timer>();
    TimerAppear->SetPeriod(100);
    TimerAppear->AddActionHandler([this](Timer&) { Dispatch([this] { TimerAppear_Action(); }); });
    TimerAppear->SetMode(Timer::ModeSingle);
}

WinMovableLabelFontPicker::~WinMovableLabelFontPicker()
{
    // The global is cleared only if it still points here, since a later Open may have put another
    // picker in it.
    if (ElementHelpers::FontPickerWindow == this)
        ElementHelpers::FontPickerWindow = nullptr;
}

WinMovableLabelFontPicker* WinMovableLabelFontPicker::Open(MovableLabel* caption)
{
    auto* picker = Window::Create<WinMovableLabelFontPicker>();
    ElementHelpers::FontPickerWindow = picker;
    picker->ML = caption;
    return picker;
}

// Sorting comes after all rows are added, and TimerAppear_Action looks for the caption's font by
// row, so it needs the list filled and in its final order.
void WinMovableLabelFontPicker::Listbox1_Open()
{
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    for (const QString& family : Fonts::Families())
        Listbox1->AddRow(family);
    Listbox1->SetSortedColumn(0);
    Listbox1->Sort();
}

// Row r holds the size SmallestPoints + r, from row 0 for 7 to row 21 for 28. SizeRowFor relies on
// this order without reading the rows.
void WinMovableLabelFontPicker::PopupMenu2_Open()
{
    for (int size = SmallestPoints; size <= LargestPoints; ++size)
        PopupMenu2->AddRow(QString::number(size));
}

void WinMovableLabelFontPicker::PopupMenu2_Change()
{
    // A negative index means that no size is chosen; the sample then keeps the size it has.
    if (PopupMenu2->ListIndex() < 0)
        return;
    // Points become layout pixels here: choosing 12 gives the sample 12 * 1.5 = 18. The list takes
    // the same size, so its font previews match the sample.
    LblSample->SetTextSize(Val(PopupMenu2->List(PopupMenu2->ListIndex())) * PixelsPerPoint);
    Listbox1->SetTextSize(LblSample->TextSize());
}

int WinMovableLabelFontPicker::SizeRowFor(double captionSize)
{
    // Rounding down lets a size between two rows select the smaller one: 19 / 1.5 is 12.67, so 12
    // points and row 5. A caption size of 10 gives 6 points, below the smallest, and 43.5 gives
    // 29, above the largest; both return -1.
    const double points = std::floor(captionSize / PixelsPerPoint);
    return points >= SmallestPoints && points <= LargestPoints ? int(points) - SmallestPoints : -1;
}

// Loads the caption into the sample first and then sets the controls from the sample, so they
// agree with what OK would copy. Without a caption it returns early and the window stays hidden.
void WinMovableLabelFontPicker::TimerAppear_Action()
{
    if (!ML)
        return;
    LblSample->SetText(ML->Text());
    LblSample->SetTextSize(ML->TextSize());
    Listbox1->SetTextSize(ML->TextSize());
    LblSample->SetTextFont(ML->TextFont());
    // A font with "system" in its name is replaced before the list is searched below, so the
    // search looks for LucidaGrande. As OK copies the sample's font, the caption gets LucidaGrande
    // too, even when the user changed only the size.
    if (InStr(LblSample->TextFont(), QStringLiteral("system")) > 0)
        LblSample->SetTextFont(QStringLiteral("LucidaGrande"));
    LblSample->SetBold(ML->Bold());
    LblSample->SetItalic(ML->Italic());
    LblSample->SetUnderline(ML->Underline());
    SetLeft(ML->Left() + 200);
    SetTop(ML->Top());
    BevelButtonBold->SetSelected(LblSample->Bold());
    BevelButtonItalic->SetSelected(LblSample->Italic());
    BevelButtonUnderline->SetSelected(LblSample->Underline());
    // When no row fits, the popup is left alone and the sample keeps the caption's exact size.
    const int row = SizeRowFor(LblSample->TextSize());
    if (row >= 0)
        PopupMenu2->SetListIndex(row);
    // Selects the first row with the sample's font and scrolls to it. If no family matches, no row
    // is selected here and the sample's font stays.
    for (int i = 0; i < Listbox1->ListCount(); ++i) {
        if (TextEquals(Listbox1->Cell(i, 0), LblSample->TextFont())) {
            Listbox1->SetListIndex(i);
            Listbox1->SetScrollPosition(i);
            break;
        }
    }
    // Shown last, so the window appears with its controls already set.
    SetVisible(true);
}

bool WinMovableLabelFontPicker::Listbox1_MouseDown(int x, int y)
{
    const int row = Listbox1->RowFromXY(x, y);
    const int column = Listbox1->ColumnFromXY(x, y);
    // A press below the last row leaves the sample's font as it is.
    if (row >= 0 && column >= 0)
        LblSample->SetTextFont(Listbox1->Cell(row, column));
    return false;
}

// Jumps to the first family that begins with the typed key. The search starts at the top every
// time, so repeating a letter finds the same row. A key that matches no family returns false.
bool WinMovableLabelFontPicker::Listbox1_KeyDown(const QString& key)
{
    for (int i = 0; i < Listbox1->ListCount(); ++i) {
        if (TextEquals(Listbox1->Cell(i, 0).left(1), key)) {
            Listbox1->SetListIndex(i);
            return true;
        }
    }
    return false;
}

// One routine serves the three styles through pointers to Label's getter and setter. The new state
// is the opposite of the sample's, not of the button's, and the button is then set to match, so
// the two cannot drift apart.
void WinMovableLabelFontPicker::ToggleStyle(CustomBevelButton* toggle, bool (Label::*get)() const,
                                            void (Label::*set)(bool))
{
    const bool on = !(LblSample->*get)();
    (LblSample->*set)(on);
    toggle->SetSelected(on);
}

void WinMovableLabelFontPicker::PbOK_Action()
{
    if (!ML)
        return;
    // The caption takes the sample only where its whole text then has room
    // of its own; otherwise it stays as it was and the user is told why.
    const Look before = LookOf(*ML);
    Give(*ML, LookOf(*LblSample));
    if (ML->HoldText())
        return;
    // The old look is back before the alert is shown. The alert names the text with its line
    // breaks turned into spaces, and the size in points: a sample size of 18 reads as 12.
    Give(*ML, before);
    Alerts::Show(Messages::NoRoomForCaption()
                     .arg(ML->Text().replace(QLatin1Char('\r'), QLatin1Char(' ')))
                     .arg(LblSample->TextSize() / PixelsPerPoint));
}

void WinMovableLabelFontPicker::Event_Close()
{
    // However the window closes (Cancel, the close box, the caption or the
    // application), it lets go of its caption and of the global reference.
    ML = nullptr;
    if (ElementHelpers::FontPickerWindow == this)
        ElementHelpers::FontPickerWindow = nullptr;
}
