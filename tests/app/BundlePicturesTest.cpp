// The named pictures, the file types and the resources folder.
#include "framework/Native.h"
#include "app/BundlePictures.h"
#include "app/FileTypes.h"
#include "app/ResourcesFolder.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The list of names drives the loop, so a picture added to it is tested here at once. It passes
// only if the count and the size rule below agree with it.
TEST(BundlePicturesTest, EveryNamedPictureLoadsAtItsSizeWithADoubleSizeTwin)
{
    struct Size
    {
        int width;
        int height;
    };
    // The name alone decides the size: a name beginning with "Align" (in that case) gives 16 by
    // 16, "popup" and "caution" have sizes of their own, and any other name falls through to 32 by
    // 32. A new picture of another size needs a branch here.
    const auto expectedSize = [](const QString& name) -> Size {
        if (name.startsWith("Align"))
            return {16, 16};
        if (name == "popup")
            return {219, 20};
        if (name == "caution")
            return {19, 19};
        return {32, 32};
    };
    EXPECT_EQ(BundlePictures::Names().size(), 23);
    for (const QString& name : BundlePictures::Names()) {
        const std::shared_ptr<Picture> picture = BundlePictures::Named(name);
        // Stops the test at a picture that did not load, since the lines below dereference it.
        ASSERT_NE(picture, nullptr) << name.toStdString();
        const Size size = expectedSize(name);
        EXPECT_EQ(picture->Width(), size.width) << name.toStdString();
        EXPECT_EQ(picture->Height(), size.height) << name.toStdString();

        const QString twin = BundlePictures::File(name).ShellPath().replace(".png", "@2x.png");
        const QImage large(twin);
        EXPECT_EQ(large.width(), 2 * size.width) << twin.toStdString();
        EXPECT_EQ(large.height(), 2 * size.height) << twin.toStdString();
    }
}

TEST(BundlePicturesTest, APictureIsLoadedOnceAndKept)
{
    // Compares the pictures' identity, not their pixels: two equal copies would fail.
    EXPECT_EQ(BundlePictures::printer(), BundlePictures::printer());
    EXPECT_EQ(BundlePictures::PrintLaterPic(), BundlePictures::Named("PrintLaterPic"));
    EXPECT_NE(BundlePictures::i(), BundlePictures::bank());
}

TEST(BundlePicturesTest, AMissingPictureIsNilAndTriedAgain)
{
    EXPECT_EQ(BundlePictures::Named("noSuchPicture"), nullptr);
    // Asked twice, so that a first miss may not leave something behind that the second call would
    // return.
    EXPECT_EQ(BundlePictures::Named("noSuchPicture"), nullptr);
}

TEST(BundlePicturesTest, PicturesAreDrawnNotBlank)
{
    // Each icon must show something: some pixels opaque, not all one colour.
    for (const QString& name : BundlePictures::Names()) {
        const QImage image = Native::Image(*BundlePictures::Named(name));
        // Counts only pixels with an alpha above 128, so faint edges do not pass for content. A
        // blank picture gives 0 colours and a flat silhouette 1; both fail the minimum of 2.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128)
                    colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 2) << name.toStdString();
    }
}

TEST(FileTypesTest, ImageTypesInTheirOrderAndTheTabSeparatedType)
{
    struct Case
    {
        const char* name;
        const char* extensions;
        const char* macType;
        const char* macCreator;
        const char* uti;
    };
    // Compared by position, so the order of the rows is part of what is tested.
    const Case cases[] = {
        {"special/any", "", "????", "????", ""},
        {"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "public.jpeg"},
        {"image/png", ".png", "PNGf", "ogle", "public.png"},
        {"image/tiff", ".jfx;.tif;.tiff", "TIFF", "????", "public.tiff"},
        {"image/x-bmp", ".bmp;.dib", "BMPf", "ogle", "com.microsoft.bmp"},
        {"image/gif", ".gif", "GIFf", "prvw", "com.compuserve.gif"},
    };
    const QList<FileType>& types = ImageFileTypes::Types();
    // Must hold before the loop, which indexes the list up to 5.
    ASSERT_EQ(types.size(), 6);
    QString filter;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(types[i].Name, cases[i].name);
        EXPECT_EQ(types[i].Extensions, cases[i].extensions);
        EXPECT_EQ(types[i].MacType, cases[i].macType);
        EXPECT_EQ(types[i].MacCreator, cases[i].macCreator);
        EXPECT_EQ(types[i].UTI, cases[i].uti);
        EXPECT_TRUE(types[i].MimeType.isEmpty());
        EXPECT_TRUE(types[i].ConformsTo.isEmpty());
        EXPECT_TRUE(types[i].Imported);
        // Builds "special/any;image/jpeg;" and so on; the joined constant must match it down to
        // the last semicolon.
        filter += types[i].Name + ";";
    }
    EXPECT_EQ(ImageFileTypes::All, filter);

    const FileType& tsv = TabSeparatedFileType();
    EXPECT_EQ(tsv.Name, "text/tab-separated-values");
    EXPECT_EQ(tsv.Extensions, ".tsv");
    EXPECT_EQ(tsv.MacType, "TEXT");
    EXPECT_EQ(tsv.MacCreator, "XCEL");
    EXPECT_TRUE(tsv.UTI.isEmpty());
    EXPECT_TRUE(tsv.Imported);
}

TEST(ResourcesFolderTest, HoldsThePicturesAndTranslations)
{
    const FolderItem folder = ResourcesFolder();
    ASSERT_TRUE(folder.Directory());
    EXPECT_TRUE(folder.Child("pictures").Child("printer.png").Exists());
    EXPECT_TRUE(folder.Child("translations").Child("fr.tsv").Exists());
    EXPECT_EQ(ResourcesFolder(), folder);
}

} // namespace
