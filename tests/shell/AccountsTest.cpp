// Bank accounts: the accounts window, the switch from one account to
// another with all of its files, each account's own texts on the check,
// the face a layout file chooses, and the check-position menu. The content
// files and layout files read and written on a window of their own:
// tests/mainwindow/AccountContentsTest.cpp.
#include "FaceTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/PreferredText.h"
#include "checkface/BackBox.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/app/Beep.h"
#include "framework/app/DragItem.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/io/TextFile.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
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

// The plain text of this block is "First Bank", which the tests compare against. The RTF itself is
// compared only in the form the text area gives back.
const QString Bank = QStringLiteral("{\\rtf1\\ansi First Bank}");

// The tests share one data folder and one running main window. Each test sets main from StartMain
// before it calls Pick, which goes through that pointer, while files that the start or a switch
// has to find can be written earlier.
class AccountsTest : public FaceTest
{
protected:
    WindowLayoutEditor* main = nullptr;

    // MacRoman has one character for each byte, so text read here can be compared character by
    // character with what was written.
    QString Read(const QString& name) { return TextFile::ReadAll(DataFile(name), TextEncoding::MacRoman); }
    // The folder is made first because some tests write their files before StartMain runs. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void Write(const QString& name, const QString& text)
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        TextFile::WriteAll(DataFile(name), text, TextEncoding::MacRoman);
    }
    // Picks an entry of one of the toolbar's menus.
    void Pick(ToolButton* item, const QString& entry)
    {
        // The handler is called directly with the first entry whose text matches exactly, so no
        // menu has to open on the screen. The fatal failures here end only this helper; the caller
        // goes on to its own checks.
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
        // The texts keep the order of the menu, so comparing the list with an expected one checks
        // the order as well as the entries.
        QStringList texts;
        for (int i = 0; i < menu->Count(); ++i)
            texts << menu->Item(i)->Text();
        return texts;
    }
};

TEST_F(AccountsTest, TheAccountFilesHaveTheAccountsNamesAndRefuseNamesThatLeaveTheDataFolder)
{
    main = StartMain();
    // A file's name is the account's name followed directly by the suffix, so an empty account
    // name leaves just the suffix.
    EXPECT_EQ(AccountFiles::File("Savings", ".pq").Name(), "Savings.pq");
    EXPECT_EQ(AccountFiles::File("", ".csv").Name(), ".csv");
    // Slashes and dots could lead to another folder. Tabs and line ends would break the stored
    // list, which parts names by tabs and entries by lines. An account "Vire" would claim
    // Vire.csv, the preferences' own file, and lower case names the same file where the file
    // system ignores case.
    for (const char* bad : {"a/b", "a\\b", "..", ".", "a\tb", "a\rb", "a\nb", "Vire", "vire"}) {
        EXPECT_FALSE(AccountFiles::IsValidName(bad)) << bad;
        EXPECT_TRUE(AccountFiles::File(bad, ".csv").IsNull()) << bad;
    }
    // This name is built from a QChar because a zero character in the C strings above would end
    // the string and arrive as an empty name.
    EXPECT_FALSE(AccountFiles::IsValidName(QString(QChar(0))));
    EXPECT_TRUE(AccountFiles::IsValidName("Saving's 2"));
}

