// Starting on a data folder whose files the program cannot read, or can
// read only in part: the window opens, what could not be read is said, and
// every file the user had stays as it was or is kept beside as a .bak.
#include "ShellTestSupport.h"

#include "app/Messages.h"
#include "framework/io/TextFile.h"
#include "layout/DefaultPositions.h"
#include "framework/ui/Listbox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingTextField.h"
#include "framework/ui/TextField.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "register/CheckRegister.h"
#include "register/Records.h"
#include "register/RegisterModule.h"
#include "mainwindow/WriteThrough.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

FolderItem DataFile(const QString& name)
{
    return ModuleGlobals::DataFolder().Child(name);
}

QByteArray Bytes(const QString& name)
{
    return TextFile::ReadBytes(DataFile(name));
}

// A register of the opening row and checks 1 to 5.
QByteArray ChecksOneToFive()
{
    QByteArray bytes = "01/01/24\t\t\tBeginning balance\t0\t0.00\t0.00\t\n";
    for (int n = 1; n <= 5; ++n)
        bytes += QStringLiteral("01/0%1/24\t%1\tPayee %1\tRent\t0\t-10.00\t\t\n").arg(n).toUtf8();
    return bytes;
}

class HostileDataFolderTest : public ShellTest
{
protected:
    static void Put(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        TextFile::WriteBytes(DataFile(name), bytes);
    }
    static ListboxModel& Register() { return CheckRegister::Current().Rows(); }
    static QString NumberOffered() { return WindowLayoutEditor::Peek()->TfCheckNo->Text(); }
    void Quit()
    {
        ASSERT_TRUE(app->ChooseMenuItem(Item("FileQuit")));
        ASSERT_TRUE(WaitForQuit());
    }
};

