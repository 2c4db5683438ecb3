// An account's contents on a window in the place of the main window: the
// content files read into the face and written from it, a damaged one kept
// aside, the layout files read into the preferences, and the account
// entered at a switch. The switch from the toolbar's menu, with the
// program's other windows: tests/shell/AccountsTest.cpp.
#include "TestCheckHost.h"

#include "app/AccountFiles.h"
#include "app/Preferences.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "layout/LayoutFile.h"
#include "mainwindow/AccountContents.h"
#include "register/CheckRegister.h"

#include <QDir>

#include <algorithm>
#include <functional>

namespace {

class AccountContentsTest : public CheckFaceTest
{
protected:
    void SetUp() override
    {
        CheckFaceTest::SetUp();
        // The data folder, as the program's start makes it.
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        host = Window::Create<TestCheckHost>();
        face = host;
        contents = std::make_unique<AccountContents>(*host);
    }
    void TearDown() override
    {
        contents.reset();
        CheckFaceTest::TearDown();
    }

    static FolderItem DataFile(const QString& name) { return ModuleGlobals::DataFolder().Child(name); }
    QString Read(const QString& name) { return TextFile::ReadAll(DataFile(name), TextEncoding::MacRoman); }
    void Write(const QString& name, const QString& text)
    {
        TextFile::WriteAll(DataFile(name), text, TextEncoding::MacRoman);
    }

    TestCheckHost* host = nullptr;
    std::unique_ptr<AccountContents> contents;
};

TEST_F(AccountContentsTest, TheMICRContentFileNeedsExactlyOneTab)
{
    const struct {
        const char* content;
        const char* routing;
        const char* account;
    } cases[] = {{"123456789\t123456789012\n", "123456789", "123456789012"},
                 {"\t42", "", "42"},
                 {"123456789", "", ""},
                 {"1\t2\t3", "", ""}};
    for (const auto& c : cases) {
        Write("Default.MICRLIneBox.dat", c.content);
        contents->LoadFields();
        EXPECT_EQ(host->MICRLineBox1->TfRoutingNo->Text(), c.routing) << c.content;
        EXPECT_EQ(host->MICRLineBox1->TfAccountNo->Text(), c.account) << c.content;
    }
}

// A content file that holds no text block's RTF, or no routing and account
// number, was written over by the next save (a 1 MB MICR file became two
// bytes): it is said once, its block begins empty, and the save keeps it
// as a .bak before it writes the new one.
TEST_F(AccountContentsTest, ContentFilesThatHoldNoBlockOrMICRLineAreKeptBesideBeforeTheyAreWritten)
{
    QByteArray junk(1024 * 1024, '\0');
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) % 251);
    const std::pair<const char*, QByteArray> files[] = {
        {"Default.MICRLIneBox.dat", junk},
        {"Default.TextBox1.dat", junk.left(2000)},
        {"Default.TextBox2.dat", "Hello, plain text\nand a second line\n"},
    };
    for (const auto& [name, bytes] : files)
        TextFile::WriteBytes(DataFile(name), bytes);
    contents->LoadFields();
    for (const auto& [name, bytes] : files) {
        const QString path = DataFile(name).ShellPath();
        EXPECT_EQ(std::count_if(alertDetails.begin(), alertDetails.end(),
                                [&](const QString& detail) { return detail.startsWith(path + " does not read as"); }),
                  1)
            << name;
    }
    EXPECT_TRUE(host->TextBox1->TextArea1->Text().isEmpty());
    EXPECT_TRUE(host->TextBox2->TextArea1->Text().isEmpty());
    EXPECT_TRUE(host->MICRLineBox1->TfRoutingNo->Text().isEmpty());

    contents->SaveFields();
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(TextFile::ReadBytes(FolderItem(DataFile(name).ShellPath() + ".bak")), bytes) << name;
    EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "\t\n");
}