TEST_F(AccountsTest, TheAccountsWindowChangesTheListOnlyWhenConfirmed)
{
    main = StartMain({{"Accounts", "Home\tOffice"}, {"CurrentAccount", "Home"}});
    EXPECT_EQ(Entries(MainWindowModule::AccountMenu),
              (QStringList{"Default account", "Add/Remove an account", "Home", "Office"}));

    // The window takes the names and the current account from the shared state when it is created,
    // so the main window has to be started with its preferences first.
    auto* accounts = Window::Create<WinAddRemoveAccounts>();
    EXPECT_EQ(accounts->LblCurrentAccount->Text(), "Current Bank : Home");
    // One row stands ahead of the stored names, so Home is row 1 and Office is row 2, the row
    // removed further down.
    ASSERT_EQ(accounts->LbxAccounts->ListCount(), 3);
    EXPECT_EQ(accounts->LbxAccounts->ListIndex(), 1) << "the current account is selected";

    int beeps = 0;
    // The handler holds a reference to the local counter. It has to be taken out again before the
    // test ends, or a later beep would write to a variable that is gone.
    SetBeepHandler([&] { ++beeps; });
    // The last is too long for its files' names: 150 characters, 300 bytes.
    for (const QString& bad : {QString("a/b"), QString(".."), QString("a\\b"), QString("Vire"), QString(150, QChar(0x3A9))}) {
        accounts->TfAccountToAdd->SetText(bad);
        accounts->PlusButtonAction();
    }
    SetBeepHandler({});
    EXPECT_EQ(beeps, 5);
    // Each "a" is one byte, so here the number of characters left in the field equals the limit in
    // bytes.
    accounts->TfAccountToAdd->SetText(QString(300, 'a'));
    EXPECT_EQ(accounts->TfAccountToAdd->Text().size(), AccountFiles::MaximumNewNameBytes) << "no longer name can be typed";
    accounts->TfAccountToAdd->SetText(QString());
    EXPECT_EQ(accounts->LbxAccounts->ListCount(), 3) << "names that could not name files are refused";

    accounts->TfAccountToAdd->SetText("default");
    accounts->PlusButtonAction();
    accounts->TfAccountToAdd->SetText("Savings");
    accounts->PlusButtonAction();
    // The answer is queued before the minus button is pressed, because the question is asked and
    // answered inside that call.
    dialogs->buttons = {DialogService::ActionButton};
    accounts->LbxAccounts->SetListIndex(2);
    accounts->BvlMinus_Action();
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].message, Messages::ReallyRemove());
    EXPECT_EQ(dialogs->messages[0].actionCaption, "Remove");
    // The window works on a list of its own. Savings is added and Office removed there, while the
    // shared names still read Home and Office until OK copies the result over.
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "Office"})) << "nothing changes before OK";

    accounts->PbOK_Action();
    EXPECT_EQ(ModuleGlobals::AccountNames, (QStringList{"Home", "Savings"})) << "\"default\" is the built-in account";
    EXPECT_EQ(ModuleGlobals::Prefs->Value("Accounts"), "Home\tSavings");
    EXPECT_EQ(Entries(MainWindowModule::AccountMenu),
              (QStringList{"Default account", "Add/Remove an account", "Home", "Savings"}));
    // The toolbar button has to drop the same menu object that the module holds. If the two
    // parted, the button would go on offering the old accounts.
    EXPECT_EQ(main->ToolbarLayoutEditor1->ToolItemBank->DropDownMenu(), MainWindowModule::AccountMenu);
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
    // Only the pointer's value is compared and the window is not touched, so the check does not
    // depend on whether the closed window still exists.
    for (int i = 0; i < app->WindowCount(); ++i)
        EXPECT_NE(app->Window(i), accounts) << "the window closed";
}

// The test makes a round trip from Default to Savings and back. The first half proves what is
// written and cleared, the second that the written files bring back the queue, the register, the
// texts and the bank numbers.
TEST_F(AccountsTest, SwitchingAccountsWritesTheOldOnesFilesAndReadsTheNewOnes)
{
    Write("Default.MICRLIneBox.dat", "111000025\t42\n");
    main = StartMain({{"Accounts", "Savings"}});
    main->TextBox1->TextArea1->SetRTFData(Bank);
    // The text area may write the RTF in a form of its own, so the file is later compared with
    // what the area returns and not with the constant.
    const QString bankRTF = main->TextBox1->TextArea1->RTFData();
    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("125.00");
    // This enters the check in the register and in the queue, which gives the switch one register
    // row and one queue record to write.
    main->Workflow().PrintLater();
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    const QString record = ModuleGlobals::PrintQueue[0].Line();
    EXPECT_TRUE(record.startsWith("111000025\t42\t")) << "the account's numbers";
    // A new payee on the face makes it hold something unregistered, which is what brings up the
    // question at the switch. The answer given leaves it out: on the way back the register has two
    // rows, the beginning balance and Garden.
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
    // With only row 0 in the list, row 1 is one past the end, which stands for a new check that is
    // not registered yet.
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
    // The number is changed on the face only, not in the preferences, so finding it in Savings'
    // file afterwards shows that the switch saves from the field. With no account number the line
    // is "222", a tab and nothing more.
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
    // Default is the current account already, so the handler has to stop before it saves. Saving
    // would create the files that are checked below.
    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Default account");
    EXPECT_FALSE(DataFile("Default.csv").Exists()) << "no file is written";
    EXPECT_FALSE(DataFile("Default.TextBox1.dat").Exists());
}

