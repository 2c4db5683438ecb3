#pragma once
// The framework's Picture over a QImage. Pictures are shared by reference
// (std::shared_ptr<Picture>); a picture function that finds nothing answers
// a nil pointer.
//
// Picture(w, h) has an alpha channel and starts fully transparent;
// Picture(w, h, depth) has none and starts opaque white. Either raises
// OutOfBoundsException when a side lies outside 1 to 32,767. Setting
// Transparent to 1 makes the picture's pure white pixels transparent when
// the picture is drawn (the pixels themselves stay white).
#include "framework/core/RuntimeException.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class Graphics;
class GraphicsTarget;
class QImage;
class PictureTarget;
class RGBSurface;

class Picture
{
public:
    Picture(int width, int height);
    Picture(int width, int height, int depth);
    // A picture for the screen: width × height points of pixelRatio pixels
    // each (a window's BackingScaleFactor), so that what is drawn into it in
    // points is sharp on a high-resolution screen. Its Graphics and Width
    // and Height are in points; RGBSurface addresses its pixels.
    Picture(int width, int height, int depth, double pixelRatio);
    // A picture holding a copy of an image.
    explicit Picture(const QImage& image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // In points.
    int Width() const;
    int Height() const;
    // Pixels per point: 1 except for a picture made for the screen.
    double PixelRatio() const;
    // The depth the picture was made with (32 for one with an alpha channel).
    int Depth() const { return depth; }
    bool HasAlphaChannel() const;

    static constexpr int MaxSide = 32767;

    // The picture's drawing surface; it keeps its font, colour and pen
    // between calls for the life of the picture.
    class Graphics& Graphics();
    // Single pixels, read and written.
    class RGBSurface& RGBSurface();

    int Transparent() const { return transparent; }
    void SetTransparent(int value) { transparent = value; }

    // Every picture read from outside (a file, the clipboard, a picture in
    // a letter or a text block) is decoded by Decode, within a bound on its
    // pixels as a size bound guards every file read: one of more than
    // MaxPixels is scaled down to them as it is read, its proportions kept
    // (a picture as wide as a letter's text still prints at 300 dots per
    // inch); one of more than MaxReadPixels, or a side past MaxSide, is not
    // decoded at all (decoding takes all of its pixels for a moment).
    static constexpr qint64 MaxPixels = qint64{2048} * 2048;
    static constexpr qint64 MaxReadPixels = 50'000'000;
    // Image data of any format Qt reads (PNG, JPEG, GIF, BMP ...); a null
    // image when it holds no picture or one refused for its size. `stored`
    // gets the picture's size in the data, when the data tells one.
    static QImage Decode(const QByteArray& data, QSize* stored = nullptr);
    static bool IsTooLarge(QSize stored);
    // The picture's size in image data, from its header alone.
    static QSize StoredSize(const QByteArray& data);
    // The pictures refused for their size since the last call, by the
    // size each has in its data: for a reader of a whole document (a
    // letter) to say once it has read it.
    static QList<QSize> TakeRefused();

    // What reading a file whose picture is refused for its size throws.
    static IOException TooLarge(const FolderItem& file, QSize stored);

    // The largest picture file read.
    static constexpr qint64 FileLimit = qint64{256} * 1024 * 1024;
    // The picture in a file, read as every file is (TextFile::ReadBytes,
    // within FileLimit) and decoded by Decode; nil when the file holds no
    // picture. IOException, naming the file and why, when the file cannot
    // be read or its picture is refused for its size.
    static std::shared_ptr<Picture> Read(const FolderItem& file);
    // The same, nil for every failure.
    static std::shared_ptr<Picture> Open(const FolderItem& file);
    // The picture decoded from image data; nil when the bytes do not
    // decode or the picture is refused for its size.
    static std::shared_ptr<Picture> FromData(const QByteArray& data);

    // Image data in the format named by its type identifier ("public.png",
    // "public.jpeg"); quality -1 is the format's default. Raises
    // UnsupportedFormatException for another format.
    QByteArray GetData(const QString& format = QStringLiteral("public.png"), int quality = -1) const;
    // Writes the picture as a PNG file (or JPEG for the "public.jpeg"
    // format), replacing the file only once it is complete. Raises
    // IOException when the file cannot be written.
    void Save(const FolderItem& file, const QString& format = QStringLiteral("public.png")) const;

    // A copy of the picture's pixels.
    QImage ToImage() const;

private:
    friend struct Native;
    std::shared_ptr<PictureTarget> target;
    std::unique_ptr<class Graphics> graphics;
    std::unique_ptr<class RGBSurface> surface;
    int transparent = 0;
    int depth = 32;
};
