#include "RegisterTestSupport.h"

#include "register/RegisterFile.h"

#include "framework/core/RuntimeException.h"

#include <QStringEncoder>

#include <random>

using namespace RegisterRow;

namespace {

const QString Tab = QStringLiteral("\t");

} // namespace

TEST_F(RegisterTest, SaveWritesTabJoinedUtf8LinesWithClearedStateAndLowCommas)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t");
    Row(table, "03/02/17\t101\tSmith, John\tRent\t\t-1,234.56\t\t", true);
    Row(table, "03/03/17\t\tDeposit\t\t\t+50.00\t\t{\\rtf1 x}");
    const FolderItem file = File("Default.csv");
    RegisterFile::Save(table, file);

    const QByteArray bytes = Bytes(file);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines, each ended
    EXPECT_TRUE(lines[3].isEmpty());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].count('\t'), 7) << i;
    EXPECT_EQ(lines[0], QByteArray("03/01/17\t\t\tBeginning balance\t0\t0.00\t+1000.00\t"));
    // U+201A in UTF-8; the cleared row writes "1".
    EXPECT_EQ(lines[1], QByteArray("03/02/17\t101\tSmith\xE2\x80\x9A John\tRent\t1\t-1\xE2\x80\x9A" "234.56\t\t"));
    EXPECT_EQ(lines[2], QByteArray("03/03/17\t\tDeposit\t\t0\t+50.00\t\t{\\rtf1 x}"));
}

TEST_F(RegisterTest, SaveTurnsTabsAndLineBreaksInsideCellsIntoBlanks)
{
    Row(table, "d\t\tpayee\tmemo\t\t1\t\t");
    table.SetCell(0, CellPayee, "two\tpieces");
    table.SetCell(0, CellMemo, "line\r\nbreak");
    const FolderItem file = File("r.csv");
    RegisterFile::Save(table, file);
    EXPECT_EQ(Bytes(file), QByteArray("d\t\ttwo pieces\tline  break\t0\t1\t\t\n"));
}

// The bytes made later on the writer thread are those Save writes, from the
// rows as they were when they were taken.
TEST_F(RegisterTest, ContentsMadeLaterAreWhatSaveWroteFromTheRowsOfTheirTime)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t");
    Row(table, "03/02/17\t101\tSmith, John\tRent\t\t-1,234.56\t\t", true);
    Row(table, "03/03/17\t\tD\u00e9p\u00f4t\t\t\t+50.00\t\t");
    table.SetCell(2, CellMemo, "line\r\nbreak\tand tab");
    const FolderItem file = File("Default.csv");
    RegisterFile::Save(table, file);
    const std::function<QByteArray()> contents = RegisterFile::Contents(table);
    table.SetCell(1, CellPayee, "Someone else");
    table.SetCellCheck(1, CellCleared, false);
    table.AddRow(QStringLiteral("03/04/17"));
    EXPECT_EQ(contents(), Bytes(file));
    RegisterFile::Save(table, file);
    EXPECT_EQ(RegisterFile::Contents(table)(), Bytes(file));
    EXPECT_NE(contents(), Bytes(file));
}