TEST_F(AccountsTest, AnAccountsContentFilesWinOverTheTextsTheFacesStored)
{
    // Only the second block gets a file for Savings. The third has just a stored preference, so
    // the switch meets both cases, a file that replaces the text and no file at all.
    Write("Savings.TextBox2.dat", "{\\rtf1\\ansi Savings Bank}");
    main = StartMain({{"Accounts", "Savings"}, {"_WindowLayoutEditor._wrapper_TextBox2", Bank},
                      {"_CCPersCheck._wrapper_TextBox2", Bank}, {"_WindowLayoutEditor._wrapper_TextBox3", Bank}});
    EXPECT_EQ(main->TextBox2->TextArea1->Text(), "First Bank") << "at start the stored text stands";

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Savings");
    EXPECT_EQ(main->TextBox2->TextArea1->Text(), "Savings Bank");
    EXPECT_TRUE(ModuleGlobals::Prefs->Value("_CCPersCheck._wrapper_TextBox2").contains("Savings Bank"))
        << "both faces' entries follow the file";
    EXPECT_TRUE(main->TextBox3->TextArea1->Text().isEmpty()) << "no file: the block starts empty";
    // The stored entry has to go along with the text on the face. Left in place, it would keep the
    // old account's text under the new account.
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey("_WindowLayoutEditor._wrapper_TextBox3"));
}

TEST_F(AccountsTest, ThePersonalCheckWritesItsOwnTextsToTheAccountsFiles)
{
    main = StartMain({{"Personal", "True"}});
    // The text goes into the personal face's own block and not the main window's block of the same
    // name. Saving from the wrong face would therefore leave "Personal Bank" out of the file.
    main->CCPersonalCheck->TextBox1->TextArea1->SetRTFData("{\\rtf1\\ansi Personal Bank}");
    main->Contents().SaveFields();
    EXPECT_TRUE(Read("Default.TextBox1.dat").contains("Personal Bank")) << "the face the texts were loaded into";
}

// Layout files ----------------------------------------------------------------------

