/*
 * Shows the four print margins as editable text over a scaled letter page and hands them back
 * through references. Event_Open fills the fields; each change of a field restarts a one-shot
 * timer, whose action repaints the preview from the texts as typed. The referenced margins change
 * only on OK, which stores the texts in the preferences and passes clamped numbers to the
 * references. Inches become pixels through prop, with one scale for both directions.
 */
#include "letter/WindowMargins.h"

#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"

#include <algorithm>

namespace {

// The miniature page: 8.5 inches across 250 pixels, 324 pixels tall.
constexpr int kPageWidth = 250;
// At the horizontal scale, 11 inches make 11 / 8.5 * 250 = 323.5 pixels, hence 324.
constexpr int kPageHeight = 324;
constexpr double kLetterWidth = 8.5;
constexpr double kLetterHeight = 11.0;
// The least text width or height the letter may keep: one point.
constexpr double kLeastExtent = 1.0 / 72.0;

float FieldValue(const TextField* field)
{
    return static_cast<float>(Val(field->Text()));
}

// Shrinks the far margin first and the near one only if that is not enough. On a length of 8.5,
// room is about 8.486: margins 5 and 4 become 5 and 3.486, while 9 and 1 become 8.486 and 0.
void KeepTextArea(float& nearMargin, float& farMargin, double pageLength)
{
    const double room = pageLength - kLeastExtent;
    if (double(nearMargin) + double(farMargin) <= room)
        return;
    farMargin = static_cast<float>(std::max(0.0, room - double(nearMargin)));
    // Reached when the near margin alone exceeds the room, or when rounding the far one to float
    // tipped the sum over it.
    if (double(nearMargin) + double(farMargin) > room)
        nearMargin = static_cast<float>(room - double(farMargin));
}

} // namespace

// The references are kept for the window's whole life, so the four floats must outlive it.
WindowMargins::WindowMargins(float& leftMargin, float& topMargin, float& rightMargin, float& bottomMargin)
    : myLeftMargin(leftMargin), myTopMargin(topMargin), myRightMargin(rightMargin), myBottomMargin(bottomMargin)
{
    Layout();
    CreateControls();
}

void WindowMargins::Layout()
{
    SetTitle(Messages::PrintMargins());
    // The frame first: a dialog's frame has no menu bar, so the sizes below
    // are the content's.
    SetFrame(FrameMovableModal);
    SetWidth(kPageWidth);
    SetHeight(kPageHeight);
    SetCloseButton(true);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetResizeable(false);
    SetHasBackColor(true);
    SetBackColor(Color::FromInteger(0xFFFFFF));
}

void WindowMargins::CreateControls()
{
    const auto newField = [this](const QString& name, int left, int top, int tabIndex) {
        auto* field = new TextField(this, name);
        field->SetBounds(left, top, 47, 22);
        field->SetTabIndex(tabIndex);
        return field;
    };
    TfLeft = newField(QStringLiteral("TfLeft"), 20, 151, 0);
    TfLeft->OnTextChange = [this] { TfLeft_TextChange(); };
    TfRight = newField(QStringLiteral("TfRight"), 183, 151, 1);
    TfRight->OnTextChange = [this] { TfRight_TextChange(); };
    TfTop = newField(QStringLiteral("TfTop"), 102, 20, 2);
    TfTop->OnTextChange = [this] { TfTop_TextChange(); };
    TfBottom = newField(QStringLiteral("TfBottom"), 102, 282, 3);
    TfBottom->OnTextChange = [this] { TfBottom_TextChange(); };

    PbOK = new PushButton(this, QStringLiteral("PbOK"));
    PbOK->SetBounds(171, 282, 59, 22);
    PbOK->SetTabIndex(4);
    PbOK->SetCaption(QStringLiteral("OK"));
    PbOK->SetDefault(true);
    PbOK->OnAction = [this] { PbOK_Action(); };

    PbOK1 = new PushButton(this, QStringLiteral("PbOK1"));
    PbOK1->SetBounds(20, 282, 59, 22);
    PbOK1->SetTabIndex(5);
    PbOK1->SetCaption(QStringLiteral("Cancel"));
    PbOK1->OnAction = [this] { PbOK1_Action(); };

    // Running from the start: the preview is drawn once more shortly after
    // the window is built.
    TimerMargins.SetPeriod(500);
    TimerMargins.AddActionHandler([this](Timer& t) { TimerMargins_Action(t); });
    TimerMargins.SetMode(Timer::ModeSingle);
}

