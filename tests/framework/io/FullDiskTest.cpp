// Every write path of the framework on a disk that fills up: the write is
// reported as failed, the old file stays as it was and no temporary file is
// left behind, for files smaller and larger than Qt's write buffer (16 KB),
// whose failure would otherwise surface only inside the final rename.
#include "framework/io/FolderItem.h"
#include "framework/io/TextFile.h"
#include "framework/io/TextOutputStream.h"

#include "framework/core/QtPrinters.h"
#include "framework/io/FullDisk.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One way to write a file: true when the write says it succeeded. `source`
// holds the same bytes, written before the disk filled (for copies).
struct WritePath
{
    const char* name;
    std::function<bool(const FolderItem& file, const QByteArray& bytes, const FolderItem& source)> write;
};

bool Succeeds(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const IOException&) {
        return false;
    }
}

const WritePath Paths[] = {
    {"WriteBytes",
     [](const FolderItem& file, const QByteArray& bytes, const FolderItem&) {
         return Succeeds([&] { TextFile::WriteBytes(file, bytes); });
     }},
    {"WriteBytes with permissions",
     [](const FolderItem& file, const QByteArray& bytes, const FolderItem&) {
         return Succeeds([&] { TextFile::WriteBytes(file, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
     }},
    {"WriteAll",
     [](const FolderItem& file, const QByteArray& bytes, const FolderItem&) {
         return Succeeds([&] { TextFile::WriteAll(file, QString::fromLatin1(bytes), TextEncoding::MacRoman); });
     }},
    {"TextOutputStream, one write",
     [](const FolderItem& file, const QByteArray& bytes, const FolderItem&) {
         return Succeeds([&] {
             TextOutputStream out = TextOutputStream::Create(file);
             out.Write(QString::fromLatin1(bytes));
             out.Close();
         });
     }},
    {"TextOutputStream, line by line",
     [](const FolderItem& file, const QByteArray& bytes, const FolderItem&) {
         return Succeeds([&] {
             TextOutputStream out = TextOutputStream::Create(file);
             for (qsizetype at = 0; at < bytes.size(); at += 80)
                 out.WriteLine(QString::fromLatin1(bytes.mid(at, 80)));
             out.Close();
         });
     }},
    {"CopyFileTo",
     [](const FolderItem& file, const QByteArray&, const FolderItem& source) { return source.CopyFileTo(file); }},
};

struct Size
{
    rlim_t room; // what the file-size limit leaves
    qsizetype bytes;
};
// Smaller than the buffer with no room at all, smaller than the buffer but
// past the limit, and larger than the buffer.
const Size Sizes[] = {{0, 100}, {4096, 8000}, {4096, 100000}};

const QByteArray OldContents("the register as it was\n");

class FullDiskTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    FolderItem root{temp.path()};
    FolderItem sources = root.Child("sources");

    void SetUp() override { ASSERT_TRUE(sources.CreateAsFolder()); }

    FolderItem Source(qsizetype size)
    {
        const FolderItem source = sources.Child(QString::number(size));
        if (!source.Exists())
            TextFile::WriteBytes(source, QByteArray(size, 'x'));
        return source;
    }

    // The register file in the folder, with its old contents.
    static FolderItem OldFile(const FolderItem& folder)
    {
        const FolderItem file = folder.Child("Default.csv");
        TextFile::WriteBytes(file, OldContents);
        return file;
    }

    // The old file is as it was and nothing else is in the folder.
    static void ExpectOnlyTheOldFile(const FolderItem& file, const QStringList& others = {})
    {
        EXPECT_TRUE(TextFile::ReadBytes(file) == OldContents) << "replaced by " << file.Length() << " bytes";
        QStringList names;
        for (const FolderItem& child : file.Parent().Children())
            names << child.Name();
        EXPECT_EQ(names, others + QStringList{"Default.csv"}) << "no temporary file left behind";
    }
};

} // namespace

TEST_F(FullDiskTest, AWriteOverTheFileSizeLimitLeavesTheOldFileAsItWas)
{
    const FolderItem folder = root.Child("data");
    ASSERT_TRUE(folder.CreateAsFolder());
    for (const WritePath& path : Paths) {
        for (const Size& size : Sizes) {
            SCOPED_TRACE(testing::Message() << path.name << ", " << size.bytes << " bytes");
            const FolderItem file = OldFile(folder);
            const FolderItem source = Source(size.bytes);
            bool written = true;
            {
                FullDisk full(size.room);
                ASSERT_TRUE(full.Limited());
                written = path.write(file, QByteArray(size.bytes, 'x'), source);
            }
            EXPECT_FALSE(written);
            ExpectOnlyTheOldFile(file);
        }
    }
}

TEST_F(FullDiskTest, AWriteToARealFullDiskLeavesTheOldFileAsItWas)
{
    const FolderItem folder = root.Child("disk");
    SmallDisk disk(folder);
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here (needs the right to mount)";
    for (const WritePath& path : Paths) {
        for (const Size& size : Sizes) {
            SCOPED_TRACE(testing::Message() << path.name << ", " << size.bytes << " bytes");
            const FolderItem file = OldFile(folder);
            const FolderItem source = Source(size.bytes);
            ASSERT_TRUE(disk.Fill());
            EXPECT_FALSE(path.write(file, QByteArray(size.bytes, 'x'), source));
            ExpectOnlyTheOldFile(file, {".filler"});
            disk.Empty();
            if (size.bytes < 32 * 1024) { // with room again the same write goes through
                EXPECT_TRUE(path.write(file, QByteArray(size.bytes, 'x'), source));
                EXPECT_EQ(file.Length(), QByteArray(path.name).contains("line by line") ? size.bytes + (size.bytes + 79) / 80 : size.bytes);
            }
        }
    }
}
