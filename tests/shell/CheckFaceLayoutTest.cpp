// The layouts of the program's own check faces: the shipped default
// positions are what freshly built faces capture, a layout makes the round
// trip through a file into a fresh data folder on both faces, the
// account's layout file of a fresh start, and the reset of the element
// positions.
#include "FaceTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/ResourcesFolder.h"
#include "checkface/BackBox.h"
#include "checkface/DollarBox.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/gfx/Graphics.h"
#include "framework/io/TextFile.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "mainwindow/ToolbarLayoutEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

// Each test drives a whole program over a temporary data folder. Files that must outlive a restart
// go into a second folder the fixture keeps for itself.
class CheckFaceLayoutTest : public FaceTest
{
protected:
    // Quits the program, as File > Quit does, and waits until it is done.
    void Quit(WindowLayoutEditor* main)
    {
        main->Close();
        ASSERT_TRUE(WaitForQuit());
    }
    // Switches to the account of the toolbar's menu entry.
    static void PickAccount(WindowLayoutEditor* main, const QString& entry)
    {
        // The entry is found by its text and handed straight to the toolbar's handler, without
        // opening the menu. The flush lets pending work finish, so that callers can look at the
        // new account's face at once.
        MenuItem* menu = main->ToolbarLayoutEditor1->ToolItemBank->DropDownMenu();
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Text() == entry)
                main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemBank,
                                                 menu->Item(i));
        Flush();
    }
    // A new program over a new, empty data folder.
    void Restart()
    {
        // The order matters: the old program and its data folder go before new ones are made.
        // Pointers to windows or faces taken earlier must not be used afterwards; callers fetch
        // them again. The fixture object itself stays, and with it the folder for outside files.
        TearDown();
        SetUp();
    }
    static Dictionary Captured(::Window& face)
    {
        Dictionary captured;
        // The entries are added to the dictionary passed in, so a second face can be stored into
        // the same one, as the reset test does.
        LayoutCapture::StoreFace(face, captured);
        return captured;
    }
    static Dictionary FileEntries(const FolderItem& file)
    {
        Dictionary entries;
        KeyValueFile::ReadInto(file, entries);
        return entries;
    }
    static FolderItem ShippedDefaults() { return ResourcesFolder().Child(QStringLiteral("DefaultControlsPosition.csv")); }

    // A picture file outside the data folder, of one colour.
    QString PictureFile(const QString& name, int width, int height, Color color)
    {
        Picture p(width, height, 32);
        p.Graphics().SetForeColor(color);
        p.Graphics().FillRect(0, 0, width, height);
        // The preferences keep only the path of a picture, so the file has to lie where a restart
        // does not remove it.
        const FolderItem file(outside.filePath(name));
        p.Save(file);
        return file.ShellPath();
    }

    // Moves, hides, restyles and pictures the elements of a face.
    void Rearrange(CheckFace& face, int shift)
    {
        // Moves are relative to the present place, so a shift other than zero is sure to change
        // the captured entries. The sizes and places set by SetBounds are partly fixed: with a
        // shift of 17 the first signature box starts at 117.
        face.TfDate->SetLeft(face.TfDate->Left() - shift);
        face.TfPayee->SetTop(face.TfPayee->Top() + shift);
        face.TfFor->SetInvisible(true);
        face.MovLineSignature->SetTop(face.MovLineSignature->Top() - shift);
        face.MovLineSignature->Invisible = true;
        face.LblFor->SetLeft(face.LblFor->Left() + shift);
        face.LblFor->SetTextFont(QStringLiteral("DejaVu Serif"));
        face.LblFor->SetTextSize(13.5);
        face.LblFor->SetItalic(true);
        // The standard face hides this caption by design, so showing it is the change there, while
        // hiding it would change nothing.
        face.LblOrder->SetInvisible(false);
        face.LblPayTo->SetBold(true);
        face.PicBoxDollar->SetBounds(face.PicBoxDollar->Left() + shift, face.PicBoxDollar->Top(), 50, 40);
        face.PicBoxDollar->Invisible = true;
        face.PicBxSignature(0)->SetBounds(100 + shift, 120, 200, 70);
        // A face starts with box 0 alone; box 1 exists only after this call and must not be
        // touched before it.
        face.AddPictureBox();
        face.PicBxSignature(1)->SetBounds(300, 40 + shift, 90, 60);
        face.PicBxSignature(1)->Invisible = true;
        face.TextBox2->SetLeft(face.TextBox2->Left() + shift);
        face.TextBox3->Invisible = true;
        face.TfBxBankNo->SetTop(face.TfBxBankNo->Top() + shift);
        face.MICRLineBox1->SetLeft(face.MICRLineBox1->Left() - shift);
        face.MICRLineBox1->Invisible = true;
        // The type name starts the keys, which keeps the pictures of the two faces apart. Box 0
        // gets no picture, so that the round trip can also show that an empty box stays empty.
        const QString type = face.Face().typeName();
        // What a drop on the boxes stores.
        ModuleGlobals::Prefs->Value(type + QStringLiteral(".PicBxSignature-1.image"),
                                    PictureFile(type + QStringLiteral("-sig.png"), 40, 20, Color::RGB(200, 0, 0)));
        ModuleGlobals::Prefs->Value(type + QStringLiteral(".BackBox.image"),
                                    PictureFile(type + QStringLiteral("-back.png"), 90, 30, Color::RGB(0, 0, 200)));
    }

    static void ExpectSamePicture(const std::shared_ptr<Picture>& picture, int width, int height, Color color)
    {
        // Stops here when there is no picture, since the next lines dereference it.
        ASSERT_TRUE(picture);
        EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(width, height));
        // The picture files are filled with one colour, so a single pixel tells which file was
        // loaded.
        EXPECT_EQ(picture->RGBSurface().Pixel(1, 1), color);
    }

    // Writes the face's layout through Save Layout, starts a new program
    // over a new data folder, loads that file through Load Layout, and
    // compares what the loaded face captures with the original.
    void RoundTrip(bool personal)
    {
        WindowLayoutEditor* main = StartMain({{"Personal", personal ? "True" : "False"}});
        ASSERT_NE(main, nullptr);
        CheckFace& face = main->FaceInUse();
        Rearrange(face, 17);
        // The capture is a value of its own and survives the restart, which the face it was taken
        // from does not.
        const Dictionary before = Captured(face.Face());
        const FolderItem file(outside.filePath(QStringLiteral("Check_Layout_%1.tsv").arg(personal)));
        // The file dialogs are answered from this list, so it must be filled before each handler
        // that asks for a file.
        dialogs->files = {file};
        ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileSaveLayout")));
        ASSERT_TRUE(file.Exists());

        Restart();
        // The new program is started without a word on the kind of face. When the personal face is
        // expected below, the loaded file has to bring it up.
        main = StartMain();
        ASSERT_NE(main, nullptr);
        dialogs->files = {file};
        ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileLoadLayout")));
        Flush();
        CheckFace& loaded = main->FaceInUse();
        ASSERT_EQ(loaded.IsPersonal(), personal);
        // Two boxes are box 0 and the one Rearrange added. Checked first, because box 1 is read
        // further down.
        ASSERT_EQ(loaded.picBoxes.size(), 2U);
        const Dictionary after = Captured(loaded.Face());
        // Comparing the key lists finds entries that were added, lost or put in another order. The
        // loop over the old keys alone would not notice an extra one.
        EXPECT_EQ(after.Keys(), before.Keys());
        for (const QString& key : before.Keys())
            EXPECT_EQ(after.Lookup(key, {}), before.Value(key)) << key.toStdString();
        // The captured entries can at best name the picture files. These checks show that the
        // pictures themselves were loaded, each into its own box.
        ExpectSamePicture(loaded.PicBxSignature(1)->Image, 40, 20, Color::RGB(200, 0, 0));
        ExpectSamePicture(loaded.BackBox1->Image, 90, 30, Color::RGB(0, 0, 200));
        EXPECT_FALSE(loaded.PicBxSignature(0)->Image);
    }

    QTemporaryDir outside;
};

