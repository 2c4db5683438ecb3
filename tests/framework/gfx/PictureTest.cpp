// Pictures: pixel access, image data and files.
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/io/FolderItem.h"
#include "framework/io/TextFile.h"
#include "OversizedPicture.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes to the picture by both roads, through its surface and through its Graphics, and leaves
// (0, 1), (1, 1) and (2, 0) untouched, so a test that starts from it already covers the change
// from one road to the other and back.
std::shared_ptr<Picture> Sample()
{
    auto picture = std::make_shared<Picture>(3, 2);
    picture->RGBSurface().SetPixel(0, 0, Color::RGB(10, 20, 30));
    picture->RGBSurface().SetPixel(2, 1, Color::RGB(200, 100, 50, 255));
    picture->Graphics().SetForeColor(Color::RGB(0, 0, 255));
    picture->Graphics().FillRect(1, 0, 1, 1);
    return picture;
}

void ExpectSample(Picture& picture)
{
    // The size is asserted first because Pixel raises outside the picture: a picture of the wrong
    // size ends this helper here, and the calling test goes on after it.
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.RGBSurface().Pixel(0, 0), Color::RGB(10, 20, 30));
    EXPECT_EQ(picture.RGBSurface().Pixel(1, 0), Color::RGB(0, 0, 255));
    // One of these pixels was written with 255 and the other never written, yet both must read
    // 255. Alone of the sample's pixels they are compared by Alpha only, so the 200, 100, 50 given
    // to (2, 1) need not come back.
    EXPECT_EQ(picture.RGBSurface().Pixel(2, 1).Alpha, 255);
    EXPECT_EQ(picture.RGBSurface().Pixel(0, 1).Alpha, 255);
}

TEST(RGBSurface, ReadsWritesAndInterleavesWithDrawing)
{
    auto picture = Sample();
    ExpectSample(*picture);
    // Drawing again after pixel access keeps both.
    picture->Graphics().FillRect(0, 1, 1, 1);
    // The fill has no colour of its own here: it takes the blue that Sample set, which must
    // outlast the pixel reads of ExpectSample.
    EXPECT_EQ(picture->RGBSurface().Pixel(0, 1), Color::RGB(0, 0, 255));
    EXPECT_EQ(picture->RGBSurface().Pixel(0, 0), Color::RGB(10, 20, 30));
}

TEST(RGBSurface, OutsideThePictureRaises)
{
    Picture picture(3, 2, 32);
    // In a picture 3 wide and 2 high x runs from 0 to 2 and y from 0 to 1, so 3 and 2 are the
    // first places past the end and -1 the last before the start. Writing is held to the same
    // bounds as reading.
    EXPECT_THROW(picture.RGBSurface().Pixel(3, 0), OutOfBoundsException);
    EXPECT_THROW(picture.RGBSurface().Pixel(0, -1), OutOfBoundsException);
    EXPECT_THROW(picture.RGBSurface().SetPixel(0, 2, Color()), OutOfBoundsException);
}

TEST(Picture, PngDataRoundTripsWithAlpha)
{
    const QByteArray png = Sample()->GetData(QStringLiteral("public.png"), -1);
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    auto back = Picture::FromData(png);
    ASSERT_TRUE(back);
    // The two alphas of 255 in the sample come back only if the encoded data carries an alpha
    // channel and the decoder keeps it.
    ExpectSample(*back);
}

TEST(Picture, JpegDataDecodes)
{
    Picture picture(8, 8, 32);
    const QByteArray jpeg = picture.GetData(QStringLiteral("public.jpeg"));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    auto back = Picture::FromData(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 8);
    // JPEG stores no alpha, so the decoded picture may not report a channel, whatever the picture
    // it was encoded from had.
    EXPECT_FALSE(back->HasAlphaChannel());
}

TEST(Picture, BadDataAndUnknownFormats)
{
    // Reading and writing fail differently: data that can't be decoded gives a null picture, while
    // a format that can't be written raises.
    EXPECT_FALSE(Picture::FromData(QByteArray()));
    EXPECT_FALSE(Picture::FromData(QByteArray("not a picture at all")));
    Picture picture(2, 2);
    EXPECT_THROW(picture.GetData(QStringLiteral("com.apple.pict")), UnsupportedFormatException);
}

TEST(Picture, SaveAndOpenFiles)
{
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("copy.png")));
    Sample()->Save(file);
    auto back = Picture::Open(file);
    ASSERT_TRUE(back);
    ExpectSample(*back);

    EXPECT_FALSE(Picture::Open(FolderItem(dir.filePath(QStringLiteral("missing.png")))));
    EXPECT_FALSE(Picture::Open(FolderItem()));
    EXPECT_FALSE(Picture::Open(FolderItem(dir.path())));
    // The name ends in .png but the content is text, so a picture has to be judged by its bytes
    // and not by its extension.
    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    EXPECT_FALSE(Picture::Open(FolderItem(text.fileName())));
    // A device is no picture file: reading it would never end.
    EXPECT_FALSE(Picture::Open(FolderItem(QStringLiteral("/dev/zero"))));
}