// The preferences file keeps a copy of the current account's routing and
// account numbers. A MICR file that cannot be taken left the numbers empty,
// and the next writes emptied that copy too: the numbers were gone from
// every file. The copy, read for this account, now stands in; another
// account's numbers never do.
TEST_F(AccountContentsTest, AMICRFileThatCannotBeTakenLeavesTheNumbersThePreferencesFileKept)
{
    const QByteArray junk = QByteArray(1024 * 1024, '\x9c');
    const std::pair<const char*, std::function<void(const FolderItem&)>> hostile[] = {
        {"junk", [&](const FolderItem& f) { TextFile::WriteBytes(f, junk); }},
        {"a folder", [](const FolderItem& f) { ASSERT_TRUE(f.CreateAsFolder()); }},
    };
    for (const auto& [name, make] : hostile) {
        SCOPED_TRACE(name);
        UnreadFiles::Clear(); // each case a start of its own
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
        ModuleGlobals::Prefs->Value("Routing", "021000021");
        ModuleGlobals::Prefs->Value("Account", "555666777");
        ModuleGlobals::SavePreferences();
        ModuleGlobals::LoadPreferences();
        const FolderItem micr = DataFile("Default.MICRLIneBox.dat");
        make(micr);
        make(DataFile("Savings.MICRLIneBox.dat"));

        contents->LoadFields();
        EXPECT_EQ(host->MICRLineBox1->TfRoutingNo->Text(), "021000021");
        EXPECT_EQ(host->MICRLineBox1->TfAccountNo->Text(), "555666777");
        contents->SaveFields();
        ModuleGlobals::SavePreferences();
        EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "021000021\t555666777\n");
        EXPECT_TRUE(FolderItem(micr.ShellPath() + ".bak").Exists());
        const QString prefs = Read("Vire.csv");
        EXPECT_TRUE(prefs.contains("Routing\t;\t021000021\n") && prefs.contains("Account\t;\t555666777\n"))
            << prefs.toStdString();

        // The account entered has its own numbers or none, never those of
        // the account left.
        contents->Enter("Savings");
        EXPECT_TRUE(host->MICRLineBox1->TfRoutingNo->Text().isEmpty());
        EXPECT_TRUE(host->MICRLineBox1->TfAccountNo->Text().isEmpty());
        contents->Enter("Default");
        EXPECT_EQ(host->MICRLineBox1->TfRoutingNo->Text(), "021000021");
    }
}

TEST_F(AccountContentsTest, SavedTextsReadBackIntoTheBlocks)
{
    host->TextBox3->TextArea1->SetRTFData("{\\rtf1\\ansi {\\b Bold} and plain}");
    host->TfBxBankNo->TextArea1->SetRTFData("{\\rtf1\\ansi 12-34}");
    host->MICRLineBox1->TfRoutingNo->SetText("123");
    host->MICRLineBox1->TfAccountNo->SetText("456");
    contents->SaveFields();
    EXPECT_EQ(Read("Default.TextBox3.dat"), host->TextBox3->TextArea1->RTFData());
    EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "123\t456\n");

    host->TextBox3->TextArea1->SetText("changed");
    host->MICRLineBox1->TfRoutingNo->SetText(QString());
    contents->LoadFields();
    EXPECT_EQ(host->TextBox3->TextArea1->Text(), "Bold and plain");
    EXPECT_TRUE(host->TextBox3->TextArea1->RTFData().contains("\\b"));
    EXPECT_EQ(host->TfBxBankNo->TextArea1->Text(), "12-34");
    EXPECT_EQ(host->MICRLineBox1->TfRoutingNo->Text(), "123");
}

TEST_F(AccountContentsTest, ALayoutFileSetsOnlyLayoutEntries)
{
    const QString tab = "\t";
    Write("mine.tsv", "WindowLayoutEditor\tLblOrder\tleft\t;\t40\n"
                      "CCPersCheck\tTfDate\ttop\t;\t50\n"
                      "WindowLayoutEditor.PicBoxes.ubound\t;\t0\n"
                      "CCPersCheck.PicBxSignature-1.image\t;\t/tmp/sig.png\n"
                      "WindowLayoutEditor.BackBox.image\t;\t/tmp/back.png\n"
                      "Routing\t;\t666\n"
                      "CurrentAccount\t;\t../../etc\n"
                      "_WindowLayoutEditor._wrapper_TextBox1\t;\tforged\n"
                      "WindowLayoutEditorX\tLblOrder\tleft\t;\t1\n"
                      "no separator line\n"
                      "WindowLayoutEditor\tLblFor\tleft\t;\t99");
    const QString routing = ModuleGlobals::Prefs->Value("Routing");
    contents->ReadLayout(DataFile("mine.tsv"), LayoutModule::LayoutRead::Over);
    const auto& prefs = *ModuleGlobals::Prefs;
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "LblOrder" + tab + "left"), "40");
    EXPECT_EQ(prefs.Value("CCPersCheck" + tab + "TfDate" + tab + "top"), "50");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor.PicBoxes.ubound"), "0");
    EXPECT_EQ(prefs.Value("CCPersCheck.PicBxSignature-1.image"), "/tmp/sig.png");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor.BackBox.image"), "/tmp/back.png");
    EXPECT_EQ(prefs.Value("Routing"), routing);
    EXPECT_EQ(prefs.Value("CurrentAccount"), "Default");
    EXPECT_FALSE(prefs.HasKey("_WindowLayoutEditor._wrapper_TextBox1"));
    EXPECT_FALSE(prefs.HasKey("WindowLayoutEditorX" + tab + "LblOrder" + tab + "left"));
    EXPECT_FALSE(prefs.HasKey("WindowLayoutEditor" + tab + "LblFor" + tab + "left")) << "a last line without its end";
}

