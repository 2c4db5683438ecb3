/*
 * Tests the log of RTF commands against files in a temporary folder. The log folder is set on the
 * class and not on an object, so SetUp points it at a new folder and TearDown clears it for other
 * tests. ReportUnknownCommand appends to one file and LogAllCommands rewrites another; Lines reads
 * either back.
 */
#include "QtPrinters.h"
#include "rtf/RTFCommandLog.h"
#include "rtf/RTFReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class RTFCommandLogTest : public testing::Test
{
protected:
    void SetUp() override { RTFCommandLog::SetLogFolder(folder.path()); }
    void TearDown() override { RTFCommandLog::SetLogFolder(QString()); }

    // A missing file gives an empty list, the same as an empty file does.
    QStringList Lines(const char* name) const
    {
        QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
};

TEST_F(RTFCommandLogTest, ReadingWritesNoFileWhileTheLogIsSwitchedOff)
{
    // The check holds only for a build without the log. The tests below call the log directly and
    // aren't skipped.
    if constexpr (RTFCommandLog::Enabled)
        GTEST_SKIP() << "built with the command log";
    RTFReader reader;
    reader.parse("{\\rtf1\\foo\\bar {\\fonttbl\\fzap x;}\\pict\\zig}");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(RTFCommandLogTest, KnowsItsWords)
{
    const QStringList& known = RTFCommandLog::KnownCommands();
    EXPECT_EQ(known.size(), 190);
    EXPECT_EQ(known.first(), "\\rtf");
    EXPECT_EQ(known.last(), "\\yr");
}

TEST_F(RTFCommandLogTest, MissingCommandsAreAppendedOncePerReport)
{
    RTFCommandLog::ReportUnknownCommand("\\rtf", "RTFReader.ParseControlWord");
    EXPECT_TRUE(Lines("RTF Missing Commands.txt").isEmpty());
    RTFCommandLog::ReportUnknownCommand("\\zzz", "RTFReader.ParseControlWord");
    // Repeats aren't filtered: the same word reported twice gives two lines.
    RTFCommandLog::ReportUnknownCommand("\\zzz", "RTFReader.ParsePicture");
    EXPECT_EQ(Lines("RTF Missing Commands.txt"),
              (QStringList{"RTFReader.ParseControlWord: \\zzz", "RTFReader.ParsePicture: \\zzz"}));
}

TEST_F(RTFCommandLogTest, DumpListsEveryTokenAndReplacesTheLastDump)
{
    RTFCommandLog::LogAllCommands("{}{}");
    // Replaces the dump of the two empty groups. The blank after \b1 ends the word and isn't text;
    // the one closing the "Text: x " line is added by the log.
    RTFCommandLog::LogAllCommands("{\\b1 x}{{\\~}}\\'e9");
    EXPECT_EQ(Lines("RTF Command Log.txt"),
              (QStringList{"Group Begin: Level 1", "ControlWord: \\b: 1", "Text: x ", "Group End:  Level 1",
                           "Group Begin: Level 1", "Group Begin: Level 2", "ControlSymbol: \\~", "Group End:  Level 2",
                           "Group End:  Level 1", "HexValue: e9"}));
}

} // namespace