// The bytes of a long register follow every change, wherever its rows lie
// and whether or not a write still held them, and whichever account's
// register was written between: a row unchanged is encoded once, never
// written as it was before a change.
TEST_F(RegisterTest, ContentsFollowEveryChangeOfALongRegister)
{
    const auto expected = [](const ListboxModel& rows) {
        QByteArray bytes;
        for (int r = 0; r < rows.ListCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < CellCount; ++c)
                cells << (c == CellCleared ? QString::number(rows.CellCheck(r, c)) : rows.Cell(r, c));
            bytes += cells.join(Tab).toUtf8() + '\n';
        }
        return bytes;
    };
    const auto fill = [](ListboxModel& rows, int count, const QString& payee) {
        for (int r = 0; r < count; ++r)
            Row(rows, QStringLiteral("03/01/17\t%1\t%2 %1\tmemo\t\t-1.00\t\t").arg(r).arg(payee), r % 3 == 0);
    };
    fill(table, 1000, "Payee");
    ListboxModel other(CellCount);
    fill(other, 600, "Other");
    EXPECT_EQ(RegisterFile::Contents(table)(), expected(table));

    const std::function<void()> changes[] = {
        [&] { table.SetCell(700, CellPayee, "changed alone"); },
        [&] { table.SetCellCheck(5, CellCleared, true); },
        [&] { table.InsertRow(300, "03/02/17"); },
        [&] { table.RemoveRow(10); },
        [&] { Row(table, "03/03/17\t\tadded\t\t\t+5.00\t\t"); },
        [&] {
            table.SetSortedColumn(CellPayee);
            table.Sort();
        },
        [&] { table.SetCell(999, CellMemo, "last"); },
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(++n);
        // A write still under way holds the rows, or none does.
        const std::function<QByteArray()> held = n % 2 ? RegisterFile::Contents(table) : [] { return QByteArray(); };
        const QByteArray before = held();
        change();
        EXPECT_EQ(RegisterFile::Contents(table)(), expected(table));
        EXPECT_EQ(held(), before);
        if (n == 4) {
            EXPECT_EQ(RegisterFile::Contents(other)(), expected(other));
        }
    }
}

TEST_F(RegisterTest, LoadReadsRowsChecksOnlyOneAndKeepsLowCommas)
{
    const FolderItem file = File("Default.csv");
    WriteBytes(file, "03/01/17\t\t\tBeginning balance\t0\t0.00\t+1000.00\t\r\n"
                     "03/02/17\t101\tSmith\xE2 John\tRent\t1\t-1\xE2" "234.56\t\t\r"
                     "\r\n"
                     "03/04/17\t102\tX\t\tyes\t-5\n"
                     "03/05/17\t7\t\t\t\t\t\t\t\t");
    ASSERT_TRUE(RegisterFile::Load(table, file));
    ASSERT_EQ(table.ListCount(), 5);
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 5);
    EXPECT_EQ(table.Cell(0, CellMemo), "Beginning balance"); // the first line is row 0, no opening row added
    EXPECT_EQ(table.Cell(1, CellPayee), QString::fromUtf8("Smith\u201A John"));
    EXPECT_EQ(table.Cell(1, CellAmount), QString::fromUtf8("-1\u201A234.56"));
    EXPECT_TRUE(table.CellCheck(1, CellCleared));
    EXPECT_EQ(table.Cell(2, -1), QString(7, QLatin1Char('\t'))); // a blank line is a row of empty cells
    EXPECT_FALSE(table.CellCheck(3, CellCleared));                // "yes" is not "1"
    EXPECT_TRUE(table.Cell(3, CellCleared).isEmpty());
    EXPECT_EQ(table.Cell(4, CellNumber), "7");                     // a last line without an ending is read
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(RegisterTest, LoadSetsTheRegisterColumnKinds)
{
    RegisterFile::Load(table, File("none.csv"));
    for (int c : {0, 1, 2, 3, 5, 6})
        EXPECT_EQ(table.ColumnType(c), ListboxModel::TypeEditableTextField) << c;
    EXPECT_EQ(table.ColumnType(CellCleared), ListboxModel::TypeCheckbox);
    EXPECT_EQ(table.ColumnAlignment(CellAmount), ListboxModel::AlignDecimal);
    EXPECT_EQ(table.ColumnAlignmentOffset(CellBalance), -40);
}

