/*
 * Covers the pictures on a check face: fitting, tinting and lightening them, and the elements that
 * hold them. The fixture sets up the signature boxes as the face does, sharing one list of boxes
 * and a count in the preferences. Tests drop pictures or files on an element, then compare its
 * Image, its preference key and the files in the data folder. Errors found during a drop are shown
 * later from the event loop, so those tests first check that there is no alert and then wait for
 * one. Removing a box is checked after Flush for the same reason.
 */
#include "CheckFaceTestSupport.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "checkface/BackBox.h"
#include "checkface/DollarBox.h"
#include "checkface/ElementColors.h"
#include "checkface/ElementHelpers.h"
#include "checkface/PicBox.h"
#include "framework/app/DragItem.h"
#include "framework/app/MenuItem.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/OversizedPicture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/io/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Gives an opaque picture of one colour. The third argument matters: a Picture made from a width
// and a height alone starts transparent, as the tint test uses it.
std::shared_ptr<Picture> Filled(int width, int height, Color color)
{
    auto p = std::make_shared<Picture>(width, height, 32);
    p->Graphics().SetForeColor(color);
    p->Graphics().FillRect(0, 0, width, height);
    return p;
}

struct FitCase
{
    int pictureWidth, pictureHeight, boxWidth, boxHeight;
    // The size expected after fitting; a width of 0 marks the cases in which the function must
    // return null.
    int width, height; // 0, 0: no picture
};

class FitPicture : public CheckFaceTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(FitPicture, KeepsProportionsAndMeetsOneLimit)
{
    const FitCase& c = GetParam();
    const auto fitted = ElementHelpers::FitPictureForScreen(*Filled(c.pictureWidth, c.pictureHeight, Color()),
                                                            c.boxWidth, c.boxHeight);
    if (c.width == 0) {
        EXPECT_EQ(fitted, nullptr);
        return;
    }
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->Width(), c.width);
    EXPECT_EQ(fitted->Height(), c.height);
}

// The smaller of the two ratios decides. For 100 by 50 in 260 by 84 these are 2.6 and 1.68, so the
// height sets the limit and the result is 168 by 84. For 500 by 100 the width's 0.52 is smaller,
// which gives 260 by 52. A limit of zero or less yields no picture.
INSTANTIATE_TEST_SUITE_P(Table, FitPicture,
                         ::testing::Values(FitCase{100, 50, 260, 84, 168, 84},   // enlarged
                                           FitCase{1000, 1000, 260, 84, 84, 84},
                                           FitCase{520, 168, 260, 84, 260, 84},
                                           FitCase{500, 100, 260, 84, 260, 52},
                                           FitCase{1800, 900, 900, 1800, 900, 450}, // the back box
                                           FitCase{100, 400, 900, 1800, 450, 1800},
                                           FitCase{100, 50, 0, 84, 0, 0},
                                           FitCase{100, 50, 260, -3, 0, 0}));

TEST_F(CheckFaceTest, WhiteTransparentSettingIsReadWithoutRegardToCase)
{
    const auto p = Filled(10, 10, Color::RGB(255, 255, 255));
    for (const char* on : {"true", "TRUE", "True"}) {
        ModuleGlobals::Prefs->Value(QStringLiteral("MakePicturesWhiteTransparent"), QString::fromLatin1(on));
        const auto fitted = ElementHelpers::FitPictureForScreen(*p, 20, 20);
        EXPECT_EQ(fitted->Transparent(), 1) << on;
        EXPECT_FALSE(fitted->HasAlphaChannel());
    }
    // Anything but the word "true" leaves white opaque, the empty value and "yes" included.
    for (const char* off : {"false", "", "yes"}) {
        ModuleGlobals::Prefs->Value(QStringLiteral("MakePicturesWhiteTransparent"), QString::fromLatin1(off));
        EXPECT_EQ(ElementHelpers::FitPictureForScreen(*p, 20, 20)->Transparent(), 0) << off;
    }
}

