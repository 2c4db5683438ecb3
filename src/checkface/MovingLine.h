#pragma once
// The signature line: a plain line along the top edge of a transparent
// canvas whose height is the area the user grabs. It moves by an
// Option-drag and carries the print flag, shown by drawing it light blue.
#include "checkface/MovableElement.h"
#include "checkface/PrintedElement.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlChanges.h"

class Picture;

class MovingLine : public MovableElement<Canvas>, public PrintedElement
{
public:
    MovingLine(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MovingLine"); }

    // The picture of the last image file dropped on the line; nothing draws
    // or prints it.
    std::shared_ptr<Picture> Image;
    // "Do not print"; the layout keeps it, so each change is counted.
    CountedFlag Invisible;

    // The signature line, unless it is hidden on its face.
    void PrintOn(CheckPrintContext& c) override;

    void Event_Open() override;
    void Event_DropObject(DragItem& item, int action) override;
    void Event_Paint(Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
    // The line's drag goes on while the button is up; its mouse-up ends it.
    void TimerFollowMouse_Action() override;
};
