#include "framework/io/TextInputStream.h"
#include "framework/io/TextOutputStream.h"
#include "framework/io/TextFile.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/core/QtPrinters.h"
#include "framework/io/FullDisk.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct StreamTest : ::testing::Test
{
    QTemporaryDir temp;
    FolderItem root{temp.path()};
    FolderItem file = root.Child("queue.pq");
};

} // namespace

TEST_F(StreamTest, LinesAreReadWhateverTheirEnding)
{
    TextFile::WriteBytes(file, "one\r\ntwo\rthree\n\nlast");
    TextInputStream in = TextInputStream::Open(file);
    QStringList lines;
    while (!in.EndOfFile())
        lines << in.ReadLine();
    EXPECT_EQ(lines, QStringList({"one", "two", "three", "", "last"}));
    EXPECT_EQ(in.ReadLine(), "");
    EXPECT_EQ(in.ReadAll(), "");
}

TEST_F(StreamTest, TheEncodingSetAfterOpeningApplies)
{
    TextFile::WriteBytes(file, "Caf\x8E\nrest\xDB");
    TextInputStream in = TextInputStream::Open(file);
    in.SetEncoding(TextEncoding::MacRoman);
    EXPECT_EQ(in.ReadLine(), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(in.ReadAll(), QStringLiteral("rest\u20AC"));
    EXPECT_TRUE(in.EndOfFile());
    EXPECT_THROW(TextInputStream::Open(root.Child("absent")), IOException);
}

TEST_F(StreamTest, WrittenLinesReplaceTheFileWhenClosed)
{
    TextFile::WriteBytes(file, "old");
    TextOutputStream out = TextOutputStream::Create(file);
    out.WriteLine("a\t;\tb");
    out.Write(QStringLiteral("\u00E9"));
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("old"));
    out.Close();
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("a\t;\tb\n\xC3\xA9"));
    EXPECT_THROW(out.Write("more"), IOException);

    {
        TextOutputStream mac = TextOutputStream::Create(file, TextEncoding::MacRoman);
        mac.SetDelimiter("\r");
        mac.WriteLine(QStringLiteral("\u201A"));
    } // closed by the destructor
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("\xE2\r"));
    EXPECT_EQ(root.Children().size(), 1);
}

TEST_F(StreamTest, AStreamLeftByAnExceptionKeepsTheOldFile)
{
    TextFile::WriteBytes(file, "the whole register");
    try {
        TextOutputStream out = TextOutputStream::Create(file);
        out.WriteLine("first row");
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("the whole register"));
    EXPECT_EQ(root.Children().size(), 1);
}

TEST_F(StreamTest, CreateAndCloseReportFailures)
{
    EXPECT_THROW(TextOutputStream::Create(root.Child("missing").Child("f")), IOException);
    EXPECT_THROW(TextOutputStream::Create(root), IOException);

    TextFile::WriteBytes(file, "old");
    bool failed = false;
    {
        FullDisk full;
        ASSERT_TRUE(full.Limited());
        try {
            TextOutputStream out = TextOutputStream::Create(file);
            for (int i = 0; i < 1000; ++i)
                out.WriteLine(QString(80, 'x'));
            out.Close();
        } catch (const IOException&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(TextFile::ReadBytes(file), QByteArray("old"));
    EXPECT_EQ(root.Children().size(), 1);
}
