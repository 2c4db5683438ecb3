/*
 * Builds a styled editor with its formatting bar and font list, and carries out both ends of the
 * editing cycle. ShowEditor moves the block into view, shows the bar, hides overlapping elements
 * of Win and starts the press watch; TimerHideEditor_Action stores the text and undoes those
 * steps. Sizes and fonts are applied to the editor's selection, so their handlers give the focus
 * back to the editor, and the size list in turn follows the selection. The keep mode lives in
 * keepTextAreaVisible and is carried from one opening to the next through the preferences.
 */
#include "checkface/TextBox.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CustomPopupMenu.h"
#include "checkface/ElementMenu.h"
#include "checkface/FontList.h"
#include "checkface/TextBlockGeometry.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/TextArea.h"

#include <algorithm>
#include <cmath>

namespace {

// The button starts hidden, because SetBarVisible shows the whole bar during editing. ToggleStyle
// later switches the blue background on and off to mark an active style.
BevelButton* StyleButton(Window* block, const QString& name, const QString& caption, int left)
{
    auto* button = new BevelButton(block, name);
    button->SetBounds(left, 0, 27, 27);
    button->SetCaption(caption);
    button->SetTextFont(QStringLiteral("Times"));
    button->SetTextSize(16);
    button->SetBackColor(Color::RGB(0x00, 0x80, 0xFF));
    button->SetHelpTag(QStringLiteral("28"));
    button->SetVisible(false);
    return button;
}

} // namespace

