// Bank accounts: the accounts window, the switch from one account to
// another with all of its files, each account's own texts on the check,
// layout files read into the preferences, and the check-position menu.
#include "FaceTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/PreferredText.h"
#include "checkface/MICRLineBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/app/Beep.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/TextFile.h"
#include "layout/LayoutFile.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "app/AccountFiles.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "mainwindow/WinAddRemoveAccounts.h"
#include "support/QueueLines.h"

#include <algorithm>

namespace {

const QString Bank = QStringLiteral("{\\rtf1\\ansi First Bank}");

class AccountsTest : public FaceTest
{
protected:
    WindowLayoutEditor* main = nullptr;

    QString Read(const QString& name) { return TextFile::ReadAll(DataFile(name), TextEncoding::MacRoman); }
    void Write(const QString& name, const QString& text)
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        TextFile::WriteAll(DataFile(name), text, TextEncoding::MacRoman);
    }
    // Picks an entry of one of the toolbar's menus.
    void Pick(ToolButton* item, const QString& entry)
    {
        MenuItem* menu = item->DropDownMenu();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->Count(); ++i) {
            if (menu->Item(i)->Text() == entry) {
                main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, item, menu->Item(i));
                return;
            }
        }
        FAIL() << "no entry " << entry.toStdString();
    }
    QStringList Entries(const MenuItem* menu)
    {
        QStringList texts;
        for (int i = 0; i < menu->Count(); ++i)
            texts << menu->Item(i)->Text();
        return texts;
    }
};

TEST_F(AccountsTest, TheAccountFilesHaveTheAccountsNamesAndRefuseNamesThatLeaveTheDataFolder)
{
    main = StartMain();
    EXPECT_EQ(AccountFiles::File("Savings", ".pq").Name(), "Savings.pq");
    EXPECT_EQ(AccountFiles::File("", ".csv").Name(), ".csv");
    for (const char* bad : {"a/b", "a\\b", "..", ".", "a\tb", "a\rb", "a\nb", "Vire", "vire"}) {
        EXPECT_FALSE(AccountFiles::IsValidName(bad)) << bad;
        EXPECT_TRUE(AccountFiles::File(bad, ".csv").IsNull()) << bad;
    }
    EXPECT_FALSE(AccountFiles::IsValidName(QString(QChar(0))));
    EXPECT_TRUE(AccountFiles::IsValidName("Saving's 2"));
}

TEST_F(AccountsTest, TheAccountsWindowChangesTheListOnlyWhenConfirmed)
{
    main = StartMain({{"Accounts", "Home\tOffice"}, {"CurrentAccount", "Home"}});
    EXPECT_EQ(Entries(ModuleGlobals::AccountMenu),
              (QStringList{"Default account", "Add/Remove an account", "Home", "Office"}));

    auto* accounts = Window::Create<WinAddRemoveAccounts>();
    EXPECT_EQ(accounts->LblCurrentAccount->Text(), "Current Bank : Home");
    ASSERT_EQ(accounts->LbxAccounts->ListCount(), 3);
    EXPECT_EQ(accounts->LbxAccounts->ListIndex(), 1) << "the current account is selected";

    int beeps = 0;
    SetBeepHandler([&] { ++beeps; });
    // The last is too long for its files' names: 150 characters, 300 bytes.
    for (const QString& bad : {QString("a/b"), QString(".."), QString("a\\b"), QString("Vire"), QString(150, QChar(0x3A9))}) {
        accounts->TfAccountToAdd->SetText(bad);
        accounts->PlusButtonAction();
    }
    SetBeepHandler({});
    EXPECT_EQ(beeps, 5);
    accounts->TfAccountToAdd->SetText(QString(300, 'a'));
    EXPECT_EQ(accounts->TfAccountToAdd->Text().size(), AccountFiles::MaximumNewNameBytes) << "no longer name can be typed";
    accounts->TfAccountToAdd->SetText(QString());
    EXPECT_EQ(accounts->LbxAccounts->ListCount(), 3) << "names that could not name files are refused";

    accounts->TfAccountToAdd->SetText("default");
    accounts->PlusButtonAction();
    accounts->TfAccountToAdd->SetText("Savings");
    accounts->PlusButtonAction();
    dialogs->buttons = {DialogService::ActionButton};
    accounts->LbxAccounts->SetListIndex(2);
    accounts->BvlMinus_Action();
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].message, Messages::ReallyRemove());
    EXPECT_EQ(dialogs->messages[0].actionCaption, "Remove");
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "Office"})) << "nothing changes before OK";

    accounts->PbOK_Action();
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "Savings"})) << "\"default\" is the built-in account";
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Accounts"), "Home\tSavings");
    EXPECT_EQ(Entries(ModuleGlobals::AccountMenu),
              (QStringList{"Default account", "Add/Remove an account", "Home", "Savings"}));
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemBank->DropDownMenu(), ModuleGlobals::AccountMenu);
    EXPECT_TRUE(accounts->IsClosed());
}