// Applied as the account switch and Load Layout apply a layout file, a
// place, size or caption size the check cannot take (a place 1e308 pixels
// away, a caption 2^31 pixels tall, a negative width) takes the rule the
// same value takes in the preferences: the element goes back to its
// original place and size, the caption to its original size, and the file
// the values came from is named once and kept as a .bak.
TEST_F(AccountsTest, ALayoutFileAppliedPutsBackWhatTheCheckCannotTakeAndNamesTheFile)
{
    main = StartMain();
    const QString tab = "\t";
    // Each line is a window, an element and an entry parted by tabs, then a tab, a semicolon, a
    // tab and the value. Three values are out of range and the fourth, 40, is a plain one that
    // must survive.
    const QByteArray absurd = "WindowLayoutEditor\tTfPayee\tleft\t;\t1e308\n"
                              "WindowLayoutEditor\tMLExactly\tMLExactly.TextSize\t;\t2147483647\n"
                              "WindowLayoutEditor\tPicBxSignature-0\twidth\t;\t-5\n"
                              "WindowLayoutEditor\tLblOrder\tleft\t;\t40\n";
    const FolderItem file = AccountFiles::File(".tsv");
    TextFile::WriteBytes(file, absurd);
    // The size is read before the file is applied, because this is the value the caption has to
    // return to.
    const double exactlySize = main->MLExactly->TextSize();
    // Messages from the start are dropped so that the count below covers only the applied file.
    alerts.clear();
    main->ApplyLayoutFile(file);

    const Dictionary defaults = DefaultPositions::FromTables();
    // The default tables use the same tabbed keys as the file, such as WindowLayoutEditor, TfPayee
    // and left, so the expected numbers come from the tables and are not repeated here.
    const auto byDefault = [&](const QString& element, const QString& entry) {
        return defaults.Value("WindowLayoutEditor" + tab + element + tab + entry).toInt();
    };
    EXPECT_EQ(main->TfPayee->Left(), byDefault("TfPayee", "left")) << "the payee at its original place";
    // The file says nothing about the payee's top, yet it is checked too, because the element
    // returns to its original place as a whole.
    EXPECT_EQ(main->TfPayee->Top(), byDefault("TfPayee", "top"));
    EXPECT_EQ(main->PicBxSignature(0)->Width(), byDefault("PicBxSignature-0", "width"));
    EXPECT_EQ(main->MLExactly->TextSize(), exactlySize) << "the caption at its original size";
    EXPECT_EQ(main->LblOrder->Left(), 40) << "what the check can take applies as it stands";
    // The preferences must hold the mended number as well. With 1e308 left in them, the same bad
    // value would be met again when they are next read.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("WindowLayoutEditor" + tab + "TfPayee" + tab + "left"),
              QString::number(byDefault("TfPayee", "left")));
    ASSERT_EQ(alerts.size(), 1) << alerts.join('\n').toStdString();
    // The part of the message ahead of its placeholder is joined with the path, so the check
    // follows the message's wording and still proves that the file is named.
    EXPECT_TRUE(alerts[0].startsWith(Messages::LayoutEntriesPutBack().section("%1", 0, 0) + file.ShellPath()))
        << alerts[0].toStdString();
    for (const char* named : {"WindowLayoutEditor TfPayee left", "WindowLayoutEditor MLExactly MLExactly.TextSize",
                              "WindowLayoutEditor PicBxSignature-0 width"})
        EXPECT_TRUE(alerts[0].contains(QLatin1String(named))) << named;
    EXPECT_FALSE(alerts[0].contains("LblOrder"));
    EXPECT_FALSE(TextFile::ReadBytes(ModuleGlobals::PreferencesFile()).contains("1e308"));

    // Saving replaces the file with the mended layout. The .bak beside it must then hold the
    // original bytes, so nothing the user had in the file is lost.
    LayoutModule::SaveLayoutFile(file, main);
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(file.ShellPath() + ".bak")), absurd);
    EXPECT_FALSE(TextFile::ReadBytes(file).contains("1e308"));
}

// The layout entries a face may hold or not: the boxes added to it with
// their places, its back picture, the picture of its first box.
enum class Optional { AddedBoxes, BackPicture, BoxPicture };

// One row of the table: which optional entry is tried, and whether Default has it when its layout
// file is written.
struct SwitchCase
{
    // The name becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores only.
    const char* name;
    Optional key;
    bool inDefaultsFile;
};

// GoogleTest finds this function by the type of its argument. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

