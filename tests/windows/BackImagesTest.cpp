// The archive of back pictures that the manual window saves: a zip of
// pictures of the back picture box's proportions, made by our own script.
#include "app/ResourcesFolder.h"
#include "framework/gfx/Picture.h"
#include "support/GeneratorScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

const QString kArchive = QStringLiteral(QM_SOURCE_DIR "/resources/BackImages.zip");
const QString kGenerator = QStringLiteral(QM_SOURCE_DIR "/tools/backimages/make_back_images.py");

// A file that cannot be opened reads as empty, the same as a file with nothing in it.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BackImages, TheArchiveHoldsAFewPicturesShapedLikeTheBackOfACheck)
{
    // Ties the two paths together: the archive checked below is the one the program finds in its
    // resources folder.
    ASSERT_EQ(ResourcesFolder().Child("BackImages.zip").ShellPath(), kArchive);
    int error = 0;
    zip_t* archive = zip_open(kArchive.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr) << "zip error " << error;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    EXPECT_GE(count, 3);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        const QString name = QString::fromUtf8(stat.name);
        EXPECT_TRUE(name.endsWith(".png")) << name.toStdString();
        // The buffer takes the entry's uncompressed size, and zip_fread returns the bytes it read
        // or -1, so a short read fails the comparison.
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t* entry = zip_fopen_index(archive, i, 0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(zip_fread(entry, data.data(), stat.size), zip_int64_t(stat.size));
        zip_fclose(entry);
        const std::shared_ptr<Picture> picture = Picture::FromData(data);
        ASSERT_NE(picture, nullptr) << name.toStdString();
        // Twice the back picture box (900 x 310 layout pixels).
        EXPECT_EQ(picture->Width(), 1800) << name.toStdString();
        EXPECT_EQ(picture->Height(), 620) << name.toStdString();
    }
    zip_close(archive);
}

TEST(BackImages, TheCommittedArchiveMatchesAFreshRunOfTheScript)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("BackImages.zip");
    RunGeneratorScript(kGenerator, out);
    // A fatal assertion in a helper leaves only that helper, so the test has to stop here itself
    // before it compares an output that may not exist.
    if (HasFatalFailure())
        return;
    // The comparison is byte for byte, so the script must write the same bytes on every run, entry
    // times and order included. Comparing inside EXPECT_TRUE keeps a failure from printing both
    // archives.
    EXPECT_TRUE(ReadAll(out) == ReadAll(kArchive))
        << "resources/BackImages.zip is stale: rerun tools/backimages/make_back_images.py";
}

} // namespace