TEST_F(RegisterTest, MissingEmptyOrNoFileGiveTheLoadersOpeningRow)
{
    WriteBytes(File("empty.csv"), "");
    for (const FolderItem& file : {File("missing.csv"), File("empty.csv"), FolderItem()}) {
        table.AddRow(QStringLiteral("old"));
        RegisterFile::Load(table, file);
        ASSERT_EQ(table.ListCount(), 1);
        EXPECT_EQ(table.Cell(0, -1), QStringLiteral("03/05/2017\t\t\tBeginning balance\t\t0.00\t0.00\t"));
        EXPECT_FALSE(table.CellCheck(0, CellCleared));
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
    }
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(RegisterTest, SaveAndLoadKeepEveryRowAndMark)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t+100.00\t");
    Row(table, QString::fromUtf8("03/02/17\t1\tCafé Noël\tÉté\t\t-2.50\t+97.50\t{\\rtf1 \\'e9}"), true);
    Row(table, "\t\t\t\t\t\t\t");
    const FolderItem file = File("a.csv");
    RegisterFile::Save(table, file);
    ListboxModel loaded(CellCount);
    RegisterFile::Load(loaded, file);
    ASSERT_EQ(loaded.ListCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(loaded.Cell(r, -1), table.Cell(r, -1)) << r;
        EXPECT_EQ(loaded.CellCheck(r, CellCleared), table.CellCheck(r, CellCleared)) << r;
    }
}

// Rows of every kind the register holds are read, edited and written to
// the very bytes their lines are, and read back as they were.
TEST_F(RegisterTest, RowsOfEveryKindAreReadEditedAndWrittenToTheSameBytes)
{
    QByteArray longPayee;
    for (int i = 0; longPayee.size() < 5000; ++i)
        longPayee += "Payee " + QByteArray::number(i) + " \xC3\xA9 ";
    QByteArray longComments = "{\\rtf1\\ansi ";
    for (int i = 0; longComments.size() < 100000; ++i)
        longComments += "line " + QByteArray::number(i) + " \\'e9\\par ";
    longComments += "}";
    const QByteArray comments = "{\\rtf1\\ansi\\ansicpg1252 {\\fonttbl{\\f0 Helvetica;}}\\f0 Merci \\'e9t\\'e9\\par {\\b two}}";
    QList<QByteArray> lines = {
        "03/01/17\t\t\tBeginning balance\t0\t0.00\t+1000.00\t",
        "\t\t\t\t0\t\t\t",
        "03/02/17\t101\t" + longPayee + "\tRent\t1\t-1\xE2\x80\x9A" "234.56\t\t" + longComments,
        "03/03/17\t102\tCaf\xC3\xA9 No\xC3\xABl\xE2\x80\x9A \xC5\x81\xC3\xB3""d\xC5\xBA \xF0\x9F\x99\x82\t\xC3\x89t\xC3\xA9\t1\t-12.00\t\t",
        "03/04/17\t103\tSmith\t\t0\t-5.00\t\t" + comments,
    };
    const FolderItem file = File("Default.csv");
    WriteBytes(file, lines.join('\n') + '\n');
    ASSERT_TRUE(RegisterFile::Load(table, file));
    ASSERT_EQ(table.ListCount(), 5);
    EXPECT_EQ(table.Cell(2, CellPayee), QString::fromUtf8(longPayee));
    EXPECT_EQ(table.Cell(2, CellComments), QString::fromUtf8(longComments));
    EXPECT_EQ(table.Cell(3, CellPayee), QString::fromUtf8("Café Noël‚ Łódź 🙂"));
    EXPECT_EQ(table.Cell(4, CellComments), QString::fromLatin1(comments));
    EXPECT_EQ(table.Cell(1, -1), "\t\t\t\t\t\t\t");
    EXPECT_TRUE(table.CellCheck(2, CellCleared));
    EXPECT_FALSE(table.CellCheck(4, CellCleared));

    // Edited as the window and the balance edit them.
    table.SetCell(1, CellMemo, QString::fromUtf8("Ωμέγα, €5"));
    table.SetCellCheck(2, CellCleared, false);
    table.SetCell(2, CellBalance, QStringLiteral("-234.56"));
    table.SetCell(3, CellPayee, QString());
    table.SetCellCheck(4, CellCleared, true);
    lines[1] = "\t\t\t\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\xE2\x80\x9A \xE2\x82\xAC" "5\t0\t\t\t";
    lines[2] = "03/02/17\t101\t" + longPayee + "\tRent\t0\t-1\xE2\x80\x9A" "234.56\t-234.56\t" + longComments;
    lines[3] = "03/03/17\t102\t\t\xC3\x89t\xC3\xA9\t1\t-12.00\t\t";
    lines[4] = "03/04/17\t103\tSmith\t\t1\t-5.00\t\t" + comments;
    RegisterFile::Save(table, file);
    EXPECT_EQ(Bytes(file), lines.join('\n') + '\n');

    ListboxModel loaded(CellCount);
    ASSERT_TRUE(RegisterFile::Load(loaded, file));
    ASSERT_EQ(loaded.ListCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(loaded.Cell(r, -1), QString(table.Cell(r, -1)).replace(',', QChar(0x201A))) << r;
        EXPECT_EQ(loaded.CellCheck(r, CellCleared), table.CellCheck(r, CellCleared)) << r;
    }
    const FolderItem again = File("again.csv");
    RegisterFile::Save(loaded, again);
    EXPECT_EQ(Bytes(again), Bytes(file));
}

