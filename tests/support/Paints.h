#pragma once
// The paint events a widget receives, with their rectangles, counted by an
// event filter installed on it (and on any more widgets watched).
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>

#include <vector>

struct Paints : QObject
{
    explicit Paints(QWidget* widget = nullptr)
    {
        if (widget)
            Watch(widget);
    }
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    int Count() const { return int(rects.size()); }
    void Clear() { rects.clear(); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }

    std::vector<QRect> rects;
};
