/*
 * Tests how a stored layout travels between the faces and the preferences. The tests put entries
 * into the shared preferences, by hand or by saving a face, apply them to a face and look at its
 * elements, the entries left behind and the file written at the end. Applying sets the number of
 * signature boxes, walks the elements, puts back what lies out of range with one alert for the
 * whole layout, and saves last. Parameterized fixtures run tables of stored texts through the same
 * path, and Shown works out where an element is seen on the card.
 */
#include "LayoutTestSupport.h"

#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/Preferences.h"
#include "framework/gfx/Picture.h"
#include "framework/io/TextFile.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "layout/LayoutFile.h"
#include "layout/ControlAtIndex.h"
#include "framework/ui/Canvas.h"
#include "checkface/TextBlock.h"

namespace {

class LayoutApplicationTest : public LayoutTest
{
protected:
    // Holds the highest index of the signature boxes, not their number: 3 stands for the boxes 0
    // to 3.
    static QString CountKey() { return QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"); }
    // Reads the file into a dictionary of its own, since the shared preferences in memory would
    // show an entry even if it had never been written to disk.
    static Dictionary SavedPreferences()
    {
        Dictionary saved;
        KeyValueFile::ReadInto(ModuleGlobals::PreferencesFile(), saved);
        return saved;
    }
    static std::vector<int> Indexes(const LayoutFace& face)
    {
        std::vector<int> indexes;
        for (const PicBox* box : face.picBoxes)
            indexes.push_back(box->Index());
        return indexes;
    }
    // Counts the controls on the window itself, while Indexes reads the face's own list; a box
    // dropped from the list but left on the window would show up only here.
    static int SignatureBoxesOn(const Window& face)
    {
        int count = 0;
        for (int i = 0; i < face.ControlCount(); ++i)
            if (face.Control(i)->Name() == QStringLiteral("PicBxSignature"))
                ++count;
        return count;
    }
};

TEST_F(LayoutApplicationTest, ALayoutCapturedFromOneFaceGivesAFreshFaceTheSameShape)
{
    StandardFace* source = MakeStandard();
    source->AddPictureBox();
    source->Box(1)->SetBounds(100, 110, 90, 50);
    source->Box(1)->Invisible = true;
    const QString picture = PictureFile(QStringLiteral("sig.png"), 40, 16);
    // The picture is named in the preferences and not set on the box, so the 40 x 16 image
    // expected on the copy has to come from loading this path under the index 1.
    Prefs().Value(QStringLiteral("WindowLayoutEditor.PicBxSignature-1.image"), picture);
    source->TfDate->SetBounds(12, 34, 200, 30);
    source->TfDate->SetInvisible(true);
    source->LblOrder->SetLeft(5);
    source->LblOrder->SetInvisible(false);
    source->MLExactly->SetTextFont(QStringLiteral("DejaVu Serif"));
    source->MLExactly->SetTextSize(10.5);
    source->MLExactly->SetItalic(true);
    source->MLExactly->SetUnderline(true);
    source->PicBoxDollar->SetBounds(610, 150, 50, 44);
    source->MovLineSignature->SetTop(280);
    source->MovLineSignature->Invisible = true;
    source->TfPlain->SetTop(25);
    source->TextBox2->SetLeft(44);
    source->TextBox2->Invisible = true;
    source->MICRLineBox1->SetTop(333);
    // From here on the preferences are the only link between the two faces; the copy starts with
    // box 0 alone and needs the stored count to get its box 1.
    ModuleGlobals::SaveLayoutToPrefs(*source);

    StandardFace* copy = MakeStandard();
    ModuleGlobals::ApplyLayout(*copy);

    ASSERT_EQ(Indexes(*copy), (std::vector<int>{0, 1}));
    PicBox* box = copy->Box(1);
    EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()), QRect(100, 110, 90, 50));
    EXPECT_TRUE(box->Invisible);
    ASSERT_TRUE(box->Image);
    EXPECT_EQ(QSize(box->Image->Width(), box->Image->Height()), QSize(40, 16));
    EXPECT_EQ(QPoint(copy->TfDate->Left(), copy->TfDate->Top()), QPoint(12, 34));
    EXPECT_TRUE(copy->TfDate->Invisible());
    EXPECT_EQ(copy->LblOrder->Left(), 5);
    EXPECT_FALSE(copy->LblOrder->Invisible());
    EXPECT_EQ(copy->MLExactly->TextFont(), "DejaVu Serif");
    EXPECT_EQ(copy->MLExactly->TextSize(), 10.5);
    EXPECT_FALSE(copy->MLExactly->Bold());
    EXPECT_TRUE(copy->MLExactly->Italic());
    EXPECT_TRUE(copy->MLExactly->Underline());
    EXPECT_EQ(QRect(copy->PicBoxDollar->Left(), copy->PicBoxDollar->Top(), copy->PicBoxDollar->Width(),
                    copy->PicBoxDollar->Height()),
              QRect(610, 150, 50, 44));
    EXPECT_EQ(copy->MovLineSignature->Top(), 280);
    EXPECT_TRUE(copy->MovLineSignature->Invisible);
    EXPECT_EQ(copy->TfPlain->Top(), 25);
    EXPECT_EQ(copy->TextBox2->Left(), 44);
    EXPECT_TRUE(copy->TextBox2->Invisible);
    EXPECT_FALSE(copy->TextBox1->Invisible);
    EXPECT_EQ(copy->MICRLineBox1->Top(), 333);