TextBox::TextBox() : TextBlock(224, 408)
{
    TextArea1 = new TextArea(this, QStringLiteral("TextArea1"));
    TextArea1->SetBounds(0, 28, 224, 100);
    TextArea1->LockRight = true;
    TextArea1->SetVisible(false);
    TextArea1->SetStyled(true);
    TextArea1->SetTextSize(10);
    TextArea1->SetScrollbarVertical(false);
    TextArea1->SetScrollbarHorizontal(false);
    TextArea1->SetAlignment(TextArea::AlignLeft);
    TextArea1->OnKeyDown = [](const QString& key) { return key == QString(QChar(27)); };
    // Both a moved selection and a regained focus bring the size list in line with the text under
    // the selection.
    TextArea1->OnSelChange = [this] { FollowSelectionSize(); };
    TextArea1->OnGotFocus = [this] { FollowSelectionSize(); };
    TextArea1->OnLostFocus = [this] { TextArea1_LostFocus(); };
    // The preview is the editor's rendering: it is painted again when the
    // text or a format changes, and at no other time it could show otherwise.
    TextArea1->OnContentsChange = [this] {
        // ShowMe stays null until MakeShowMe runs further down, so the pointer is tested before
        // its visibility.
        if (ShowMe && ShowMe->Visible())
            ShowMe->Invalidate(true);
    };
    TextArea1->OnConstructContextualMenu = [this](MenuItem& base, int, int) {
        return TextArea1_ConstructContextualMenu(base);
    };
    TextArea1->OnContextualMenuAction = [this](MenuItem* hit) { return TextArea1_ContextualMenuAction(hit); };

    MakeShowMe(0, 28, 224, 100);

    CloseLabel = new Label(this, QStringLiteral("CloseLabel"));
    CloseLabel->SetBounds(-44, 27, 23, 35);
    CloseLabel->SetText(QStringLiteral("×"));
    CloseLabel->SetTextFont(QStringLiteral("Segoe UI Symbol"));
    CloseLabel->SetTextSize(20);
    CloseLabel->OnMouseEnter = [this] { CloseLabel->SetTextColor(Color::RGB(0x80, 0x80, 0x80)); };
    CloseLabel->OnMouseExit = [this] { CloseLabel->SetTextColor(Color::RGB(0, 0, 0)); };
    CloseLabel->OnMouseDown = [](int, int) { return false; };

    PopupMenu1 = new CustomPopupMenu(this, QStringLiteral("PopupMenu1"));
    PopupMenu1->SetBounds(81, 0, 52, 22);
    PopupMenu1->SetTextSize(12);
    PopupMenu1->AddRows({"7", "8", "9", "10", "11", "12", "14", "16", "18", "20"});
    PopupMenu1->SetListIndex(0);
    PopupMenu1->SetVisible(false);
    PopupMenu1->OnChange = [this] { PopupMenu1_Change(); };

    FontButton = new BevelButton(this, QStringLiteral("FontButton"));
    FontButton->SetBounds(133, 0, 90, 27);
    FontButton->SetCaption(QStringLiteral("Font"));
    FontButton->SetVisible(false);
    FontButton->OnAction = [this] { FontButton_Action(); };

    BevelButtonBold = StyleButton(this, QStringLiteral("BevelButtonBold"), QStringLiteral("B"), 0);
    BevelButtonBold->SetBold(true);
    BevelButtonItalic = StyleButton(this, QStringLiteral("BevelButtonItalic"), QStringLiteral("I"), 27);
    BevelButtonItalic->SetItalic(true);
    BevelButtonUnderline = StyleButton(this, QStringLiteral("BevelButtonUnderline"), QStringLiteral("U"), 54);
    BevelButtonUnderline->SetUnderline(true);
    // ToggleStyle takes the getter and setter as member pointers, so one routine serves all three
    // styles.
    BevelButtonBold->OnAction = [this] { ToggleStyle(BevelButtonBold, &TextArea::SelBold, &TextArea::SetSelBold); };
    BevelButtonItalic->OnAction = [this] {
        ToggleStyle(BevelButtonItalic, &TextArea::SelItalic, &TextArea::SetSelItalic);
    };
    BevelButtonUnderline->OnAction = [this] {
        ToggleStyle(BevelButtonUnderline, &TextArea::SelUnderline, &TextArea::SetSelUnderline);
    };

    Listbox1 = new Listbox(this, QStringLiteral("Listbox1"));
    Listbox1->SetBounds(4, 27, 219, 379);
    Listbox1->SetColumnCount(1);
    Listbox1->SetTextSize(16);
    Listbox1->UseFocusRing = false;
    Listbox1->SetVisible(false);
    Listbox1->OnOpen = [this] { Listbox1_Open(); };
    Listbox1->OnCellClick = [this](int row, int, int, int) { return Listbox1_CellClick(row); };
    Listbox1->OnKeyDown = [this](const QString& key) { return Listbox1_KeyDown(key); };
    // However the list loses the focus, it closes and the editor takes the focus again, so typing
    // continues in the text.
    Listbox1->OnLostFocus = [this] {
        Listbox1->SetVisible(false);
        TextArea1->SetFocus();
    };
    // Each row is drawn in the font it names; the row's tag holds that font name, which
    // Listbox1_CellClick also reads.
    Listbox1->OnCellTextPaint = [this](Graphics& g, int row, int, int, int) {
        g.SetTextFont(Listbox1->RowTag(row).toString());
        return false;
    };
    Listbox1->OnMouseDown = [](int, int) { return false; };

    MakeCycleTimers(100);
}

// Defined here, where Timer.h is included: destroying the base's unique_ptr<Timer> members needs
// the complete type, which the header only declares.
TextBox::~TextBox() = default;

// Position of the editor's top rather than the block's, since the bar occupies the space above the
// text.
int TextBox::myTop() const
{
    return Top() + TextArea1->Top();
}

// Inverse of myTop: with the editor 28 below the block's top, a value of 100 puts the block at 72.
// Zero leaves the position unchanged.
void TextBox::SetMyTop(int value)
{
    if (value != 0)
        SetTop(value - TextArea1->Top());
}

// The block's type name is part of the key, so the keep mode is remembered for each block
// separately.
QString TextBox::KeepKey() const
{
    return BlockTypeName() + QStringLiteral("KeepTextAreaVisible");
}