QByteArray Utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The preferences keep the next check number; when they cannot be read,
// or hold a number the register has used, the register still holds the
// checks written, and none of their numbers is offered again.
struct NumberCase
{
    const char* name;
    QByteArray preferences;
    const char* offered;
    bool unreadable = false; // a folder in the file's place: no read gets past its open
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class NextNumberTest : public HostileDataFolderTest, public ::testing::WithParamInterface<NumberCase>
{
};

TEST_P(NextNumberTest, TheNumberOfferedIsPastEveryCheckOfTheRegister)
{
    if (GetParam().unreadable)
        ASSERT_TRUE(QDir().mkpath(DataFile("Vire.csv").ShellPath()));
    else
        Put("Vire.csv", GetParam().preferences);
    Put("Default.csv", ChecksOneToFive());
    Start();
    ASSERT_NE(WindowLayoutEditor::Peek(), nullptr);
    EXPECT_EQ(Register().ListCount(), 6);
    EXPECT_EQ(NumberOffered(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, NextNumberTest,
    ::testing::Values(NumberCase{"junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "6"},
                      NumberCase{"empty", QByteArray(), "6"},
                      NumberCase{"UTF16", Utf16("ReportCrashes\t;\tFalse\nCurrentCheckNumber\t;\t2\n"), "6"},
                      NumberCase{"unreadable", {}, "6", true},
                      NumberCase{"torn",
                                 "ReportCrashes\t;\tFalse\nCurrentCheckNumber.Default\t;\t8" + QByteArray(4096, '\0') + "\n",
                                 "6"},
                      NumberCase{"below", "ReportCrashes\t;\tFalse\nCurrentCheckNumber.Default\t;\t3\n", "6"},
                      NumberCase{"beyond", "ReportCrashes\t;\tFalse\nCurrentCheckNumber.Default\t;\t40\n", "40"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// A register nothing of which reads as one shows the opening row alone:
// quitting without a change leaves the file as it is, for a later version
// or the user to read; a change sets it aside before the new one is written.
TEST_F(HostileDataFolderTest, ARegisterThatCannotBeReadIsNotReplacedUnlessTheUserChangesIt)
{
    const QByteArray utf16 = Utf16(QString::fromUtf8(ChecksOneToFive()));
    Put("Default.csv", utf16);
    Start();
    EXPECT_EQ(alerts, QStringList{"Error accessing file."});
    EXPECT_EQ(Register().ListCount(), 1);
    Quit();
    EXPECT_EQ(Bytes("Default.csv"), utf16);
    EXPECT_FALSE(DataFile("Default.csv.bak").Exists());
}

TEST_F(HostileDataFolderTest, ARegisterThatCannotBeReadIsSetAsideOnceTheUserAddsACheck)
{
    const QByteArray utf16 = Utf16(QString::fromUtf8(ChecksOneToFive()));
    Put("Default.csv", utf16);
    Start();
    RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "101", "Acme", "Paper", "12.50", {}});
    Quit();
    EXPECT_EQ(Bytes("Default.csv.bak"), utf16);
    EXPECT_TRUE(Bytes("Default.csv").contains("\t101\tAcme\tPaper\t"));
}

// A register saved as "Unicode text" (UTF-16 after its byte-order mark)
// loads whole; the first check written puts it back in UTF-8, the file as
// it was kept as its .bak.
class Utf16RegisterTest : public HostileDataFolderTest, public ::testing::WithParamInterface<QStringConverter::Encoding>
{
};

TEST_P(Utf16RegisterTest, LoadsWholeAndIsKeptWhenWrittenBackInUtf8)
{
    QStringEncoder encoder(GetParam(), QStringConverter::Flag::WriteBom);
    const QByteArray utf16 = encoder.encode(QString::fromUtf8(ChecksOneToFive()));
    Put("Default.csv", utf16);
    Start();
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('|').toStdString();
    ASSERT_EQ(Register().ListCount(), 6);
    EXPECT_EQ(Register().Cell(0, RegisterRow::CellDate), "01/01/24");
    EXPECT_EQ(Register().Cell(5, RegisterRow::CellPayee), "Payee 5");
    EXPECT_EQ(NumberOffered(), "6");
    RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "6", "Acme", "Paper", "12.50", {}});
    Quit();
    EXPECT_EQ(Bytes("Default.csv.bak"), utf16);
    EXPECT_TRUE(Bytes("Default.csv").startsWith(ChecksOneToFive()));
    EXPECT_TRUE(Bytes("Default.csv").contains("\t6\tAcme\tPaper\t"));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16RegisterTest,
                         ::testing::Values(QStringConverter::Utf16LE, QStringConverter::Utf16BE),
                         [](const ::testing::TestParamInfo<QStringConverter::Encoding>& info) {
                             return std::string(info.param == QStringConverter::Utf16LE ? "LittleEndian" : "BigEndian");
                         });

// A register linked into a synced folder: nothing is written through the
// link, so the first check written makes the register a file of its own
// in the data folder, and the user is told so once, with the link and the
// file it led to, which is no longer updated.
TEST_F(HostileDataFolderTest, ARegisterThatIsALinkBecomesAFileOfItsOwnAndThatIsSaidOnce)
{
    QTemporaryDir synced;
    const FolderItem target = FolderItem(synced.path()).Child("Default.csv");
    TextFile::WriteBytes(target, ChecksOneToFive());
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    ASSERT_EQ(::symlink(target.NativePath().constData(), DataFile("Default.csv").NativePath().constData()), 0);
    Start();
    ASSERT_EQ(Register().ListCount(), 6);
    EXPECT_TRUE(alerts.isEmpty());
    for (const char* payee : {"Acme", "Brill"}) {
        RegisterModule::AddCheckToRegister(RegisterRow::CheckFields{"03/02/17", "6", payee, "Paper", "12.50", {}});
        ASSERT_TRUE(WriteThrough::WriteCheckFilesNow());
        WriteThrough::Look();
    }
    Quit();
    EXPECT_EQ(alerts, QStringList{Messages::LinkReplacedByFile().arg(DataFile("Default.csv").ShellPath(), target.ShellPath())});
    EXPECT_FALSE(DataFile("Default.csv").IsLink());
    EXPECT_TRUE(Bytes("Default.csv").contains("\tBrill\tPaper\t"));
    EXPECT_EQ(TextFile::ReadBytes(target), ChecksOneToFive());
}

// One NUL byte costs its line, not the register: the other rows load, the
// torn line is kept in the .bak, and the message names both.
TEST_F(HostileDataFolderTest, ARegisterWithATornLineLoadsItsOtherRowsAndKeepsTheLine)
{
    QByteArray torn = ChecksOneToFive();
    torn.insert(torn.indexOf("Payee 3") + 2, '\0');
    Put("Default.csv", torn);
    Start();
    ASSERT_EQ(Register().ListCount(), 5);
    EXPECT_EQ(Register().Cell(3, RegisterRow::CellPayee), "Payee 4");
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith("Lines of " + DataFile("Default.csv").ShellPath() + " that could not be read: 4."))
        << alerts[0].toStdString();
    EXPECT_TRUE(alerts[0].endsWith("kept as Default.csv.bak.")) << alerts[0].toStdString();
    EXPECT_EQ(Bytes("Default.csv.bak"), torn);
    EXPECT_EQ(NumberOffered(), "6");
    Quit();
    QByteArray readable = ChecksOneToFive();
    readable.remove(readable.indexOf("01/03/24"), readable.indexOf("01/04/24") - readable.indexOf("01/03/24"));
    EXPECT_EQ(Bytes("Default.csv"), readable);
    EXPECT_EQ(Bytes("Default.csv.bak"), torn);
}

// An account name that would lead out of the data folder, or is too long
// for its files' names, is replaced at start by a safe one, said once; the
// account that was only too long keeps its register.
TEST_F(HostileDataFolderTest, UnsafeAccountNamesAreOfferedUnderSafeNamesAndNeverReachAPath)
{
    const QString tooLong(220, QLatin1Char('L'));
    const QString cut(200, QLatin1Char('L'));
    Put(tooLong + ".csv", ChecksOneToFive());
    WritePreferences({{"Accounts", "Home\t../../outside\t" + tooLong}, {"CurrentAccount", tooLong}});
    const QByteArray preferences = Bytes("Vire.csv");
    const FolderItem outside = ModuleGlobals::DataFolder().Parent().Parent();
    for (const char* suffix : {".csv", ".csv.bak", ".pq", ".tsv"})
        QFile::remove(outside.Child(QStringLiteral("outside") + suffix).ShellPath());
    Start();

    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith("Some account names could not name the account's files")) << alerts[0].toStdString();
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "_.._outside", cut}));
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), cut);
    EXPECT_EQ(Register().ListCount(), 6) << "the register moved with its account";
    EXPECT_FALSE(DataFile(tooLong + ".csv").Exists());

    // Load Records keeps the register as it was beside the account's own.
    const FolderItem restore = DataFile("restore.csv");
    TextFile::WriteBytes(restore, "03/09/17\t201\tRent Co\tApril\t1\t-800.00\t\t\n");
    ModuleGlobals::SetCurrentAccount("_.._outside");
    ASSERT_TRUE(RegisterModule::LoadRecordsReplacing(restore, RegisterModule::RecordsForm::RegisterFile));
    EXPECT_TRUE(DataFile("_.._outside.csv.bak").Exists());
    Quit();
    for (const char* suffix : {".csv", ".csv.bak", ".pq", ".tsv"})
        EXPECT_FALSE(outside.Child(QStringLiteral("outside") + suffix).Exists()) << suffix;
    Dictionary saved;
    KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), saved);
    EXPECT_EQ(saved.Value("Accounts"), "Home\t_.._outside\t" + cut);
    EXPECT_EQ(Bytes("Vire.csv.bak"), preferences) << "the names as the user had them";
}

