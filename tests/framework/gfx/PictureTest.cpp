// Pictures: pixel access, image data and files.
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/io/FolderItem.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.RGBSurface().Pixel(0, 0), Color::RGB(10, 20, 30));
    EXPECT_EQ(picture.RGBSurface().Pixel(1, 0), Color::RGB(0, 0, 255));
    EXPECT_EQ(picture.RGBSurface().Pixel(2, 1).Alpha, 255);
    EXPECT_EQ(picture.RGBSurface().Pixel(0, 1).Alpha, 255);
}

TEST(RGBSurface, ReadsWritesAndInterleavesWithDrawing)
{
    auto picture = Sample();
    ExpectSample(*picture);
    // Drawing again after pixel access keeps both.
    picture->Graphics().FillRect(0, 1, 1, 1);
    EXPECT_EQ(picture->RGBSurface().Pixel(0, 1), Color::RGB(0, 0, 255));
    EXPECT_EQ(picture->RGBSurface().Pixel(0, 0), Color::RGB(10, 20, 30));
}

TEST(RGBSurface, OutsideThePictureRaises)
{
    Picture picture(3, 2, 32);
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
    EXPECT_FALSE(back->HasAlphaChannel());
}

TEST(Picture, BadDataAndUnknownFormats)
{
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
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(stored));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("photo.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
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
    EXPECT_THROW(Sample()->Save(file), IOException);
}

} // namespace
