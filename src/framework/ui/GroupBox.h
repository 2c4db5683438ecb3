#pragma once
// A captioned frame. Controls shown inside it name it as their Parent;
// they stay direct children of the window's content.
#include "framework/ui/Control.h"

class QGroupBox;

class GroupBox : public RectControl
{
public:
    GroupBox(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("GroupBox"); }

    QString Caption() const;
    void SetCaption(const QString& value);
    void CopyFrom(const RectControl& design) override;

private:
    QGroupBox* box() const;
};
