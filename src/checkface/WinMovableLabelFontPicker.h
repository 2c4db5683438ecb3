#pragma once
// The small modal window in which the user picks the font, size and style
// of one caption. Every choice changes the sample only; OK copies the
// sample to the caption, which grows to hold its text, and leaves the window
// open; a sample whose text would have no room of its own there is refused
// with a word. Cancel or the close box closes it. Sizes are listed in
// points; the caption and the sample carry layout pixels, 1.5 per point.
#include "framework/ui/Window.h"

#include <memory>

class CustomBevelButton;
class Label;
class Listbox;
class MovableLabel;
class PopupMenu;
class PushButton;
class Timer;

class WinMovableLabelFontPicker : public Window
{
public:
    WinMovableLabelFontPicker();
    ~WinMovableLabelFontPicker() override;
    QString typeName() const override { return QStringLiteral("WinMovableLabelFontPicker"); }

    // Creates a hidden picker for the caption and makes it the one held in
    // ElementHelpers.FontPickerWindow.
    static WinMovableLabelFontPicker* Open(MovableLabel* caption);

    // The caption being edited; nullptr once the window has closed.
    MovableLabel* ML = nullptr;

    Label* LblSample;
    CustomBevelButton* BevelButtonBold;
    CustomBevelButton* BevelButtonItalic;
    CustomBevelButton* BevelButtonUnderline;
    PopupMenu* PopupMenu2;
    PushButton* PbCancel;
    PushButton* PbOK;
    Listbox* Listbox1;
    std::unique_ptr<Timer> TimerAppear;

    // The point sizes the popup lists, and the caption sizes (layout pixels)
    // they give.
    static constexpr int SmallestPoints = 7;
    static constexpr int LargestPoints = 28;
    static constexpr double PixelsPerPoint = 1.5;

    // The popup row a caption size (layout pixels) selects: the row of
    // Floor(size / 1.5) from 7 to 28, or -1 when none.
    static int SizeRowFor(double captionSize);

    void TimerAppear_Action();
    void PbOK_Action();
    void Event_Close() override;

private:
    void Listbox1_Open();
    void PopupMenu2_Open();
    void PopupMenu2_Change();
    bool Listbox1_MouseDown(int x, int y);
    bool Listbox1_KeyDown(const QString& key);
    void ToggleStyle(CustomBevelButton* toggle, bool (Label::*get)() const, void (Label::*set)(bool));
};
