/*
 * Lets a block of styled text appear as a drawn preview, be dragged, and be edited in place. A
 * press on the preview starts a drag or, if it ends as a click, brings up the editor by way of the
 * mouse-up timer; a press outside the band, Tab or Escape then sends the editor away through a
 * second timer. Preview and print both take their text from TextArea1. MakeShowMe has to run
 * before painting or dragging, and MakeCycleTimers before HideEditor, as these use what it creates
 * without testing it.
 */
#include "checkface/TextBlock.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementHelpers.h"
#include "checkface/ElementMenu.h"
#include "checkface/TextAreaPrinting.h"
#include "checkface/TextBlockGeometry.h"
#include "framework/app/Keyboard.h"
#include "framework/app/System.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlGeometry.h"
#include "framework/ui/TextArea.h"

namespace {

constexpr int TabKeyCode = 48;
constexpr int EscapeKeyCode = 53;

} // namespace

// The design width is kept apart from the current one, because OpenBlock needs the difference.
TextBlock::TextBlock(int width, int height) : designWidth(width)
{
    SetWidth(width);
    SetHeight(height);
    // The block is much larger than its preview (room for the editor and
    // its font list): the fields it overlaps must still take their clicks.
    SetTransparentWhereEmpty();
    TimerShowMeMouseUp = std::make_unique<Timer>();
    TimerShowMeMouseUp->SetPeriod(20);
    TimerShowMeMouseUp->AddActionHandler([this](Timer&) { TimerShowMeMouseUp_Action(); });
}

QString TextBlock::BlockTypeName() const
{
    // Without a host the face part is empty. StoreText uses this name as its preference key, so a
    // changed spelling would miss texts already stored.
    const QString face = Host() ? Host()->Window()->typeName() : QString();
    return QStringLiteral("_") + face + QStringLiteral("._wrapper_") + Name();
}

void TextBlock::MakeShowMe(int left, int top, int width, int height)
{
    ShowMe = new Canvas(this, QStringLiteral("ShowMe"));
    ShowMe->SetBounds(left, top, width, height);
    ShowMe->LockRight = true;
    ShowMe->SetHelpTag(Messages::TextBoxHelp());
    ShowMe->OnOpen = [this] { ShowMe->SetParent(nullptr); };
    ShowMe->OnPaint = [this](Graphics& g) { ShowMe_Paint(g); };
    DragFrom(*ShowMe, *TimerShowMeMouseUp);
    ShowMe->OnConstructContextualMenu = [this](MenuItem& base, int, int) {
        return ShowMe_ConstructContextualMenu(base);
    };
    ShowMe->OnContextualMenuAction = [this](MenuItem* hit) { return ShowMe_ContextualMenuAction(hit); };
    ShowMe->OnKeyDown = [](const QString&) { return false; };
}

void TextBlock::MakeCycleTimers(int hidePeriod)
{
    MonitorClickOutside.OnMousePress = [this](QPoint screen) { MonitorClickOutside_MousePress(screen); };
    MonitorClickOutside.OnKeyPress = [this](int keyCode) { MonitorClickOutside_KeyPress(keyCode); };
    TimerHideEditor = std::make_unique<Timer>();
    TimerHideEditor->SetPeriod(hidePeriod);
    TimerHideEditor->AddActionHandler([this](Timer&) { TimerHideEditor_Action(); });
}

void TextBlock::OpenBlock()
{
    // The face may embed the block wider than its design: the controls
    // anchored to the right edge keep their distance to it.
    const int dw = Width() - designWidth;
    // With a design width of 200 and an actual one of 260, a control 180 wide and locked on both
    // sides becomes 240; in a narrower block it shrinks by the same rule.
    for (int i = 0; dw != 0 && i < ControlCount(); ++i)
        if (auto* c = dynamic_cast<RectControl*>(Control(i)); c && c->LockRight && c->LockLeft)
            c->SetWidth(c->Width() + dw);
    BindDrag();
}

void TextBlock::CloseBlock()
{
    UnbindDrag();
    MonitorClickOutside.Stop();
    // Their handlers call into this block, so neither should fire once it has closed. The hide
    // timer is null if MakeCycleTimers was not called.
    for (Timer* timer : {TimerShowMeMouseUp.get(), TimerHideEditor.get()})
        if (timer)
            timer->SetMode(Timer::ModeOff);
}

QPoint TextBlock::ScreenOrigin() const
{
    return Host() ? ControlGeometry::ScreenOrigin(*Host()) : QPoint();
}

bool TextBlock::ShowMe_ConstructContextualMenu(MenuItem& base)
{
    ConstructPrintMenu(base);
    ElementMenu::Append(base, Messages::EditText());
    return true;
}