// A loaded row holds its texts and little else: a long register costs
// about what its file holds, not a string object for each of its cells.
TEST_F(RegisterTest, ALoadedRowTakesAboutWhatItsLineHolds)
{
    if (HeapInUse() == 0)
        GTEST_SKIP() << "this allocator tells nothing of its heap";
    constexpr int Rows = 20000;
    QByteArray bytes;
    for (int r = 0; r < Rows; ++r)
        bytes += "03/" + QByteArray::number(r % 28 + 1) + "/17\t" + QByteArray::number(1000 + r) + "\tPayee " +
                 QByteArray::number(r % 300) + "\tMemo " + QByteArray::number(r) + "\t" + QByteArray::number(r % 2) +
                 "\t-" + QByteArray::number(r % 900 + 100) + ".25\t\t\n";
    const FolderItem file = File("long.csv");
    WriteBytes(file, bytes);
    const double before = HeapInUse();
    ASSERT_TRUE(RegisterFile::Load(table, file));
    ASSERT_EQ(table.ListCount(), Rows);
    const double perRow = (HeapInUse() - before) / Rows;
    EXPECT_LT(perRow, 4.0 * double(bytes.size()) / Rows) << perRow << " bytes a row";
}

// Every name a user types survives a save and a load, and registers of
// older versions, written in MacRoman, still read.
TEST_F(RegisterTest, NamesInAnyScriptSurviveASaveAndALoadAndMacRomanFilesStillRead)
{
    const QString payees[] = {
        QString::fromUtf8("Łukasz Żółć Ωμέγα €5"), // Polish, Greek, the euro
        QString::fromUtf8("Şükrü Gülşen, İğdır"),   // Turkish
        QString::fromUtf8("Řehoř Čapek Žďár"),      // Czech
        QString::fromUtf8("Café Noël ƒ √ ∞"),       // what MacRoman holds too
        QString::fromUtf8("🙂,💰 Ltd"),  // beyond 16 bits, around a comma
    };
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t0.00\t");
    for (const QString& payee : payees)
        Row(table, "03/02/17\t1\t" + payee + "\tmemo " + payee + "\t\t-1.00\t\t");
    const FolderItem file = File("names.csv");
    RegisterFile::Save(table, file);
    EXPECT_TRUE(Bytes(file).contains(QString::fromUtf8("Łukasz Żółć Ωμέγα €5").toUtf8()));
    ListboxModel loaded(CellCount);
    ASSERT_TRUE(RegisterFile::Load(loaded, file));
    ASSERT_EQ(loaded.ListCount(), 6);
    for (int r = 1; r < 6; ++r) {
        EXPECT_EQ(loaded.Cell(r, CellPayee), QString(payees[r - 1]).replace(',', QChar(0x201A))) << r;
        EXPECT_EQ(loaded.Cell(r, CellMemo), "memo " + QString(payees[r - 1]).replace(',', QChar(0x201A))) << r;
    }

    const FolderItem old = File("old.csv");
    WriteBytes(old, "03/02/17\t1\tCaf\x8E No\x91l \xC4 \xC3 \xB0\tSmith\xE2 John\t0\t-1\t\t\r");
    ASSERT_TRUE(RegisterFile::Load(loaded, old));
    EXPECT_EQ(loaded.Cell(0, CellPayee), QString::fromUtf8("Café Noël ƒ √ ∞"));
    EXPECT_EQ(loaded.Cell(0, CellMemo), QString::fromUtf8("Smith\u201A John"));
    EXPECT_TRUE(alerts.isEmpty());
}