TEST_F(CheckFaceLayoutTest, TheShippedDefaultPositionsComeFromTheTablesWhereFreshFacesStand)
{
    const QString text = KeyValueFile::Compose(DefaultPositions::FromTables());
    // QM_WRITE_DEFAULT_POSITIONS=<path> writes the file the tables give
    // (resources/DefaultControlsPosition.csv is made that way).
    if (const QString out = qEnvironmentVariable("QM_WRITE_DEFAULT_POSITIONS"); !out.isEmpty())
        TextFile::WriteAll(FolderItem(out), text, TextEncoding::MacRoman);
    // The whole text is compared, so the order of the entries and the separators count as well as
    // the values.
    EXPECT_EQ(TextFile::ReadAll(ShippedDefaults(), TextEncoding::MacRoman), text)
        << "A designed position changed: run this test with QM_WRITE_DEFAULT_POSITIONS set to the path of "
           "resources/DefaultControlsPosition.csv to make the file again";
    // Fixed samples guard against the tables and the file being wrong in the same way: two empty
    // texts would be equal too.
    EXPECT_TRUE(text.contains(QStringLiteral("WindowLayoutEditor\tTfDate\tleft\t;\t457\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CCPersCheck\tPicBxSignature-0\twidth\t;\t")));
    // The defaults hold neither visibility nor texts. A reset that works from them therefore
    // leaves a hidden element hidden, which the reset test relies on.
    EXPECT_FALSE(text.contains(QStringLiteral("invisible")));
    EXPECT_FALSE(text.contains(QStringLiteral(".Text")));

    // Freshly built faces capture exactly these entries, in this order.
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main, nullptr);
    // The capture below takes both faces by reference, so the personal one must exist; that is why
    // the program was started as personal.
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    EXPECT_EQ(KeyValueFile::Compose(DefaultPositions::Capture(*main, *main->CCPersonalCheck)), text);
}

