#include "framework/ui/ImageWell.h"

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
        if (!owner || !owner->image)
            return;
        QPainter painter(this);
        const QImage& picture = owner->image->Image();
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
    }
};

ImageWell::ImageWell(::Window* host, const QString& name, int index) : RectControl(host, name, index, new ImageWellWidget)
{
    static_cast<ImageWellWidget*>(Widget())->owner = this;
}

void ImageWell::SetImage(std::shared_ptr<Picture> value)
{
    image = std::move(value);
    Widget()->update();
}

void ImageWell::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const ImageWell*>(&design))
        SetImage(other->image);
}
