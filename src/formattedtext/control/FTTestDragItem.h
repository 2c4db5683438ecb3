#pragma once
// A drag item that keeps what a drag would carry in memory and never runs a
// drag: the control's content drag hands one out when asked to test.
#include "framework/app/DragItem.h"

class FTTestDragItem : public DragItem
{
public:
    using DragItem::DragItem;
    void Drag() override {}
};