namespace {

QByteArray RandomBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

} // namespace

// A register the program cannot read, or that does not read as a register,
// is reported with its name, leaves the opening row, and is set aside as
// "<name>.bak" by the save that replaces it; the next save leaves the .bak.
// A register line holds a row's eight cells: seven TABs between two line
// endings, of whichever kind.
TEST(RegisterFileText, ARegisterLineHasSevenTabsBetweenLineEndings)
{
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"d\t1\tp\tm\t0\t-1\t\t", true},
        {"Dear Sir,\nd\t1\tp\tm\t0\t-1\t\t\n", true},
        {"d\t1\tp\tm\t0\t-1\t\r\n", false},
        {"d\t1\tp\tm\n0\t-1\t\t\n", false},
        {"d\t1\tp\tm\r0\t-1\t\t", false},
        {"d\t1\tp\tm\r\n0\t-1\t\t\r\n", false},
        {"\r\n\r\rd\t1\tp\tm\t0\t-1\t\t\r", true},
    };
    for (const auto& [text, register_] : cases)
        EXPECT_EQ(RegisterFile::HasRegisterLine(QString::fromLatin1(text)), register_) << text;
}

TEST_F(RegisterTest, AFileThatDoesNotReadAsARegisterIsReportedAndSetAsideBeforeItIsWrittenOver)
{
    struct Case
    {
        const char* name;
        QByteArray bytes; // empty: a folder in the file's place, which nobody can read
    };
    const Case cases[] = {
        {"unreadable", QByteArray()},
        {"random bytes", RandomBytes(4096, 7)},
        {"text with no register line", "Dear Sir,\nthis is a letter.\n"},
        {"text and a NUL", QByteArray("Dear Sir,\n") + QByteArray(1, '\0') + "\n"},
        {"UTF-16", QByteArray("d\0\t\0\x31\0\tp\0\t\0m\0\t\0\x30\0\t\0-\0\x31\0\t\0\t\0\n\0", 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        alertDetails.clear();
        const FolderItem file = File(QString::fromLatin1(c.name) + ".csv");
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(file.CreateAsFolder());
            WriteBytes(file.Child("rows"), "kept");
        } else {
            WriteBytes(file, c.bytes);
        }
        EXPECT_FALSE(RegisterFile::Load(table, file));
        ASSERT_EQ(alerts, QStringList{"Error accessing file."});
        EXPECT_TRUE(alertDetails[0].contains(file.ShellPath())) << alertDetails[0].toStdString();
        EXPECT_EQ(table.ListCount(), 1); // the opening row
        EXPECT_EQ(table.Cell(0, CellMemo), "Beginning balance");

        RegisterFile::Save(table, file);
        const FolderItem backup(file.ShellPath() + ".bak");
        if (c.bytes.isEmpty())
            EXPECT_EQ(Bytes(backup.Child("rows")), "kept");
        else
            EXPECT_EQ(Bytes(backup), c.bytes);
        EXPECT_TRUE(Bytes(file).contains("Beginning balance"));
        // A later save has nothing more to keep: the .bak stays the unread file.
        table.AddRow(QStringLiteral("new"));
        RegisterFile::Save(table, file);
        EXPECT_FALSE(FolderItem(file.ShellPath() + ".2.bak").Exists());
        EXPECT_TRUE(Bytes(file).contains("new"));
    }
}

namespace {

// The text of UTF-8 bytes in UTF-16, after its byte-order mark.
QByteArray Utf16(const QByteArray& utf8, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

// One line that cannot be read costs that line, not the register: the
// other rows load, the rows read take the file's place, and the file as it
// was is kept beside, named once. Such a line is torn by a NUL (a block of
// NULs from a crash of the file system), or is split by a TAB typed inside
// a cell, which would shift the memo into the cleared mark and the amount
// into the balance: it holds text beyond a row's eight cells, or comments
// that are no RTF (the balance pushed into them). Empty cells beyond
// the eighth are no harm: those lines are ordinary rows, written back as
// eight cells. A register in UTF-16 with its byte-order mark reads as one
// in UTF-8 does, and is kept as its .bak when it is written back in UTF-8.
TEST_F(RegisterTest, LinesThatCannotBeReadAreKeptAsideAndTheOtherRowsLoad)
{
    const QByteArray opening = "03/01/17\t\t\tBeginning balance\t0\t0.00\t0.00\t\n";
    const QByteArray first = "03/02/17\t1\tACME\tRent\t1\t-250.00\t\t\n";
    const QByteArray last = "03/05/17\t5\tZed\tMisc\t0\t-1.00\t\t\n";
    const QByteArray personal = "03/03/17\t2\tBa\tnk\tFees\t0\t-5.00\t\t{\\rtf1 x}\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* lines; // left out; none: every line is a row
        bool keptAtSave = false; // kept as it was by the save that writes it back
    } cases[] = {
        {"one NUL", opening + first + "03/03/17\t2\tBa" + QByteArray(1, '\0') + "nk\tFees\t0\t-5.00\t\t\n" + last, "3"},
        {"4 KB of NULs over two lines", opening + QByteArray(2048, '\0') + "\n" + QByteArray(2048, '\0') + "\n" + first + last,
         "2, 3"},
        {"a NUL in a last line without its ending", opening + first + last + "03/06/17\t6" + QByteArray(1, '\0'), "4"},
        {"a TAB in a cell pushing the comments into a ninth cell", opening + first + personal + last, "3"},
        {"text in the thirteenth cell", opening + first + last + "03/06/17\t6\tX\t\t0\t-1.00\t\t\t\t\t\t\tnote\r\n", "4"},
        {"text in a ninth cell of a last line without its ending", opening + first + last + "d\t\t\t\t\t\t\t\tx", "4"},
        {"a TAB in the payee pushing the balance into the comments", opening + first + "12/04/2026\t3\tPay\tee 3\tMemo 3\t0\t-30.00\t940.00\t\n" + last, "3"},
        {"an empty ninth cell", opening + "03/02/17\t1\tACME\tRent\t1\t-250.00\t\t\t\n" + last, nullptr},
        {"thirteen cells, the last five empty", opening + first.left(first.size() - 1) + "\t\t\t\t\t\n" + last, nullptr},
        {"UTF-16LE with its mark", Utf16(opening + first + last, QStringConverter::Utf16LE), nullptr, true},
        {"UTF-16BE with its mark and CRLF", Utf16(QByteArray(opening + first + last).replace("\n", "\r\n"), QStringConverter::Utf16BE),
         nullptr, true},
        {"UTF-16LE with a line left out", Utf16(opening + first + personal + last, QStringConverter::Utf16LE), "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        const FolderItem file = File(QStringLiteral("Torn.csv"));
        const FolderItem backup(file.ShellPath() + ".bak");
        QFile::remove(backup.ShellPath());
        WriteBytes(file, c.bytes);
        EXPECT_TRUE(RegisterFile::Load(table, file));
        ASSERT_EQ(table.ListCount(), 3);
        EXPECT_EQ(table.Cell(0, CellMemo), "Beginning balance");
        EXPECT_EQ(table.Cell(1, CellPayee), "ACME");
        EXPECT_EQ(table.Cell(1, CellAmount), "-250.00");
        EXPECT_TRUE(table.CellCheck(1, CellCleared));
        EXPECT_EQ(table.Cell(2, CellPayee), "Zed");
        if (c.lines) {
            EXPECT_EQ(alerts, QStringList{"Lines of " + file.ShellPath() + " that could not be read: " + c.lines
                                          + ". The other rows are loaded, and the file as it was is kept as Torn.csv.bak."});
            EXPECT_EQ(Bytes(backup), c.bytes);
            EXPECT_EQ(Bytes(file), opening + first + last);
        } else {
            EXPECT_TRUE(alerts.isEmpty());
            EXPECT_EQ(Bytes(file), c.bytes);
            EXPECT_FALSE(backup.Exists());
        }

        // The next load finds the register whole and says nothing; a save
        // writes each row's eight cells and keeps nothing more aside.
        alerts.clear();
        EXPECT_TRUE(RegisterFile::Load(table, file));
        EXPECT_EQ(table.ListCount(), 3);
        EXPECT_TRUE(alerts.isEmpty());
        RegisterFile::Save(table, file);
        EXPECT_EQ(Bytes(file), opening + first + last);
        EXPECT_EQ(backup.Exists(), c.lines || c.keptAtSave);
        if (c.keptAtSave) {
            EXPECT_EQ(Bytes(backup), c.bytes);
        }
        EXPECT_FALSE(FolderItem(file.ShellPath() + ".2.bak").Exists());
    }
}

TEST_F(RegisterTest, AddedCheckCarriesTheSignedAmountTextAndNoBalance)
{
    AppendCheck(table, {"03/05/2017", "101", "Smith, John", "Rent", "1,234.56", ""});
    AppendCheck(table, {"03/06/2017", "102", "Tab\there", "line\nbreak", "", "{\\rtf1 a}"});
    EXPECT_EQ(table.Cell(0, -1), QStringLiteral("03/05/2017\t101\tSmith, John\tRent\t\t-1,234.56\t\t"));
    EXPECT_EQ(table.Cell(1, -1), QStringLiteral("03/06/2017\t102\tTab here\tline break\t\t-\t\t{\\rtf1 a}"));
    EXPECT_FALSE(table.CellCheck(0, CellCleared));

    const FolderItem file = File("c.csv");
    RegisterFile::Save(table, file);
    RegisterFile::Load(table, file);
    EXPECT_EQ(table.Cell(0, CellAmount), QString::fromUtf8("-1\u201A234.56"));
}

TEST_F(RegisterTest, OpeningRowVariants)
{
    const struct { Opening kind; const char* cells; } cases[] = {
        {Opening::Loader, "03/05/2017\t\t\tBeginning balance\t\t0.00\t0.00\t"},
        {Opening::StartUp, "03/05/17\t\t\tBeginning Balance\t\t\t\t"},
        {Opening::RemoveButton, "03/05/17\t\t\tBeginning balance\t\t0.00\t0.00\t"},
        {Opening::Bare, "03/05/17\t\t\tBeginning balance\t\t\t\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpeningRow(c.kind).join('\t'), QString::fromLatin1(c.cells));
}

TEST_F(RegisterTest, AnyBytesLoadIntoRowsThatSaveAndLoadBackUnchanged)
{
    // Register files edited by hand or by other programs: whatever text
    // they hold, the rows read from them survive a save and a load unchanged.
    std::mt19937 random(4);
    const QByteArray alphabet("ab,\t\r\n 01-.\xE2\xC3\xFF", 14);
    for (int round = 0; round < 100; ++round) {
        QByteArray bytes("d\t\t\t\t\t\t\t\n"); // one register line at least
        const int length = int(random() % 120);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[int(random() % alphabet.size())];
        const FolderItem source = File("source.csv");
        WriteBytes(source, bytes);
        RegisterFile::Load(table, source);
        ASSERT_GE(table.ListCount(), 1);
        const FolderItem first = File("first.csv");
        RegisterFile::Save(table, first);
        ListboxModel loaded(CellCount);
        RegisterFile::Load(loaded, first);
        ASSERT_EQ(loaded.ListCount(), table.ListCount()) << bytes.toHex().toStdString();
        const FolderItem second = File("second.csv");
        RegisterFile::Save(loaded, second);
        EXPECT_EQ(Bytes(second), Bytes(first)) << bytes.toHex().toStdString();
    }
    // Only lines with text beyond a row's cells are said, left out of the rows.
    for (const QString& alert : alerts)
        EXPECT_TRUE(alert.startsWith("Lines of " + File("source.csv").ShellPath())) << alert.toStdString();
}
