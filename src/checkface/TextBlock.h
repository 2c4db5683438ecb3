#pragma once
// What the text blocks of a check face share (the free text blocks and the
// bank-number block): a container with a styled editor `TextArea1`, a
// preview canvas `ShowMe` that shows the editor's rendering, the printing
// of the editor's text at the printer's scale, the Option-drag, and the
// in-place editing cycle: a double click arms a release watch, the release
// over the preview opens the editor, a press outside or Tab or Escape
// (watched press by press, however short) asks it to close, and the close stores the editor's RTF in the preferences
// under the block's type name.
#include "checkface/MovableElementBase.h"
#include "checkface/PrintedElement.h"
#include "framework/app/PressWatch.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/ControlChanges.h"

#include <functional>
#include <memory>

class Canvas;
class Graphics;
class TextArea;
class Timer;

class TextBlock : public ContainerControl, public MovableElementBase, public PrintedElement
{
public:
    QString CueText;
    // Factor from the size list's sizes to the editor's.
    double ratio = 1.0;
    // "Do not print"; the layout keeps it, so each change is counted.
    CountedFlag Invisible;

    TextArea* TextArea1 = nullptr;
    Canvas* ShowMe = nullptr;
    std::unique_ptr<Timer> TimerShowMeMouseUp;
    // Watches the presses while the editor is open.
    PressWatch MonitorClickOutside;
    std::unique_ptr<Timer> TimerHideEditor;

    // "_", the face's class name, "._wrapper_" and the block's name: the
    // key of the block's text in the preferences.
    QString BlockTypeName() const;

    // The editor's text as it stands, where the preview shows it, every
    // run at its size times the page's layout scale: printing leaves the
    // editor as it was.
    void PrintOn(CheckPrintContext& c) override;

    virtual void ShowEditor() = 0;
    virtual void HideEditor();

    // The face's handler of the block's Open event.
    std::function<void()> OnOpen;

    // The preview's menu: "Do not print", "Will print" and "Edit text",
    // which opens the editor when the button is released over the preview.
    virtual bool ShowMe_ConstructContextualMenu(MenuItem& base);
    virtual bool ShowMe_ContextualMenuAction(MenuItem* hitItem);

    // The cycle's handlers (run by the block's events and timers).
    void TimerShowMeMouseUp_Action();
    void MonitorClickOutside_MousePress(QPoint screen);
    void MonitorClickOutside_KeyPress(int keyCode);
    virtual void TimerHideEditor_Action() = 0;
    // The preview follows the pointer, kept within the margins.
    void TimerFollowMouse_Action() override;

protected:
    TextBlock(int width, int height);
    // Creates the preview canvas over the editor's place.
    void MakeShowMe(int left, int top, int width, int height);
    void MakeCycleTimers(int hidePeriod);

    // Stores the editor's RTF under the type name (and as the Title).
    void StoreText();
    // The editor rendered into a picture, tinted when the block does not
    // print, with the editor's frame made transparent.
    void PaintRendering(Graphics& g);
    virtual void ShowMe_Paint(Graphics& g) = 0;
    // Whether the release watch opens the editor wherever the pointer is.
    virtual bool OpensAnywhere() const { return false; }
    // How far below the block's top the click-outside band reaches.
    virtual int BandHeight() const = 0;
    // The block's screen position.
    QPoint ScreenOrigin() const;

    void OpenBlock();
    void CloseBlock();

private:
    int designWidth;
};