TEST_F(AccountsTest, ReturnInTheNameFieldAddsTheNameAndConfirms)
{
    main = StartMain();
    auto* accounts = Window::Create<WinAddRemoveAccounts>();
    accounts->Show();
    Type(accounts->TfAccountToAdd, "Savings");
    Key(accounts->TfAccountToAdd, Qt::Key_Return);
    EXPECT_EQ(ModuleGlobals::AccountNames, QStringList{"Savings"});
    for (int i = 0; i < app->WindowCount(); ++i)
        EXPECT_NE(app->Window(i), accounts) << "the window closed";
}

TEST_F(AccountsTest, SwitchingAccountsWritesTheOldOnesFilesAndReadsTheNewOnes)
{
    Write("Default.MICRLIneBox.dat", "111000025\t42\n");
    main = StartMain({{"Accounts", "Savings"}});
    main->TextBox1->TextArea1->SetRTFData(Bank);
    const QString bankRTF = main->TextBox1->TextArea1->RTFData();
    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("125.00");
    main->ToolItemPrintLaterMethod();
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    const QString record = ModuleGlobals::PrintQueue[0].Line();
    EXPECT_TRUE(record.startsWith("111000025\t42\t")) << "the account's numbers";
    main->TfPayee->SetText("Half-written");
    dialogs->buttons = {DialogService::AlternateButton};

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Savings");
    ASSERT_EQ(dialogs->messages.size(), 1) << "the check typed on the face was asked about";
    EXPECT_EQ(dialogs->messages[0].message, Messages::CheckNotInTheRegister());
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Savings");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemBank->Caption(), "Savings");

    // The old account's files, byte for byte where their form is fixed.
    EXPECT_EQ(Read("Default.pq"), record + "\n");
    EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "111000025\t42\n");
    EXPECT_EQ(Read("Default.TextBox1.dat"), bankRTF) << "the block's RTF, nothing added";
    EXPECT_TRUE(DataFile("Default.TextBox2.dat").Exists());
    EXPECT_TRUE(DataFile("Default.TextBox3.dat").Exists());
    EXPECT_TRUE(DataFile("Default.TfBxBankNo.dat").Exists());
    EXPECT_TRUE(DataFile("Default.tsv").Exists());
    const QStringList registerLines = Read("Default.csv").split('\n');
    EXPECT_TRUE(registerLines[1].startsWith(ModuleGlobals::FormatDate() + "\t1\tGarden\t\t0\t-125.00\t"))
        << registerLines[1].toStdString();

    // The new account starts empty.
    EXPECT_EQ(Register().ListCount(), 1);
    EXPECT_EQ(Register().Cell(0, 3), "Beginning balance");
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty());
    EXPECT_TRUE(main->TfPayee->Text().isEmpty()) << "a queue left behind means a new check";
    EXPECT_TRUE(main->TextBox1->TextArea1->Text().isEmpty()) << "a new account has no texts";
    EXPECT_TRUE(main->MICRLineBox1->TfRoutingNo->Text().isEmpty());
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Routing"), "") << "its records carry its own numbers";
    EXPECT_EQ(main->LblCurrentCheck->Text(), "1/0");
    EXPECT_TRUE(Read("Vire.csv").contains("\nCurrentAccount\t;\tSavings\n"))
        << "applying the new account's layout saved the preferences";

    // Back again: the queue and the texts return; the queue file stays
    // until the queue is written back.
    main->MICRLineBox1->TfRoutingNo->SetText("222");
    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Default account");
    EXPECT_EQ(ModuleGlobals::CurrentAccount(), "Default");
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemBank->Caption(), "Default") << "the account's name, as at start";
    EXPECT_EQ(QueueLines::Of(ModuleGlobals::PrintQueue), QStringList{record});
    EXPECT_EQ(Read("Default.pq"), record + "\n");
    EXPECT_EQ(Register().ListCount(), 2);
    EXPECT_EQ(main->TextBox1->TextArea1->Text(), "First Bank");
    EXPECT_EQ(main->MICRLineBox1->TfRoutingNo->Text(), "111000025");
    EXPECT_EQ(Read("Savings.MICRLIneBox.dat"), "222\t\n");
}

TEST_F(AccountsTest, TheCurrentAccountsEntryChangesNothing)
{
    main = StartMain({{"Accounts", "Savings"}});
    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Default account");
    EXPECT_FALSE(DataFile("Default.csv").Exists()) << "no file is written";
    EXPECT_FALSE(DataFile("Default.TextBox1.dat").Exists());
}