void TextBox::Event_Open()
{
    // Without preferences, or without a stored value, the block opens in preview mode. The null
    // test has to come first because the later operands dereference Prefs.
    const bool keep = ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(KeepKey())
        && TextEquals(ModuleGlobals::Prefs->Value(KeepKey()), QStringLiteral("True"));
    if (keep) {
        keepTextAreaVisible = true;
        TextArea1->SetVisible(true);
        ShowMe->SetVisible(false);
    } else {
        TextArea1->SetVisible(false);
        ShowMe->SetVisible(true);
    }
    // Replaces the size set in the constructor by the list's current entry in editor units: entry
    // 7 with a ratio of 1.5 gives 10.5.
    TextArea1->SetTextSize(Val(PopupMenu1->Text()) * ratio);
    OpenBlock();
    // The face's handler runs last, when the visibility and the text size are already set and
    // OpenBlock has run.
    if (OnOpen)
        OnOpen();
}

void TextBox::Event_Activate()
{
    ShowMe->Invalidate(true);
}

// Writes the keep mode in both cases, so a mode switched off from the editor's menu, which changes
// only the member, reaches the preferences here.
void TextBox::Event_Close()
{
    CloseBlock();
    if (ModuleGlobals::Prefs)
        ModuleGlobals::Prefs->Value(KeepKey(), keepTextAreaVisible ? QStringLiteral("True") : QStringLiteral("False"));
}

// Shows the editor's rendering when there is text, and otherwise the cue in gray, or in light blue
// when the block is not to be printed. The baseline comes from the editor's text size, not from
// the cue's own size of 14.
void TextBox::ShowMe_Paint(Graphics& g)
{
    if (!TextArea1->IsEmpty()) {
        PaintRendering(g);
        return;
    }
    g.SetForeColor(Invisible ? Color::RGB(0x63, 0xC1, 0xFF) : Color::RGB(0x80, 0x80, 0x80));
    g.SetTextSize(14);
    const int baseline = int(TextArea1->TextSize());
    // A cue longer than the preview (a translation) wraps inside it.
    g.DrawString(CueText, 3, baseline, g.Width() - 3);
    // Only the cue takes presses; beneath the rest lie captions and fields.
    double width = 0;
    // The wrap width must match the one given to DrawString, or the hit area would not fit the
    // drawn lines. In a preview 224 wide both use 221.
    const QStringList lines = g.WrappedLines(CueText, g.Width() - 3);
    for (const QString& line : lines)
        width = std::max(width, g.StringWidth(line));
    // The area starts at the ascent above the baseline, is as wide as the widest line and as high
    // as all lines together. Rounding up keeps fractional edges inside it.
    ShowMe->SetHitArea(QRect(3, int(baseline - g.TextAscent()), int(std::ceil(width)) + 1,
                             int(std::ceil(g.TextHeight() * double(lines.size())))));
}

bool TextBox::ShowMe_ConstructContextualMenu(MenuItem& base)
{
    TextBlock::ShowMe_ConstructContextualMenu(base);
    ElementMenu::Append(base, Messages::KeepEditorVisible());
    return true;
}

bool TextBox::ShowMe_ContextualMenuAction(MenuItem* hitItem)
{
    // Only the keep item is handled here; everything else goes to the base class, which knows the
    // printing and editing items.
    if (!ElementMenu::Is(hitItem, Messages::KeepEditorVisible()))
        return TextBlock::ShowMe_ContextualMenuAction(hitItem);
    keepTextAreaVisible = true;
    TextArea1->SetVisible(true);
    ShowMe->SetVisible(false);
    if (ModuleGlobals::Prefs)
        ModuleGlobals::Prefs->Value(KeepKey(), QStringLiteral("True"));
    return false;
}

bool TextBox::TextArea1_ConstructContextualMenu(MenuItem& base)
{
    ConstructPrintMenu(base);
    ElementMenu::Append(base, Messages::ShowControls());
    ElementMenu::Append(base, Messages::HideEditor());
    return true;
}

bool TextBox::TextArea1_ContextualMenuAction(MenuItem* hitItem)
{
    // The print items are tried first; once one has been applied, the remaining tests are skipped.
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *TextArea1))
        return false;
    // Starts a full editing cycle from the kept editor, with the font list closed until the Font
    // button asks for it.
    if (ElementMenu::Is(hitItem, Messages::ShowControls())) {
        ShowEditor();
        Listbox1->SetVisible(false);
    } else if (ElementMenu::Is(hitItem, Messages::HideEditor())) {
        keepTextAreaVisible = false;
        TextArea1->SetVisible(false);
        ShowMe->SetVisible(true);
    }
    return false;
}