    // The preferences file was written at the end.
    EXPECT_EQ(SavedPreferences().Lookup(Std("TfDate", "left"), {}), "12");
}

TEST_F(LayoutApplicationTest, ApplyingAgainRemovesTheAddedBoxesAndAddsTheStoredCount)
{
    StandardFace* face = MakeStandard();
    Prefs().Value(CountKey(), QStringLiteral("3"));
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(Indexes(*face), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Pref(CountKey()), "3");
    EXPECT_EQ(SavedPreferences().Lookup(CountKey(), {}), "3");

    // The added boxes are removed before the stored count is added again; if they were kept, the
    // three rounds would leave nine more behind the boxes 0 to 3.
    for (int again = 0; again < 3; ++again)
        ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(Indexes(*face), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SignatureBoxesOn(*face), 4);
    EXPECT_EQ(Pref(CountKey()), "3");

    Prefs().Value(CountKey(), QStringLiteral("1"));
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(Indexes(*face), (std::vector<int>{0, 1}));
    EXPECT_EQ(SignatureBoxesOn(*face), 2);
    // The count is the same on both sides of Flush(), so a removed box has to leave the window
    // during the apply and not at some later point.
    Flush();
    EXPECT_EQ(SignatureBoxesOn(*face), 2);
}

struct CountCase
{
    const char* stored; // nullptr: absent
    // Boxes added beside box 0, so the face holds one more than this.
    int boxes;
};

class LayoutApplicationCount : public LayoutApplicationTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(LayoutApplicationCount, TheStoredCountIsBounded)
{
    StandardFace* face = MakeStandard();
    // Two added boxes are on the face beforehand, so an expected 0 also proves that they are taken
    // away.
    face->AddPictureBox();
    face->AddPictureBox();
    if (GetParam().stored)
        Prefs().Value(CountKey(), QString::fromLatin1(GetParam().stored));
    else
        Prefs().Remove(CountKey());
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(int(face->picBoxes.size()), 1 + GetParam().boxes);
    EXPECT_EQ(SignatureBoxesOn(*face), 1 + GetParam().boxes);
}

// A fraction is cut, so 2.9 adds two boxes and the face has three; what is negative, absent or no
// number adds none. Fifty is the ceiling, and 1e300 reaches it too, though it is far beyond what
// an int can hold.
INSTANTIATE_TEST_SUITE_P(Table, LayoutApplicationCount,
                         ::testing::Values(CountCase{nullptr, 0}, CountCase{"0", 0}, CountCase{"-4", 0},
                                           CountCase{"abc", 0}, CountCase{"0.5", 0}, CountCase{"2.9", 2},
                                           CountCase{"1000", 50}, CountCase{"1e300", 50}));