// Give puts a mark on the face, Shown reads it back, and Holds looks for its entry in text. All
// three choose by the parameter's key, so a new kind of entry needs a branch in each of them.
class AccountSwitchLayout : public AccountsTest, public ::testing::WithParamInterface<SwitchCase>
{
protected:
    // Gives the face the entry as the user does: boxes added and moved,
    // pictures dropped. An account's mark is its number of added boxes, in
    // hundreds, and the width of its pictures.
    void Give(int mark)
    {
        switch (GetParam().key) {
        case Optional::AddedBoxes:
            // Box 0 belongs to the design, so added boxes count from 1. Mark 100 adds one box at
            // 200, 50, and mark 200 adds two, both at 30, 143.
            for (int i = 1; i <= mark / 100; ++i) {
                main->AddPictureBox();
                main->PicBxSignature(i)->SetLeft(mark == 200 ? 30 : 200);
                main->PicBxSignature(i)->SetTop(mark == 200 ? 143 : 50);
            }
            break;
        case Optional::BackPicture:
            Drop(*main->BackBox1, mark);
            break;
        case Optional::BoxPicture:
            Drop(*main->PicBxSignature(0), mark);
            break;
        }
    }
    static void Drop(PictureElement& element, int width)
    {
        // The picture's width carries the mark, and it arrives through the drop event so that the
        // element takes it as it would take a user's picture.
        DragItem item;
        item.Picture = std::make_shared<Picture>(width, 20, 32);
        item.Picture->Graphics().FillRect(0, 0, width, 20);
        element.Event_DropObject(item, 0);
    }
    // The account's mark the face shows; 0 for none, -1 for boxes that
    // stand where neither account put them.
    int Shown() const
    {
        switch (GetParam().key) {
        case Optional::AddedBoxes: {
            const int added = int(main->picBoxes.size()) - 1;
            if (added == 0)
                return 0;
            // The number of boxes decides the place to expect. Two boxes must start at 30, 143 and
            // give 200; a single box found there gives -1, which means that the count came from
            // one account and the place from the other.
            const QPoint place = added == 2 ? QPoint(30, 143) : QPoint(200, 50);
            const PicBox& first = *main->PicBxSignature(1);
            return QPoint(first.Left(), first.Top()) == place ? 100 * added : -1;
        }
        case Optional::BackPicture:
            return main->BackBox1->Image ? main->BackBox1->Image->Width() : 0;
        case Optional::BoxPicture:
            return main->PicBxSignature(0)->Image ? main->PicBxSignature(0)->Image->Width() : 0;
        }
        return -1;
    }
    // What of the entry a layout's file or preferences hold.
    static bool Holds(const QString& text)
    {
        // The text may be a whole file or just the joined keys of the preferences. For box 0 the
        // image entry is looked for by its full name, since a layout can also hold that box's
        // place and size.
        switch (GetParam().key) {
        case Optional::AddedBoxes:
            return text.contains("WindowLayoutEditor.PicBoxes.ubound") || text.contains("PicBxSignature-1");
        case Optional::BackPicture:
            return text.contains("BackBox.image");
        case Optional::BoxPicture:
            return text.contains("PicBxSignature-0.image");
        }
        return false;
    }
};

// Default's layout file holds the entry or not; Savings' always does, with
// its own. After each switch the face shows the account's own layout, and
// what that does not hold is nowhere: not on the face, not in the
// preferences, not in the account's file written at the next switch.
TEST_P(AccountSwitchLayout, EachAccountShowsItsOwnLayoutAndNoneOfTheOthers)
{
    constexpr int DefaultsMark = 100; // one box at 200, 50; pictures 100 wide
    constexpr int SavingsMark = 200;  // two boxes, the first at 30, 143; pictures 200 wide
    main = StartMain({{"Accounts", "Savings"}});
    ASSERT_NE(main, nullptr);
    // Savings was left once with the layout as designed.
    LayoutModule::SaveLayoutFile(DataFile("Savings.tsv"), main);
    const int defaults = GetParam().inDefaultsFile ? DefaultsMark : 0;
    if (GetParam().inDefaultsFile)
        Give(DefaultsMark);

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Savings");
    EXPECT_EQ(Shown(), 0) << "Savings' own layout";
    EXPECT_EQ(Holds(Read("Default.tsv")), GetParam().inDefaultsFile);
    Give(SavingsMark);
    // Without Savings' mark on the face the checks after the next switch would prove nothing, so
    // the test stops here if it is missing.
    ASSERT_EQ(Shown(), SavingsMark);

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Default account");
    EXPECT_EQ(Shown(), defaults) << "Default's own layout";
    // Holds tells only that an entry is present, not whose it is. Where Default has the entry too,
    // the check of Shown above tells the marks apart.
    EXPECT_EQ(Holds(ModuleGlobals::Prefs->Keys().join('\n')), GetParam().inDefaultsFile);
    EXPECT_EQ(Holds(Read("Vire.csv")), GetParam().inDefaultsFile);

    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Savings");
    EXPECT_EQ(Shown(), SavingsMark) << "Savings' layout is its own still";
    EXPECT_EQ(Holds(Read("Default.tsv")), GetParam().inDefaultsFile) << "Default's file gained nothing of Savings'";
    Pick(main->ToolbarLayoutEditor1->ToolItemBank, "Default account");
    EXPECT_EQ(Shown(), defaults);
}

