/*
 * Draws a row of segments as one QToolButton per item, with the items as the data and the buttons
 * as their picture. UpdateSegments brings the buttons into line with the items, so it has to run
 * after items or SelectionType change. A click goes to Pressed, which updates the items'
 * selection, refreshes the buttons and dispatches Action with the segment's index.
 */
#include "framework/ui/SegmentedControl.h"
#include "framework/Native.h"

#include "framework/gfx/Picture.h"

#include <QPixmap>
#include <QToolButton>
#include <QWidget>

SegmentedControl::SegmentedControl(::Window* host, const QString& name, int index)
    : RectControl(host, name, index, new QWidget)
{
}

void SegmentedControl::UpdateSegments()
{
    while (buttons.size() > items.size()) {
        delete buttons.back();
        buttons.pop_back();
    }
    while (buttons.size() < items.size()) {
        auto* button = new QToolButton(Native::Widget(*this));
        // The index can be fixed for the button's life because buttons are added and removed only
        // at the end.
        const int at = int(buttons.size());
        QObject::connect(button, &QToolButton::clicked, button, [this, at] { Pressed(at); });
        button->show();
        buttons.push_back(button);
    }
    int x = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const SegmentedControlItem& item = items[i];
        QToolButton* button = buttons[i];
        button->setText(item.Title);
        button->setIcon(item.Icon ? QIcon(QPixmap::fromImage(Native::Image(*item.Icon))) : QIcon());
        button->setCheckable(SelectionType != SelectionNone);
        // Qt ignores setChecked on a button that is not checkable, so setCheckable comes first.
        button->setChecked(item.Selected);
        button->setEnabled(item.Enabled);
        button->setToolTip(item.HelpTag);
        button->setFont(Native::Widget(*this)->font());
        // The size hint depends on text, icon and font, so those are set before. Item widths of
        // 40, 0 (hint 55) and 30 put the segments at 0, 40 and 95.
        const int width = item.Width > 0 ? item.Width : button->sizeHint().width();
        button->setGeometry(x, 0, width, Height());
        x += width;
    }
}

void SegmentedControl::SizeToFit()
{
    UpdateSegments();
    int width = 0;
    for (QToolButton* button : buttons)
        width += button->width();
    SetWidth(width);
    UpdateSegments();
}

void SegmentedControl::Pressed(int itemIndex)
{
    // Buttons follow the items only when UpdateSegments runs, so one may still report an index
    // whose item has gone.
    if (itemIndex < 0 || itemIndex >= int(items.size()))
        return;
    switch (SelectionType) {
    case SelectionSingle:
        for (size_t i = 0; i < items.size(); ++i)
            items[i].Selected = int(i) == itemIndex;
        break;
    case SelectionMultiple:
        items[size_t(itemIndex)].Selected = !items[size_t(itemIndex)].Selected;
        break;
    default:
        break;
    }
    // A checkable button has already flipped itself on the click. Clicking the selected segment in
    // single selection unchecks it, and this checks it again from the item.
    UpdateSegments();
    Dispatch([this, itemIndex] { Event_Action(itemIndex); });
}

void SegmentedControl::Event_Action(int itemIndex)
{
    if (OnAction)
        OnAction(itemIndex);
}

void SegmentedControl::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const SegmentedControl*>(&design)) {
        items = other->items;
        SelectionType = other->SelectionType;
        OnAction = other->OnAction;
        UpdateSegments();
    }
}
