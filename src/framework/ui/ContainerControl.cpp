/*
 * Places a frameless window on another window by making its content widget the widget of a host
 * control. EmbedWithin creates that host, sizes it and opens the container before the host.
 * Closing the host closes the container. A container may also ask for a tracker that limits its
 * content widget to the area its controls cover, recomputed from the events of the content and its
 * children.
 */
#include "framework/ui/ContainerControl.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"

#include <QEvent>
#include <QVariant>
#include <QRegion>
#include <QWidget>

namespace {

// Keeps the content widget's mask to the union of its visible controls.
// Qt's hit testing honours a mask, so the area outside it is not the
// container's. A mask cannot be empty (an empty region removes it), so a
// container with nothing shown lets every press through instead.
class EmptyAreaTracker final : public QObject
{
public:
    // The content is the tracker's parent and deletes it, which also puts the tracker among the
    // children looped over here; Watch leaves it out.
    explicit EmptyAreaTracker(QWidget* content) : QObject(content), content(content)
    {
        content->installEventFilter(this);
        for (QObject* child : content->children())
            Watch(child);
        Update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // Direct children are enough, as Update looks no deeper.
            if (watched == content)
                Watch(static_cast<QChildEvent*>(event)->child());
            Update();
            break;
        case QEvent::ChildRemoved:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::DynamicPropertyChange:
            Update();
            break;
        default:
            break;
        }
        // Events are watched but not consumed, so the controls still receive them.
        return false;
    }

private:
    void Watch(QObject* child)
    {
        if (child != this && child->isWidgetType())
            child->installEventFilter(this);
    }

    void Update()
    {
        QRegion shown;
        for (QObject* child : content->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // isHidden looks at the child's own setting, so controls count even before their
            // window is shown. A child's mask is in its own coordinates: for a child at (50, 20),
            // a 10 by 10 mask at its corner adds the area (50, 20, 10, 10).
            if (widget && !widget->isWindow() && !widget->isHidden())
                shown += widget->mask().isEmpty() ? QRegion(widget->geometry())
                                                  : widget->mask().translated(widget->pos());
        }
        content->setAttribute(Qt::WA_TransparentForMouseEvents, shown.isEmpty());
        if (shown.isEmpty())
            content->clearMask();
        else
            content->setMask(shown);
    }

    QWidget* content;
};

} // namespace

ContainerControl::ContainerControl() : Window(NoFrame{}) {}

void ContainerControl::SetTransparentWhereEmpty()
{
    QWidget* content = Native::ContentWidget(*this);
    const char* tracked = "quillmarkTransparentWhereEmpty";
    // The mark is kept on the widget, so a second call adds no second tracker.
    if (content->property(tracked).toBool())
        return;
    content->setProperty(tracked, true);
    new EmptyAreaTracker(content);
}

EmbeddedWindowControl* ContainerControl::EmbedWithin(Window* parent, int left, int top, int width, int height)
{
    if (!parent)
        throw NilObjectException(QStringLiteral("A container needs a window to be embedded in"));
    if (host)
        throw RuntimeException(QStringLiteral("The container is embedded already"));
    // A negative width or height means the container's own: with a content of 300 by 200, a width
    // of -1 and a height of 50 give 300 by 50.
    const QSize own = Native::ContentWidget(*this)->size();
    // From here on the host owns this container, and its constructor moves the content widget onto
    // the parent.
    host = new EmbeddedWindowControl(parent, this);
    host->SetBounds(left, top, width < 0 ? own.width() : width, height < 0 ? own.height() : height);
    EnsureOpen();
    Control::OpenWhenWindowIsOpen(host);
    return host;
}

EmbeddedWindowControl::EmbeddedWindowControl(::Window* parent, ContainerControl* container)
    : Canvas(parent, container->Name(), NoIndex, Native::ContentWidget(*container)), container(container)
{
}

void EmbeddedWindowControl::Event_Close()
{
    // The host's own Close event runs first, before the container is closed.
    Canvas::Event_Close();
    container->CloseNow();
}