TEST_F(LayoutApplicationTest, AbsentEntriesLeaveTheirAttributesAndTheFaceIsStillSaved)
{
    StandardFace* face = MakeStandard();
    Prefs().Remove(Std("LblOrder", "invisible"));
    face->LblOrder->SetInvisible(true);
    // The element's kind decides which entries count. TfPayee takes its top of 90 but keeps its
    // width of 200, the text box keeps 259, and the left entries of LblCalendar and
    // ColorBackground change nothing.
    Prefs().Value(Std("TfPayee", "top"), QStringLiteral("90"));
    Prefs().Value(Std("TfPayee", "width"), QStringLiteral("10"));
    Prefs().Value(Std("TextBox1", "width"), QStringLiteral("10"));
    Prefs().Value(Std("LblCalendar", "left"), QStringLiteral("5"));
    Prefs().Value(Std("ColorBackground", "left"), QStringLiteral("5"));
    // The entry's last part lacks the element's name, MLExactly.TextFont being the full form, so
    // it matches nothing and the font stays System.
    Prefs().Value(Std("MLExactly", ".TextFont"), QStringLiteral("Courier"));

    ModuleGlobals::ApplyLayout(*face);

    EXPECT_EQ(QRect(face->TfPayee->Left(), face->TfPayee->Top(), face->TfPayee->Width(), face->TfPayee->Height()),
              QRect(240, 90, 200, 30));
    EXPECT_EQ(face->TextBox1->Width(), 259);
    EXPECT_EQ(face->LblCalendar->Left(), 420);
    EXPECT_EQ(face->ColorBackground->Left(), 9);
    EXPECT_TRUE(face->LblOrder->Invisible());
    EXPECT_EQ(face->MLExactly->TextFont(), "System");
    EXPECT_TRUE(ModuleGlobals::PreferencesFile().Exists());
}

struct ReadCase
{
    const char* attribute;
    const char* stored;
    // What a capture gives afterwards; for a refused text this is the designed value, such as 457
    // for the left of TfDate.
    const char* applied;
};

class LayoutApplicationReading : public LayoutApplicationTest, public ::testing::WithParamInterface<ReadCase>
{
};

// How one stored text reaches the element: the value read back from the
// element by a capture.
TEST_P(LayoutApplicationReading, StoredTextsAreReadByTheRules)
{
    StandardFace* face = MakeStandard();
    const QString tab = ModuleGlobals::Tab();
    const QString key = QStringLiteral("WindowLayoutEditor\t") + QString::fromLatin1(GetParam().attribute);
    Prefs().Value(key, QString::fromLatin1(GetParam().stored));
    ModuleGlobals::ApplyLayout(*face);
    // The capture goes into a dictionary of its own, because the preferences already hold the
    // stored text and looking there could pass without the element having changed.
    Dictionary captured;
    LayoutCapture::StoreFace(*face, captured);
    EXPECT_EQ(captured.Lookup(key, QStringLiteral("<absent>")), QString::fromLatin1(GetParam().applied));
}

// Only the word true, in any capitals, sets a flag; 1 and yes clear it. Places drop their
// fraction, 15.9 giving 15, while text sizes keep theirs, as 10.5 does. A text size of 0 is
// accepted, yet 0.2 and 5000 fall back to the designed 18.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutApplicationReading,
    ::testing::Values(ReadCase{"TfDate\tinvisible", "TRUE", "True"}, ReadCase{"TfDate\tinvisible", "tRuE", "True"},
                      ReadCase{"TfDate\tinvisible", "yes", "False"}, ReadCase{"TfDate\tinvisible", "1", "False"},
                      ReadCase{"TfDate\tinvisible", "", "False"},
                      ReadCase{"LblOrder\tinvisible", "False", "False"},
                      ReadCase{"MLExactly\tMLExactly.Bold", "TRUE", "True"},
                      ReadCase{"MLExactly\tMLExactly.Italic", "no", "False"},
                      // Keys in other capitals are the same entries.
                      ReadCase{"tfdate\tLEFT", "15", "15"}, ReadCase{"TfDate\tleft", "15.9", "15"},
                      // Out of range or no number: the designed place and size.
                      ReadCase{"TfDate\tleft", "-15.9", "457"}, ReadCase{"TfDate\tleft", "abc", "457"},
                      ReadCase{"TfDate\tleft", "99999999999", "457"},
                      ReadCase{"TfDate\ttop", "-1e12", "24"},
                      ReadCase{"PicBoxDollar\twidth", "0", "244"}, ReadCase{"PicBoxDollar\twidth", "-20", "244"},
                      ReadCase{"PicBoxDollar\twidth", "1e9", "244"},
                      ReadCase{"PicBoxDollar\theight", "1e9", "58"},
                      ReadCase{"PicBxSignature-0\theight", "70", "70"},
                      ReadCase{"MLExactly\tMLExactly.TextSize", "10.5", "10.5"},
                      ReadCase{"MLExactly\tMLExactly.TextSize", "0", "0"},
                      ReadCase{"MLExactly\tMLExactly.TextSize", "abc", "18"},
                      ReadCase{"MLExactly\tMLExactly.TextSize", "0.2", "18"},
                      ReadCase{"MLExactly\tMLExactly.TextSize", "5000", "18"},
                      ReadCase{"MLExactly\tMLExactly.TextFont", "Liberation Sans", "Liberation Sans"},
                      ReadCase{"TextBox2\tinvisible", "True", "True"}, ReadCase{"MICRLineBox1\tleft", "12", "12"}));

