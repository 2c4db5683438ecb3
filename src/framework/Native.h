#pragma once
// Framework use only: the Qt objects behind the framework's classes. The
// framework's own code and the tests (which drive real widgets) include
// this header; program code never does (a ctest checks it), so Qt's
// widgets, painters and documents stay inside the framework layer.
#include <functional>
#include <memory>

class Graphics;
class GraphicsTarget;
class ListboxActiveCell;
class Picture;
class QImage;
class QMainWindow;
class QPainter;
class QTextDocument;
class QToolBar;
class QWidget;
class RectControl;
class TextArea;
class Toolbar;
class Window;

struct Native
{
    // The widget behind a control, a toolbar, the editor of a list's cell
    // (which the list places and deletes; the cell never outlives it).
    static QWidget* Widget(const RectControl& control);
    static QToolBar* Widget(const Toolbar& toolbar);
    static QWidget* Widget(const ListboxActiveCell& cell);
    // A window's frame (nullptr for a container) and its content area.
    static QMainWindow* FrameWidget(const ::Window& window);
    static QWidget* ContentWidget(const ::Window& window);
    // Native painting on a surface, with its origin and clip.
    static void Paint(Graphics& g, const std::function<void(QPainter&)>& paint);
    // A picture's image as drawn so far (painting in progress is flushed),
    // and what its Graphics draws on.
    static const QImage& Image(const Picture& picture);
    static QImage& MutableImage(Picture& picture);
    static std::shared_ptr<GraphicsTarget> Target(const Picture& picture);
    // The document behind a text area.
    static QTextDocument* Document(const TextArea& area);
};
