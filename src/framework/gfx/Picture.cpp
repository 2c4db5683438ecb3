#include "framework/gfx/Picture.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/GraphicsTarget.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/io/TextFile.h"

#include <QBuffer>
#include <QImage>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

// A picture's image, painted on demand. Painting stays open between
// drawing calls and is flushed whenever the image is read.
class PictureTarget : public GraphicsTarget
{
public:
    explicit PictureTarget(QImage image) : image(std::move(image))
    {
        // 72 dots per inch: a font of n points is n pixels high.
        const int dotsPerMeter = qRound(72 / 0.0254);
        this->image.setDotsPerMeterX(dotsPerMeter);
        this->image.setDotsPerMeterY(dotsPerMeter);
    }

    QPainter* Painter() override
    {
        if (image.isNull())
            return nullptr;
        if (!painter.isActive() && painter.begin(&image))
            painter.setRenderHints(DrawingHints);
        return &painter;
    }
    QPaintDevice* Device() override { return &image; }
    // In points: a picture for the screen has PixelRatio pixels per point.
    int Width() const override { return qRound(image.deviceIndependentSize().width()); }
    int Height() const override { return qRound(image.deviceIndependentSize().height()); }

    QImage& Flushed()
    {
        if (painter.isActive())
            painter.end();
        return image;
    }

private:
    QImage image;
    QPainter painter;
};

namespace {

QImage Blank(int width, int height, bool alpha, double pixelRatio = 1)
{
    if (width < 1 || width > Picture::MaxSide || height < 1 || height > Picture::MaxSide)
        throw OutOfBoundsException(QStringLiteral("A picture of %1 x %2 is outside 1 to %3 on a side.")
                                       .arg(width)
                                       .arg(height)
                                       .arg(Picture::MaxSide));
    QImage image(int(std::ceil(width * pixelRatio)), int(std::ceil(height * pixelRatio)),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

QImage Normalized(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

const char* FormatName(const QString& format)
{
    if (format.compare(QLatin1String("public.png"), Qt::CaseInsensitive) == 0)
        return "PNG";
    if (format.compare(QLatin1String("public.jpeg"), Qt::CaseInsensitive) == 0)
        return "JPEG";
    throw UnsupportedFormatException(QStringLiteral("Unsupported picture format: ") + format);
}

} // namespace

Picture::Picture(int width, int height) : target(std::make_shared<PictureTarget>(Blank(width, height, true))) {}

Picture::Picture(int width, int height, int depth)
    : target(std::make_shared<PictureTarget>(Blank(width, height, false))), depth(depth)
{
}

Picture::Picture(int width, int height, int depth, double pixelRatio)
    : target(std::make_shared<PictureTarget>(Blank(width, height, false, pixelRatio > 0 ? pixelRatio : 1))),
      depth(depth)
{
}

Picture::Picture(const QImage& image) : target(std::make_shared<PictureTarget>(Normalized(image))) {}

Picture::~Picture() = default;

int Picture::Width() const
{
    return target->Width();
}

int Picture::Height() const
{
    return target->Height();
}

double Picture::PixelRatio() const
{
    return Native::Image(*this).devicePixelRatio();
}

bool Picture::HasAlphaChannel() const
{
    return Native::Image(*this).hasAlphaChannel();
}

Graphics& Picture::Graphics()
{
    if (!graphics)
        graphics = std::make_unique<class Graphics>(target);
    return *graphics;
}

RGBSurface& Picture::RGBSurface()
{
    if (!surface)
        surface = std::make_unique<class RGBSurface>(*this);
    return *surface;
}

QImage Picture::ToImage() const
{
    return target->Flushed();
}

const QImage& Native::Image(const Picture& picture)
{
    return picture.target->Flushed();
}

QImage& Native::MutableImage(Picture& picture)
{
    return picture.target->Flushed();
}

std::shared_ptr<GraphicsTarget> Native::Target(const Picture& picture)
{
    return picture.target;
}

std::shared_ptr<Picture> Picture::Open(const FolderItem& file)
{
    // Only a regular file: reading a device or a pipe could block for ever.
    if (file.IsNull() || !QFileInfo(file.ShellPath()).isFile())
        return nullptr;
    QImageReader reader(file.ShellPath());
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(image);
}

std::shared_ptr<Picture> Picture::FromData(const QByteArray& data)
{
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data))
        return nullptr;
    return std::make_shared<Picture>(image);
}

QByteArray Picture::GetData(const QString& format, int quality) const
{
    const char* name = FormatName(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Native::Image(*this).save(&buffer, name, quality))
        throw UnsupportedFormatException(QStringLiteral("The picture could not be encoded."));
    return bytes;
}

void Picture::Save(const FolderItem& file, const QString& format) const
{
    TextFile::WriteBytes(file, GetData(format));
}