// Three kinds of entry, each with and without an entry in Default's file, make six cases, and the
// function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(Table, AccountSwitchLayout,
                         ::testing::Values(SwitchCase{"AddedBoxesInDefaultsFile", Optional::AddedBoxes, true},
                                           SwitchCase{"AddedBoxesNotInDefaultsFile", Optional::AddedBoxes, false},
                                           SwitchCase{"BackPictureInDefaultsFile", Optional::BackPicture, true},
                                           SwitchCase{"BackPictureNotInDefaultsFile", Optional::BackPicture, false},
                                           SwitchCase{"BoxPictureInDefaultsFile", Optional::BoxPicture, true},
                                           SwitchCase{"BoxPictureNotInDefaultsFile", Optional::BoxPicture, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountsTest, ALayoutFileChoosesTheFace)
{
    main = StartMain();
    Write("personal.tsv", "Personal\t;\tTrue\n");
    // This file has no "Personal" entry, and that alone selects the standard check, even though
    // its one line is about an element of the personal face.
    Write("standard.tsv", "CCPersCheck\tTfDate\ttop\t;\t50\n");
    main->LoadLayoutw(DataFile("personal.tsv"), LayoutModule::LayoutRead::InPlace);
    EXPECT_TRUE(ModuleGlobals::PersonalCheck);
    EXPECT_NE(main->CCPersonalCheck, nullptr);
    EXPECT_EQ(main->Title(), "Personal \"Wallet Size\"");

    main->LoadLayoutw(DataFile("standard.tsv"), LayoutModule::LayoutRead::InPlace);
    EXPECT_FALSE(ModuleGlobals::PersonalCheck);
    EXPECT_EQ(main->CCPersonalCheck, nullptr);
    // The old entry must be removed and not just ignored, since the start reads this flag from the
    // preferences to choose the face.
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey("Personal"));
    EXPECT_EQ(main->Title(), "Standard Check");

    // A file that cannot be read keeps the face and the "Personal" entry.
    ModuleGlobals::Prefs->Value("Personal", "True");
    main->displayPersonal();
    // A folder in the file's place exists but cannot be read as text, which gives a read error and
    // not merely a missing file.
    ASSERT_TRUE(QDir().mkpath(DataFile("folder.tsv").ShellPath()));
    main->LoadLayoutw(DataFile("folder.tsv"), LayoutModule::LayoutRead::InPlace);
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
    // The stored value is the entry's place in the menu counted from zero, so Top is 0, Bottom is
    // 2 and 3/page is 3.
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "2");
    EXPECT_EQ(position->Caption(), "Bottom");
    EXPECT_TRUE(alerts.isEmpty());
    Pick(position, "3/page");
    EXPECT_EQ(ModuleGlobals::Prefs->Value("CheckPosition"), "3");
    EXPECT_EQ(position->Caption(), "3/page");
    // The whole list is compared, so the warning has come exactly once and choosing Bottom has
    // added nothing to it.
    EXPECT_EQ(alerts, QStringList{Messages::ThreePerPageWarning()});
}

} // namespace