TEST_F(CheckFaceLayoutTest, TheStandardLayoutMakesTheRoundTripThroughAFile)
{
    RoundTrip(false);
}

TEST_F(CheckFaceLayoutTest, ThePersonalLayoutMakesTheRoundTripThroughAFile)
{
    RoundTrip(true);
}

TEST_F(CheckFaceLayoutTest, AFreshStartWritesTheDesignedLayoutAsTheAccountsLayoutFile)
{
    // The account's layout file is looked at only after the quit, which writes it.
    Quit(StartMain());
    const FolderItem standard = DataFile(QStringLiteral("Default.tsv"));
    const QString text = TextFile::ReadAll(standard, TextEncoding::MacRoman);
    EXPECT_TRUE(text.contains(QStringLiteral("WindowLayoutEditor\tTfDate\tleft\t;\t457\n")));
    // A hidden element is stored as an entry of its own, which the shipped default positions never
    // have.
    EXPECT_TRUE(text.contains(QStringLiteral("WindowLayoutEditor\tLblOrder\tinvisible\t;\tTrue\n")));
    // A file of the standard face does not mention the personal check at all, neither as a setting
    // nor in a key.
    EXPECT_FALSE(text.contains(QStringLiteral("Personal")));
    EXPECT_FALSE(text.contains(QStringLiteral(".TopImage")));

    // The second half starts over an empty folder, so that the file just written cannot pass for
    // the personal one.
    Restart();
    Quit(StartMain({{"Personal", "True"}}));
    const Dictionary personal = FileEntries(DataFile(QStringLiteral("Default.tsv")));
    EXPECT_EQ(personal.Lookup(QStringLiteral("Personal"), {}), "True");
    // Without a lower bound the loop below would pass on a nearly empty file.
    ASSERT_GT(personal.Count(), 100);
    for (const QString& key : personal.Keys())
        if (key != QStringLiteral("Personal")) {
            // Apart from the setting itself, only entries of the personal face may stand in a
            // personal account's file.
            EXPECT_TRUE(key.startsWith(QStringLiteral("CCPersCheck"))) << key.toStdString();
        }
}