// Numbers at the ends of what a file may hold, in every number the
// preferences keep: the start brings each within its range and says so
// once, and no sum or product of them overflows (the sanitizer build halts
// on any).
class AbsurdNumbersTest : public HostileDataFolderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AbsurdNumbersTest, TheProgramStartsWithEveryNumberWithinItsRange)
{
    const QString value = QString::fromLatin1(GetParam());
    QList<QPair<QString, QString>> entries;
    for (const char* key : {"StandardCheckHeight", "PersonalCheckHeight", "TopPage", "LeftPage", "FTMarginLeft",
                            "FTMarginRight", "FTMarginTop", "FTMarginBottom", "CheckPosition", "CurrentCheckNumber",
                            "CurrentCheckNumber.Default", "Records.Left", "Records.top", "Records.width",
                            "Records.height", "MainWindowLeft", "MainWindowTop", "WindowLayoutEditor.PicBoxes.ubound",
                            "WindowLayoutEditor.BackBox.TopImage"})
        entries.append({QString::fromLatin1(key), value});
    WritePreferences(entries);
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible());
    // The check keeps a height its elements fit in: none is moved.
    const Dictionary defaults = DefaultPositions::FromTables();
    const QString tab = QStringLiteral("\t");
    const std::pair<const char*, const RectControl*> elements[] = {{"TfPayee", main->TfPayee}, {"LblFor", main->LblFor}};
    for (const auto& [name, element] : elements) {
        SCOPED_TRACE(name);
        EXPECT_EQ(element->Top(), defaults.Value("WindowLayoutEditor" + tab + name + tab + "top").toInt());
    }
    const int said = int(std::count_if(alerts.begin(), alerts.end(), [](const QString& alert) {
        return alert.startsWith("Settings of " + ModuleGlobals::PreferencesFile().ShellPath() + " held numbers");
    }));
    EXPECT_EQ(said, 1);
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Flush();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Values, AbsurdNumbersTest,
                         ::testing::Values("2147483648", "-2147483649", "2147483647", "-2147483648", "1e308",
                                           "-99999999999"));