TEST_F(LayoutApplicationTest, ALabelTakesItsColourFromItsPrintFlag)
{
    StandardFace* face = MakeStandard();
    face->LblOrder->SetInvisible(true);
    Prefs().Value(Std("LblOrder", "invisible"), QStringLiteral("False"));
    Prefs().Value(Std("MLExactly", "invisible"), QStringLiteral("False"));
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(face->LblOrder->TextColor(), Color::RGB(0, 0, 0));
    // The same False gives MLExactly green where LblOrder turns black, so the colour depends on
    // the label as well as on the flag.
    EXPECT_EQ(face->MLExactly->TextColor(), Color::RGB(0, 0xFF, 0));
    Prefs().Value(Std("MLExactly", "invisible"), QStringLiteral("true"));
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(face->MLExactly->TextColor(), Color::FromInteger(0x63C1FF));
}

// A data field's print flag shows as the field's colours, whichever road
// set it: a layout applied at every start as the field's own menu does.
TEST_F(LayoutApplicationTest, ADataFieldTakesItsColoursFromItsPrintFlag)
{
    const struct {
        const char* stored;
        Color text;
        Color back;
    } cases[] = {
        {"True", Color::FromInteger(0x63C1FF), Color::FromInteger(0xD0EFFF)},
        {"False", Color::RGB(0, 0, 0), Color::RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new face for each case keeps the colours of the first from passing for those of the
        // second.
        StandardFace* face = MakeStandard();
        for (const char* field : {"TfPayee", "TfDate"})
            Prefs().Value(Std(field, "invisible"), QString::fromLatin1(c.stored));
        ModuleGlobals::ApplyLayout(*face);
        for (MovingTextField* field : {face->TfPayee, face->TfDate}) {
            EXPECT_EQ(field->Invisible(), c.stored == QLatin1String("True")) << field->Name().toStdString();
            EXPECT_EQ(field->TextColor(), c.text) << field->Name().toStdString();
            EXPECT_EQ(field->BackColor(), c.back) << field->Name().toStdString();
        }
    }
}

TEST_F(LayoutApplicationTest, APathThatNamesNoPictureGivesNoPictureAndTheWalkGoesOn)
{
    StandardFace* face = MakeStandard();
    const QString back = PictureFile(QStringLiteral("back.png"), 60, 30);
    Prefs().Value(QStringLiteral("WindowLayoutEditor.BackBox.image"), back);
    ModuleGlobals::ApplyLayout(*face);
    ASSERT_TRUE(face->BackBox1->Image);
    EXPECT_EQ(face->BackBox1->Image->Width(), 60);

    const QString key = QStringLiteral("WindowLayoutEditor.PicBxSignature-0.image");
    // A missing file, an empty path, a folder, a device that yields bytes without end and a file
    // of plain text under a picture's name.
    for (const QString& path : {pictures.filePath(QStringLiteral("gone.png")), QString(), pictures.path(),
                                QStringLiteral("/dev/zero"), PictureFile(QStringLiteral("text.png"))}) {
        if (path.endsWith(QStringLiteral("text.png")))
            TextFile::WriteAll(FolderItem(path), QStringLiteral("no picture"), TextEncoding::MacRoman);
        // Both boxes get a picture before each apply, so an empty image afterwards shows that it
        // was cleared and not just never set.
        face->Signature->Image = std::make_shared<Picture>(5, 5, 32);
        face->BackBox1->Image = std::make_shared<Picture>(5, 5, 32);
        Prefs().Value(key, path);
        Prefs().Value(QStringLiteral("WindowLayoutEditor.BackBox.image"), path);
        Prefs().Value(Std("MICRLineBox1", "left"), QStringLiteral("301"));
        ModuleGlobals::ApplyLayout(*face);
        EXPECT_FALSE(face->Signature->Image) << path.toStdString();
        EXPECT_FALSE(face->BackBox1->Image) << path.toStdString();
        EXPECT_EQ(face->MICRLineBox1->Left(), 301);
        EXPECT_EQ(Pref(key), path);
        // Moved back to 290 so that 301 in the next round has to be applied anew.
        Prefs().Value(Std("MICRLineBox1", "left"), QStringLiteral("290"));
        ModuleGlobals::ApplyLayout(*face);
    }
}

// The face shows the pictures the layout names and no others: one that
// stayed from the layout shown before (another account's) would print on
// this one's checks.
TEST_F(LayoutApplicationTest, WithoutPictureEntriesTheBoxesShowNoneAndTheDollarBoxNeverTakesOne)
{
    StandardFace* face = MakeStandard();
    const auto held = std::make_shared<Picture>(5, 5, 32);
    face->Signature->Image = held;
    face->Signature->imagePath = QStringLiteral("/elsewhere/signature.png");
    face->BackBox1->Image = held;
    face->PicBoxDollar->Image = held;
    const QString picture = PictureFile(QStringLiteral("dollar.png"));
    // Names that come near the real entries, with an index, with the index -1 and without one;
    // none of them is a picture entry for the dollar box.
    for (const char* key : {"PicBox-0.image", "PicBox--1.image", "WindowLayoutEditor.PicBoxDollar-0.image",
                            "WindowLayoutEditor.PicBoxDollar.image"})
        Prefs().Value(QString::fromLatin1(key), picture);
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_FALSE(face->Signature->Image);
    EXPECT_TRUE(face->Signature->imagePath.isEmpty());
    EXPECT_FALSE(face->BackBox1->Image);
    EXPECT_EQ(face->PicBoxDollar->Image, held) << "the dollar box has no picture entry of its own";
}

TEST_F(LayoutApplicationTest, ThePersonalFaceReadsOnlyItsOwnEntries)
{
    StandardFace* standard = MakeStandard();
    PersonalFace* personal = MakePersonal(standard);
    // Both faces share one set of preferences and are told apart by the first part of the key,
    // WindowLayoutEditor or CCPersCheck. The values differ so that a mix-up shows: a left of 1
    // against 2, a count of 4 against 1.
    Prefs().Value(Std("TfDate", "left"), QStringLiteral("1"));
    Prefs().Value(Pers("TfDate", "left"), QStringLiteral("2"));
    Prefs().Value(QStringLiteral("WindowLayoutEditor.PicBoxes.ubound"), QStringLiteral("4"));
    Prefs().Value(QStringLiteral("CCPersCheck.PicBoxes.ubound"), QStringLiteral("1"));
    // An entry for a box that is not there yet: the boxes have to be added before the entries are
    // applied to the elements, or 17 would be lost.
    Prefs().Value(Pers("PicBxSignature-1", "left"), QStringLiteral("17"));
    ModuleGlobals::ApplyLayout(*personal);
    EXPECT_EQ(personal->TfDate->Left(), 2);
    EXPECT_EQ(standard->TfDate->Left(), 457);
    EXPECT_EQ(Indexes(*personal), (std::vector<int>{0, 1}));
    EXPECT_EQ(personal->Box(1)->Left(), 17);
    EXPECT_EQ(Indexes(*standard), (std::vector<int>{0}));
}

TEST_F(LayoutApplicationTest, AnExceptionEndsTheWalkAndThePreferencesAreNotSaved)
{
    StandardFace* face = MakeStandard();
    // A TextFieldBox under a text box's name makes the walk end in a cast exception when it gets
    // there.
    auto* wrong = new TextFieldBox();
    wrong->SetName(QStringLiteral("TextBox3"));
    wrong->EmbedWithin(face, 10, 10, 84, 35);
    // Created after the mismatched element and so later in the walk: it keeps 0 although 3 is
    // stored. TfDate comes earlier and keeps its 3, as nothing applied so far is undone.
    auto* after = new MovingTextField(face, QStringLiteral("TfAfter"));
    face->OpenLateControl(after);
    Prefs().Value(Std("TfDate", "left"), QStringLiteral("3"));
    Prefs().Value(Std("TfAfter", "left"), QStringLiteral("3"));
    EXPECT_THROW(ModuleGlobals::ApplyLayout(*face), IllegalCastException);
    EXPECT_EQ(face->TfDate->Left(), 3);
    EXPECT_EQ(after->Left(), 0);
    EXPECT_FALSE(ModuleGlobals::PreferencesFile().Exists());
}

TEST_F(LayoutApplicationTest, APreferencesFileThatCannotBeWrittenIsReportedAndTheFaceIsApplied)
{
    StandardFace* face = MakeStandard();
    // A folder where the file should be: the write refuses to replace it.
    ASSERT_TRUE(ModuleGlobals::PreferencesFile().CreateAsFolder());
    Prefs().Value(Std("TfDate", "left"), QStringLiteral("3"));
    // Unlike an element of the wrong type, a failed save ends in an alert and not in an exception;
    // the elements have their places by then.
    EXPECT_NO_THROW(ModuleGlobals::ApplyLayout(*face));
    EXPECT_EQ(face->TfDate->Left(), 3);
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Error accessing file.")});
}

// Where an element shows on its face: a block and the MICR line by their
// pictures.
QRect Shown(const Window& face, int i)
{
    // The control is what sits on the window, the container the object that owns it; only the
    // container tells a block or a MICR line from a plain control.
    const ModuleGlobals::ElementAtIndex at = ModuleGlobals::ElementAt(face, i);
    auto* rect = dynamic_cast<RectControl*>(at.control);
    if (!rect)
        return {};
    const QRect bounds(rect->Left(), rect->Top(), rect->Width(), rect->Height());
    // The canvas picked here decides the height and the vertical offset, so a host may start above
    // the card while the picture inside it still lies on it.
    const Canvas* picture = nullptr;
    if (auto* block = dynamic_cast<TextBlock*>(at.container))
        picture = block->ShowMe;
    else if (auto* micr = dynamic_cast<MICRLineBox*>(at.container))
        picture = micr->ShowMe;
    if (!picture)
        return bounds;
    // A block may pass the right edge by half its width, as a drag lets it.
    const int overshoot = dynamic_cast<TextBlock*>(at.container) ? rect->Width() / 2 : 0;
    // The picture's top is relative to the host and is added to it. A block 259 wide is tested for
    // 259 - 129 = 130 from its left edge.
    return QRect(rect->Left(), rect->Top() + picture->Top(), rect->Width() - overshoot, picture->Height());
}

// A layout file written by hand or by a broken program: positions far off
// the check, no number at all, text sizes no picker offers, a box larger
// than the check and of negative height. Each element concerned goes back
// to its default place and size (those the reset puts back), each caption
// concerned to its default size: brought to the nearest edge, elements
// stacked along the edges, a box became a strip across the face and
// captions at the largest size showed a few letters.
TEST_F(LayoutApplicationTest, AHostileLayoutKeepsEveryElementOnTheCheckAndSaysSoOnce)
{
    StandardFace* face = MakeStandard();
    face->AddPictureBox();
    // The entries reach across the kinds of element: data fields, labels, text blocks, the MICR
    // line, a bank box, a line, picture boxes. Several give just one bad coordinate, such as the
    // top of TfDate, and still the element goes back to its default left and top together.
    const QList<QPair<QString, QString>> hostile = {
        {Std("TfPayee", "left"), "2147483647"},       {Std("TfPayee", "top"), "NaN"},
        {Std("TfDate", "top"), "-5000"},              {Std("LblOrder", "left"), "-5000"},
        {Std("MLExactly", "MLExactly.TextSize"), "100000"},
        {Std("LblOrder", "LblOrder.TextSize"), "-50"},
        {Std("MICRLineBox1", "top"), "5000"},         {Std("MICRLineBox1", "left"), "-2147483648"},
        {Std("TextBox1", "top"), "-5000"},            {Std("TextBox2", "left"), "5000"},
        {Std("TfBxBankNo", "top"), "-5000"},          {Std("MovLineSignature", "top"), "1e9"},
        {Std("PicBxSignature-0", "width"), "100000"}, {Std("PicBxSignature-0", "height"), "-100"},
        {Std("PicBoxDollar", "left"), "5000"},        {Std("TfPlain", "top"), "99999"},
        {CountKey(), "1"},                            {Std("PicBxSignature-1", "left"), "-70000"},
    };
    for (const auto& [key, value] : hostile)
        Prefs().Value(key, value);
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_EQ(alerts, QStringList{Messages::LayoutOutOfRange()}) << "said once for the whole layout";

    const QRect check(0, 0, 918, 378);
    for (int i = 0; i < face->ControlCount(); ++i) {
        const QRect shown = Shown(*face, i);
        if (!shown.isNull() && face->Control(i)->Name() != QStringLiteral("dlCuttingLine")) {
            EXPECT_TRUE(check.contains(shown)) << face->Control(i)->Name().toStdString() << " at " << shown.x()
                                               << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        }
    }
    const Dictionary defaults = DefaultPositions::FromTables();
    const auto place = [&](const char* element) {
        const auto at = [&](const char* entry) { return defaults.Value(Std(element, entry)).toInt(); };
        return QPoint(at("left"), at("top"));
    };
    EXPECT_EQ(QPoint(face->TfPayee->Left(), face->TfPayee->Top()), place("TfPayee"));
    EXPECT_EQ(QPoint(face->TfDate->Left(), face->TfDate->Top()), place("TfDate"));
    EXPECT_EQ(QPoint(face->LblOrder->Left(), face->LblOrder->Top()), place("LblOrder"));
    EXPECT_EQ(QPoint(face->MovLineSignature->Left(), face->MovLineSignature->Top()), place("MovLineSignature"));
    EXPECT_EQ(QPoint(face->MICRLineBox1->Left(), face->MICRLineBox1->Top()), place("MICRLineBox1"));
    EXPECT_EQ(QPoint(face->TextBox1->Left(), face->TextBox1->Top()), place("TextBox1"));
    EXPECT_EQ(QPoint(face->TextBox2->Left(), face->TextBox2->Top()), place("TextBox2"));
    EXPECT_EQ(QPoint(face->TfBxBankNo->Left(), face->TfBxBankNo->Top()), place("TfBxBankNo"));
    EXPECT_EQ(QPoint(face->PicBoxDollar->Left(), face->PicBoxDollar->Top()), place("PicBoxDollar"));
    EXPECT_EQ(QRect(face->Signature->Left(), face->Signature->Top(), face->Signature->Width(), face->Signature->Height()),
              QRect(595, 208, 260, 84)) << "the designed signature box";
    // An added box has no default place: it stands where a box just added
    // does, at the designed size of the first.
    PicBox* added = face->Box(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(QSize(added->Width(), added->Height()), QSize(260, 84));
    // With these numbers the box stands at 329, 138.
    EXPECT_EQ(QPoint(added->Left(), added->Top()), QPoint((918 - 260) / 2, (360 - 84) / 2));
    EXPECT_EQ(face->MLExactly->TextSize(), 18) << "its designed size";
    EXPECT_EQ(face->LblOrder->TextSize(), 12);

    // The preferences now hold what the elements took: the next start says
    // nothing and moves nothing.
    EXPECT_EQ(Pref(Std("TfPayee", "left")), QString::number(face->TfPayee->Left()));
    // What the face shows after the repair is captured, and a second apply has to reproduce it
    // entry by entry without an alert. If the refused texts were still in the preferences, each
    // start would warn again.
    Dictionary before;
    LayoutCapture::StoreFace(*face, before);
    alerts.clear();
    ModuleGlobals::ApplyLayout(*face);
    EXPECT_TRUE(alerts.isEmpty());
    Dictionary after;
    LayoutCapture::StoreFace(*face, after);
    for (const QString& key : before.Keys())
        EXPECT_EQ(after.Value(key), before.Value(key)) << key.toStdString();
}

// A box resized as far as the drag lets it, beyond the card: what the user
// made is a layout the check can take, and the next start applies it as it
// stands and says nothing.
TEST_F(LayoutApplicationTest, ABoxResizedAsFarAsTheDragGoesIsAppliedSilently)
{
    StandardFace* face = MakeStandard();
    face->AddPictureBox();
    std::vector<QRect> made;
    for (PicBox* box : {face->Signature, face->Box(1)}) {
        // The option key and the button are held while the press lands two pixels inside the lower
        // right corner; the width checked at the end shows that this resizes the box.
        input->option = true;
        input->button = true;
        ASSERT_TRUE(box->Event_MouseDown(box->Width() - 2, box->Height() - 2));
        MovePointer(box->Drag(), 300, 300);
        box->Event_MouseUp(0, 0);
        made.emplace_back(box->Left(), box->Top(), box->Width(), box->Height());
    }
    ModuleGlobals::SaveLayoutToPrefs(*face);
    ModuleGlobals::SavePreferences();

    StandardFace* next = MakeStandard();
    ModuleGlobals::ApplyLayout(*next);
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    const auto bounds = [](const PicBox* box) { return QRect(box->Left(), box->Top(), box->Width(), box->Height()); };
    EXPECT_EQ(bounds(next->Signature), made[0]);
    ASSERT_NE(next->Box(1), nullptr);
    EXPECT_EQ(bounds(next->Box(1)), made[1]);
    // Without this the test would also pass if no drag had taken hold, as stored and applied
    // bounds would agree at the designed 260.
    EXPECT_GT(made[0].width(), 260) << "the resize was applied";
    EXPECT_FALSE(FolderItem(ModuleGlobals::PreferencesFile().ShellPath() + QStringLiteral(".bak")).Exists());
}

struct NamedCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    QList<QPair<const char*, const char*>> stored; // the signature box's entries
    QStringList named;                               // the entries the message names
};

// GoogleTest calls this to print the parameter of a failed case; without it the struct would be
// shown as raw bytes. It has to stay in the struct's namespace to be found.
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class LayoutApplicationNamed : public LayoutApplicationTest, public ::testing::WithParamInterface<NamedCase>
{
};

// A layout file read and applied: the message names the entries that were
// out of range, not those of the same element the check could take (the
// box stands at 595, 208, 260 x 84 on a card 918 x 378).
TEST_P(LayoutApplicationNamed, TheMessageNamesTheEntriesOutOfRange)
{
    StandardFace* face = MakeStandard();
    const FolderItem file(pictures.filePath(QStringLiteral("named.tsv")));
    QString text;
    for (const auto& [entry, value] : GetParam().stored)
        text += Std(QStringLiteral("PicBxSignature-0"), QLatin1String(entry)) + QStringLiteral("\t;\t")
            + QLatin1String(value) + QStringLiteral("\n");
    TextFile::WriteAll(file, text, TextEncoding::MacRoman);
    ModuleGlobals::ReadLayoutFile(file, ModuleGlobals::LayoutRead::InPlace);
    ModuleGlobals::ApplyLayout(*face);

    ASSERT_EQ(alerts.size(), 1) << alerts.join('\n').toStdString();
    // All four entries are looked up in the message, so the test fails both when a bad one is left
    // out and when a good one is blamed.
    for (const char* entry : {"left", "top", "width", "height"}) {
        const bool named = alerts[0].contains(QStringLiteral("PicBxSignature-0 ") + QLatin1String(entry));
        EXPECT_EQ(named, GetParam().named.contains(QLatin1String(entry))) << entry;
    }
    // One bad entry sends the whole box back: too_tall stores a left of 300 and a top of 200 that
    // are not complained of, and still the box ends at 595, 208.
    EXPECT_EQ(QRect(face->Signature->Left(), face->Signature->Top(), face->Signature->Width(),
                    face->Signature->Height()),
              QRect(595, 208, 260, 84))
        << "the box goes back to its original place and size";
}

// Width 560 and height 384 are too much for this box. In the last case the width of 100 is below
// the designed 260 and is named all the same, together with the left of 900: the two reach 1000 on
// a card 918 wide.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutApplicationNamed,
    ::testing::Values(NamedCase{"too_wide", {{"width", "560"}}, {"width"}},
                      NamedCase{"too_tall", {{"left", "300"}, {"top", "200"}, {"height", "384"}}, {"height"}},
                      NamedCase{"both_sizes", {{"width", "560"}, {"height", "384"}}, {"width", "height"}},
                      NamedCase{"corner_off", {{"left", "-10"}, {"top", "400"}}, {"left", "top"}},
                      NamedCase{"corner_off_and_too_wide", {{"left", "900"}, {"width", "100"}}, {"left", "width"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout the user made by dragging is never out of range: a drag keeps an
// element within its margins, and the faces' own places lie there too.
TEST_F(LayoutApplicationTest, ALayoutWithinTheCheckIsAppliedSilentlyAsStored)
{
    StandardFace* face = MakeStandard();
    PersonalFace* personal = MakePersonal(face);
    // The top of TfPayee is 378 - 30 - 59 = 289. The left of TextBox2 is 918 - 129 - 30 = 759,
    // which lets the 259 wide block end at 1018, 100 past the edge and within half its width.
    const QList<QPair<QString, QString>> placed = {
        {Std("TfPayee", "left"), "30"},        {Std("TfPayee", "top"), QString::number(378 - 30 - 59)},
        {Std("TextBox1", "top"), "-4"},        {Std("TextBox2", "left"), QString::number(918 - 259 / 2 - 30)},
        {Std("MICRLineBox1", "top"), "338"},   {Std("MLExactly", "MLExactly.TextSize"), "18"},
        {Pers("TfPayee", "left"), "281"},      {Pers("MLExactly", "MLExactly.TextSize"), "0"},
    };
    for (const auto& [key, value] : placed)
        Prefs().Value(key, value);
    ModuleGlobals::ApplyLayout(*face);
    ModuleGlobals::ApplyLayout(*personal);
    EXPECT_TRUE(alerts.isEmpty());
    // The stored texts themselves have to stay as they were, the -4 of TextBox1 and the text size
    // 0 of the personal face included.
    for (const auto& [key, value] : placed)
        EXPECT_EQ(Pref(key), value) << key.toStdString();
    EXPECT_EQ(face->TfPayee->Top(), 378 - 30 - 59);
    EXPECT_EQ(face->TextBox2->Host()->Left(), 918 - 259 / 2 - 30);
}

} // namespace