TEST_F(CheckFaceTest, TintTurnsEverythingButOpaqueWhiteLightBlue)
{
    auto p = Filled(4, 1, Color::RGB(255, 255, 255));
    // Pixel 0 stays pure white, pixel 1 is five steps short of it and pixel 2 is black, so the
    // test shows that near white counts as printing too.
    p->RGBSurface().SetPixel(1, 0, Color::RGB(250, 250, 250));
    p->RGBSurface().SetPixel(2, 0, Color::RGB(0, 0, 0));
    ElementHelpers::TintPicture(*p);
    EXPECT_EQ(p->RGBSurface().Pixel(0, 0), Color::RGB(255, 255, 255));
    EXPECT_EQ(p->RGBSurface().Pixel(1, 0), ElementColors::NoPrint()) << "light grey too";
    EXPECT_EQ(p->RGBSurface().Pixel(2, 0), ElementColors::NoPrint());
    Picture transparent(2, 2);
    ElementHelpers::TintPicture(transparent);
    EXPECT_EQ(transparent.RGBSurface().Pixel(0, 0), ElementColors::NoPrint()) << "transparent is not opaque white";
}

TEST_F(CheckFaceTest, LighterPictureVeilsBlackToGreyAndKeepsWhiteWhite)
{
    const auto grey = CheckFaceModule::LighterPicture(*Filled(4, 4, Color::RGB(0, 0, 0)));
    const Color c = grey->RGBSurface().Pixel(1, 1);
    // Black has to come out at about 95; the margin of 2 allows for rounding where the veil is
    // blended over the picture.
    EXPECT_NEAR(c.Red, 95, 2);
    EXPECT_NEAR(c.Blue, 95, 2);
    const auto white = CheckFaceModule::LighterPicture(*Filled(4, 4, Color::RGB(255, 255, 255)));
    EXPECT_EQ(white->RGBSurface().Pixel(1, 1), Color::RGB(255, 255, 255));
}

class PicBoxTest : public CheckFaceTest
{
protected:
    // Element 0 and `added` further boxes of the signature array, as the
    // face sets them up.
    void MakeBoxes(int added)
    {
        MakeFace();
        // The bound is inclusive, so `added` = 2 makes three boxes with the indexes 0, 1 and 2.
        for (int i = 0; i <= added; ++i) {
            auto* box = new PicBox(face, QStringLiteral("PicBxSignature"), i);
            box->SetBounds(595, 208, 260, 84);
            box->OnOpen = [this, box] {
                box->marginBottom = 61;
                box->Win = face;
                // The boxes share the fixture's own vector and take themselves out of it when they
                // are removed, so tests can watch it. The fixture must therefore outlive them.
                box->picBoxesArray = &boxes;
            };
            face->OpenLateControl(box);
            boxes.push_back(box);
            box->CloseButton = i > 0;
        }
        // The stored number is the highest index, not the count of boxes: three boxes store 2.
        // With element 0 alone nothing is stored.
        if (added > 0)
            ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), QString::number(added));
    }
    std::unique_ptr<DragItem> PictureDrag(int width, int height)
    {
        auto item = std::make_unique<DragItem>();
        item->Picture = Filled(width, height, Color::RGB(10, 20, 30));
        return item;
    }
    // Asks with a default that no test stores, so a missing key can be told from one with an empty
    // value.
    QString Pref(const QString& key) { return ModuleGlobals::Prefs->Lookup(key, QStringLiteral("<none>")); }

    std::vector<PicBox*> boxes;
};

TEST_F(PicBoxTest, DroppedPictureLandsInTheDataFolderWithItsKey)
{
    MakeBoxes(2);
    // The box's index is part of its key, so the picture dropped on box 2 is found under
    // PicBxSignature-2.
    boxes[2]->Event_DropObject(*PictureDrag(500, 100), 0);
    const QString path = Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-2.image"));
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(path.startsWith(ModuleGlobals::DataFolder().ShellPath()));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".png")));
    EXPECT_EQ(boxes[2]->imagePath, path);
    EXPECT_TRUE(alerts.isEmpty());

    boxes[2]->Event_DropObject(*PictureDrag(50, 50), 0);
    const QString second = Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-2.image"));
    EXPECT_NE(second, path) << "a second drop gets a name of its own";
    EXPECT_TRUE(QFile::exists(path)) << "the earlier copy stays";

    // The 50 by 50 picture dropped last fits 260 by 84 as 84 by 84. The pixel at 20, 20 lies
    // inside it when it is drawn from the box's left, and would be beside it if it were centred.
    Picture shown(260, 84);
    boxes[2]->Event_Paint(shown.Graphics());
    EXPECT_EQ(shown.RGBSurface().Pixel(20, 20), Color::RGB(10, 20, 30)) << "the picture is drawn fitted";
}

