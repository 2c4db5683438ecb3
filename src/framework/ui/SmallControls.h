#pragma once
// Small controls of fixed look: a separator line, a busy wheel, and the
// three arrow controls (disclosure triangle, pop-up arrow, up-down arrows).
#include "framework/ui/Control.h"

#include <functional>

class Separator : public RectControl
{
public:
    Separator(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("Separator"); }
};

// Spins while Visible; shows nothing else.
class ProgressWheel : public RectControl
{
public:
    ProgressWheel(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("ProgressWheel"); }
};

// A triangle pointing right (Value False) or down (True); a click turns
// it and fires Action.
class DisclosureTriangle : public RectControl
{
public:
    DisclosureTriangle(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("DisclosureTriangle"); }

    bool Value() const { return value; }
    void SetValue(bool newValue);

    virtual void Event_Action();
    std::function<void()> OnAction;

private:
    bool value = false;
};

// An arrow drawn in one of four directions.
class PopupArrow : public RectControl
{
public:
    enum Directions { FacingNorth = 0, FacingEast = 1, FacingSouth = 2, FacingWest = 3 };

    PopupArrow(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("PopupArrow"); }

    int Facing() const { return facing; }
    void SetFacing(int value);

private:
    int facing = FacingSouth;
};

// Two stacked arrow buttons: Up and Down fire when they are pressed.
class UpDownArrows : public RectControl
{
public:
    UpDownArrows(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("UpDownArrows"); }

    virtual void Event_Up();
    virtual void Event_Down();
    std::function<void()> OnUp;
    std::function<void()> OnDown;
};
