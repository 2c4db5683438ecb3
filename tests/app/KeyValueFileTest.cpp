// The key-value text file of the preferences, layout files and default positions.
#include "app/KeyValueFile.h"
#include "app/Alerts.h"
#include "framework/io/SpecialFolder.h"
#include "framework/core/TextCodec.h"
#include "framework/io/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The entries stand in the order in which the dictionary yields them, as the test walks both side
// by side.
struct ParseCase
{
    const char* name;
    const char* text;
    std::vector<std::pair<QString, QString>> entries;
};

TEST(KeyValueFileTest, ParsesOnlyCompleteLinesWithTheSeparator)
{
    // A line counts only when it is ended and holds TAB, semicolon, TAB. The value runs from the
    // first such separator to the next, so "DateFormat\t;\tDMY\t;\tYMD" gives DMY. With a repeated
    // key the later value wins but the first spelling stays: Records.Top with 20.
    const ParseCase cases[] = {
        {"plain entry", "DateFormat\t;\tDMY\n", {{"DateFormat", "DMY"}}},
        {"empty value", "DateSeparators\t;\t\n", {{"DateSeparators", ""}}},
        {"blank line and plain text skipped", "\nhello world\nA\t;\t1\n", {{"A", "1"}}},
        {"semicolon without tabs is no separator", "A;B\nA\t;B\n", {}},
        {"last line without line ending is not read", "A\t;\t1\nB\t;\t2", {{"A", "1"}}},
        {"value between first and second separator",
         "DateFormat\t;\tDMY\t;\tYMD\n", {{"DateFormat", "DMY"}}},
        {"tabs inside the key belong to it",
         "WindowLayoutEditor\tLblOrder\tinvisible\t;\tTrue\n",
         {{"WindowLayoutEditor\tLblOrder\tinvisible", "True"}}},
        {"later line wins, keys without regard to case",
         "Records.Top\t;\t10\nrecords.top\t;\t20\n", {{"Records.Top", "20"}}},
        {"CR and CRLF endings", "A\t;\t1\r\nB\t;\t2\rC\t;\t3\r", {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
        {"empty text", "", {}},
    };
    for (const ParseCase& c : cases) {
        Dictionary target;
        KeyValueFile::Parse(QString::fromUtf8(c.text), target);
        // The equal count keeps the index below inside the expected entries.
        ASSERT_EQ(target.Count(), int(c.entries.size())) << c.name;
        int i = 0;
        for (const auto& [key, value] : target) {
            EXPECT_EQ(key, c.entries[size_t(i)].first) << c.name;
            EXPECT_EQ(value, c.entries[size_t(i)].second) << c.name;
            ++i;
        }
    }
}

TEST(KeyValueFileTest, ParseOverwritesExistingEntriesAndKeepsTheOthers)
{
    Dictionary target;
    target.Value("DateFormat", "MDY");
    target.Value("SuggestContent", "True");
    KeyValueFile::Parse("dateformat\t;\tDMY\n", target);
    // The key written in lower case finds the existing entry, which keeps its spelling and its
    // place.
    EXPECT_EQ(target.Keys(), QStringList({"DateFormat", "SuggestContent"}));
    EXPECT_EQ(target.Value("DateFormat"), "DMY");
    EXPECT_EQ(target.Value("SuggestContent"), "True");
}

TEST(KeyValueFileTest, ComposeWritesOneLinePerKeyInTheDictionaryOrder)
{
    Dictionary source;
    source.Value("B", "2");
    source.Value("A", "");
    source.Value("Accounts", "Home\tOffice");
    // B stays before A, since the lines follow the order of insertion and are not sorted. An empty
    // value still gets its line, and a lone TAB inside a value is written as it is.
    EXPECT_EQ(KeyValueFile::Compose(source), "B\t;\t2\nA\t;\t\nAccounts\t;\tHome\tOffice\n");
    EXPECT_EQ(KeyValueFile::Compose(Dictionary()), QString());
}

TEST(KeyValueFileTest, TypedTextCannotSplitALineOrForgeAnEntry)
{
    struct Case
    {
        QString key;
        QString value;
        QString cleanKey;
        QString cleanValue;
    };
    // Written raw, the first value would read back as a second entry, CurrentAccount with Evil.
    // Line ends, NULs and the TABs beside a semicolon each turn into one space, so "\r\n" leaves
    // two. A key ending in "\t;" matters as well: with the separator after it, the line would be
    // cut too early, at "Key". TABs away from a semicolon stay, because keys and lists are built
    // with them.
    const Case cases[] = {
        {"Payee", "Smith\nCurrentAccount\t;\tEvil", "Payee", "Smith CurrentAccount ; Evil"},
        {"Memo", "line\rbreak\r\n", "Memo", "line break  "},
        {"Key\t;\tX", "v", "Key ; X", "v"},
        {"Key\t;", "v", "Key ;", "v"},
        {"Name", ";\tv", "Name", "; v"},
        {"Layout\tTfPayee\tleft", "12\t34", "Layout\tTfPayee\tleft", "12\t34"},
        {"Pasted", QString("a") + QChar(0) + "b", "Pasted", "a b"},
    };
    for (const Case& c : cases) {
        Dictionary source;
        source.Value(c.key, c.value);
        const QString text = KeyValueFile::Compose(source);
        // One line end means one entry, whatever was typed; the reading back then shows that the
        // key and value were divided at the right place.
        EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
        Dictionary back;
        KeyValueFile::Parse(text, back);
        ASSERT_EQ(back.Count(), 1) << text.toStdString();
        EXPECT_EQ(back.Key(0), c.cleanKey);
        EXPECT_EQ(back.Value(c.cleanKey), c.cleanValue);
    }
}

// Files of older versions, in MacRoman, still read; they are written back
// in UTF-8, which holds every character a user types, and read back alike.
TEST(KeyValueFileTest, AMacRomanFileReadsAndIsWrittenBackInUtf8)
{
    const FolderItem fixture(QStringLiteral(QM_FIXTURES_DIR "/app/Vire.csv"));
    Dictionary prefs;
    KeyValueFile::ReadInto(fixture, prefs);
    EXPECT_EQ(prefs.Value("CurrentAccount"), QStringLiteral("Crédit Agricole"));
    EXPECT_EQ(prefs.Value("Accounts"), QStringLiteral("Home\tCrédit Agricole\tÉpargne"));
    // Three characters that MacRoman holds above the ASCII range and Latin-1 lacks, so decoding
    // with the wrong table shows here.
    EXPECT_EQ(prefs.Value("Quote"), QStringLiteral("\u201a and \u20ac and \uf8ff"));
    EXPECT_EQ(prefs.Value("Empty"), QString());

    QTemporaryDir dir;
    const FolderItem copy(dir.filePath("Vire.csv"));
    // MacRoman has no Ł, so this entry would be lost or altered if the file were written back in
    // its old encoding.
    prefs.Value("Payee", QString::fromUtf8("Łukasz Żółć Ωμέγα €5"));
    KeyValueFile::Write(copy, prefs);
    // Compares whole files: the old entries must keep their order and text, and the new key goes
    // last.
    EXPECT_EQ(TextFile::ReadBytes(copy),
              TextCodec::Decode(TextFile::ReadBytes(fixture), TextEncoding::MacRoman).toUtf8()
                  + QString::fromUtf8("Payee\t;\tŁukasz Żółć Ωμέγα €5\n").toUtf8());
    Dictionary back;
    // The same call that took the fixture as MacRoman must now recognise UTF-8.
    KeyValueFile::ReadInto(copy, back);
    EXPECT_EQ(back.Keys(), prefs.Keys());
    EXPECT_EQ(back.Values(), prefs.Values());
}

TEST(KeyValueFileTest, MissingFileReadsNothingAndUnreadableFileThrows)
{
    QTemporaryDir dir;
    Dictionary target;
    target.Value("A", "1");
    // Neither a file that does not exist nor an empty FolderItem is an error: both leave the
    // dictionary as it was.
    KeyValueFile::ReadInto(FolderItem(dir.filePath("absent.csv")), target);
    KeyValueFile::ReadInto(FolderItem(), target);
    EXPECT_EQ(target.Count(), 1);

    // A folder where the file should be cannot be read as text.
    const FolderItem folder(dir.filePath("Vire.csv"));
    ASSERT_TRUE(folder.CreateAsFolder());
    EXPECT_THROW(KeyValueFile::ReadInto(folder, target), IOException);
    // The failed read must not have touched the entries already there.
    EXPECT_EQ(target.Count(), 1);
}

// A file torn by a crash (a block of NULs over some of its lines) costs
// those lines only: the others are read, the lines are named, and the file
// as it was goes aside before it is written again.
TEST(KeyValueFileTest, LinesTornByNulsAreLeftOutNamedAndTheFileKeptBeforeItIsWritten)
{
    QStringList alerts;
    // The presenter holds a reference to the local list, so it has to be removed before the test
    // returns.
    Alerts::SetPresenter([&](const QString& message) { alerts << message; });
    QTemporaryDir dir;
    const FolderItem file(dir.filePath("Vire.csv"));
    const QByteArray torn = QByteArray("DateFormat\t;\tDMY\nCurrentCheck") + QByteArray(4096, '\0')
                            + "Number\t;\t42\nRouting\t;\t021000021\nPerso" + QByteArray(1, '\0') + "nal\t;\tTrue\n";
    TextFile::WriteBytes(file, torn);
    Dictionary read;
    KeyValueFile::ReadInto(file, read);
    EXPECT_EQ(read.Keys(), (QStringList{"DateFormat", "Routing"}));
    EXPECT_EQ(read.Value("Routing"), "021000021");
    EXPECT_EQ(alerts, QStringList{"Lines of " + file.ShellPath()
                                  + " that could not be read: 2, 4. The other settings are read, and the file as it is "
                                    "will be kept as a .bak file before it is written again."});

    // The damaged bytes must be in the .bak file unchanged, while the new file holds just the two
    // entries that were read.
    KeyValueFile::Write(file, read);
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(file.ShellPath() + ".bak")), torn);
    EXPECT_EQ(TextFile::ReadBytes(file), "DateFormat\t;\tDMY\nRouting\t;\t021000021\n");

    // A file of nothing but torn lines (a UTF-16 one) is no file of settings.
    TextFile::WriteBytes(file, QByteArray("D\0a\0t\0e\0\t\0;\0\t\0D\0\n\0", 18));
    // The length is given because the text contains NULs: nine characters of two bytes each make
    // 18. No line survives, and the read must throw rather than pass for a file with no settings.
    EXPECT_THROW(KeyValueFile::ReadInto(file, read), IOException);
    Alerts::SetPresenter({});
}

} // namespace