TEST_F(PicBoxTest, DroppedFileIsCopiedNeverOverwrittenAndNotCopiedOntoItself)
{
    MakeBoxes(0);
    QTemporaryDir outside;
    const QString source = outside.filePath(QStringLiteral("sig.png"));
    Filled(30, 10, Color::RGB(0, 0, 0))->Save(FolderItem(source));
    // The folder has to exist before a file of the same name can be put into it, which sets up the
    // clash the drop must avoid.
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    const QString existing = ModuleGlobals::DataFolder().Child(QStringLiteral("sig.png")).ShellPath();
    QFile::copy(outside.filePath(QStringLiteral("sig.png")), existing);
    QFile marker(existing);
    const qint64 existingSize = marker.size();

    DragItem item;
    item.FolderItem = FolderItem(source);
    boxes[0]->Event_DropObject(item, 0);
    const QString copy = Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"));
    EXPECT_NE(copy, existing) << "the file of that name in the data folder is left alone";
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(QFile(existing).size(), existingSize);

    // The second drop takes the file that the first one produced. The key must keep naming it, and
    // no further copy may appear.
    DragItem inFolder;
    inFolder.FolderItem = FolderItem(copy);
    boxes[0]->Event_DropObject(inFolder, 0);
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image")), copy)
        << "a file already in the data folder is used where it is";
    // The two files are the one placed there first and the copy from outside.
    EXPECT_EQ(QDir(ModuleGlobals::DataFolder().ShellPath()).entryList(QDir::Files).size(), 2);
}