void TextBox::TextArea1_LostFocus()
{
    // Typed straight into the kept editor, the text would otherwise reach
    // the preferences only through an editing cycle.
    if (keepTextAreaVisible)
        StoreText();
}

// Selects the list row whose size, times ratio, is the selection's size: with a ratio of 2, a
// selection of 24 matches entry 12, row 5. If no entry matches exactly, the list keeps its
// previous row.
void TextBox::FollowSelectionSize()
{
    for (int i = 0; i < PopupMenu1->ListCount(); ++i) {
        if (Val(PopupMenu1->List(i)) == TextArea1->SelTextSize() / ratio) {
            // PopupMenu1_Change applies a size only while the list is enabled, so disabling it
            // here keeps this update from reformatting the selection.
            PopupMenu1->SetEnabled(false);
            PopupMenu1->SetListIndex(i);
            PopupMenu1->SetEnabled(true);
            return;
        }
    }
}

// Height that lets the font list end 3 pixels above the window's bottom: a window of 600 with the
// block at 0 and the list at 27 gives 570. Without a host, the block's own height stands in for
// the window's.
int TextBox::ListHeight() const
{
    const ::Window* window = Host() ? Host()->Window() : nullptr;
    return (window ? window->Height() : Height()) - Top() - Listbox1->Top() - 3;
}

void TextBox::SetBarVisible(bool visible)
{
    for (RectControl* c : std::initializer_list<RectControl*>{BevelButtonBold, BevelButtonItalic,
                                                             BevelButtonUnderline, FontButton, PopupMenu1})
        c->SetVisible(visible);
}

void TextBox::ShowEditor()
{
    if (Top() < 0) {
        // Remembers how far the block lay above the window, so closing can put it back: a top of
        // -30 gives an offset of 30. A second call while the editor is open finds the top at 0 and
        // leaves the offset alone.
        offset = -Top();
        SetTop(0);
        Listbox1->SetHeight(ListHeight());
    }
    TextArea1->SetVisible(true);
    SetBarVisible(true);
    ShowMe->SetVisible(false);
    // Must follow the move above, because Intersect tests against the block's current top and the
    // list's current height.
    ControlsVisible(false);
    MonitorClickOutside.Start();
}

bool TextBox::Intersect(const RectControl& c) const
{
    // The zone reaches down by the font list's height even while the list is closed, so opening it
    // later uncovers no face elements in its place.
    const QRect zone(Left(), Top(), Width(), TextArea1->Top() + Listbox1->Height());
    return TextBlockGeometry::Intersects(zone, QRect(c.Left(), c.Top(), c.Width(), c.Height()));
}

// Hides the overlapping elements or brings them back, recording them in hiddenByEditor. When
// showing, a stored pointer is used only after it has been found among the window's controls, so
// an element removed meanwhile is never dereferenced.
void TextBox::ControlsVisible(bool visible)
{
    if (!Win)
        return;
    if (visible) {
        // Only what the editing hid comes back, and only while it is still
        // on the face.
        for (RectControl* c : hiddenByEditor)
            for (int i = 0; i < Win->ControlCount(); ++i)
                if (Win->Control(i) == c)
                    c->SetVisible(true);
        hiddenByEditor.clear();
        return;
    }
    const QString type = BlockTypeName();
    for (int i = 0; i < Win->ControlCount(); ++i) {
        auto* c = dynamic_cast<RectControl*>(Win->Control(i));
        // Passes over controls that are not RectControl, the block's own host and any control
        // whose name contains the block's type name.
        if (!c || c == Host() || InStr(c->Name(), type) > 0)
            continue;
        const QString kind = c->typeName();
        if (kind == QLatin1String("Rectangle") || kind == QLatin1String("RoundRectangle")
            || kind == QLatin1String("ToolbarLayoutEditor"))
            continue;
        // Elements that are already invisible are not recorded, so closing does not reveal them,
        // and a repeated ShowEditor adds no duplicates.
        if (c->Visible() && Intersect(*c)) {
            c->SetVisible(false);
            hiddenByEditor.push_back(c);
        }
    }
}