// The start shows the layout Vire.csv holds and reads the account's file
// over it: a box added and a picture dropped since that file was last
// written (the run was killed before its quit wrote it) stay, and the quit
// writes them to the file.
TEST_F(CheckFaceLayoutTest, TheStartKeepsWhatThePreferencesHoldBeyondTheAccountsFile)
{
    // The folder has to exist before the file is put into it, and both must be there before the
    // program starts and reads them.
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    TextFile::WriteAll(DataFile(QStringLiteral("Default.tsv")), QStringLiteral("WindowLayoutEditor\tTfDate\tleft\t;\t457\n"),
                       TextEncoding::MacRoman);
    const QString back = PictureFile(QStringLiteral("back.png"), 90, 30, Color::RGB(0, 0, 200));
    // The ubound is the highest index, not a count: 1 means boxes 0 and 1, hence the two boxes
    // expected below. None of these three entries stands in the account's file written above.
    WindowLayoutEditor* main = StartMain({{"WindowLayoutEditor.PicBoxes.ubound", "1"},
                                          {"WindowLayoutEditor\tPicBxSignature-1\tleft", "40"},
                                          {"WindowLayoutEditor.BackBox.image", back}});
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->picBoxes.size(), 2U);
    EXPECT_EQ(main->PicBxSignature(1)->Left(), 40);
    ExpectSamePicture(main->BackBox1->Image, 90, 30, Color::RGB(0, 0, 200));
    Quit(main);
    // Read after the quit: the file that held one entry must now also hold the box and the picture
    // that only the preferences knew.
    const Dictionary written = FileEntries(DataFile(QStringLiteral("Default.tsv")));
    EXPECT_EQ(written.Lookup(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), {}), "1");
    EXPECT_EQ(written.Lookup(QStringLiteral("WindowLayoutEditor\tPicBxSignature-1\tleft"), {}), "40");
    EXPECT_EQ(written.Lookup(QStringLiteral("WindowLayoutEditor.BackBox.image"), {}), back);
}

TEST_F(CheckFaceLayoutTest, ResettingTheElementPositionsPutsEveryElementBackAndKeepsFonts)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main, nullptr);
    CCPersCheck* personal = main->CCPersonalCheck;
    // Different shifts keep the two faces distinct, so that positions mixed up between them would
    // show.
    Rearrange(*main, 23);
    Rearrange(*personal, 31);
    // The moved positions are stored first, so that the reset has entries to replace that differ
    // from the defaults.
    LayoutModule::SaveLayoutToPrefs(*personal);
    LayoutModule::SaveLayoutToPrefs(*main);

    LayoutModule::ResetControlPositions();
    // The reset is given no face. Applying the layout afterwards is what this test uses to bring
    // the reset positions onto each of the two.
    LayoutModule::ApplyLayout(*main);
    LayoutModule::ApplyLayout(*personal);

    const Dictionary defaults = FileEntries(ShippedDefaults());
    Dictionary now = Captured(*main);
    // The shipped file covers both faces, so both are captured into one dictionary before the
    // comparison.
    LayoutCapture::StoreFace(*personal, now);
    // Only the keys of the defaults are walked, since the capture also holds fonts, visibility and
    // the added box. The marker makes a missing entry fail under a clear name.
    for (const QString& key : defaults.Keys())
        EXPECT_EQ(now.Lookup(key, QStringLiteral("<absent>")), defaults.Value(key)) << key.toStdString();
    for (CheckFace* face : std::initializer_list<CheckFace*>{main, personal}) {
        EXPECT_EQ(face->LblFor->TextFont(), "DejaVu Serif");
        EXPECT_EQ(face->LblFor->TextSize(), 13.5);
        EXPECT_TRUE(face->LblFor->Italic());
        EXPECT_TRUE(face->LblPayTo->Bold());
        // Still hidden after the reset, as the defaults say nothing about visibility.
        EXPECT_TRUE(face->MICRLineBox1->Invisible);
    }
}

TEST_F(CheckFaceLayoutTest, ALayoutLoadedWhileThePersonalCheckIsShownReachesIt)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}});
    ASSERT_NE(main, nullptr);
    CCPersCheck* personal = main->CCPersonalCheck;
    personal->TfDate->SetLeft(123);
    const FolderItem file(outside.filePath(QStringLiteral("personal.tsv")));
    dialogs->files = {file};
    ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileSaveLayout")));
    // Moved away from the saved place, so that the 123 expected at the end can only come from the
    // load.
    personal->TfDate->SetLeft(321);

    dialogs->files = {file};
    ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileLoadLayout")));
    // The load must keep the same face object; a newly built one would leave this pointer dangling
    // for the next line.
    ASSERT_EQ(main->CCPersonalCheck, personal);
    EXPECT_EQ(personal->TfDate->Left(), 123);
}