TEST_F(AccountsTest, AnAccountsContentFilesWinOverTheTextsTheFacesStored)
{
    Write("Savings.TextBox2.dat", "{\\rtf1\\ansi Savings Bank}");
    main = StartMain({{"Accounts", "Savings"}, {"_WindowLayoutEditor._wrapper_TextBox2", Bank},
                      {"_CCPersCheck._wrapper_TextBox2", Bank}, {"_WindowLayoutEditor._wrapper_TextBox3", Bank}});
    EXPECT_EQ(main->TextBox2->TextArea1->Text(), "First Bank") << "at start the stored text stands";

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Savings");
    EXPECT_EQ(main->TextBox2->TextArea1->Text(), "Savings Bank");
    EXPECT_TRUE(ModuleGlobals::Prefs->Value("_CCPersCheck._wrapper_TextBox2").contains("Savings Bank"))
        << "both faces' entries follow the file";
    EXPECT_TRUE(main->TextBox3->TextArea1->Text().isEmpty()) << "no file: the block starts empty";
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey("_WindowLayoutEditor._wrapper_TextBox3"));
}

TEST_F(AccountsTest, TheMICRContentFileNeedsExactlyOneTab)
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
        main = StartMain();
        EXPECT_EQ(main->MICRLineBox1->TfRoutingNo->Text(), c.routing) << c.content;
        EXPECT_EQ(main->MICRLineBox1->TfAccountNo->Text(), c.account) << c.content;
        main->CloseNow();
        Flush();
    }
}

// A content file that holds no text block's RTF, or no routing and account
// number, was written over by the next save (a 1 MB MICR file became two
// bytes): it is said once, its block begins empty, and the save keeps it
// as a .bak before it writes the new one.
TEST_F(AccountsTest, ContentFilesThatHoldNoBlockOrMICRLineAreKeptBesideBeforeTheyAreWritten)
{
    QByteArray junk(1024 * 1024, '\0');
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) % 251);
    const std::pair<const char*, QByteArray> files[] = {
        {"Default.MICRLIneBox.dat", junk},
        {"Default.TextBox1.dat", junk.left(2000)},
        {"Default.TextBox2.dat", "Hello, plain text\nand a second line\n"},
    };
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    for (const auto& [name, bytes] : files)
        TextFile::WriteBytes(DataFile(name), bytes);
    main = StartMain();
    for (const auto& [name, bytes] : files) {
        const QString path = DataFile(name).ShellPath();
        EXPECT_EQ(std::count_if(alertDetails.begin(), alertDetails.end(),
                                [&](const QString& detail) { return detail.startsWith(path + " does not read as"); }),
                  1)
            << name;
    }
    EXPECT_TRUE(main->TextBox1->TextArea1->Text().isEmpty());
    EXPECT_TRUE(main->TextBox2->TextArea1->Text().isEmpty());
    EXPECT_TRUE(main->MICRLineBox1->TfRoutingNo->Text().isEmpty());

    main->SaveFields();
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(TextFile::ReadBytes(FolderItem(DataFile(name).ShellPath() + ".bak")), bytes) << name;
    EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "\t\n");
}

TEST_F(AccountsTest, SavedTextsReadBackIntoTheBlocks)
{
    main = StartMain();
    main->TextBox3->TextArea1->SetRTFData("{\\rtf1\\ansi {\\b Bold} and plain}");
    main->TfBxBankNo->TextArea1->SetRTFData("{\\rtf1\\ansi 12-34}");
    main->MICRLineBox1->TfRoutingNo->SetText("123");
    main->MICRLineBox1->TfAccountNo->SetText("456");
    main->SaveFields();
    EXPECT_EQ(Read("Default.TextBox3.dat"), main->TextBox3->TextArea1->RTFData());
    EXPECT_EQ(Read("Default.MICRLIneBox.dat"), "123\t456\n");

    main->TextBox3->TextArea1->SetText("changed");
    main->MICRLineBox1->TfRoutingNo->SetText(QString());
    main->LoadFields();
    EXPECT_EQ(main->TextBox3->TextArea1->Text(), "Bold and plain");
    EXPECT_TRUE(main->TextBox3->TextArea1->RTFData().contains("\\b"));
    EXPECT_EQ(main->TfBxBankNo->TextArea1->Text(), "12-34");
    EXPECT_EQ(main->MICRLineBox1->TfRoutingNo->Text(), "123");
}

TEST_F(AccountsTest, ThePersonalCheckWritesItsOwnTextsToTheAccountsFiles)
{
    main = StartMain({{"Personal", "True"}});
    main->CCPersonalCheck->TextBox1->TextArea1->SetRTFData("{\\rtf1\\ansi Personal Bank}");
    main->SaveFields();
    EXPECT_TRUE(Read("Default.TextBox1.dat").contains("Personal Bank")) << "the face the texts were loaded into";
}