// With the constructor's bounds this is 28 + 100 = 128, or 27 + 379 = 406 with the list open, so a
// press on a font does not count as outside.
int TextBox::BandHeight() const
{
    // The whole editor, and the font list while it is open.
    int height = TextArea1->Top() + TextArea1->Height();
    if (Listbox1->Visible())
        height = std::max(height, Listbox1->Top() + Listbox1->Height());
    return height;
}

// Ends the editing cycle. The text is stored first, and the block returns to its old top only
// after the hidden elements are back.
void TextBox::TimerHideEditor_Action()
{
    StoreText();
    ClearFocus();
    TextArea1->SetSelLength(0);
    if (!keepTextAreaVisible)
        TextArea1->SetVisible(false);
    SetBarVisible(false);
    Listbox1->SetVisible(false);
    ControlsVisible(true);
    if (offset > 0) {
        SetTop(-offset);
        // Cleared so that a later close without a move leaves the block where it is.
        offset = 0;
    }
    ShowMe->SetVisible(true);
    TimerHideEditor->SetMode(Timer::ModeOff);
}

void TextBox::Listbox1_Open()
{
    // A block low in the window can make the computed height negative, so it is limited to zero.
    Listbox1->SetHeight(std::max(0, ListHeight()));
    FontList::Fill(*Listbox1);
}

// Applies a size only if the block is visible, the pointer is over the enabled list and a row is
// selected; otherwise it just returns the focus to the editor. Entry 12 with a ratio of 1.5 sets
// 18.
void TextBox::PopupMenu1_Change()
{
    // The choice is read before the focus moves: a click on the list took
    // the focus from the editor, and giving it back makes the list follow
    // the selection's old size (a change by the program, made with the list
    // disabled, which applies nothing).
    const bool chosen = Visible() && PopupMenu1->MouseIn && PopupMenu1->Enabled() && PopupMenu1->ListIndex() >= 0;
    const double size = Val(PopupMenu1->Text()) * ratio;
    TextArea1->SetFocus();
    if (!chosen)
        return;
    TextArea1->SetSelTextSize(size);
    FollowSelectionSize();
}

void TextBox::FontButton_Action()
{
    Listbox1->SetVisible(!Listbox1->Visible());
    if (Listbox1->Visible())
        Listbox1->SetFocus();
}

// The font is applied to the editor's selection after the editor is visible and focused; the Font
// button then shows the chosen name in its own font.
bool TextBox::Listbox1_CellClick(int row)
{
    const QString font = Listbox1->RowTag(row).toString();
    FontButton->SetCaption(font);
    FontButton->SetTextFont(font);
    TextArea1->SetVisible(true);
    TextArea1->SetFocus();
    TextArea1->SetSelTextFont(font);
    Listbox1->SetVisible(false);
    SetBarVisible(true);
    TextArea1->SetFocus();
    return true;
}

// Escape closes the list without changing the font. Any other key selects the first row whose font
// name begins with it, and without a match the selection stays.
bool TextBox::Listbox1_KeyDown(const QString& key)
{
    if (key == QString(QChar(27))) {
        Listbox1->SetVisible(false);
        TextArea1->SetFocus();
        return true;
    }
    for (int row = 0; row < Listbox1->ListCount(); ++row) {
        if (TextEquals(Listbox1->RowTag(row).toString().left(1), key)) {
            Listbox1->SetListIndex(row);
            break;
        }
    }
    return true;
}

void TextBox::ToggleStyle(BevelButton* button, bool (TextArea::*get)() const, void (TextArea::*set)(bool))
{
    // The new state is the opposite of what the editor reports for the selection, not of the
    // button's color, which is only set to match afterwards.
    const bool on = !(TextArea1->*get)();
    (TextArea1->*set)(on);
    button->SetHasBackColor(on);
}