// Numbers the check cannot take (a place 1e308 pixels away, a caption 2^31
// pixels tall, a negative width, 2^31 added signature boxes) are read as
// the preferences' are: a count is brought within its range and said, a
// place or size is stored as it stands for the layout's application to put
// the element back (tests/shell/AccountsTest.cpp), and the file as it was is
// kept as a .bak before the layout is written over it.
TEST_F(AccountContentsTest, ALayoutFileWithNumbersTheCheckCannotTakeIsKeptBesideBeforeItIsWritten)
{
    const QString tab = "\t";
    const QByteArray absurd = "WindowLayoutEditor\tTfPayee\tleft\t;\t1e308\n"
                              "WindowLayoutEditor\tMLExactly\tMLExactly.TextSize\t;\t2147483647\n"
                              "WindowLayoutEditor\tPicBxSignature-0\twidth\t;\t-5\n"
                              "WindowLayoutEditor.PicBoxes.ubound\t;\t2147483648\n"
                              "WindowLayoutEditor\tLblOrder\tleft\t;\t40\n"
                              "WindowLayoutEditor\tLblOrder\tLblOrder.TextSize\t;\t0\n";
    const FolderItem file = AccountFiles::File(".tsv");
    TextFile::WriteBytes(file, absurd);
    alerts.clear();
    contents->ReadLayout(file, LayoutModule::LayoutRead::Over);
    const auto& prefs = *ModuleGlobals::Prefs;
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "TfPayee" + tab + "left"), "1e308");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "PicBxSignature-0" + tab + "width"), "-5");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "LblOrder" + tab + "left"), "40");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor.PicBoxes.ubound"), "50");
    EXPECT_EQ(alerts, QStringList{"Settings of " + file.ShellPath()
                                  + " held numbers out of the range their use can take, and were brought within it: "
                                    "WindowLayoutEditor.PicBoxes.ubound. The file as it is will be kept as a .bak "
                                    "file before it is written again."});

    LayoutModule::SaveLayoutFile(file, host);
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(file.ShellPath() + ".bak")), absurd);
    EXPECT_FALSE(TextFile::ReadBytes(file).contains("1e308"));
}

// A place the check cannot take alone, with no number to bring within
// range, is said where it is applied, not where it is read; the file is
// kept all the same.
TEST_F(AccountContentsTest, ALayoutFileWithAPlaceTheCheckCannotTakeIsKeptWithoutAWord)
{
    const QByteArray absurd = "WindowLayoutEditor\tTfPayee\tleft\t;\t1e308\n";
    const FolderItem file = AccountFiles::File(".tsv");
    TextFile::WriteBytes(file, absurd);
    alerts.clear();
    contents->ReadLayout(file, LayoutModule::LayoutRead::Over);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
    LayoutModule::SaveLayoutFile(file, host);
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(file.ShellPath() + ".bak")), absurd);
}

// The account entered takes its texts from its own files, over what the
// faces stored, and its own register; the account left keeps its texts in
// its files.
TEST_F(AccountContentsTest, TheAccountEnteredBringsItsOwnTextsAndRegister)
{
    const QString bank = QStringLiteral("{\\rtf1\\ansi First Bank}");
    Write("Savings.TextBox2.dat", "{\\rtf1\\ansi Savings Bank}");
    for (const char* key : {"_WindowLayoutEditor._wrapper_TextBox2", "_CCPersCheck._wrapper_TextBox2",
                            "_WindowLayoutEditor._wrapper_TextBox3"})
        ModuleGlobals::Prefs->Value(QLatin1String(key), bank);
    contents->LoadFields();
    ASSERT_EQ(host->TextBox2->TextArea1->Text(), "First Bank");
    host->MICRLineBox1->TfRoutingNo->SetText("111");
    CheckRegister::Current().Rows().AddRow(QStringList(13, QStringLiteral("old")));

    ASSERT_TRUE(contents->SaveBeforeSwitch());
    EXPECT_TRUE(Read("Default.TextBox2.dat").contains("First Bank"));
    EXPECT_TRUE(Read("Default.MICRLIneBox.dat").startsWith("111\t"));

    contents->Enter("Savings");
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Savings");
    EXPECT_EQ(host->TextBox2->TextArea1->Text(), "Savings Bank");
    EXPECT_TRUE(ModuleGlobals::Prefs->Value("_CCPersCheck._wrapper_TextBox2").contains("Savings Bank"))
        << "both faces' entries follow the file";
    EXPECT_TRUE(host->TextBox3->TextArea1->Text().isEmpty()) << "no file: the block starts empty";
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey("_WindowLayoutEditor._wrapper_TextBox3"));
    EXPECT_TRUE(host->MICRLineBox1->TfRoutingNo->Text().isEmpty()) << "no numbers of the account left";
    EXPECT_EQ(CheckRegister::Current().RowCount(), 1) << "no register file: the opening row alone";
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1) << "a new check after it";
}

} // namespace
