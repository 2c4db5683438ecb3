#pragma once
// The letter's print margins: four fields, in inches, laid out on a
// miniature letter page (8.5 inches span the window's 250 pixels) whose
// blue rectangle shows the printable area. OK stores the texts as typed in
// the preferences and hands the margins to the letter editor's control;
// the window stays open until Cancel or its close box.
//
// The window edits the four print margins it is given (the letter control's
// myLeftMargin, myTopMargin, myRightMargin and myBottomMargin), never the
// margins with which the editor shows the document on screen.
#include "framework/core/Timer.h"
#include "framework/ui/Window.h"

class PushButton;
class TextField;

class WindowMargins : public Window
{
public:
    WindowMargins(float& leftMargin, float& topMargin, float& rightMargin, float& bottomMargin);
    QString typeName() const override { return QStringLiteral("WindowMargins"); }

    // The preview's length in pixels of x inches.
    static float prop(float x);
    // Makes margins fit a letter page (8.5 x 11 inches) with some text area
    // left: where two opposite margins would meet or cross, the right (or
    // bottom) one gives way first, then the left (or top). Whatever hands
    // stored margins to the letter control passes them through this.
    static void ClampToPage(float& left, float& top, float& right, float& bottom);

    TextField* TfLeft = nullptr;
    TextField* TfRight = nullptr;
    TextField* TfTop = nullptr;
    TextField* TfBottom = nullptr;
    PushButton* PbOK = nullptr;
    PushButton* PbOK1 = nullptr;
    // Redraws the preview once the typing has paused for 500 ms.
    Timer TimerMargins;

    void TfLeft_TextChange();
    void TfRight_TextChange();
    void TfTop_TextChange();
    void TfBottom_TextChange();
    void TimerMargins_Action(Timer& sender);
    void PbOK_Action();
    void PbOK1_Action();

    void Event_Open() override;
    void Event_Paint(Graphics& g) override;

private:
    void Layout();
    void CreateControls();
    void RestartPreviewTimer();

    float& myLeftMargin;
    float& myTopMargin;
    float& myRightMargin;
    float& myBottomMargin;
};