TEST_F(CheckFaceLayoutTest, SwitchingBetweenTwoPersonalAccountsShowsEachOnesLayout)
{
    WindowLayoutEditor* main = StartMain({{"Personal", "True"}, {"Accounts", "Savings"}});
    ASSERT_NE(main, nullptr);
    // Nothing is saved by hand here or below: each switch has to store the layout of the account
    // it leaves. The different values 111 and 222 tell which account's layout is shown.
    main->CCPersonalCheck->TfDate->SetLeft(111);
    PickAccount(main, QStringLiteral("Savings"));
    // The face is fetched from the main window again after a switch instead of being kept in a
    // variable, since a switch may replace it.
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    main->CCPersonalCheck->TfDate->SetLeft(222);
    PickAccount(main, QStringLiteral("Default account"));
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    EXPECT_EQ(main->CCPersonalCheck->TfDate->Left(), 111);
    PickAccount(main, QStringLiteral("Savings"));
    EXPECT_EQ(main->CCPersonalCheck->TfDate->Left(), 222);
}

// Both counts leave out box 0, which the face always has. With 2 on the face and 1 in the file,
// the face goes from three boxes to two.
struct LoadCase
{
    const char* name;
    int onFace; // boxes added on the face before the load
    int inFile; // boxes added in the file loaded
};

// GoogleTest finds this by its argument type and prints the case's name in place of the raw bytes
// of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadLayoutBoxes : public CheckFaceLayoutTest, public ::testing::WithParamInterface<LoadCase>
{
protected:
    // Adds boxes to the face, each at a place of the given row.
    static void AddBoxes(CheckFace& face, int count, int top)
    {
        // Counts from 1, as box 0 is already there; the face must therefore hold no added boxes
        // when this is called. The boxes stand 150 apart, the first at 30, the second at 180.
        for (int i = 1; i <= count; ++i) {
            face.AddPictureBox();
            face.PicBxSignature(i)->SetBounds(30 + 150 * (i - 1), top, 120, 50);
        }
    }
};

// The face takes the loaded file's layout: the file's boxes at the file's
// places, and no others.
TEST_P(LoadLayoutBoxes, TheFaceTakesTheFilesBoxesAtTheFilesPlacesAndNoOthers)
{
    const LoadCase& c = GetParam();
    WindowLayoutEditor* main = StartMain();
    ASSERT_NE(main, nullptr);
    CheckFace& face = main->FaceInUse();
    // The layout for the file is built on the same face first and saved. Its row at 143 differs
    // from the row at 60 used later, so a box left at the wrong place shows up.
    AddBoxes(face, c.inFile, 143);
    const Dictionary inFile = Captured(face.Face());
    const FolderItem file(outside.filePath(QStringLiteral("boxes.tsv")));
    dialogs->files = {file};
    ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileSaveLayout")));

    // An upper index of 0, applied to the face, takes it back to box 0 alone, which AddBoxes needs
    // before it counts from 1 again.
    ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), QStringLiteral("0"));
    LayoutModule::ApplyLayout(*main);
    AddBoxes(face, c.onFace, 60);
    // Now the preferences hold the face's own boxes too. The load has to clear out those entries
    // as well, or surplus boxes would return with the next layout applied.
    LayoutModule::SaveLayoutToPrefs(*main);

    dialogs->files = {file};
    ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileLoadLayout")));
    Flush();
    // One more than the boxes added for the file, for box 0.
    EXPECT_EQ(face.picBoxes.size(), size_t(c.inFile + 1)) << "the file's boxes and no others";
    const Dictionary loaded = Captured(face.Face());
    EXPECT_EQ(loaded.Keys(), inFile.Keys());
    for (const QString& key : inFile.Keys())
        EXPECT_EQ(loaded.Lookup(key, {}), inFile.Value(key)) << key.toStdString();
    const QString vire = TextFile::ReadAll(ModuleGlobals::PreferencesFile(), TextEncoding::MacRoman);
    // The upper index is written only when there are added boxes; a face with box 0 alone has no
    // such entry.
    EXPECT_EQ(vire.contains(QStringLiteral("PicBoxes.ubound")), c.inFile > 0);
    // The first index beyond the file's boxes: with 1 in the file this looks for box 2. The tab
    // ends the number, so that 1 does not match 10.
    EXPECT_EQ(vire.contains(QStringLiteral("PicBxSignature-%1\t").arg(c.inFile + 1)), false)
        << "no entries of a box the file does not hold";
}

