/*
 * Wraps a QGroupBox as a control and keeps the caption only in that widget, so reading and setting
 * it go straight to the box's title.
 */
#include "framework/ui/GroupBox.h"
#include "framework/Native.h"

#include <QGroupBox>

GroupBox::GroupBox(::Window* host, const QString& name, int index) : RectControl(host, name, index, new QGroupBox)
{
    // Always below the controls it frames.
    Native::Widget(*this)->lower();
}

QGroupBox* GroupBox::box() const
{
    return static_cast<QGroupBox*>(Native::Widget(*this));
}

QString GroupBox::Caption() const
{
    return box()->title();
}

void GroupBox::SetCaption(const QString& value)
{
    box()->setTitle(value);
}

void GroupBox::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    // A design of another type still hands over what RectControl copies; only the caption is
    // skipped.
    if (auto* other = dynamic_cast<const GroupBox*>(&design))
        SetCaption(other->Caption());
}
