/*
 * Paints a shared picture through a small widget that points back to its control. Setting the
 * picture stores it and asks for a repaint, and the widget reads it from the control when it
 * paints.
 */
#include "framework/ui/ImageWell.h"
#include "framework/Native.h"

#include "framework/gfx/Picture.h"

#include <QPainter>
#include <QWidget>

class ImageWellWidget final : public QWidget
{
public:
    const ImageWell* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The widget exists before its owner is set, and a control may have no picture; either way
        // nothing is drawn.
        if (!owner || !owner->image)
            return;
        QPainter painter(this);
        const QImage& picture = Native::Image(*owner->image);
        // A picture larger than the widget gets a negative offset and is cropped on both sides:
        // 100 pixels in a width of 40 start at -30.
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
    }
};

ImageWell::ImageWell(::Window* host, const QString& name, int index) : RectControl(host, name, index, new ImageWellWidget)
{
    static_cast<ImageWellWidget*>(Native::Widget(*this))->owner = this;
}

void ImageWell::SetImage(std::shared_ptr<Picture> value)
{
    image = std::move(value);
    Native::Widget(*this)->update();
}

void ImageWell::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const ImageWell*>(&design))
        SetImage(other->image);
}