// A place or size the check cannot take in the preferences goes the way it
// goes in a layout file: the element goes back to its original place, the
// file is named once and kept as a .bak before the start writes it again.
TEST_F(HostileDataFolderTest, APlaceThePreferencesCannotTakePutsTheElementBackAndKeepsTheFile)
{
    const QString tab = QStringLiteral("\t");
    WritePreferences({{"WindowLayoutEditor" + tab + "TfPayee" + tab + "left", "1e308"},
                      {"WindowLayoutEditor" + tab + "TfDate" + tab + "left", "500"}});
    const QByteArray preferences = Bytes("Vire.csv");
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    const Dictionary defaults = DefaultPositions::FromTables();
    EXPECT_EQ(main->TfPayee->Left(), defaults.Value("WindowLayoutEditor" + tab + "TfPayee" + tab + "left").toInt());
    EXPECT_EQ(main->TfDate->Left(), 500);
    EXPECT_EQ(alerts, QStringList{Messages::LayoutEntriesPutBack().arg(ModuleGlobals::PreferencesFile().ShellPath(),
                                                                       "WindowLayoutEditor TfPayee left")});
    EXPECT_EQ(Bytes("Vire.csv.bak"), preferences);
    EXPECT_FALSE(Bytes("Vire.csv").contains("1e308"));
    Quit();
}

// The start lays the face out from the account's layout file: one holding
// a place the check cannot take has that element put back, is named once
// at the start and is kept as a .bak before the quit writes it.
TEST_F(HostileDataFolderTest, AnAccountsLayoutFileWithAPlaceTheCheckCannotTakeIsNamedAndKeptAtQuit)
{
    WritePreferences();
    const QString tab = QStringLiteral("\t");
    const QByteArray absurd = "WindowLayoutEditor\tTfPayee\tleft\t;\t1e308\n";
    Put("Default.tsv", absurd);
    Start();
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->TfPayee->Left(),
              DefaultPositions::FromTables().Value("WindowLayoutEditor" + tab + "TfPayee" + tab + "left").toInt());
    EXPECT_EQ(alerts, QStringList{Messages::LayoutEntriesPutBack().arg(DataFile("Default.tsv").ShellPath(),
                                                                       "WindowLayoutEditor TfPayee left")});
    Quit();
    EXPECT_EQ(alerts.size(), 1) << alerts.join('\n').toStdString();
    EXPECT_EQ(Bytes("Default.tsv.bak"), absurd);
    EXPECT_FALSE(Bytes("Default.tsv").contains("1e308"));
    EXPECT_FALSE(Bytes("Vire.csv").contains("1e308"));
}

// A journal in the way that is no file (a pipe held the start for ever in
// its open, a link to a device filled the memory): the window opens at once,
// and the journal is kept aside and named.
class JournalInTheWayTest : public HostileDataFolderTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(JournalInTheWayTest, TheWindowOpensAndTheJournalIsKeptAside)
{
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const QString journal = DataFile("Checks.journal").ShellPath();
    if (QByteArray(GetParam()) == "pipe")
        ASSERT_EQ(::mkfifo(qPrintable(journal), 0600), 0);
    else
        ASSERT_EQ(::symlink("/dev/zero", qPrintable(journal)), 0);
    Put("Default.csv", ChecksOneToFive());
    QElapsedTimer clock;
    clock.start();
    Start();
    ASSERT_NE(WindowLayoutEditor::Peek(), nullptr);
    EXPECT_TRUE(WindowLayoutEditor::Peek()->Visible());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(Register().ListCount(), 6);
    EXPECT_FALSE(QFileInfo(journal).exists() || QFileInfo(journal).isSymLink());
    EXPECT_TRUE(QFileInfo(journal + ".bak").exists() || QFileInfo(journal + ".bak").isSymLink());
    EXPECT_TRUE(alerts.contains(journal + " is no record of checks being saved that Quillmark can read. It is kept as "
                                          "Checks.journal.bak, and no file was changed."))
        << alerts.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, JournalInTheWayTest, ::testing::Values("pipe", "device"));

} // namespace