// Layout files ----------------------------------------------------------------------

TEST_F(AccountsTest, ALayoutFileSetsOnlyLayoutEntries)
{
    main = StartMain();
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
    main->LoadLayoutw(DataFile("mine.tsv"), main, false);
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
// pixels tall, a negative width, 2^31 added signature boxes) are left out
// of what a layout file sets, said once, and the file as it was is kept as
// a .bak before the layout is written over it.
TEST_F(AccountsTest, ALayoutFileWithNumbersTheCheckCannotTakeIsKeptBesideBeforeItIsWritten)
{
    main = StartMain();
    const QString tab = "\t";
    const QString payeeLeft = "WindowLayoutEditor" + tab + "TfPayee" + tab + "left";
    const QString before = ModuleGlobals::Prefs->Lookup(payeeLeft, "<none>");
    const QByteArray absurd = "WindowLayoutEditor\tTfPayee\tleft\t;\t1e308\n"
                              "WindowLayoutEditor\tMLExactly\tMLExactly.TextSize\t;\t2147483647\n"
                              "WindowLayoutEditor\tPicBxSignature\twidth\t;\t-5\n"
                              "WindowLayoutEditor.PicBoxes.ubound\t;\t2147483648\n"
                              "WindowLayoutEditor\tLblOrder\tleft\t;\t40\n"
                              "WindowLayoutEditor\tLblOrder\tLblOrder.TextSize\t;\t0\n";
    const FolderItem file = AccountFiles::File(".tsv");
    TextFile::WriteBytes(file, absurd);
    alerts.clear();
    main->LoadLayoutw(file, main, false);
    const auto& prefs = *ModuleGlobals::Prefs;
    EXPECT_EQ(prefs.Lookup(payeeLeft, "<none>"), before);
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "LblOrder" + tab + "left"), "40");
    EXPECT_EQ(prefs.Value("WindowLayoutEditor" + tab + "LblOrder" + tab + "LblOrder.TextSize"), "0");
    EXPECT_EQ(alerts, QStringList{"Entries of " + file.ShellPath()
                                  + " held numbers the check cannot take, and were left out: WindowLayoutEditor TfPayee "
                                    "left, WindowLayoutEditor MLExactly MLExactly.TextSize, WindowLayoutEditor "
                                    "PicBxSignature width, WindowLayoutEditor.PicBoxes.ubound. The file as it is will "
                                    "be kept as a .bak file before it is written again."});

    ModuleGlobals::SaveLayoutFile(file, main);
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(file.ShellPath() + ".bak")), absurd);
    EXPECT_FALSE(TextFile::ReadBytes(file).contains("1e308"));
}

TEST_F(AccountsTest, ALayoutFileChoosesTheFace)
{
    main = StartMain();
    Write("personal.tsv", "Personal\t;\tTrue\n");
    Write("standard.tsv", "CCPersCheck\tTfDate\ttop\t;\t50\n");
    main->LoadLayoutw(DataFile("personal.tsv"), main, false);
    EXPECT_TRUE(ModuleGlobals::PersonalCheck);
    EXPECT_NE(main->CCPersonalCheck, nullptr);
    EXPECT_EQ(main->Title(), "Personal \"Wallet Size\"");

    main->LoadLayoutw(DataFile("standard.tsv"), main, false);
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);
    EXPECT_EQ(main->CCPersonalCheck, nullptr);
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey("Personal"));
    EXPECT_EQ(main->Title(), "Standard Check");

    // A file that cannot be read keeps the face and the "Personal" entry.
    ModuleGlobals::Prefs->Value("Personal", "True");
    main->displayPersonal();
    ASSERT_TRUE(QDir().mkpath(DataFile("folder.tsv").ShellPath()));
    main->LoadLayoutw(DataFile("folder.tsv"), main, false);
    EXPECT_EQ(alerts.last(), "Error accessing the layout.");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Personal"), "True");
    EXPECT_TRUE(ModuleGlobals::PersonalCheck);
}

TEST_F(AccountsTest, ThePositionMenuStoresTheChoiceAndWarnsOfThreeAPage)
{
    main = StartMain();
    ToolButton* position = main->ToolbarLayoutEditor1->ToolItemPosition;
    EXPECT_EQ(Entries(position->DropDownMenu()), (QStringList{"Top", "Middle", "Bottom", "3/page"}));
    Pick(position, "Bottom");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "2");
    EXPECT_EQ(position->Caption(), "Bottom");
    EXPECT_TRUE(alerts.isEmpty());
    Pick(position, "3/page");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "3");
    EXPECT_EQ(position->Caption(), "3/page");
    EXPECT_EQ(alerts, QStringList{Messages::ThreePerPageWarning()});
}

} // namespace