TEST_F(PicBoxTest, FailedDropReportsTheErrorAndKeepsThePreviousPicture)
{
    MakeBoxes(0);
    boxes[0]->Event_DropObject(*PictureDrag(40, 40), 0);
    const QString before = Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"));
    // Holding the pointer lets the test see that the box keeps the very same picture object, not
    // merely an equal one.
    const auto image = boxes[0]->Image;

    QTemporaryDir outside;
    const QString notAPicture = outside.filePath(QStringLiteral("notes.png"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is plain text, so the drop passes for a picture file
    // until it is decoded.
    file.write("not a picture");
    file.close();
    DragItem item;
    item.FolderItem = FolderItem(notAPicture);
    boxes[0]->Event_DropObject(item, 0);
    EXPECT_TRUE(alerts.isEmpty()) << "not said inside the drop, where the drag's source waits";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Error accessing file.")});
    EXPECT_EQ(boxes[0]->Image, image);
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image")), before);

    // The data folder cannot be made: a file stands in its place.
    QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    // With a plain file at the folder's path the folder cannot be created, so the dropped picture
    // has nowhere to be saved. The key must still hold the value from before.
    QFile blocker(ModuleGlobals::DataFolder().ShellPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    boxes[0]->Event_DropObject(*PictureDrag(40, 40), 0);
    // The first alert is still in the list, so the second failure shows as a count of two.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alerts.size() == 2; }, 5000));
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image")), before);
    // Takes the blocking file away again so that the path is free for a folder.
    QFile::remove(ModuleGlobals::DataFolder().ShellPath());
}

// A picture file dropped is read within the bound on a picture's pixels:
// a large photo shows scaled down (the copy kept is the file as it was), one
// too large to decode is refused with a message that names it, and the box
// keeps what it had.
TEST_F(PicBoxTest, ADroppedPictureIsReadWithinTheBoundOnItsPixels)
{
    MakeBoxes(0);
    QTemporaryDir outside;
    const QString photo = outside.filePath(QStringLiteral("photo.png"));
    Filled(3000, 2000, Color::RGB(0, 90, 0))->Save(FolderItem(photo));
    DragItem large;
    large.FolderItem = FolderItem(photo);
    boxes[0]->Event_DropObject(large, 0);
    ASSERT_TRUE(boxes[0]->Image);
    // Both sides shrink by the same factor, 0.836: 3000 becomes 2508 and 2000 becomes 1672, so the
    // proportions hold.
    EXPECT_EQ(QSize(boxes[0]->Image->Width(), boxes[0]->Image->Height()), QSize(2508, 1672));
    const QString kept = Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"));
    // The copy must equal the source byte for byte. Saving the scaled picture instead would lose
    // the photo's full size.
    EXPECT_EQ(TextFile::ReadBytes(FolderItem(kept), Picture::FileLimit),
              TextFile::ReadBytes(FolderItem(photo), Picture::FileLimit));
    const auto image = boxes[0]->Image;

    const QString poster = outside.filePath(QStringLiteral("poster.png"));
    // The file claims 12000 by 9000 pixels, and the refusal must quote those dimensions along with
    // the file's path.
    TextFile::WriteBytes(FolderItem(poster), PngClaiming(12000, 9000));
    DragItem tooLarge;
    tooLarge.FolderItem = FolderItem(poster);
    boxes[0]->Event_DropObject(tooLarge, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    EXPECT_EQ(alerts, QStringList{Alerts::ErrorAccessingFile});
    ASSERT_EQ(alertDetails.size(), 1);
    EXPECT_TRUE(alertDetails[0].contains(poster)) << alertDetails[0].toStdString();
    EXPECT_TRUE(alertDetails[0].contains(QStringLiteral("12000 \u00d7 9000"))) << alertDetails[0].toStdString();
    // The refused file must leave both the shown picture and its stored path as the photo set
    // them.
    EXPECT_EQ(boxes[0]->Image, image);
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image")), kept);
    Picture::TakeRefused();
}

// The dollar box shows the amount's box, never a picture: a picture or a
// picture file dropped on it is refused with a message, and nothing is
// kept for it. Its menu offers nothing about pictures.
TEST_F(PicBoxTest, APictureDroppedOnTheDollarBoxIsRefusedWithAMessage)
{
    MakeFace();
    auto* dollar = new DollarBox(face, QStringLiteral("PicBoxDollar"));
    dollar->SetBounds(615, 122, 244, 58);
    dollar->OnOpen = [dollar] { dollar->noDropNoFrame = true; };
    face->OpenLateControl(dollar);
    QTemporaryDir outside;
    const QString file = outside.filePath(QStringLiteral("logo.png"));
    Filled(30, 10, Color::RGB(0, 0, 0))->Save(FolderItem(file));
    DragItem fileDrag;
    fileDrag.FolderItem = FolderItem(file);
    const std::unique_ptr<DragItem> pictureDrag = PictureDrag(40, 40);
    // Runs the two forms a drop can take, picture data and a file, because a box handles them by
    // different paths and both have to be refused.
    for (DragItem* drop : {pictureDrag.get(), &fileDrag}) {
        // Cleared so that the wait below ends on this drop's message and not on the previous
        // one's.
        alerts.clear();
        dollar->Event_DropObject(*drop, 0);
        EXPECT_TRUE(alerts.isEmpty()) << "not said inside the drop, where the drag's source waits";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
        EXPECT_EQ(alerts, QStringList{Messages::DollarBoxTakesNoPicture()});
        EXPECT_FALSE(dollar->Image);
    }
    EXPECT_TRUE(QDir(ModuleGlobals::DataFolder().ShellPath()).entryList(QDir::Files).isEmpty()) << "no copy kept";
    EXPECT_EQ(Pref(dollar->PictureKey()), "<none>");

    // The braces matter: with QString() in their place the line would declare a function named
    // menu instead of an item.
    MenuItem menu(QString{});
    dollar->Event_ConstructContextualMenu(menu, 5, 5);
    QStringList items;
    for (int i = 0; i < menu.Count(); ++i)
        items << menu.Item(i)->Text();
    // Compares the whole list, so any further entry, such as one for removing a picture, fails the
    // test.
    EXPECT_EQ(items, (QStringList{Messages::WillNotPrint(), Messages::WillPrint()}));
}

TEST_F(PicBoxTest, ClosingAMiddleBoxReindexesTheRestAndTheirKeys)
{
    MakeBoxes(3);
    const QString tab = ModuleGlobals::Tab();
    // A box stores its picture under a key joined with dots and its place under one joined with
    // the tab separator. Both kinds have to follow a box whose index changes, so the test seeds
    // both.
    auto pictureKey = [](int i) { return QStringLiteral("WindowLayoutEditor.PicBxSignature-%1.image").arg(i); };
    auto leftKey = [&](int i) {
        return QStringLiteral("WindowLayoutEditor") + tab + QStringLiteral("PicBxSignature-%1").arg(i) + tab
            + QStringLiteral("left");
    };
    // The values tell which box a key came from: "p3" or 300 found under index 2 afterwards can
    // only have moved down from box 3.
    for (int i = 1; i <= 3; ++i) {
        ModuleGlobals::Prefs->Value(pictureKey(i), QStringLiteral("p%1").arg(i));
        ModuleGlobals::Prefs->Value(leftKey(i), QString::number(100 * i));
    }
    PicBox* closing = boxes[2];
    PicBox* last = boxes[3];
    input->option = true; // the close dot works with Option held too
    // The point 5, 5 lies on the close dot, shown on boxes above element 0. The press starts no
    // drag, hence false, and Flush lets the removal finish before the list and the keys are read.
    EXPECT_FALSE(closing->Event_MouseDown(5, 5));
    Flush();
    // The highest index falls from 3 to 2, and the key for index 3 has to go with it.
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound")), "2");
    std::vector<PicBox*> expected{boxes[0], boxes[1], last};
    EXPECT_EQ(boxes, expected);
    EXPECT_EQ(last->Index(), 2) << "the last box takes the freed index";
    EXPECT_EQ(Pref(pictureKey(1)), "p1");
    EXPECT_EQ(Pref(pictureKey(2)), "p3") << "the closed box's picture does not come back";
    EXPECT_EQ(Pref(pictureKey(3)), "<none>");
    EXPECT_EQ(Pref(leftKey(2)), "300");
    EXPECT_EQ(Pref(leftKey(3)), "<none>");
    // The removed box is compared by its address alone; nothing is read through the pointer,
    // because the box may be gone by now.
    for (int i = 0; i < face->ControlCount(); ++i)
        EXPECT_NE(face->Control(i), static_cast<Control*>(closing)) << "the closed box left the window";
}

TEST_F(PicBoxTest, MenuRemovalKeepsTheCountAndABadCountStaysAtZero)
{
    MakeBoxes(2);
    MenuItem menu0, menu1;
    boxes[0]->Event_ConstructContextualMenu(menu0, 0, 0);
    boxes[1]->Event_ConstructContextualMenu(menu1, 0, 0);
    // Element 0 has three entries and the others four, the fourth being the removal of the box.
    EXPECT_EQ(menu0.Count(), 3) << "element 0 cannot be removed";
    ASSERT_EQ(menu1.Count(), 4);
    EXPECT_EQ(menu1.Item(3)->Text(), Messages::WillRemovePictureBox());
    // Taken out before the removal, which shifts the entries of the list.
    PicBox* last = boxes[2];
    boxes[1]->Event_ContextualMenuAction(menu1.Item(3));
    Flush();
    // Removing through the menu leaves the stored highest index at 2 although two boxes remain,
    // unlike the close dot, which lowers it.
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound")), "2");
    EXPECT_EQ(boxes.size(), 2u) << "the removed box left the face's list";

    // A value that is no number counts as zero, and closing a box must not take it to -1.
    ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), QStringLiteral("many"));
    last->Event_MouseDown(3, 3);
    Flush();
    EXPECT_EQ(Pref(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound")), "0");
}

// The check is 378 high and the face 918 wide; the box's margins are 24
// above, 61 below and 30 at each side. A resize holds its corner within
// them as a move holds the box, so that the next start takes the box as
// the user made it.
TEST_F(PicBoxTest, MoveAndResizeStopAtTheMarginsAndResizeKeepsAMinimumSize)
{
    MakeBoxes(0);
    PicBox* box = boxes[0];
    input->option = true;
    input->button = true;
    input->mouse = QPoint(400, 400);
    EXPECT_TRUE(box->Event_MouseDown(100, 40));
    MovePointer(box->Drag(), 0, 2000);
    // The box is 84 high, so its top can go down to 378 - 84 - 61 = 233, where its lower edge
    // meets the margin.
    EXPECT_EQ(box->Top(), 378 - 84 - 61);
    MovePointer(box->Drag(), 0, -1000);
    EXPECT_EQ(box->Top(), 24);
    box->Event_MouseUp(0, 0);

    // Two pixels inside the lower right corner the same press resizes instead of moving, so the
    // position of the press chooses between the two drags.
    EXPECT_TRUE(box->Event_MouseDown(box->Width() - 2, box->Height() - 2)) << "the resize corner";
    MovePointer(box->Drag(), 20, 50);
    // The box was 260 by 84, and the pointer's 20 and 50 are added in full.
    EXPECT_EQ(QSize(box->Width(), box->Height()), QSize(280, 134)) << "within the margins the corner follows";
    MovePointer(box->Drag(), 300, 300);
    // The left and top edges stay at 595 and 24, so the corner stops at 918 - 30 = 888 and 378 -
    // 61 = 317. That leaves 293 in both directions.
    EXPECT_EQ(QSize(box->Width(), box->Height()), QSize(918 - 30 - 595, 378 - 61 - 24)) << "held at the margins";
    EXPECT_EQ(QPoint(box->Left(), box->Top()), QPoint(595, 24)) << "a resize never moves the box";
    MovePointer(box->Drag(), -1000, -1000);
    EXPECT_EQ(box->Width(), PicBox::MinimumSize);
    EXPECT_EQ(box->Height(), PicBox::MinimumSize);
    box->Event_MouseUp(0, 0);
    Picture p(24, 24);
    box->Event_Paint(p.Graphics()); // a small box still draws

    // A box that already passes a margin (a layout placed it there) may
    // shrink but never grows further.
    box->SetBounds(595, 300, 260, 60);
    EXPECT_TRUE(box->Event_MouseDown(box->Width() - 2, box->Height() - 2));
    MovePointer(box->Drag(), 0, 10);
    EXPECT_EQ(box->Height(), 60);
    MovePointer(box->Drag(), 0, -20);
    EXPECT_EQ(box->Height(), 40);
    box->Event_MouseUp(0, 0);
}

TEST_F(PicBoxTest, CrossCornerEmptiesTheBoxButKeepsTheKey)
{
    MakeBoxes(0);
    boxes[0]->Event_DropObject(*PictureDrag(40, 40), 0);
    // Five pixels from the right edge and five from the top is the cross. It empties the box at
    // once and returns false, as no drag begins.
    EXPECT_FALSE(boxes[0]->Event_MouseDown(boxes[0]->Width() - 5, 5));
    EXPECT_EQ(boxes[0]->Image, nullptr);
    EXPECT_NE(Pref(QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image")), "<none>");
}

TEST_F(CheckFaceTest, BackBoxKeepsItsPictureAndSlidesItWithOptionAndTheWheel)
{
    MakeFace();
    auto* box = new BackBox(face, QStringLiteral("BackBox1"));
    box->SetBounds(9, 9, 900, 310);
    box->OnOpen = [&] { box->Win = face; };
    // Stored before OpenLateControl, because the box reads its offset when it opens.
    ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.BackBox.TopImage"), QStringLiteral("-20"));
    face->OpenLateControl(box);
    EXPECT_EQ(box->TopImage(), -20) << "restored when the box opens";

    DragItem item;
    // The picture fits the width of 900 as 900 by 450, which is 140 higher than the box's 310.
    // That difference is the whole distance it can slide.
    item.Picture = Filled(1800, 900, Color::RGB(0, 0, 0));
    box->Event_DropObject(item, 0);
    EXPECT_TRUE(QFile::exists(ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.BackBox.image"))));

    // The wheel event is reported as handled even without Option, but the offset moves only while
    // Option is held.
    EXPECT_TRUE(box->Event_MouseWheel(0, 0, 0, -500)) << "taken without Option too";
    EXPECT_EQ(box->TopImage(), -20);
    input->option = true;
    box->Event_MouseWheel(0, 0, 0, -500);
    // The lowest offset is 310 - 450 = -140, where the picture's lower edge meets the box's. A
    // step of -500 stops there, and 1000 back stops at 0, where the upper edges meet.
    EXPECT_EQ(box->TopImage(), 310 - 450);
    box->Event_MouseWheel(0, 0, 0, 1000);
    EXPECT_EQ(box->TopImage(), 0);
    // The offset is stored as the wheel moves it, so no separate save is needed before the box
    // closes.
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("WindowLayoutEditor.BackBox.TopImage")), "0");

    MenuItem remove(Messages::WillRemovePicture());
    box->Event_ContextualMenuAction(&remove);
    EXPECT_EQ(box->Image, nullptr);
    // The key itself must be gone; an empty value left under it would not be enough.
    EXPECT_FALSE(ModuleGlobals::Prefs->HasKey(QStringLiteral("WindowLayoutEditor.BackBox.image")));
}

// The back picture and a picture box take a picture, empty and mark it alike
// through the one picture element; only "Remove picture" differs: the back
// picture forgets its file, a picture box keeps its entry.
TEST_F(PicBoxTest, BothPictureElementsKeepEmptyAndMarkTheirPicturesAlike)
{
    MakeBoxes(0);
    auto* back = new BackBox(face, QStringLiteral("BackBox1"));
    back->SetBounds(9, 9, 900, 310);
    back->OnOpen = [&] { back->Win = face; };
    face->OpenLateControl(back);
    struct Case
    {
        // Held through the common base, so both elements run the same steps and any difference
        // must come from their own overrides.
        PictureElement* element;
        QString key;
        bool removalForgetsTheFile;
    };
    const Case cases[] = {
        {back, QStringLiteral("WindowLayoutEditor.BackBox.image"), true},
        {boxes[0], QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        PictureElement& e = *c.element;
        EXPECT_EQ(e.PictureKey(), c.key);
        e.Event_DropObject(*PictureDrag(40, 40), 0);
        ASSERT_NE(e.Image, nullptr);
        EXPECT_EQ(Pref(c.key), e.imagePath);
        EXPECT_TRUE(QFile::exists(e.imagePath));

        // Emptying by the cross differs from the menu's removal: for both elements it leaves the
        // stored path alone.
        EXPECT_FALSE(e.Event_MouseDown(e.Width() - 5, 5)) << "the × corner";
        EXPECT_EQ(e.Image, nullptr);
        EXPECT_EQ(Pref(c.key), e.imagePath) << "emptied, the entry stays";

        MenuItem menu;
        e.Event_ConstructContextualMenu(menu, 0, 0);
        ASSERT_GE(menu.Count(), 3);
        // Entry 0 marks the element as not printing and entry 1 takes the mark back, so the flag
        // is checked in both directions.
        e.Event_ContextualMenuAction(menu.Item(0));
        EXPECT_TRUE(e.Invisible) << menu.Item(0)->Text().toStdString();
        e.Event_ContextualMenuAction(menu.Item(1));
        EXPECT_FALSE(e.Invisible) << menu.Item(1)->Text().toStdString();

        // The cross emptied the element above, so it needs a new picture for the removal to have
        // something to take away.
        e.Event_DropObject(*PictureDrag(40, 40), 0);
        EXPECT_EQ(menu.Item(2)->Text(), Messages::WillRemovePicture());
        e.Event_ContextualMenuAction(menu.Item(2));
        EXPECT_EQ(e.Image, nullptr);
        // Compares two truths, so it fails both when the back picture keeps its key and when the
        // picture box loses its own.
        EXPECT_EQ(Pref(c.key) == QStringLiteral("<none>"), c.removalForgetsTheFile);
    }
}

} // namespace
