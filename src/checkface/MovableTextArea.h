#pragma once
// The comment area of the personal check's stub. Besides its own
// Option-press it watches the mouse button every 100 ms, so that an
// Option-press on the area starts its drag even when the text area keeps
// the press for itself.
#include "checkface/MovableElement.h"
#include "checkface/PrintedElement.h"
#include "framework/ui/TextArea.h"

class MovableTextArea : public MovableElement<TextArea>, public PrintedElement
{
public:
    MovableTextArea(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MovableTextArea"); }

    bool Invisible() const { return mInvisible; }
    void SetInvisible(bool value);
    int textTop() const;
    // The comments at their size times the layout scale, for the time of
    // the drawing only.
    void PrintOn(CheckPrintContext& c) override;
    double lastMouseDown = 0;

    void Event_Close() override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseEnter() override;
    void Event_Open() override;

    // The press watch's tick (run by its timer every 100 ms).
    void TimerMouseDown_Action();

private:
    std::unique_ptr<Timer> TimerMouseDown;
    bool mInvisible = false;
};