// The cases cover a face with fewer boxes than the file, one with more, and a file with none, so
// that boxes have to be both added and removed.
INSTANTIATE_TEST_SUITE_P(Table, LoadLayoutBoxes,
                         ::testing::Values(LoadCase{"NoneOnTheFaceOneInTheFile", 0, 1},
                                           LoadCase{"TwoOnTheFaceNoneInTheFile", 2, 0},
                                           LoadCase{"TwoOnTheFaceOneInTheFile", 2, 1},
                                           LoadCase{"OneOnTheFaceTwoInTheFile", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A caption given a larger size, with room made for it, is grown by the
// font picker to hold its text; the layout keeps its font and size but not
// its box. Each road that applies a layout again gives it back whole, and
// every caption at its design size keeps its design box.
enum class Road { Restart, LoadLayout, AccountSwitch };

// One run: which face, which size, and the way the layout comes back. With 0 points nothing is
// picked and the caption must simply keep the box it was made with.
struct GrownCaptionCase
{
    const char* name;
    bool personal;
    int points; // picked for "Pay to:" / "To:"; 0 leaves it at its design size
    Road road;
};

void PrintTo(const GrownCaptionCase& c, std::ostream* os) { *os << c.name; }

class GrownCaption : public CheckFaceLayoutTest, public ::testing::WithParamInterface<GrownCaptionCase>
{
protected:
    // Place and size together, for the one caption under test. The other captions are compared by
    // size alone.
    static QRect Box(const RectControl& control)
    {
        return {control.Left(), control.Top(), control.Width(), control.Height()};
    }
    // Every caption's box size ("60x32"), by name: the places are the
    // layout's, the sizes are what the face gives.
    static std::map<std::string, std::string> CaptionSizes(const ::Window& face)
    {
        std::map<std::string, std::string> sizes;
        for (int i = 0; i < face.ControlCount(); ++i)
            if (const auto* caption = dynamic_cast<const MovableLabel*>(face.Control(i)))
                sizes[caption->Name().toStdString()] = std::to_string(caption->Width()) + "x" + std::to_string(caption->Height());
        return sizes;
    }
    // The payee and the amount in words moved right: room for the caption
    // to grow.
    static void MakeRoom(CheckFace& face)
    {
        // Has to come before the size is picked: the test then requires that the picker raised no
        // alert and made the box larger.
        face.TfPayee->SetLeft(face.TfPayee->Left() + 100);
        face.LblLetterAmount->SetLeft(face.LblLetterAmount->Left() + 100);
    }
    static void PickSize(MovableLabel* caption, int points)
    {
        WinMovableLabelFontPicker* picker = WinMovableLabelFontPicker::Open(caption);
        // Runs the timer's action directly instead of waiting for the timer to fire.
        picker->TimerAppear_Action();
        // The list starts at the smallest size, so the index is the distance from it: if that were
        // 8, 19 points would be entry 11.
        picker->PopupMenu2->SetListIndex(points - WinMovableLabelFontPicker::SmallestPoints);
        picker->PbOK->Push();
        Flush();
    }
    // Quits, and starts a new program over a copy of the data folder the
    // quit wrote.
    void QuitAndStartAgain(WindowLayoutEditor*& main)
    {
        // The quit comes first, as it writes the files. They are then held in memory, because the
        // restart takes the old data folder away.
        Quit(main);
        std::map<QString, QByteArray> files;
        const QDir data(ModuleGlobals::DataFolder().ShellPath());
        for (const QString& name : data.entryList(QDir::Files)) {
            QFile file(data.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        Restart();
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        for (const auto& [name, bytes] : files) {
            QFile file(ModuleGlobals::DataFolder().Child(name).ShellPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
        // Started without settings of its own, so that what the program shows comes from the
        // copied files. The caller's pointer is renewed through the reference, as the old window
        // is gone.
        Start();
        main = WindowLayoutEditor::Peek();
        ASSERT_NE(main, nullptr);
    }
};

TEST_P(GrownCaption, ShowsWholeAgainAndDesignSizedCaptionsKeepTheirBoxes)
{
    const GrownCaptionCase& c = GetParam();
    WindowLayoutEditor* main = StartMain({{"Personal", c.personal ? "True" : "False"}, {"Accounts", "Savings"}});
    ASSERT_NE(main, nullptr);
    // Taken before anything is changed; this is the measure for the other captions at the end.
    const std::map<std::string, std::string> design = CaptionSizes(main->FaceInUse().Face());
    if (c.road == Road::AccountSwitch) {
        // Savings gets its own layout file, at the design sizes.
        PickAccount(main, QStringLiteral("Savings"));
        PickAccount(main, QStringLiteral("Default account"));
        ASSERT_EQ(ModuleGlobals::CurrentAccount(), "Default");
    }
    MovableLabel* caption = main->FaceInUse().LblPayTo;
    QRect made = Box(*caption);
    // The picker counts in points and the caption in pixels, so the picked size is converted.
    // Without a pick the present size is the one to keep.
    const double size = c.points ? c.points * WinMovableLabelFontPicker::PixelsPerPoint : caption->TextSize();
    if (c.points) {
        MakeRoom(main->FaceInUse());
        // Cleared so that an alert found after the pick must come from the picker.
        alerts.clear();
        PickSize(caption, c.points);
        ASSERT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
        ASSERT_EQ(caption->TextSize(), size);
        // If the box had not grown, getting the same box back later would prove nothing.
        ASSERT_NE(Box(*caption).size(), made.size()) << "the picker grew it";
        made = Box(*caption);
    }

    switch (c.road) {
    case Road::Restart:
        QuitAndStartAgain(main);
        break;
    case Road::LoadLayout: {
        const FolderItem file(outside.filePath(QStringLiteral("grown.tsv")));
        dialogs->files = {file};
        ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileSaveLayout")));
        // The new data folder is empty, so the larger size can reach the face only through the
        // saved file.
        Restart();
        main = StartMain({{"Personal", c.personal ? "True" : "False"}});
        ASSERT_NE(main, nullptr);
        dialogs->files = {file};
        ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("FileLoadLayout")));
        Flush();
        break;
    }
    case Road::AccountSwitch:
        PickAccount(main, QStringLiteral("Savings"));
        ASSERT_EQ(ModuleGlobals::CurrentAccount(), "Savings");
        // Looked at while the other account is shown: the size picked for the first account must
        // not leak into this one.
        EXPECT_EQ(CaptionSizes(main->FaceInUse().Face()), design) << "the other account's captions at their design";
        PickAccount(main, QStringLiteral("Default account"));
        ASSERT_EQ(ModuleGlobals::CurrentAccount(), "Default");
        break;
    }

    // Face and caption are fetched anew, since on two of the three roads the program they belonged
    // to has ended.
    CheckFace& face = main->FaceInUse();
    ASSERT_EQ(face.IsPersonal(), c.personal);
    caption = face.LblPayTo;
    EXPECT_EQ(caption->TextSize(), size);
    // The layout does not store the box, so an equal box means that it was worked out again from
    // the font, the size and the place.
    EXPECT_EQ(Box(*caption), made);
    if (c.points) {
        // The size the text needs at the caption's present width. The box must hold it, which
        // shows that the text is whole and not merely that the box is unchanged.
        const QSize whole = caption->SizeHoldingText(caption->Width());
        EXPECT_LE(whole.width(), caption->Width());
        EXPECT_LE(whole.height(), caption->Height());
    }
    for (const auto& [name, box] : CaptionSizes(face.Face()))
        if (name != "LblPayTo") {
            // The lookup throws for a name the design did not have, so a caption that newly
            // appears fails the test as well.
            EXPECT_EQ(box, design.at(name)) << name << " keeps its design box";
        }
}

// Each road is taken three times: with the standard face's caption enlarged, with the personal
// one's, and with nothing picked. The last shows that applying a layout does not resize captions
// by itself.
INSTANTIATE_TEST_SUITE_P(
    Table, GrownCaption,
    ::testing::Values(GrownCaptionCase{"StandardPayToAt19_Restart", false, 19, Road::Restart},
                      GrownCaptionCase{"StandardPayToAt19_LoadLayout", false, 19, Road::LoadLayout},
                      GrownCaptionCase{"StandardPayToAt19_AccountSwitch", false, 19, Road::AccountSwitch},
                      GrownCaptionCase{"PersonalToAt20_Restart", true, 20, Road::Restart},
                      GrownCaptionCase{"PersonalToAt20_LoadLayout", true, 20, Road::LoadLayout},
                      GrownCaptionCase{"PersonalToAt20_AccountSwitch", true, 20, Road::AccountSwitch},
                      GrownCaptionCase{"DesignSize_Restart", false, 0, Road::Restart},
                      GrownCaptionCase{"DesignSize_LoadLayout", true, 0, Road::LoadLayout},
                      GrownCaptionCase{"DesignSize_AccountSwitch", false, 0, Road::AccountSwitch}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
