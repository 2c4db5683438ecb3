#pragma once
// A container control: a window without a frame, whose content is placed
// on another window (or container) through a host control of the class
// EmbeddedWindowControl. The host stands in the parent's control list
// under the container's Name; EmbeddedWindowControl::Container() leads
// from it to the container. The container opens when it is embedded (its
// controls first), and the host owns it from then on.
#include "framework/ui/Canvas.h"
#include "framework/ui/Window.h"

class EmbeddedWindowControl;

class ContainerControl : public Window
{
public:
    ContainerControl();
    QString typeName() const override { return QStringLiteral("ContainerControl"); }

    // The name of the host control on the parent (the container's name
    // there); the class name until set.
    QString Name() const { return name.isEmpty() ? typeName() : name; }
    void SetName(const QString& value) { name = value; }

    // Places the container on `parent` at left, top; a width or height of
    // -1 keeps the container's own. Returns the host control.
    EmbeddedWindowControl* EmbedWithin(Window* parent, int left, int top, int width = -1, int height = -1);
    EmbeddedWindowControl* Host() const { return host; }

    // A container that draws nothing of its own: where none of its visible
    // controls lies, presses, drops and painting belong to what lies under
    // it, so a large transparent container never cuts off the controls it
    // overlaps. The empty area follows the controls as they move, resize,
    // show and hide.
    void SetTransparentWhereEmpty();

private:
    QString name;
    EmbeddedWindowControl* host = nullptr;
};

class EmbeddedWindowControl : public Canvas
{
public:
    QString typeName() const override { return QStringLiteral("EmbeddedWindowControl"); }
    ContainerControl* Container() const { return container.get(); }

    void Event_Close() override;

private:
    friend class ContainerControl;
    EmbeddedWindowControl(::Window* parent, ContainerControl* container);

    std::unique_ptr<ContainerControl> container;
};
