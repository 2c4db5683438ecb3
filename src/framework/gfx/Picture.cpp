/*
 * Holds each picture's image in a paint target that the picture shares with its Graphics. A
 * painter is opened at the first drawing call and stays open until the pixels are wanted; the
 * readers here go through Flushed, which ends it first. Image data from outside passes through
 * Decode, which learns the size before it decodes, so that a picture too large is refused and one
 * merely large is scaled down as it is read. Refused sizes gather in one list shared by all
 * threads until TakeRefused empties it.
 */
#include "framework/gfx/Picture.h"
#include "framework/Native.h"

#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/GraphicsTarget.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/io/TextFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

// A picture's image, painted on demand. Painting stays open between
// drawing calls and is flushed whenever the image is read.
class PictureTarget : public GraphicsTarget
{
public:
    explicit PictureTarget(QImage image) : image(std::move(image))
    {
        // 72 dots per inch: a font of n points is n pixels high.
        const int dotsPerMeter = qRound(72 / 0.0254);
        // The member is named through `this` because the parameter of the same name has already
        // been moved from.
        this->image.setDotsPerMeterX(dotsPerMeter);
        this->image.setDotsPerMeterY(dotsPerMeter);
    }

    QPainter* Painter() override
    {
        if (image.isNull())
            return nullptr;
        // Ending a painter loses its settings, so the hints are set again at each begin; a font or
        // pen that is to outlast a read of the pixels must be kept outside the painter.
        if (!painter.isActive() && painter.begin(&image))
            painter.setRenderHints(DrawingHints);
        return &painter;
    }
    QPaintDevice* Device() override { return &image; }
    // In points: a picture for the screen has PixelRatio pixels per point.
    int Width() const override { return qRound(image.deviceIndependentSize().width()); }
    int Height() const override { return qRound(image.deviceIndependentSize().height()); }

    // A reference got here shows later drawing only after Flushed is called again, since the next
    // Painter() call reopens painting on the same image.
    QImage& Flushed()
    {
        if (painter.isActive())
            painter.end();
        return image;
    }

private:
    QImage image;
    // Declared after the image so that it is destroyed first: a painter still open then ends on an
    // image that exists.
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
    // The bounds above are in points; pixels are rounded up so that no part of a point is lost.
    // 101 points at a ratio of 1.5 make 152 pixels, and Width() rounds 152 / 1.5 back to 101.
    QImage image(int(std::ceil(width * pixelRatio)), int(std::ceil(height * pixelRatio)),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

// Brings any format Qt decodes to one of the two that Blank makes, both of 32 bits a pixel.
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

// A ratio of zero, below zero or not a number counts as 1.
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
    // Made at the first call and then kept, so the reference stays good for the picture's life.
    // `class` is needed because the method's name hides the type's.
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
    // Returned by value: drawing into the picture later detaches its image and leaves this one as
    // it was.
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

bool Picture::IsTooLarge(QSize stored)
{
    // An unknown size is not too large. Both tests matter: 10,000 x 6,000 has sides within MaxSide
    // but 60 million pixels, and is refused; 8,000 x 6,000, with 48 million, passes.
    return stored.isValid()
           && (stored.width() > MaxSide || stored.height() > MaxSide
               || qint64(stored.width()) * stored.height() > MaxReadPixels);
}

QSize Picture::StoredSize(const QByteArray& data)
{
    QByteArray bytes = data; // shared, not copied: the buffer only reads
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

namespace {

std::mutex refusedMutex;
QList<QSize> refused;

// The size within MaxPixels, its proportions kept.
QSize Bounded(QSize stored)
{
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels <= Picture::MaxPixels)
        return stored;
    // Both sides shrink by the square root of the pixels' ratio, and cutting off the fraction
    // keeps the product within the bound: 8,000 x 6,000 gives a factor of about 0.2956 and so
    // 2,364 x 1,773.
    const double factor = std::sqrt(double(Picture::MaxPixels) / double(pixels));
    return {std::max(1, int(stored.width() * factor)), std::max(1, int(stored.height() * factor))};
}

} // namespace

QImage Picture::Decode(const QByteArray& data, QSize* stored)
{
    // Qt refuses on its own to decode more than 128 MB, less than a picture
    // within MaxReadPixels takes whole for a moment (up to 8 bytes a pixel).
    static const bool allowed = [] {
        // The limit is in megabytes and holds for the whole process, so it is set once: 50,000,000
        // x 8 bytes come to 381 whole megabytes, and one more covers the remainder.
        QImageReader::setAllocationLimit(
            std::max(QImageReader::allocationLimit(), int(MaxReadPixels * 8 / (1 << 20)) + 1));
        return true;
    }();
    (void)allowed;
    // Cleared first, so that data without a picture leaves an invalid size, which Read does not
    // take for a refusal.
    if (stored)
        *stored = QSize();
    if (data.isEmpty())
        return {};
    const QSize size = StoredSize(data);
    if (stored)
        *stored = size;
    // Without a size the bounds cannot be checked, so nothing is decoded.
    if (!size.isValid() || size.isEmpty())
        return {};
    if (IsTooLarge(size)) {
        std::lock_guard lock(refusedMutex);
        refused << size;
        return {};
    }
    QByteArray bytes = data; // shared, not copied: the buffer only reads
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Turns the image as its orientation data says, after scaling. `stored` and the scaled size
    // are therefore of the picture before turning: one stored as 4,000 x 3,000 with a quarter turn
    // comes out taller than wide.
    reader.setAutoTransform(true);
    // Scaled as it is read: a JPEG decodes at the smaller size from the start.
    if (const QSize shown = Bounded(size); shown != size)
        reader.setScaledSize(shown);
    return reader.read();
}

QList<QSize> Picture::TakeRefused()
{
    std::lock_guard lock(refusedMutex);
    // Taken and emptied under one lock, so no refusal is handed out twice or lost between the two.
    return std::exchange(refused, {});
}

IOException Picture::TooLarge(const FolderItem& file, QSize stored)
{
    return IOException(QStringLiteral("Cannot read %1: its picture of %2 \u00d7 %3 pixels is larger than the %4 million "
                                      "pixels a picture may have")
                           .arg(file.ShellPath())
                           .arg(stored.width())
                           .arg(stored.height())
                           .arg(MaxReadPixels / 1'000'000));
}

std::shared_ptr<Picture> Picture::Read(const FolderItem& file)
{
    QSize stored;
    const QImage image = Decode(TextFile::ReadBytes(file, FileLimit), &stored);
    // A null image alone does not tell a refusal from data that holds no picture; the size does.
    // The refusal thrown here also stands in the list TakeRefused answers.
    if (image.isNull() && IsTooLarge(stored))
        throw TooLarge(file, stored);
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(image);
}

std::shared_ptr<Picture> Picture::Open(const FolderItem& file)
{
    if (file.IsNull() || !file.Exists())
        return nullptr;
    try {
        return Read(file);
    } catch (const IOException&) {
        // A picture refused for its size ends here too, as TooLarge makes an IOException.
        return nullptr;
    }
}

std::shared_ptr<Picture> Picture::FromData(const QByteArray& data)
{
    const QImage image = Decode(data);
    if (image.isNull())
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
    // The picture is encoded in memory before the file is touched, so a format that fails leaves
    // the file as it was.
    TextFile::WriteBytes(file, GetData(format));
}
