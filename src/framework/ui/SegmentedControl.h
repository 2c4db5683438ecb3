#pragma once
// A row of segments. Each segment has a title, an optional icon, a width
// (0: as wide as its title needs), and a selected state. Action fires with
// the index of the segment pressed. SelectionType chooses one selected
// segment (0), any number (1) or none (2, momentary buttons).
#include "framework/ui/Control.h"

#include <vector>

class Picture;
class QToolButton;

class SegmentedControlItem
{
public:
    QString Title;
    std::shared_ptr<::Picture> Icon;
    bool Selected = false;
    bool Enabled = true;
    int Width = 0;
    QString HelpTag;
};

class SegmentedControl : public RectControl
{
public:
    enum SelectionTypes { SelectionSingle = 0, SelectionMultiple = 1, SelectionNone = 2 };

    SegmentedControl(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("SegmentedControl"); }

    // The segments; change them, then call Refresh (or SizeToFit).
    std::vector<SegmentedControlItem>& Items() { return items; }
    const std::vector<SegmentedControlItem>& Items() const { return items; }
    int SelectionType = SelectionSingle;
    // Lays the segments out at their widths and sizes the control to them.
    void SizeToFit();
    // Shows the segments as they now are.
    void UpdateSegments();

    virtual void Event_Action(int itemIndex);
    std::function<void(int)> OnAction;

    void CopyFrom(const RectControl& design) override;

private:
    void Pressed(int itemIndex);

    std::vector<SegmentedControlItem> items;
    std::vector<QToolButton*> buttons;
};