bool TextBlock::ShowMe_ContextualMenuAction(MenuItem* hitItem)
{
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *ShowMe))
        return false;
    // Takes the path of a click: drag gets the mouse-up timer, and that timer's action decides
    // about opening the editor.
    if (ElementMenu::Is(hitItem, Messages::EditText()))
        Drag().ReleaseAsClick(*TimerShowMeMouseUp);
    return false;
}

void TextBlock::TimerShowMeMouseUp_Action()
{
    drag.FinishClick(*TimerShowMeMouseUp, [this] {
        // The pointer is in screen coordinates, so the preview's place has to be too.
        const QPoint origin = ScreenOrigin();
        const QPoint pointer(System::MouseX(), System::MouseY());
        if (OpensAnywhere()
            || TextBlockGeometry::OverPicture(pointer, origin.x(), origin.y() + ShowMe->Top(), Width(),
                                              ShowMe->Height())) {
            ShowEditor();
            TextArea1->SetFocus();
        }
    });
}

void TextBlock::MonitorClickOutside_MousePress(QPoint screen)
{
    const QPoint origin = ScreenOrigin();
    // The band has its own height, so a press can lie within the block's bounds and still count as
    // outside.
    if (TextBlockGeometry::OutsideBand(screen, origin.x(), origin.y(), Width(), BandHeight()))
        HideEditor();
}

void TextBlock::MonitorClickOutside_KeyPress(int keyCode)
{
    if (keyCode == TabKeyCode || keyCode == EscapeKeyCode)
        HideEditor();
}

void TextBlock::HideEditor()
{
    // The hiding itself waits for the timer; the monitor stops at once, so that a further press or
    // key does not start it anew.
    TimerHideEditor->SetMode(Timer::ModeSingle);
    MonitorClickOutside.Stop();
}

void TextBlock::StoreText()
{
    // The title is the key of the entry written next, so it has to be set first.
    SetTitle(BlockTypeName());
    if (ModuleGlobals::Prefs)
        ModuleGlobals::Prefs->Value(Title(), TextArea1->RTFData());
}

void TextBlock::PaintRendering(Graphics& g)
{
    // At the window's pixel ratio, so that the text is as sharp as the
    // rest of the check on a high-resolution screen.
    const ::Window* window = ShowMe->TrueWindow();
    Picture picture(ShowMe->Width(), ShowMe->Height(), 32, window ? window->BackingScaleFactor() : 1.0);
    picture.SetTransparent(1);
    TextArea1->DrawInto(picture.Graphics(), 0, 0);
    if (Invisible)
        ElementHelpers::TintPicture(picture);
    // White counts as transparent in this picture, so this clears what the text area drew along
    // its outline. It follows the tint so that the outline stays white.
    picture.Graphics().SetForeColor(Color::RGB(255, 255, 255));
    picture.Graphics().DrawRect(0, 0, TextArea1->Width(), TextArea1->Height());
    g.DrawPicture(picture, 0, 0);
    // The preview is transparent but where its text stands: a press on its
    // empty part reaches the caption or field beneath it.
    ShowMe->SetHitArea(ElementHelpers::DrawnArea(picture));
}

void TextBlock::TimerFollowMouse_Action()
{
    const std::optional<QPoint> moved = drag.Step();
    if (!moved || !Host())
        return;
    const int H = ElementBounds::CheckHeight();
    const ::Window* window = Host()->TrueWindow();
    const int W = window ? window->Width() : 0;
    // The upper limit is set for the preview, not the block: with marginTop 10 and the preview 40
    // below the block's top, Top() may go down to -30.
    SetTop(ElementBounds::Clamp(Top() + moved->y(), marginTop - ShowMe->Top(), H - ShowMe->Height() - marginBottom));
    // Half the width may pass the right margin: in a window 600 wide, a block of 200 with a margin
    // of 10 can reach a Left() of 490.
    SetLeft(ElementBounds::Clamp(Left() + moved->x(), marginLeft, W - Width() / 2 - marginRight));
    drag.Anchor();
    Invalidate();
}

void TextBlock::PrintOn(CheckPrintContext& c)
{
    if (Invisible)
        return;
    // Where the preview shows the text: the editor's first line inside its
    // frame and margin, wrapped at the width the editor wraps it.
    const QPoint origin = TextArea1->TextOrigin();
    // The text's inset is taken off both sides: an area 200 wide with an inset of 4 wraps at 192
    // before scaling.
    DrawTextBlock(c.g, *TextArea1, c.X(Left() + TextArea1->Left() + origin.x()),
                  c.Y(Top() + TextArea1->Top() + origin.y()), c.Length(TextArea1->Width() - 2 * origin.x()),
                  TextBlockPrintHeight, c.LS);
}