void WindowMargins::ClampToPage(float& left, float& top, float& right, float& bottom)
{
    KeepTextArea(left, right, kLetterWidth);
    KeepTextArea(top, bottom, kLetterHeight);
}

// One inch gives about 29.4 pixels. Event_Paint uses this for top and bottom too, as the page is
// drawn to one scale.
float WindowMargins::prop(float x)
{
    return static_cast<float>(double(x) / kLetterWidth * kPageWidth);
}

void WindowMargins::Event_Open()
{
    TfLeft->SetText(Str(myLeftMargin));
    TfTop->SetText(Str(myTopMargin));
    TfRight->SetText(Str(myRightMargin));
    TfBottom->SetText(Str(myBottomMargin));
    Invalidate();
}

// Typing restarts the countdown, so the preview follows once the typing
// pauses instead of at every key.
void WindowMargins::RestartPreviewTimer()
{
    TimerMargins.SetMode(Timer::ModeOff);
    TimerMargins.SetMode(Timer::ModeSingle);
}

void WindowMargins::TfLeft_TextChange()
{
    RestartPreviewTimer();
}

void WindowMargins::TfRight_TextChange()
{
    RestartPreviewTimer();
}

void WindowMargins::TfTop_TextChange()
{
    RestartPreviewTimer();
}

void WindowMargins::TfBottom_TextChange()
{
    RestartPreviewTimer();
}

// Switches itself off after the repaint; the next change of a field starts it again.
void WindowMargins::TimerMargins_Action(Timer& sender)
{
    Invalidate();
    sender.SetMode(Timer::ModeOff);
}

// Draws what the fields say, without clamping. With 1 inch on every side the rectangle is 191 by
// 265 pixels, with its corner at 29, 29.
void WindowMargins::Event_Paint(Graphics& g)
{
    g.SetForeColor(Color::FromInteger(0x01BCFA));
    const float left = prop(FieldValue(TfLeft));
    const float top = prop(FieldValue(TfTop));
    const float right = prop(FieldValue(TfRight));
    const float bottom = prop(FieldValue(TfBottom));
    const int width = RoundToInt32(double(kPageWidth) - double(left) - double(right));
    const int height = RoundToInt32(double(kPageHeight) - double(top) - double(bottom));
    // Margins that meet or cross leave no printable area to show.
    if (width <= 0 || height <= 0)
        return;
    g.DrawRect(RoundToInt32(left), RoundToInt32(top), width, height);
}

// The preferences get the unclamped texts, the references the clamped numbers: with 5 left and 4
// right, "4" is stored but myRightMargin becomes about 3.486. Whoever reads the preferences back
// has to clamp again.
void WindowMargins::PbOK_Action()
{
    auto& prefs = *ModuleGlobals::Prefs;
    prefs.Value(QStringLiteral("myLeftMargin"), KeyValueFile::SingleLine(TfLeft->Text()));
    prefs.Value(QStringLiteral("myTopMargin"), KeyValueFile::SingleLine(TfTop->Text()));
    prefs.Value(QStringLiteral("myRightMargin"), KeyValueFile::SingleLine(TfRight->Text()));
    prefs.Value(QStringLiteral("myBottomMargin"), KeyValueFile::SingleLine(TfBottom->Text()));

    // Clamped in local copies, so that the references only ever receive adjusted values.
    float left = FieldValue(TfLeft);
    float top = FieldValue(TfTop);
    float right = FieldValue(TfRight);
    float bottom = FieldValue(TfBottom);
    ClampToPage(left, top, right, bottom);
    myLeftMargin = left;
    myTopMargin = top;
    myRightMargin = right;
    myBottomMargin = bottom;
}

void WindowMargins::PbOK1_Action()
{
    Close();
}