TEST(Picture, APhotoStandsAsItsOrientationSaysFromItsFileOrItsBytes)
{
    // A camera's JPEG, 20 wide and 10 high as stored, to be shown turned a
    // quarter: 10 wide and 20 high.
    QByteArray jpeg;
    QBuffer out(&jpeg);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QImage stored(20, 10, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    QImageWriter writer(&out, "jpeg");
    // The turn is recorded in the JPEG as its orientation and the pixels stay 20 by 10; a reader
    // that ignores the record would give 20 by 10 back.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(stored));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("photo.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    // Closing writes out what QFile still buffers, before Open reads the file by its name.
    file.close();
    for (const auto& picture : {Picture::FromData(jpeg), Picture::Open(FolderItem(file.fileName()))}) {
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 10);
        EXPECT_EQ(picture->Height(), 20);
    }
}

TEST(Picture, SaveIntoAMissingFolderRaises)
{
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("no/such/folder/copy.png")));
    // Save raises where Open would answer null, and it doesn't create the folders missing on the
    // path.
    EXPECT_THROW(Sample()->Save(file), IOException);
}

} // namespace

namespace {

QByteArray Encoded(const QImage& image, const char* format,
                   QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QImage Filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

} // namespace

// Every picture read is decoded within a bound on its pixels: as it is up
// to Picture::MaxPixels, scaled down to them as it is read beyond (its
// proportions kept, turned as its photo says), and not decoded at all
// beyond Picture::MaxReadPixels or a side of Picture::MaxSide, which only
// its header is read for and which is kept for the reader to say.
TEST(Picture, PicturesAreDecodedWithinABoundOnTheirPixels)
{
    struct Case
    {
        const char* what;
        QByteArray data;
        QSize shown; // empty: refused
    };
    // Both sides shrink by one factor, about 0.836 here: 3000 by 2000 is 6,000,000 pixels and
    // becomes 2508 by 1672, which is 4,193,376. The turned JPEG gets the same sides as the
    // unturned one, exchanged. The last PNG is only 2 pixels high, to be refused for its side.
    const Case cases[] = {
        {"a PNG within the bound", Encoded(Filled(1200, 800), "png"), QSize(1200, 800)},
        {"a PNG past it", Encoded(Filled(3000, 2000), "png"), QSize(2508, 1672)},
        {"a JPEG past it", Encoded(Filled(4000, 1500), "jpeg"), QSize(3344, 1254)},
        {"a turned JPEG past it", Encoded(Filled(4000, 1500), "jpeg", QImageIOHandler::TransformationRotate90),
         QSize(1254, 3344)},
        {"a PNG of 60 million pixels", PngClaiming(10000, 6000), QSize()},
        {"a PNG of a side past the largest", PngClaiming(Picture::MaxSide + 1, 2), QSize()},
    };
    // The list of refusals outlives a test, so it is emptied first; otherwise sizes left by
    // earlier decodings would be counted in the comparison at the end.
    Picture::TakeRefused();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSize stored;
        const QImage image = Picture::Decode(c.data, &stored);
        // A null image has the size 0 by 0 while QSize() is -1 by -1, so a refusal is mapped to
        // QSize() before it is compared.
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.shown);
        EXPECT_LE(qint64(image.width()) * image.height(), Picture::MaxPixels);
        // The stored size is filled in even when nothing is decoded, which lets a caller tell a
        // picture that is too large from data that is broken.
        EXPECT_EQ(Picture::IsTooLarge(stored), c.shown.isEmpty());
        // This decodes the same data a second time, and so adds a second refusal for each picture
        // too large.
        const std::shared_ptr<Picture> picture = Picture::FromData(c.data);
        EXPECT_EQ(picture != nullptr, !c.shown.isEmpty());
        if (picture && c.shown.width() > 1000) {
            // The far corner shows that a scaled picture is filled to its last row and column.
            EXPECT_EQ(QColor(picture->ToImage().pixel(picture->Width() - 1, picture->Height() - 1)).green(),
                      QColor(Qt::darkGreen).green());
        }
    }
    // Each refusal once for each decoding: two of them, twice each.
    EXPECT_EQ(Picture::TakeRefused(), (QList<QSize>{QSize(10000, 6000), QSize(10000, 6000),
                                                    QSize(Picture::MaxSide + 1, 2), QSize(Picture::MaxSide + 1, 2)}));
    EXPECT_TRUE(Picture::TakeRefused().isEmpty());
}

// A picture file refused for its size says so, naming the file; Open, which
// answers nil for every failure, answers nil.
TEST(Picture, AFileOfAPictureTooLargeIsNamedWithWhy)
{
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("poster.png")));
    TextFile::WriteBytes(file, PngClaiming(12000, 9000));
    try {
        Picture::Read(file);
        // Reached only if Read returns, which would mean that the file was not refused.
        ADD_FAILURE() << "read";
    } catch (const IOException& error) {
        EXPECT_TRUE(error.Message.contains(file.ShellPath())) << error.Message.toStdString();
        EXPECT_TRUE(error.Message.contains(QStringLiteral("12000 \u00d7 9000"))) << error.Message.toStdString();
    }
    EXPECT_FALSE(Picture::Open(file));
    // Drops the refusals that Read and Open left, so that they don't show up in a later test.
    Picture::TakeRefused();
}
